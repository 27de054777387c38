// The test programs' main. On Windows it lets every thread that is still starting finish
// starting before the process exits: GoogleTest starts a thread to watch for the end of a
// thread that first uses SCOPED_TRACE, and under Wine a process that exits while such a thread
// is still starting is now and then killed by a crash after every test passed.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <tlhelp32.h>

#include <atomic>

namespace {

// Threads of this process that have started running their code and not yet ended: a thread
// calls the program's TLS callbacks once it is set up, before its own code runs.
std::atomic<int> runningThreads{0};

void NTAPI CountRunningThreads(PVOID, DWORD reason, PVOID) {
  if (reason == DLL_THREAD_ATTACH) ++runningThreads;
  if (reason == DLL_THREAD_DETACH) --runningThreads;
}

int ThreadsOfThisProcess() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  int count = 0;
  const DWORD self = GetCurrentProcessId();
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == self) ++count;
  }
  CloseHandle(snapshot);
  return count;
}

// Waits until every thread besides this one is running its code or gone (at most 5 s).
void WaitForStartingThreads() {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 5000) {
    const int threads = ThreadsOfThisProcess();
    if (threads < 0 || threads - 1 <= runningThreads.load()) return;
    Sleep(1);
  }
}

}  // namespace

// The loader calls every callback listed between the CRT's .CRT$XLA and .CRT$XLZ markers.
extern "C" __attribute__((section(".CRT$XLT"), used))
const PIMAGE_TLS_CALLBACK tavrixCountRunningThreads = CountRunningThreads;
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
#ifdef _WIN32
  WaitForStartingThreads();
#endif
  return result;
}
