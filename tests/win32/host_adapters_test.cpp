// The host adapters against the real Win32 API.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/environment.h"
#include "platform/win32/engine_host_win32.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

// HostEnvironment reads the process environment through the system, so a value set with
// SetEnvironmentVariableA shows up right away, is found under any letter case, and can be long.
TEST(Win32HostEnvironment, SeesVariablesSetWhileTheProgramRuns) {
  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", "set by the system call"));
  EXPECT_EQ(HostEnvironment().Get("TAVRIX_TEST_VALUE"), "set by the system call");
  EXPECT_EQ(HostEnvironment().Get("tavrix_test_value"), "set by the system call")
      << "Windows variable names ignore letter case";
  // The C runtime keeps its own copy, which does not see the change.
  EXPECT_EQ(std::getenv("TAVRIX_TEST_VALUE"), nullptr);

  const std::string longValue(30000, 'v');  // values may reach 32767 characters
  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", longValue.c_str()));
  EXPECT_TRUE(HostEnvironment().Get("TAVRIX_TEST_VALUE") == longValue);

  // Deleting the variable makes Get return "", the same value an empty variable would give, so a
  // caller cannot tell the two apart.
  ASSERT_TRUE(SetEnvironmentVariableA("TAVRIX_TEST_VALUE", nullptr));
  EXPECT_EQ(HostEnvironment().Get("TAVRIX_TEST_VALUE"), "");
}

// The source is moved over an existing target and no longer exists afterwards. One path uses "\\"
// and the other "/" to show that both separators work in the same call.
TEST(Win32HostFiles, ReplacesAnExistingFileAndAcceptsBothSeparators) {
  char tempFolder[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, tempFolder), 0u);
  const std::string folder = std::string(tempFolder) + "tavrix-host-files";
  CreateOneFolder(folder);
  ASSERT_TRUE(PathExists(folder));
  const std::string source = folder + "\\new.txt";
  const std::string target = folder + "/old.txt";
  std::ofstream(source) << "new";
  std::ofstream(target) << "old";

  EXPECT_TRUE(ReplaceFileWith(source, target));
  EXPECT_FALSE(PathExists(source));
  std::string content;
  std::ifstream(target) >> content;
  EXPECT_EQ(content, "new");

  EXPECT_TRUE(RemoveFile(target));
  EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
  EXPECT_TRUE(IsPathSeparator('/'));
  EXPECT_TRUE(IsPathSeparator('\\'));
  EXPECT_EQ(ExecutablePath().substr(ExecutablePath().size() - 4), ".exe");
}

// Counts WM_APP messages through the int pointer kept in the window's user data and passes every
// message on to DefWindowProcA.
LRESULT CALLBACK CountingWindowProcedure(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_APP) ++*reinterpret_cast<int*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return DefWindowProcA(window, message, w, l);
}

// The pump looks at the queue once per clock tick: after a tick has passed, posted messages
// reach their window, and a quit request ends the pumping.
TEST(Win32MessagePump, DispatchesPostedMessagesAndSeesTheQuitRequest) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = CountingWindowProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "TavrixPumpTest";
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  // HWND_MESSAGE makes a message-only window, which is never shown but still receives posted
  // messages.
  HWND window = CreateWindowA("TavrixPumpTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  int received = 0;
  // The counter must be attached before the first post, because the procedure dereferences the
  // user data on every WM_APP.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&received));

  Win32MessagePump pump;
  PostMessageA(window, WM_APP, 0, 0);
  PostMessageA(window, WM_APP, 0, 0);
  EXPECT_TRUE(pump.PumpMessages());
  EXPECT_EQ(received, 2);

  // The 50 ms sleep lets a clock tick pass so the pump looks at the queue again; it then sees the
  // quit request and returns false.
  PostQuitMessage(0);
  Sleep(50);
  EXPECT_FALSE(pump.PumpMessages());
  DestroyWindow(window);
  UnregisterClassA("TavrixPumpTest", windowClass.hInstance);
}

}  // namespace
}  // namespace tavrix
