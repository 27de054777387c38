// tavrix-run.exe in a console: Ctrl+C stops the run as the robot's end key would.

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/robot_file.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

BOOL WINAPI LetThroughControl(DWORD) { return TRUE; }

// An anonymous pipe whose write end a child inherits and whose read end stays here.
class ChildOutput {
 public:
  ChildOutput() {
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    if (CreatePipe(&read_, &write_, &inheritable, 0)) {
      SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    }
  }
  ~ChildOutput() {
    CloseWriteEnd();
    if (read_) CloseHandle(read_);
  }
  HANDLE WriteEnd() const { return write_; }
  // Once the child has its copy: the pipe then ends when the child ends.
  void CloseWriteEnd() {
    if (write_) CloseHandle(write_);
    write_ = nullptr;
  }
  // Appends what the pipe holds now, without waiting for more.
  void ReadAvailable() {
    DWORD available = 0;
    if (!PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr) || available == 0) return;
    std::string chunk(available, '\0');
    DWORD received = 0;
    if (ReadFile(read_, chunk.data(), available, &received, nullptr)) text.append(chunk, 0, received);
  }
  std::string text;

 private:
  HANDLE read_ = nullptr;
  HANDLE write_ = nullptr;
};

std::string TavrixRunPath() {
  // The test program is built in tests\ below the folder of tavrix-run.exe.
  const std::string self = ExecutablePath();
  return self.substr(0, self.find_last_of('\\')) + "\\..\\tavrix-run.exe";
}

// A robot that repeats until stopped and reports an error on every repetition, the sign that
// the run is going.
std::string WriteEndlessRobot() {
  char tempPath[MAX_PATH];
  GetTempPathA(MAX_PATH, tempPath);
  std::string folder = tempPath;
  folder.pop_back();  // the trailing backslash
  Robot robot;
  robot.Name = "until_stopped_" + std::to_string(GetCurrentProcessId());
  robot.RepeatOption = 1;
  robot.Script = {"If Not IsDeclared(\"count\") Then $count = 0", "$count = $count + 1",
                  "For $i = 1 To 2000", "Next", "$report = $undeclared"};
  EXPECT_TRUE(SaveRobot(robot, folder));
  return folder + "\\" + robot.Name + ".txt";
}

// Waits until `done` holds or `milliseconds` passed, reading the child's output meanwhile so
// that a full pipe never holds it up.
template <typename Condition>
bool WaitReading(ChildOutput& out, ChildOutput& err, DWORD milliseconds, Condition done) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    out.ReadAvailable();
    err.ReadAvailable();
    Sleep(10);
  }
  out.ReadAvailable();
  err.ReadAvailable();
  return true;
}

// Wine sends CTRL_C_EVENT to the processes of a console; it refuses CTRL_BREAK_EVENT (error 6),
// so Ctrl+Break, handled by the same code, cannot be sent here.
TEST(TavrixRunConsole, CtrlCStopsARobotThatRepeatsUntilStopped) {
  // Wine starts the test without a console: make one that tavrix-run.exe shares, and in which
  // the test lets the event pass by itself.
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  ASSERT_TRUE(SetConsoleCtrlHandler(LetThroughControl, TRUE));

  const std::string robotPath = WriteEndlessRobot();
  ChildOutput out;
  ChildOutput err;
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out.WriteEnd();
  startup.hStdError = err.WriteEnd();
  const std::string program = TavrixRunPath();
  std::string commandLine = "\"" + program + "\" --globals \"" + robotPath + "\"";
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &child))
      << commandLine << ": error " << GetLastError();
  out.CloseWriteEnd();
  err.CloseWriteEnd();
  auto ended = [&] { return WaitForSingleObject(child.hProcess, 0) == WAIT_OBJECT_0; };

  const bool running = WaitReading(out, err, 20000, [&] {
    return ended() || err.text.find("\nError: ") != std::string::npos;
  });
  EXPECT_TRUE(running && !ended()) << "tavrix-run.exe did not start the robot:\n" << err.text;
  if (running && !ended()) {
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) << "error " << GetLastError();
    EXPECT_TRUE(WaitReading(out, err, 20000, ended)) << "tavrix-run.exe still runs after Ctrl+C";
  }
  if (!ended()) TerminateProcess(child.hProcess, 1);
  WaitForSingleObject(child.hProcess, INFINITE);

  DWORD exitCode = 0;
  GetExitCodeProcess(child.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 130u);
  EXPECT_TRUE(std::regex_search(out.text, std::regex("(^|\n)\\$COUNT = [1-9][0-9]*\r?\n")))
      << "the globals of the finished repetitions are listed:\n" << out.text;

  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  DeleteFileA(robotPath.c_str());
  SetConsoleCtrlHandler(LetThroughControl, FALSE);
  FreeConsole();
}

}  // namespace
}  // namespace tavrix
