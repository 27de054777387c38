// The process built-ins over simulated processes: what a start asks the system for, run
// failures by the RunErrorsFatal option, the RunAs state, finding processes by name or
// identifier, the process waits and their time-outs, priorities and the session's end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_processes.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Takes the setting by value and stores only the address of the caller's SimProcesses in it. The
// script's starts, terminations and session ends therefore land in an object the test can inspect
// afterwards. That object must outlive the call.
ScriptOutcome RunWithProcesses(SimProcesses& processes, const std::vector<std::string>& lines,
                               SimSetting setting = {}) {
  setting.processes = &processes;
  return RunScript(lines, setting);
}

// Builds one simulated list entry. The trailing numbers feed the wait tests' timing, as traced
// there. An ends of -1 is used where the process must never go away, as in the ProcessWaitClose
// time-out case.
SimProcesses::Process Running(uint32_t id, const char* name, int appears = 0, int ends = -1) {
  return {{id, name}, appears, ends};
}

TEST(Run, StartsTheCommandLineWithItsFolderAndShowFlag) {
  SimProcesses processes;
  // Each start takes the next identifier, so three starts return 4242, 4243 and 4244 in call
  // order.
  processes.nextProcessId = 4242;
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"$a = Run(\"notepad.exe \"\"a b.txt\"\"\")", "$b = Run(\"calc.exe\", \"\")",
                  "$c = Run(\"x.exe /q\", \"C:\\Work\", 0)", "$r = $a & \"|\" & $b & \"|\" & $c"});
  EXPECT_EQ(outcome.result, "4242|4243|4244");
  ASSERT_EQ(processes.started.size(), 3u);
  // In the script a doubled quote inside a string stands for one quote, so the system receives a
  // single quote pair around a b.txt.
  EXPECT_EQ(processes.started[0].program.commandLine, "notepad.exe \"a b.txt\"");
  EXPECT_EQ(processes.started[0].program.workingDirectory, "");
  EXPECT_EQ(processes.started[0].program.showFlag, 1);
  // The second call passes an empty folder and no flag, and the flag still defaults to 1.
  EXPECT_EQ(processes.started[1].program.showFlag, 1);
  EXPECT_EQ(processes.started[2].program.workingDirectory, "C:\\Work");
  EXPECT_EQ(processes.started[2].program.showFlag, 0);
  // No RunAsSet came before these starts, so each one runs as the current user.
  EXPECT_FALSE(processes.started[0].asOtherUser);
}

TEST(Run, AFailedStartIsFatalUnlessTheOptionSaysOtherwise) {
  // Both functions are looped over because a failed start must behave the same whether or not the
  // caller would wait.
  for (const char* function : {"Run", "RunWait"}) {
    SimProcesses processes;
    processes.startSucceeds = false;
    processes.startErrorText = "The system cannot find the file specified.";
    ScriptOutcome fatal =
        RunWithProcesses(processes, {std::string("$r = ") + function + "(\"missing.exe\")",
                                     "$r = \"not reached\""});
    ASSERT_EQ(fatal.reports.size(), 1u) << function;
    // The report is the fixed text, a blank line, then the startErrorText the simulated system
    // gave.
    EXPECT_NE(fatal.reports[0].find("Error: Unable to execute the external program.\n\n"
                                    "The system cannot find the file specified."),
              std::string::npos)
        << fatal.reports[0];
    // The failure stops the script, so the "not reached" assignment never runs and the result
    // stays empty.
    EXPECT_EQ(fatal.result, "");

    // Reuses the same failing simulation. With the option at 0 the call yields 0 and sets @error
    // to 1 instead of stopping.
    ScriptOutcome soft = RunWithProcesses(
        processes, {"Opt(\"RunErrorsFatal\", 0)",
                    std::string("$r = ") + function + "(\"missing.exe\") & \"|\" & @error"});
    EXPECT_TRUE(soft.reports.empty()) << function;
    EXPECT_EQ(soft.result, "0|1") << function;
  }
}

TEST(RunWait, GivesTheExitCodeOnceTheProgramHasEnded) {
  struct Case {
    uint32_t exitCode;
    const char* expected;
  };
  // 259 passes through unchanged, while 0xFFFFFFFF is taken as a signed 32-bit value and gives -1.
  for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{259, "259"},
                        Case{0xFFFFFFFFu, "-1"}}) {
    SimProcesses processes;
    processes.exitCode = c.exitCode;
    // Thirty polls at 10 ms each mean at least 300 ms pass before RunWait returns, which the
    // TimerDiff check confirms.
    processes.pollsUntilExit = 30;
    ScriptOutcome outcome = RunWithProcesses(
        processes, {"$t = TimerInit()", "$x = RunWait(\"tool.exe\")",
                    "$r = $x & \"|\" & (TimerDiff($t) >= 300)"});
    EXPECT_EQ(outcome.result, std::string(c.expected) + "|1") << c.exitCode;
  }
}

// AdLib runs while a program is awaited, and its return value does not replace the awaited
// program's exit code.
TEST(RunWait, AdLibRunsDuringTheWaitAndLeavesTheExitCodeAlone) {
  SimProcesses processes;
  processes.exitCode = 42;
  // Thirty-five polls give about 350 ms of waiting, room for ticks at 100, 200 and 300 ms but not
  // at 400 ms.
  processes.pollsUntilExit = 35;
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"$log = ''", "$start = TimerInit()", "AdLibEnable('Tick', 100)",
                  "$x = RunWait('tool.exe')", "AdLibDisable()", "$r = $x & '|' & $log",
                  "Func Tick()", "$log = $log & Round(TimerDiff($start)) & ' '",
                  "Return 5", "EndFunc"});
  EXPECT_TRUE(outcome.reports.empty());
  // $x is 42 even though Tick returned 5 three times.
  EXPECT_EQ(outcome.result, "42|100 200 300 ");
}

TEST(RunAsSet, KeepsCredentialsForLaterStartsUntilCleared) {
  SimProcesses processes;
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"$a = RunAsSet(\"ann\", \"OFFICE\", \"secret\")", "Run(\"one.exe\")",
                  "RunAsSet(\"bob\", \"\", \"pw\", 0)", "Run(\"two.exe\")",
                  "RunAsSet(\"bob\", \"\", \"pw\", 2)", "Run(\"three.exe\")",
                  "RunAsSet(\"bob\", \"\", \"pw\", 7)", "Run(\"four.exe\")",
                  "$b = RunAsSet()", "Run(\"five.exe\")", "$r = $a & $b"});
  // Both the three-argument call and the argument-free clearing call return 1.
  EXPECT_EQ(outcome.result, "11");
  ASSERT_EQ(processes.started.size(), 5u);
  const SimProcesses::Started& first = processes.started[0];
  EXPECT_TRUE(first.asOtherUser);
  EXPECT_EQ(first.credentials.user, L"ann");
  EXPECT_EQ(first.credentials.domain, L"OFFICE");
  EXPECT_EQ(first.credentials.password, L"secret");
  // Three arguments give a logon option of 1.
  EXPECT_EQ(first.credentials.logonOption, 1);
  EXPECT_EQ(processes.started[1].credentials.logonOption, 0);
  EXPECT_EQ(processes.started[2].credentials.logonOption, 2);
  // The out-of-range option 7 is stored as 1, the same as when the option is omitted.
  EXPECT_EQ(processes.started[3].credentials.logonOption, 1);
  // RunAsSet() without arguments drops the credentials, so the fifth start runs as the current
  // user again.
  EXPECT_FALSE(processes.started[4].asOtherUser);
}

TEST(RunAsSet, OneOrTwoArgumentsAndAMissingRunAsFacilityAreFatal) {
  // Only counts of one and two arguments are tested here. Zero, three and four are accepted in the
  // test above.
  for (const char* call : {"RunAsSet(\"ann\")", "RunAsSet(\"ann\", \"OFFICE\")"}) {
    SimProcesses processes;
    ScriptOutcome outcome =
        RunWithProcesses(processes, {std::string("$r = ") + call, "$r = \"not reached\""});
    ASSERT_EQ(outcome.reports.size(), 1u) << call;
    EXPECT_NE(outcome.reports[0].find("Error: Incorrect number of parameters in function call."),
              std::string::npos);
  }
  SimProcesses processes;
  // RunAsSet itself does not fail here. The report comes from the Run that follows, even though
  // RunErrorsFatal was turned off first, so a missing RunAs facility stops the script regardless
  // of that option.
  processes.runAsAvailable = false;
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"RunAsSet(\"ann\", \"\", \"pw\")", "Opt(\"RunErrorsFatal\", 0)",
                  "$r = Run(\"one.exe\")", "$r = \"not reached\""});
  ASSERT_EQ(outcome.reports.size(), 1u);
  EXPECT_NE(outcome.reports[0].find("Error: Unable to access RunAs API."), std::string::npos);
}

TEST(RunAsSet, ChangesNothingOnSystemsBeforeWindows2000) {
  SimProcesses processes;
  SimSetting setting;
  // NT 4.0, build 1381. There RunAsSet returns 0 and stores nothing for later starts.
  setting.system.version = {SystemFamily::WindowsNT, 4, 0, 1381, "Service Pack 6"};
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"$r = RunAsSet(\"ann\", \"\", \"pw\")", "Run(\"one.exe\")"}, setting);
  EXPECT_EQ(outcome.result, "0");
  ASSERT_EQ(processes.started.size(), 1u);
  EXPECT_FALSE(processes.started[0].asOtherUser);
}

TEST(ProcessExists, FindsByNameInAnyCaseOrByIdentifier) {
  struct Case {
    const char* process;
    const char* expected;
  };
  // A name is matched without regard to case, and a numeric text is taken as an identifier.
  // "notepad" without its extension does not match. Identifier 0 and the empty text give 0.
  const Case cases[] = {{"notepad.exe", "12"}, {"NOTEPAD.EXE", "12"}, {"Tool.Exe", "30"},
                        {"30", "30"},          {"12", "12"},          {"notepad", "0"},
                        {"99", "0"},           {"0", "0"},            {"", "0"}};
  for (const Case& c : cases) {
    SimProcesses processes;
    // The two notepad.exe entries make order matter: the result is 12, the earlier entry, not 31.
    processes.processes = {Running(12, "notepad.exe"), Running(30, "tool.exe"),
                           Running(31, "notepad.exe")};
    ScriptOutcome outcome =
        RunWithProcesses(processes, {std::string("$r = ProcessExists(\"") + c.process + "\")"});
    EXPECT_EQ(outcome.result, c.expected) << c.process;
  }
}

TEST(ProcessFunctions, WithoutAProcessListTheScriptStops) {
  // All four functions share the same list failure, and each one stops the script rather than
  // setting @error.
  for (const char* call : {"ProcessExists(\"a.exe\")", "ProcessClose(\"a.exe\")",
                           "ProcessWait(\"a.exe\", 1)", "ProcessWaitClose(\"a.exe\", 1)"}) {
    SimProcesses processes;
    processes.listAvailable = false;
    ScriptOutcome outcome =
        RunWithProcesses(processes, {std::string("$r = ") + call, "$r = \"not reached\""});
    ASSERT_EQ(outcome.reports.size(), 1u) << call;
    EXPECT_NE(outcome.reports[0].find("Error: Unable to get a list of running processes.  If "
                                      "running Windows NT4 then PSAPI.DLL is required"),
              std::string::npos)
        << call;
    EXPECT_EQ(outcome.result, "") << call;
  }
}

TEST(ProcessClose, EndsTheFirstProcessOfThatName) {
  SimProcesses processes;
  processes.processes = {Running(12, "notepad.exe"), Running(31, "notepad.exe")};
  ScriptOutcome outcome = RunWithProcesses(
      processes, {"$a = ProcessClose(\"Notepad.exe\")", "$b = ProcessClose(\"absent.exe\")",
                  "$r = $a & $b & ProcessExists(\"notepad.exe\")"});
  // "1031" is 1 from the first close, 0 for the absent name, and 31 because the second notepad.exe
  // is still running.
  EXPECT_EQ(outcome.result, "1031");
  // Only the first match, 12, is terminated.
  EXPECT_EQ(processes.terminated, (std::vector<uint32_t>{12}));
}

TEST(ProcessWait, EndsWhenTheProcessAppearsOrItsTimeIsUp) {
  SimProcesses processes;
  processes.processes = {Running(40, "late.exe", 50)};
  // Each turn sleeps 10 ms before it looks, and a met condition pauses WinWaitDelay.
  ScriptOutcome appeared = RunWithProcesses(
      processes, {"Opt(\"WinWaitDelay\", 100)", "$t = TimerInit()",
                  "$x = ProcessWait(\"LATE.EXE\")", "$r = $x & \"|\" & Round(TimerDiff($t))"});
  // The 610 ms are 510 ms of looking plus the 100 ms WinWaitDelay pause. The name is again matched
  // without regard to case.
  EXPECT_EQ(appeared.result, "1|610");

  SimProcesses none;
  ScriptOutcome timedOut = RunWithProcesses(
      none, {"$t = TimerInit()", "$x = ProcessWait(\"never.exe\", 1)",
             "$r = $x & \"|\" & Round(TimerDiff($t))"});
  // The time-out is given in seconds, so 1 becomes 1000 ms. No WinWaitDelay pause is added,
  // because the condition was never met.
  EXPECT_EQ(timedOut.result, "0|1000");
}

TEST(ProcessWaitClose, EndsWhenTheProcessIsGoneOrItsTimeIsUp) {
  SimProcesses processes;
  processes.processes = {Running(40, "busy.exe", 0, 20)};
  ScriptOutcome closed = RunWithProcesses(
      processes, {"Opt(\"WinWaitDelay\", 0)", "$t = TimerInit()",
                  "$x = ProcessWaitClose(40, 5)", "$r = $x & \"|\" & Round(TimerDiff($t))"});
  // The process is waited for by identifier. With no delay, 210 ms of looking is the whole wait,
  // well inside the 5 s limit.
  EXPECT_EQ(closed.result, "1|210");

  SimProcesses forever;
  forever.processes = {Running(40, "busy.exe")};
  ScriptOutcome timedOut = RunWithProcesses(
      forever, {"$t = TimerInit()", "$x = ProcessWaitClose(\"busy.exe\", 2)",
                "$r = $x & \"|\" & Round(TimerDiff($t))"});
  // Two seconds become 2000 ms, and the result is 0 because busy.exe never ends.
  EXPECT_EQ(timedOut.result, "0|2000");
}

TEST(ProcessSetPriority, SetsTheLevelOrGivesTheErrorValue) {
  struct Case {
    const char* call;
    const char* expected;  // value and error value
  };
  // Levels 4 and 0 are accepted. Levels 6 and -1 fall outside the accepted range. A missing
  // process gives the same 0|1 as a bad level.
  const Case cases[] = {
      {"ProcessSetPriority(\"tool.exe\", 4)", "1|0"}, {"ProcessSetPriority(7, 0)", "1|0"},
      {"ProcessSetPriority(\"tool.exe\", 6)", "0|1"},
      {"ProcessSetPriority(\"tool.exe\", -1)", "0|1"},
      {"ProcessSetPriority(\"gone.exe\", 2)", "0|1"},
  };
  for (const Case& c : cases) {
    SimProcesses processes;
    processes.processes = {Running(7, "tool.exe")};
    ScriptOutcome outcome =
        RunWithProcesses(processes, {std::string("$r = ") + c.call + " & \"|\" & @error"});
    EXPECT_EQ(outcome.result, c.expected) << c.call;
  }
  SimProcesses processes;
  processes.processes = {Running(7, "tool.exe")};
  RunWithProcesses(processes, {"ProcessSetPriority(\"tool.exe\", 3)"});
  // Level 3 maps to kAboveNormal.
  EXPECT_EQ(processes.processes[0].priority, ProcessPriority::kAboveNormal);

  SimSetting nt4;
  nt4.system.version = {SystemFamily::WindowsNT, 4, 0, 1381, ""};
  // This reuses the simulation from the block above, so tool.exe still exists. The @error of 2
  // comes only from the NT 4.0 version.
  ScriptOutcome old = RunWithProcesses(
      processes, {"$r = ProcessSetPriority(\"tool.exe\", 1) & \"|\" & @error"}, nt4);
  EXPECT_EQ(old.result, "0|2");
}

TEST(Shutdown, AsksForThePrivilegeThenPassesTheCodeOn) {
  SimProcesses processes;
  // The script evaluates 1 + 4, and the resulting 5 reaches the system unchanged.
  ScriptOutcome outcome = RunWithProcesses(processes, {"$r = Shutdown(1 + 4)"});
  EXPECT_EQ(outcome.result, "1");
  EXPECT_TRUE(processes.privilegeAsked);
  EXPECT_EQ(processes.sessionEnds, (std::vector<uint32_t>{5}));

  SimProcesses refused;
  refused.privilegeGranted = false;
  ScriptOutcome denied = RunWithProcesses(refused, {"$r = Shutdown(2)"});
  // When the privilege is refused, Shutdown returns 0 and no session end is requested.
  EXPECT_EQ(denied.result, "0");
  EXPECT_TRUE(refused.sessionEnds.empty());
}

TEST(IsAdmin, AsksTheSystem) {
  for (bool administrator : {false, true}) {
    SimProcesses processes;
    // The result follows the simulated administrator flag directly.
    processes.administrator = administrator;
    EXPECT_EQ(RunWithProcesses(processes, {"$r = IsAdmin()"}).result, administrator ? "1" : "0");
  }
}

}  // namespace
}  // namespace tavrix
