// ENVGET, ENVSET and ENVUPDATE: what ENVSET sets is what ENVGET and "%name%" in strings see.
// Over an in-memory environment everywhere, and over the process's own in the host builds.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(Environment, SetThenGetRemoveAndExpand) {
  SimSetting setting;
  setting.environment.Set("KEPT", "before");
  ScriptOutcome outcome = RunScript(
      {"$a = EnvSet(\"TAVRIX_X\", \"one two\")", "$b = EnvGet(\"TAVRIX_X\")",
       "Opt(\"ExpandEnvStrings\", 1)", "$c = \"[%TAVRIX_X%]\"", "$d = EnvSet(\"KEPT\")",
       "$e = EnvGet(\"KEPT\")", "$f = EnvGet(\"NEVER_SET\")",
       "$r = $a & \"|\" & $b & \"|\" & $c & \"|\" & $d & \"|\" & $e & \"|\" & $f"},
      setting);
  EXPECT_EQ(outcome.result, "1|one two|[one two]|1||");
  EXPECT_FALSE(setting.environment.Has("KEPT"));
  EXPECT_EQ(setting.environment.Get("TAVRIX_X"), "one two");
}

TEST(Environment, EnvGetGivesAtMost32767Characters) {
  SimSetting setting;
  setting.environment.Set("LONG", std::string(40000, 'v'));
  EXPECT_EQ(RunScript({"$r = StringLen(EnvGet(\"LONG\"))"}, setting).result, "32767");
}

TEST(Environment, EnvUpdateReportsAFailedAnnouncement) {
  for (bool delivered : {true, false}) {
    SimSetting setting;
    setting.environment.announceSucceeds = delivered;
    ScriptOutcome outcome = RunScript({"$r = EnvUpdate() & \"|\" & @error"}, setting);
    EXPECT_EQ(outcome.result, delivered ? "1|0" : "0|1");
    EXPECT_EQ(setting.environment.announcements, 1);
  }
}

// The process's own environment: ENVSET must reach it, not a copy that only this program sees.
TEST(HostEnvironment, EnvSetReachesTheProcessEnvironment) {
  const Environment& host = HostEnvironment();
  SimSetting setting;
  setting.hostEnvironment = &host;
  ScriptOutcome outcome = RunScript(
      {"EnvSet('TAVRIX_HOST_X', 'from a script')", "Opt('ExpandEnvStrings', 1)",
       "$r = EnvGet('TAVRIX_HOST_X') & '|%TAVRIX_HOST_X%|' & EnvSet('TAVRIX_HOST_Y')"},
      setting);
  EXPECT_EQ(outcome.result, "from a script|from a script|1");
  EXPECT_EQ(host.Get("TAVRIX_HOST_X"), "from a script");
  EXPECT_EQ(RunScript({"EnvSet('TAVRIX_HOST_X')", "$r = '[' & EnvGet('TAVRIX_HOST_X') & ']'"},
                      setting)
                .result,
            "[]");
  EXPECT_EQ(host.Get("TAVRIX_HOST_X"), "");
}

}  // namespace
}  // namespace tavrix
