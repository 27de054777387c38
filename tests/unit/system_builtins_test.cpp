// MEMGETSTATS on the running system: seven figures in kilobytes, in their order, each
// available amount within its total.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(MemGetStatsBuiltin, SevenFiguresEachAvailableWithinItsTotal) {
  const ScriptOutcome outcome = RunScript(
      {"$m = MemGetStats()",
       "$r = UBound($m) & \"|\" & ($m[0] >= 0 And $m[0] <= 100) & \"|\" & ($m[1] > 0) & \"|\" & "
       "($m[2] <= $m[1]) & \"|\" & ($m[4] <= $m[3]) & \"|\" & ($m[5] > 0) & \"|\" & "
       "($m[6] <= $m[5])"});
  EXPECT_EQ(outcome.result, "7|1|1|1|1|1|1");
  EXPECT_EQ(outcome.errorCode, 0);
  // Kilobytes: even a small machine has more than 16 MB, and no machine a petabyte.
  const ScriptOutcome total = RunScript({"$m = MemGetStats()", "$r = $m[1]"});
  EXPECT_GT(std::stod(total.result), 16 * 1024.0);
  EXPECT_LT(std::stod(total.result), 1024.0 * 1024 * 1024 * 1024);
}

}  // namespace
}  // namespace tavrix
