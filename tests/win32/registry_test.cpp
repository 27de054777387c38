// The registry built-ins on the real registry: scripts write, read, enumerate and delete under
// a key of HKEY_CURRENT_USER\Software named after the test, which the test removes again. Each
// test has its own key because the tests run in parallel.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "engine/script_engine.h"
#include "platform/environment.h"
#include "platform/host_engine_services.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/system_info.h"

namespace tavrix {
namespace {

// The key name the scripts below write; each test replaces it with its own key.
constexpr char kScriptKey[] = "Software\\TavrixTest";

// What a run leaves behind: the global $r as text (empty if it was never set), the engine's error
// code, and the reports the simulated display collected.
struct Outcome {
  std::string result;
  int32_t errorCode = 0;
  std::vector<std::string> reports;
};

Outcome RunOnHost(const std::vector<std::string>& lines) {
  ScriptLineStore store;
  int32_t number = 0;
  for (const std::string& line : lines) store.AddLine(++number, line);
  store.BuildIndex();
  VariableTable variables;
  SimReportDisplay reports;
  BuiltinSharedState builtinState;
  ScriptEngine engine(store, variables,
                      {HostMessagePump(), HostClock(), reports, HostEnvironment(),
                       HostSystemInfo(), HostKeyboardInput(), HostMouseInput(), HostScriptHotkeys(),
                       HostRegistry(), HostProcesses(), HostScreenPixels(), HostScriptWindows(),
                       HostWindowSystem(), HostControlSystem()},
                      {StandardBuiltins(), builtinState});
  Outcome outcome;
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  if (const Variant* r = variables.Find("r", ScopeSelector::Global)) outcome.result = r->AsText();
  outcome.errorCode = engine.GetErrorCode();
  outcome.reports = reports.reports;
  return outcome;
}

// Removes a key and everything below it with the system's calls alone.
void RemoveTree(HKEY parent, const std::string& name) {
  HKEY key = nullptr;
  // A key that cannot be opened, including one that does not exist, counts as already removed.
  if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  // Children are always taken at index 0, since each removal shifts the rest down. RegDeleteKeyA
  // deletes only keys without subkeys, so the tree is emptied from the bottom up before the key
  // itself is deleted.
  char child[256];
  while (RegEnumKeyA(key, 0, child, sizeof child) == ERROR_SUCCESS) RemoveTree(key, child);
  RegCloseKey(key);
  RegDeleteKeyA(parent, name.c_str());
}

class RegistryBuiltins : public testing::Test {
 protected:
  void SetUp() override {
    // Gives each test a key of its own, e.g.
    // "Software\TavrixTest.EachTypeRoundTripsThroughTheSystem", so tests running in parallel never
    // share one. A key left over from an interrupted run is removed first.
    key_ = std::string(kScriptKey) + "." +
           testing::UnitTest::GetInstance()->current_test_info()->name();
    RemoveTree(HKEY_CURRENT_USER, key_);
  }
  void TearDown() override {
    RemoveTree(HKEY_CURRENT_USER, key_);
    HKEY left = nullptr;
    // The open must now fail, which proves the whole tree is gone.
    EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_READ, &left), ERROR_SUCCESS);
  }

  // Runs the lines with this test's key in place of the scripts' key name.
  Outcome Run(std::vector<std::string> lines) const {
    for (std::string& line : lines) {
      // key_ itself begins with kScriptKey, so the next search starts past the inserted key_ and
      // never finds the text just put in. The length replaced, sizeof kScriptKey - 1, leaves out
      // the terminating null.
      for (size_t at = line.find(kScriptKey); at != std::string::npos;
           at = line.find(kScriptKey, at + key_.size())) {
        line.replace(at, sizeof kScriptKey - 1, key_);
      }
    }
    return RunOnHost(lines);
  }

  std::string key_;
};

TEST_F(RegistryBuiltins, EachTypeRoundTripsThroughTheSystem) {
  struct Case {
    const char* type;
    std::string value;  // a script expression
    std::string readBack;
  };
  // The 70000-character string reads back cut to 65535. REG_EXPAND_SZ reads back unexpanded, and
  // the REG_MULTI_SZ parts are joined with @LF. 4294967295 stays unsigned, and the binary hex
  // reads back in upper case.
  const Case cases[] = {
      {"REG_SZ", "\"plain text\"", "plain text"},
      {"REG_SZ", "\"" + std::string(70000, 'y') + "\"", std::string(65535, 'y')},
      {"REG_EXPAND_SZ", "\"%WINDIR%\\x\"", "%WINDIR%\\x"},
      {"REG_MULTI_SZ", "\"one\" & @LF & \"two\" & @LF & \"three\"", "one\ntwo\nthree"},
      {"REG_DWORD", "305419896", "305419896"},
      {"REG_DWORD", "4294967295", "4294967295"},
      {"REG_BINARY", "\"00ff7A\"", "00FF7A"},
  };
  for (const Case& c : cases) {
    // The write and the read run in one script, so $r is "1|" followed by the read text. The write
    // uses "HKCU" and the read "HKEY_CURRENT_USER", which covers both spellings of the root. Each
    // case overwrites the same value "v", so only the REG_BINARY value is left for the raw check
    // below.
    const Outcome outcome = Run(
        {"$r = RegWrite(\"HKCU\\Software\\TavrixTest\\Values\", \"v\", \"" +
             std::string(c.type) + "\", " + c.value + ")",
         "$r = $r & \"|\" & RegRead(\"HKEY_CURRENT_USER\\Software\\TavrixTest\\Values\", \"v\")"});
    EXPECT_TRUE(outcome.reports.empty()) << c.type;
    EXPECT_EQ(outcome.result, "1|" + c.readBack) << c.type;
  }
  // What the system holds is what other programs read: the raw bytes of the last two types.
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (key_ + "\\Values").c_str(), 0, KEY_READ, &key),
            ERROR_SUCCESS);
  BYTE data[16] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  const LONG status = RegQueryValueExA(key, "v", nullptr, &type, data, &size);
  RegCloseKey(key);
  ASSERT_EQ(status, ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // "00ff7A" is stored as three bytes, two hex digits to each. The length is given explicitly
  // because the first byte is zero.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), std::string("\x00\xFF\x7A", 3));
}

TEST_F(RegistryBuiltins, ReportsMissingKeysValuesAndOtherTypes) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  const ULONGLONG wide = 1;
  // A REG_QWORD value is written with the system's own call, as a type the script built-ins are
  // expected to refuse.
  RegSetValueExA(key, "qword", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&wide), sizeof wide);
  RegCloseKey(key);
  struct Case {
    const char* call;
    int32_t error;
  };
  const Case cases[] = {
      {"RegRead(\"HKCU\\Software\\TavrixTest\", \"qword\")", -2},
      {"RegRead(\"HKCU\\Software\\TavrixTest\", \"missing\")", -1},
      {"RegRead(\"HKCU\\Software\\TavrixTest\\Missing\", \"v\")", 1},
      {"RegEnumKey(\"HKCU\\Software\\TavrixTest\", 1)", -1},
      {"RegEnumVal(\"HKCU\\Software\\TavrixTest\\Missing\", 1)", 1},
  };
  // Each call must leave $r empty. The error is -2 for the unreadable type and -1 for a missing
  // value or an enumeration index past the end. It is 1 for a key that cannot be opened.
  for (const Case& c : cases) {
    const Outcome outcome = Run({std::string("$r = ") + c.call});
    EXPECT_EQ(outcome.result, "") << c.call;
    EXPECT_EQ(outcome.errorCode, c.error) << c.call;
  }
}

TEST_F(RegistryBuiltins, EnumeratesAndDeletesTreesDepthFirst) {
  // The three writes give "111", and the second one, with a key alone, creates an empty key.
  // Enumeration is 1-based: subkeys Inner and Second, then value top. The four deletes give 1, 2,
  // 1 and 0: the value, the value again, the tree, the tree again. Deleting the tree took
  // Inner\Deepest with it, so the read is empty and @error is 1.
  const Outcome outcome = Run({
      "$r = RegWrite(\"HKCU\\Software\\TavrixTest\\Tree\\Inner\\Deepest\", \"leaf\", \"REG_SZ\", \"x\")",
      "$r = $r & RegWrite(\"HKCU\\Software\\TavrixTest\\Tree\\Second\")",
      "$r = $r & RegWrite(\"HKCU\\Software\\TavrixTest\\Tree\", \"top\", \"REG_DWORD\", 7)",
      "$r = $r & \"|\" & RegEnumKey(\"HKCU\\Software\\TavrixTest\\Tree\", 1)",
      "$r = $r & \",\" & RegEnumKey(\"HKCU\\Software\\TavrixTest\\Tree\", 2)",
      "$r = $r & \",\" & RegEnumVal(\"HKCU\\Software\\TavrixTest\\Tree\", 1)",
      "$r = $r & \"|\" & RegDelete(\"HKCU\\Software\\TavrixTest\\Tree\", \"top\")",
      "$r = $r & RegDelete(\"HKCU\\Software\\TavrixTest\\Tree\", \"top\")",
      "$r = $r & RegDelete(\"HKCU\\Software\\TavrixTest\\Tree\")",
      "$r = $r & RegDelete(\"HKCU\\Software\\TavrixTest\\Tree\")",
      "$r = $r & \"|\" & RegRead(\"HKCU\\Software\\TavrixTest\\Tree\\Inner\\Deepest\", \"leaf\")",
      "$r = $r & @error",
  });
  EXPECT_TRUE(outcome.reports.empty());
  EXPECT_EQ(outcome.result, "111|Inner,Second,top|1210|1");
}

TEST_F(RegistryBuiltins, ReachesKeysThroughAComputersRegistryConnection) {
  // This computer by name goes through the connection as another computer would.
  const Outcome local = Run({
      "$r = RegWrite(\"\\\\\" & @ComputerName & \"\\HKCU\\Software\\TavrixTest\", \"v\", "
      "\"REG_SZ\", \"remote\")",
      "$r = $r & RegRead(\"HKCU\\Software\\TavrixTest\", \"v\")",
  });
  EXPECT_EQ(local.result, "1remote");
  // RunOnHost directly: this script names no test key, so there is nothing to replace, and an
  // unknown host gives an empty result with error 1.
  const Outcome unreachable =
      RunOnHost({"$r = RegRead(\"\\\\tavrix-no-such-host\\HKCU\\Software\", \"v\")"});
  EXPECT_EQ(unreachable.result, "");
  EXPECT_EQ(unreachable.errorCode, 1);
}

}  // namespace
}  // namespace tavrix
