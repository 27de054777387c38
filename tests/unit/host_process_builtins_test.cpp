// The process built-ins on the real system: a child program of ours with a chosen exit code and
// lifetime, started, awaited, found, closed and re-prioritised through scripts.

#include <gtest/gtest.h>

#include <string>

#include "platform/host_engine_services.h"
#include "script_runner.h"
#include "temp_folder.h"

namespace tavrix {
namespace {

#ifdef TAVRIX_EXIT_WITH_CODE
// The child program as Windows names it: the build's folder seen through the drive that maps
// the whole Linux file system.
std::string ChildProgram() {
  std::string path = "Z:" + std::string(TAVRIX_EXIT_WITH_CODE);
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// A command line for a script's single-quoted string.
std::string Child(const std::string& arguments) {
  return "'\"" + ChildProgram() + "\" " + arguments + "'";
}

TEST(HostRunWait, GivesTheChildsExitCode) {
  struct Case {
    const char* code;
    const char* expected;
  };
  // 259 is the code the system uses for "still running": the wait must end all the same.
  for (const Case& c : {Case{"0", "0"}, Case{"7", "7"}, Case{"259", "259"}, Case{"-1", "-1"}}) {
    ScriptOutcome outcome = RunScript({"$r = RunWait(" + Child(c.code) + ")"});
    EXPECT_TRUE(outcome.reports.empty()) << c.code;
    EXPECT_EQ(outcome.result, c.expected) << c.code;
  }
}

TEST(HostRunWait, StartsInTheFolderWithTheShowFlagAndTheEnvironmentSetBefore) {
  testing::TempFolder folder;
  const std::string report = folder.File("report.txt");
  SimSetting setting;
  setting.hostEnvironment = &HostEnvironment();
  ScriptOutcome outcome = RunScript(
      {"EnvSet('TAVRIX_CHILD_SEES', 'set by the script')",
       "$r = RunWait(" + Child("3 0 \"" + report + "\" TAVRIX_CHILD_SEES") + ", '" +
           folder.Path() + "', 7)"},
      setting);
  EXPECT_EQ(outcome.result, "3");
  EXPECT_EQ(folder.Read("report.txt"), folder.Path() + "\n7\nset by the script\n");
  HostEnvironment().Remove("TAVRIX_CHILD_SEES");
}

TEST(HostRun, AMissingProgramGivesTheSystemsReasonOrTheErrorValue) {
  testing::TempFolder folder;
  const std::string missing = "'" + folder.File("no-such-program.exe") + "'";
  ScriptOutcome fatal = RunScript({"$r = Run(" + missing + ")", "$r = 'not reached'"});
  ASSERT_EQ(fatal.reports.size(), 1u);
  const std::string& report = fatal.reports[0];
  const std::string heading = "Error: Unable to execute the external program.\n\n";
  const size_t at = report.find(heading);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_GT(report.size(), at + heading.size()) << "the system's reason follows";
  EXPECT_EQ(fatal.result, "");

  ScriptOutcome soft = RunScript(
      {"Opt('RunErrorsFatal', 0)", "$r = RunWait(" + missing + ") & '|' & @error"});
  EXPECT_TRUE(soft.reports.empty());
  EXPECT_EQ(soft.result, "0|1");
}

TEST(HostProcesses, WaitFindPrioritiseAndCloseAChild) {
  // The children live in real time, so the waits' time-outs must pass in real time too.
  SimSetting setting;
  setting.clock = &HostClock();
  ScriptOutcome outcome = RunScript(
      {"Opt('WinWaitDelay', 0)",
       // Lives 1.5 s: appears at once, then goes by itself.
       "$short = Run(" + Child("0 1500") + ")", "$a = ProcessWait('EXIT-WITH-CODE.EXE', 5)",
       "$b = (ProcessExists($short) = $short) & (ProcessExists('exit-with-code.exe') > 0)",
       "$c = ProcessSetPriority($short, 4) & ProcessSetPriority($short, 9) & @error",
       "$d = ProcessWaitClose($short, 10) & ProcessExists($short)",
       // Would live a minute: closed by the script.
       "$long = Run(" + Child("0 60000") + ")", "$e = ProcessWaitClose($long, 1)",
       "$f = ProcessClose($long) & ProcessWaitClose($long, 10) & ProcessExists($long)",
       "$g = ProcessWait('never-started.exe', 1)",
       "$r = $a & '|' & $b & '|' & $c & '|' & $d & '|' & $e & '|' & $f & '|' & $g"},
      setting);
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "1|11|101|10|0|110|0");
}

TEST(HostRunAsSet, GivesTheSystemsAnswerForUnknownCredentials) {
  // Starting as a user that does not exist must fail one way or the other, never start the
  // program as the current user.
  ScriptOutcome outcome = RunScript(
      {"Opt('RunErrorsFatal', 0)", "RunAsSet('tavrix-no-such-user', '', 'wrong')",
       "$r = Run(" + Child("0") + ") & '|' & @error"});
  if (outcome.reports.empty()) {
    EXPECT_EQ(outcome.result, "0|1");
  } else {
    ASSERT_EQ(outcome.reports.size(), 1u);
    EXPECT_NE(outcome.reports[0].find("Error: Unable to access RunAs API."), std::string::npos);
  }
}
#endif

#ifndef _WIN32
// The native build starts programs with fork and exec and finds them in /proc.
TEST(NativeProcesses, StartAwaitFindAndCloseRealPrograms) {
  testing::TempFolder folder;
  SimSetting setting;
  setting.hostEnvironment = &HostEnvironment();
  ScriptOutcome outcome = RunScript(
      {"Opt('WinWaitDelay', 0)", "EnvSet('TAVRIX_NATIVE_CHILD', 'inherited')",
       "$a = RunWait('sh -c \"exit 7\"')",
       "$b = RunWait('sh -c \"pwd > where.txt; echo $TAVRIX_NATIVE_CHILD >> where.txt\"', '" +
           folder.Path() + "')",
       "$sleeper = Run('sleep 30')",
       "$c = ProcessWait('SLEEP', 5) & (ProcessExists($sleeper) = $sleeper)",
       "$d = ProcessClose($sleeper) & ProcessWaitClose($sleeper, 5) & ProcessExists($sleeper)",
       "Opt('RunErrorsFatal', 0)",
       "$e = Run('tavrix-no-such-program') & @error",
       "$r = $a & '|' & $b & '|' & $c & '|' & $d & '|' & $e"},
      setting);
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "7|0|11|110|01");
  EXPECT_EQ(folder.Read("where.txt"), folder.Path() + "\ninherited\n");
  HostEnvironment().Remove("TAVRIX_NATIVE_CHILD");
}
#endif

#ifdef _WIN32
TEST(HostProcesses, TheShutdownPrivilegeCanBeHad) {
  EXPECT_TRUE(HostProcesses().EnableShutdownPrivilege());
}

TEST(HostEnvironment, EnvUpdateReachesEveryWindow) {
  ScriptOutcome outcome = RunScript({"$r = EnvUpdate() & '|' & @error"});
  EXPECT_EQ(outcome.result, "1|0");
}
#endif

}  // namespace
}  // namespace tavrix
