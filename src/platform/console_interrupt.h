#pragma once
// Ctrl+C and Ctrl+Break typed in the console of a command-line program. Each build links one
// implementation: win32/console_interrupt.cpp or posix/console_interrupt.cpp.

namespace tavrix {

// Called for every press. It runs on a thread of the system's (Windows) or inside a signal
// handler (natively), so it may do nothing but use lock-free atomics.
using ConsoleInterruptAction = void (*)();

// From now on a press calls `action` instead of ending the process. False when presses stay
// as they were: the system refused the handler, or (natively) the process was started with
// Ctrl+C ignored, as shells start background jobs. Windows itself withholds Ctrl+C, but not
// Ctrl+Break, from a process started with Ctrl+C ignored.
bool CatchConsoleInterrupt(ConsoleInterruptAction action);

}  // namespace tavrix
