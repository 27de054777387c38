// The registry built-ins over an in-memory registry: the forms values read in, what writes
// store, deletion of trees and values, enumeration and the error values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_registry.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// The key that script paths like HKCU\Software\Test must reach. Tests use it to seed and inspect
// the simulated registry without going through a script.
const RegistryKeyName kTestKey{"", RegistryRoot::CurrentUser, "Software\\Test"};


// Each call builds a fresh setting but shares the caller's registry, so one seeded registry can
// serve every case in a loop.
ScriptOutcome RunWithRegistry(SimRegistry& registry, const std::vector<std::string>& lines) {
  SimSetting setting;
  setting.registry = &registry;
  return RunScript(lines, setting);
}

TEST(RegRead, GivesEachTypeInItsFormAndTheErrorValues) {
  SimRegistry registry;
  // 70000 characters exceed the read limit, so RegRead returns only the first 65535.
  const std::string longText(70000, 'x');
  auto put = [&](const char* name, unsigned long type, std::string data) {
    registry.WriteValue(kTestKey, name, RegistryValue{type, std::move(data)});
  };
  // The length argument keeps the terminating NUL, which a plain literal would drop at the first
  // NUL.
  put("", kRegistryText, std::string("default\0", 8));
  // With an embedded NUL, text is read only up to the first one, giving "one".
  put("text", kRegistryText, std::string("one\0two\0", 8));
  // Text stored without a terminator is still read whole.
  put("unterminated", kRegistryText, "no end");
  put("long", kRegistryText, longText + '\0');
  put("expand", kRegistryExpandText, std::string("%TEMP%\\x\0", 9));
  // Entries separated by NULs and ending in a double NUL are read back joined by newlines, giving
  // "a\nbc".
  put("lines", kRegistryMultiText, std::string("a\0bc\0\0", 6));
  // The four bytes are read little-endian: 0x2A + 0x01 × 256 = 298.
  put("dword", kRegistryDword, std::string("\x2A\x01\x00\x00", 4));
  // All bits set reads back unsigned as 4294967295, not -1.
  put("allbits", kRegistryDword, "\xFF\xFF\xFF\xFF");
  // Binary data reads back as two uppercase hex digits per byte, so the leading zero byte still
  // shows as 00.
  put("binary", kRegistryBinary, std::string("\x00\xAB\x10", 3));
  // Type 11 is not one of the named kinds, and reading it gives an empty result with error -2.
  put("qword", 11, std::string(8, '\1'));
  // HKLM gets a key of its own, so the HKLM case fails because Software\Test is missing there, not
  // because the root is empty.
  registry.CreateKey({"", RegistryRoot::LocalMachine, "Software\\Machine"});

  struct Case {
    const char* key;
    const char* value;
    std::string expected;
    int32_t error;
  };
  // Error -1 means the value is missing and 1 means the key could not be opened. Key paths below
  // the root match without regard to case, while a remote-machine prefix or a missing root gives
  // 1.
  const Case cases[] = {
      {"HKCU\\Software\\Test", "", "default", 0},
      {"HKEY_CURRENT_USER\\Software\\Test", "text", "one", 0},
      {"HKCU\\software\\TEST", "TEXT", "one", 0},
      {"HKCU\\Software\\Test", "unterminated", "no end", 0},
      {"HKCU\\Software\\Test", "long", std::string(65535, 'x'), 0},
      {"HKCU\\Software\\Test", "expand", "%TEMP%\\x", 0},
      {"HKCU\\Software\\Test", "lines", "a\nbc", 0},
      {"HKCU\\Software\\Test", "dword", "298", 0},
      {"HKCU\\Software\\Test", "allbits", "4294967295", 0},
      {"HKCU\\Software\\Test", "binary", "00AB10", 0},
      {"HKCU\\Software\\Test", "qword", "", -2},
      {"HKCU\\Software\\Test", "missing", "", -1},
      {"HKCU\\Software\\Missing", "text", "", 1},
      {"HKLM\\Software\\Test", "text", "", 1},
      {"hkcu\\Software\\Test", "text", "", 1},  // root names are compared as written
      {"HKEY_USERS\\Software\\Test", "text", "", 1},
      {"\\\\otherpc\\HKCU\\Software\\Test", "text", "", 1},
      {"Software\\Test", "text", "", 1},
  };
  for (const Case& c : cases) {
    const ScriptOutcome outcome =
        RunWithRegistry(registry, {"$r = RegRead(\"" + std::string(c.key) + "\", \"" + c.value + "\")"});
    // Every failure here is soft: it sets the error value and never stops the script.
    EXPECT_TRUE(outcome.reports.empty()) << c.key << " " << c.value;
    EXPECT_EQ(outcome.result, c.expected) << c.key << " " << c.value;
    EXPECT_EQ(outcome.errorCode, c.error) << c.key << " " << c.value;
  }
}

TEST(RegWrite, StoresWhatEachTypeNeedsAndReadsBack) {
  struct Case {
    const char* type;
    std::string value;  // a script expression
    unsigned long storedType;
    std::string stored;
    std::string readBack;
  };
  // 131070 hex characters make 65535 bytes of 0xFF, the largest write that is accepted.
  const std::string manyBytes(2 * 65535, 'f');
  // Type names match without regard to case, and a number written as REG_SZ is stored as its text.
  // Chr(10) separators become NULs followed by a final double NUL, while an empty multi-text
  // stores zero bytes. -1 is stored with all bits set and read back unsigned. Hex input of either
  // case reads back in uppercase.
  const Case cases[] = {
      {"REG_SZ", "\"hello\"", kRegistryText, std::string("hello\0", 6), "hello"},
      {"reg_sz", "42", kRegistryText, std::string("42\0", 3), "42"},
      {"Reg_Expand_Sz", "\"%PATH%;x\"", kRegistryExpandText, std::string("%PATH%;x\0", 9),
       "%PATH%;x"},
      {"REG_MULTI_SZ", "\"a\" & Chr(10) & \"bc\"", kRegistryMultiText,
       std::string("a\0bc\0\0", 6), "a\nbc"},
      {"REG_MULTI_SZ", "\"\"", kRegistryMultiText, "", ""},
      {"REG_DWORD", "298", kRegistryDword, std::string("\x2A\x01\x00\x00", 4), "298"},
      {"REG_DWORD", "4294967295", kRegistryDword, "\xFF\xFF\xFF\xFF", "4294967295"},
      {"REG_DWORD", "-1", kRegistryDword, "\xFF\xFF\xFF\xFF", "4294967295"},
      {"REG_BINARY", "\"00ab10Ff\"", kRegistryBinary, std::string("\x00\xAB\x10\xFF", 4),
       "00AB10FF"},
      {"REG_BINARY", "\"\"", kRegistryBinary, "", ""},
      {"REG_BINARY", "\"" + manyBytes + "\"", kRegistryBinary, std::string(65535, '\xFF'),
       std::string(2 * 65535, 'F')},
  };
  for (const Case& c : cases) {
    // A fresh registry per case means RegWrite itself must create the key.
    SimRegistry registry;
    const ScriptOutcome outcome =
        RunWithRegistry(registry, {"$r = RegWrite(\"HKCU\\Software\\Test\", \"v\", \"" + std::string(c.type) +
                           "\", " + c.value + ")",
                       "$r = $r & \"|\" & RegRead(\"HKCU\\Software\\Test\", \"v\")"});
    EXPECT_TRUE(outcome.reports.empty()) << c.type << " " << c.value;
    EXPECT_EQ(outcome.result, "1|" + c.readBack) << c.type << " " << c.value;
    RegistryValue stored;
    // The stored bytes and type are checked directly, not only through RegRead.
    ASSERT_EQ(registry.ReadValue(kTestKey, "v", stored), RegistryStatus::kDone) << c.type;
    EXPECT_EQ(stored.type, c.storedType) << c.type;
    EXPECT_EQ(stored.data, c.stored) << c.type << " " << c.value;
  }
}

TEST(RegWrite, RefusesBinaryTextThatIsNotWholeBytesAndKeepsTheOldValue) {
  const std::string tooMany(2 * 65536, '0');
  // These are an odd digit count, a non-hex digit, a space, and 131072 digits, which would make
  // 65536 bytes, one more than allowed.
  for (const std::string& hex : std::vector<std::string>{"abc", "0G", "12 34", tooMany}) {
    SimRegistry registry;
    // A prior value makes it visible that a refused write leaves the stored data untouched.
    registry.WriteValue(kTestKey, "v", RegistryValue{kRegistryBinary, "\x01"});
    const ScriptOutcome outcome = RunWithRegistry(
        registry, {"$r = RegWrite(\"HKCU\\Software\\Test\", \"v\", \"REG_BINARY\", \"" + hex + "\")"});
    // Only the first ten characters label a failure, so the long case stays readable.
    EXPECT_EQ(outcome.result, "0") << hex.substr(0, 10);
    RegistryValue kept;
    registry.ReadValue(kTestKey, "v", kept);
    EXPECT_EQ(kept.data, "\x01") << hex.substr(0, 10);
  }
}

TEST(RegWrite, WithOnlyAKeyCreatesIt) {
  SimRegistry registry;
  const ScriptOutcome outcome =
      RunWithRegistry(registry, {"$r = RegWrite(\"HKCU\\Software\\Test\\Deep\\Er\")",
                     "$r = $r & RegEnumKey(\"HKCU\\Software\\Test\\Deep\", 1)",
                     "$r = $r & RegWrite(\"HKXX\\Software\")"});
  // "1Er0": the write creates Deep and Er, enumeration finds Er, and the unknown root HKXX gives 0
  // without stopping the script.
  EXPECT_EQ(outcome.result, "1Er0");
}

TEST(RegWrite, AnUnknownTypeStopsTheScriptWithoutCreatingTheKey) {
  // A type name with no matching kind, and a value name with no type, both stop the script.
  for (const char* call : {"RegWrite(\"HKCU\\Software\\Test\", \"v\", \"REG_QWORD\", 1)",
                           "RegWrite(\"HKCU\\Software\\Test\", \"v\")"}) {
    SimRegistry registry;
    const ScriptOutcome outcome = RunWithRegistry(registry, {"$r = 5", std::string("$r = ") + call, "$r = 6"});
    ASSERT_EQ(outcome.reports.size(), 1u) << call;
    EXPECT_NE(outcome.reports[0].find("Unable to read/write the requested registry key."),
              std::string::npos);
    // $r stays 5: the failing assignment never completes and "$r = 6" never runs.
    EXPECT_EQ(outcome.result, "5");
    EXPECT_EQ(registry.CreateKey(kTestKey), RegistryStatus::kDone);
    std::string name;
    EXPECT_EQ(registry.SubkeyName({"", RegistryRoot::CurrentUser, "Software"}, 0, name),
              RegistryStatus::kDone);
    EXPECT_EQ(name, "Test");
    RegistryValue none;
    // The value v was never written.
    EXPECT_EQ(registry.ReadValue(kTestKey, "v", none), RegistryStatus::kItemMissing) << call;
  }
}

TEST(RegDelete, RemovesWholeTreesOrSingleValues) {
  struct Case {
    const char* call;
    const char* expected;
    const char* stillThere;  // a key text whose value "v" must remain readable
  };
  const Case cases[] = {
      {"RegDelete(\"HKCU\\Software\\Test\")", "1", "HKCU\\Software\\Kept"},
      {"RegDelete(\"HKCU\\Software\\Test\\A\")", "1", "HKCU\\Software\\Test"},
      {"RegDelete(\"HKCU\\Software\\Test\", \"v\")", "1", "HKCU\\Software\\Test\\A\\B"},
      {"RegDelete(\"HKCU\\Software\\Test\", \"never\")", "2", "HKCU\\Software\\Test"},
      {"RegDelete(\"HKCU\\Software\\Missing\")", "0", "HKCU\\Software\\Test"},
      {"RegDelete(\"HKCU\\Software\\Missing\", \"v\")", "0", "HKCU\\Software\\Test"},
      {"RegDelete(\"HKCU\")", "2", "HKCU\\Software\\Test\\A\\B"},
      {"RegDelete(\"HKCU\\\")", "2", "HKCU\\Software\\Test\\A\\B"},
      {"RegDelete(\"HKCU\\\\\")", "2", "HKCU\\Software\\Test\\A\\B"},
      {"RegDelete(\"HKCU\\Software\\Test\\C\\\")", "1", "HKCU\\Software\\Test"},
      {"RegDelete(\"Nowhere\\Software\")", "0", "HKCU\\Software\\Test"},
  };
  for (const Case& c : cases) {
    SimRegistry registry;
    for (const char* key : {"Software\\Test", "Software\\Test\\A", "Software\\Test\\A\\B",
                            "Software\\Test\\C", "Software\\Kept"}) {
      // Every key holds v = "x" plus a NUL, so reading the surviving key appends "x" to the
      // result.
      registry.WriteValue({"", RegistryRoot::CurrentUser, key}, "v", RegistryValue{1, "x\0"});
    }
    const ScriptOutcome outcome =
        RunWithRegistry(registry, {std::string("$r = ") + c.call,
                       "$r = $r & RegRead(\"" + std::string(c.stillThere) + "\", \"v\")"});
    EXPECT_EQ(outcome.result, std::string(c.expected) + "x") << c.call;
  }
  SimRegistry registry;
  registry.WriteValue({"", RegistryRoot::CurrentUser, "Software\\Test\\A\\B"}, "v",
                      RegistryValue{1, "x"});
  const ScriptOutcome outcome =
      RunWithRegistry(registry, {"$r = RegDelete(\"HKCU\\Software\\Test\")",
                     "$r = $r & RegRead(\"HKCU\\Software\\Test\\A\\B\", \"v\")",
                     "$r = $r & @error & RegEnumKey(\"HKCU\\Software\", 1) & @error"});
  // "11-1" is a delete result of 1, an empty read with @error 1, then an empty enumeration with
  // @error -1. The whole tree is gone, but Software itself still opens.
  EXPECT_EQ(outcome.result, "11-1");
}

TEST(RegEnum, NamesKeysAndValuesByInstance) {
  SimRegistry registry;
  for (const char* key : {"Software\\Test\\First", "Software\\Test\\Second"}) {
    registry.CreateKey({"", RegistryRoot::CurrentUser, key});
  }
  registry.WriteValue(kTestKey, "alpha", RegistryValue{1, "a"});
  registry.WriteValue(kTestKey, "beta", RegistryValue{4, "\1\0\0\0"});
  struct Case {
    const char* function;
    const char* key;
    int instance;
    const char* expected;
    int32_t error;
  };
  // Instances count from 1, so 0 and -1 give -1, as does a key with no subkeys. A missing key or
  // an unknown root gives 1.
  const Case cases[] = {
      {"RegEnumKey", "HKCU\\Software\\Test", 1, "First", 0},
      {"RegEnumKey", "HKCU\\Software\\Test", 2, "Second", 0},
      {"RegEnumKey", "HKCU\\Software\\Test", 3, "", -1},
      {"RegEnumKey", "HKCU\\Software\\Test", 0, "", -1},
      {"RegEnumKey", "HKCU\\Software\\Test\\First", 1, "", -1},
      {"RegEnumKey", "HKCU\\Software\\Missing", 1, "", 1},
      {"RegEnumVal", "HKCU\\Software\\Test", 1, "alpha", 0},
      {"RegEnumVal", "HKCU\\Software\\Test", 2, "beta", 0},
      {"RegEnumVal", "HKCU\\Software\\Test", 3, "", -1},
      {"RegEnumVal", "HKCU\\Software\\Test", -1, "", -1},
      {"RegEnumVal", "HKCU\\Software\\Missing", 1, "", 1},
      {"RegEnumVal", "HKQQ\\Software\\Test", 1, "", 1},
  };
  for (const Case& c : cases) {
    const ScriptOutcome outcome =
        RunWithRegistry(registry, {"$r = " + std::string(c.function) + "(\"" + c.key + "\", " +
                           std::to_string(c.instance) + ")"});
    EXPECT_EQ(outcome.result, c.expected) << c.function << " " << c.key << " " << c.instance;
    EXPECT_EQ(outcome.errorCode, c.error) << c.function << " " << c.key << " " << c.instance;
  }
}

}  // namespace
}  // namespace tavrix
