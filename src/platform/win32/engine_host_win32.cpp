/*
 * Windows implementations of the engine's message pump, clock and error display. PreciseSleep and
 * SleepUntilCounter share the performance counter read by HighResolutionCounter: waits shorter
 * than the system sleep's granularity are finished by yielding with Sleep(0) until the counter
 * passes the target tick.
 */
#include "platform/win32/engine_host_win32.h"

#include <windows.h>

#include <string>

namespace tavrix {

bool Win32MessagePump::PumpMessages() {
  const DWORD now = GetTickCount();
  // The first call always pumps because pumped_ starts false; later calls within the same tick
  // return at once without reading the queue.
  if (pumped_ && now == lastPumpTick_) return true;
  pumped_ = true;
  lastPumpTick_ = now;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is taken from the queue and reported as false, leaving later messages for the next
    // call.
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return true;
}

uint32_t Win32Clock::Milliseconds() { return GetTickCount(); }

void Win32Clock::Sleep(uint32_t milliseconds) { ::Sleep(milliseconds); }

namespace {

// The system sleep's granularity: about 55 ms on the Windows 95 family, 10 on NT.
int32_t SleepResolution() { return (GetVersion() & 0x80000000u) != 0 ? 55 : 10; }

}  // namespace

void Win32Clock::PreciseSleep(int32_t milliseconds) {
  if (milliseconds < 0) return;
  int64_t start = 0;
  int64_t frequency = 0;
  if (milliseconds == 0 || milliseconds >= SleepResolution() ||
      !HighResolutionCounter(start, frequency)) {
    ::Sleep(static_cast<DWORD>(milliseconds));
    return;
  }
  // Example: 5 ms with a 10 MHz counter targets start + 50000 ticks.
  SleepUntilCounter(start + milliseconds * frequency / 1000);
}

void Win32Clock::SleepUntilCounter(int64_t ticks) {
  int64_t now = 0;
  int64_t frequency = 0;
  if (!HighResolutionCounter(now, frequency)) return;
  const int64_t remaining = (ticks - now) * 1000 / frequency;
  // Sleeps off the long part first, so only the remainder is spent yielding in the loop below.
  if (remaining >= SleepResolution()) ::Sleep(static_cast<DWORD>(remaining));
  while (now < ticks) {
    ::Sleep(0);
    HighResolutionCounter(now, frequency);
  }
}

bool Win32Clock::HighResolutionCounter(int64_t& ticks, int64_t& ticksPerSecond) {
  LARGE_INTEGER counter;
  LARGE_INTEGER frequency;
  // A zero frequency would divide by zero in the callers, so it counts as no counter.
  if (!QueryPerformanceFrequency(&frequency) || frequency.QuadPart == 0) return false;
  QueryPerformanceCounter(&counter);
  ticks = counter.QuadPart;
  ticksPerSecond = frequency.QuadPart;
  return true;
}

void MessageBoxReportDisplay::ShowError(std::string_view caption, std::string_view text) {
  MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_SYSTEMMODAL | MB_SETFOREGROUND);
}

}  // namespace tavrix
