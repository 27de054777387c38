// The drive built-ins. On Windows against the real drives (C: holds the system; under Wine, Z:
// is the whole Linux file system); natively, where no drive letters exist, every drive is
// missing and every request fails with the error value.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"

namespace tavrix {
namespace {

TEST(DriveGetDrive, AnUnknownTypeGivesTheErrorValue) {
  for (const char* type : {"floppy", "", "fixed drives"}) {
    ScriptOutcome outcome =
        RunScript({std::string("$r = DriveGetDrive('") + type + "') & '|' & @error"});
    EXPECT_EQ(outcome.result, "|1") << type;
  }
}

#ifdef _WIN32
TEST(Drives, TheSystemDriveIsAReadyFixedDrive) {
  ScriptOutcome outcome = RunScript(
      {"$r = DriveGetType('C:') & '|' & DriveGetType('c:\\') & '|' & DriveStatus('C:\\') & '|' & "
       "(DriveSpaceTotal('C:') > 0) & (DriveSpaceFree('C:') > 0) & "
       "(DriveSpaceFree('C:') <= DriveSpaceTotal('C:')) & '|' & (DriveGetFileSystem('C:') <> '') "
       "& '|' & (DriveGetSerial('C:') <> '') & IsNumber(DriveGetSerial('C:')) & '|' & @error"});
  EXPECT_EQ(outcome.result, "Fixed|Fixed|READY|111|1|11|0");
}

TEST(Drives, AMissingDriveIsInvalidAndHasNoFacts) {
  // Wine maps only a few letters; q: is not among them in a test prefix.
  ScriptOutcome outcome = RunScript(
      {"$a = DriveGetType('q:') & '/' & @error",
       "$b = DriveStatus('q:')",
       "$c = DriveSpaceFree('q:') & '/' & @error",
       "$d = DriveGetLabel('q:') & '/' & @error",
       "$e = DriveGetFileSystem('q:') & '/' & @error",
       "$f = DriveSetLabel('q:', 'x')",
       "$r = $a & '|' & $b & '|' & $c & '|' & $d & '|' & $e & '|' & $f"});
  EXPECT_EQ(outcome.result, "/1|INVALID|0/1|/1|/1|0");
}

TEST(DriveGetDrive, ListsTheDrivesOfAType) {
  ScriptOutcome outcome = RunScript(
      {"$all = DriveGetDrive('ALL')", "$fixed = DriveGetDrive('Fixed')",
       "$found = 0",
       "For $i = 1 To $fixed[0]", "If $fixed[$i] = 'c:\\' Then $found = 1", "Next",
       "$r = ($all[0] >= $fixed[0]) & '|' & ($fixed[0] = UBound($fixed) - 1) & '|' & $found"});
  EXPECT_EQ(outcome.result, "1|1|1");
}

TEST(DriveMap, ReportsWhyAConnectionFailed) {
  // No network provider answers for this share in a test setting; C: is a local disk, not a
  // connection.
  ScriptOutcome outcome = RunScript(
      {"$a = DriveMapAdd('q:', '\\\\tavrix-no-such-server\\share') & '/' & "
       "(@error >= 1 And @error <= 6)",
       "$b = DriveMapGet('C:') & '/' & @error",
       "$c = DriveMapDel('q:')",
       "$r = $a & '|' & $b & '|' & $c"});
  EXPECT_EQ(outcome.result, "0/1|/1|0");
}
#else
TEST(Drives, NoDriveExistsOnTheNativeBuild) {
  ScriptOutcome outcome = RunScript(
      {"$r = DriveGetType('C:') & '/' & @error & '|' & DriveStatus('C:') & '|' & "
       "DriveGetDrive('all') & '/' & @error & '|' & DriveMapAdd('x:', '\\\\s\\t') & '/' & @error"});
  EXPECT_EQ(outcome.result, "/1|INVALID|/1|0/1");
}
#endif

}  // namespace
}  // namespace tavrix
