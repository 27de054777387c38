// The system-information adapter against the real Win32 API, read through the macros of a
// running script and compared with what the system answers the test itself.

#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "engine/script_engine.h"
#include "platform/host_engine_services.h"
#include "platform/sim/sim_engine_host.h"
#include "platform/system_info.h"
#include "platform/win32/file_version.h"

namespace tavrix {
namespace {

// The value of `expression` in a script run on the real host; a report fails the test.
std::string Evaluate(const std::string& expression) {
  // Runs the expression as a one-line script that assigns it to the global $r, using the host
  // services so that macros read the real system.
  ScriptLineStore store;
  store.AddLine(1, "$r = " + expression);
  store.BuildIndex();
  VariableTable variables;
  SimReportDisplay reports;
  BuiltinSharedState builtinState;
  ScriptEngine engine(
      store, variables,
      {HostMessagePump(), HostClock(), reports, HostEnvironment(), HostSystemInfo(),
       HostKeyboardInput(), HostMouseInput(), HostScriptHotkeys(), HostRegistry(), HostProcesses(),
       HostScreenPixels(), HostScriptWindows(), HostWindowSystem(), HostControlSystem()},
      {StandardBuiltins(), builtinState});
  // The script runs only when Prepare returns 0; otherwise $r is never assigned and the result is
  // the empty string.
  if (engine.Prepare("robot.txt") == 0) engine.Execute(1, true);
  // gtest evaluates the streamed message only when the expectation fails, so reports[0] is read
  // only when at least one report exists.
  EXPECT_TRUE(reports.reports.empty()) << expression << ": " << reports.reports[0];
  // A missing $r yields the empty string rather than a failure, so an unset result shows up only
  // as a mismatch in the caller's comparison.
  const Variant* r = variables.Find("r", ScopeSelector::Global);
  return r ? r->AsText() : "";
}

// Removes at most one trailing backslash, so "C:\Temp\" becomes "C:\Temp"; an empty string is
// returned unchanged.
std::string WithoutTrailingBackslash(std::string text) {
  if (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

// 32768 characters is the largest size an environment variable can have, so a fitting value always
// comes back whole.
std::string EnvironmentVariable(const char* name) {
  char value[32768];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  // On success the call returns the length without the terminator, which is below the buffer size;
  // it returns 0 for a missing variable and the required size when the buffer is too small, and
  // both of those give an empty string here.
  return length < sizeof value ? std::string(value, length) : std::string();
}

std::string RegistryString(HKEY root, const char* key, const char* name) {
  HKEY opened;
  // The key is opened only for reading values, and a key that cannot be opened gives an empty
  // string.
  if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return {};
  char value[4096] = {};
  // One byte is held back and the buffer starts zeroed, so the text is terminated even when the
  // stored value has no terminator of its own.
  DWORD size = sizeof value - 1;
  DWORD type = 0;
  const LONG status =
      RegQueryValueExA(opened, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(opened);
  // Only REG_SZ counts, so a REG_EXPAND_SZ or numeric value, like a failed query, compares as the
  // empty string.
  return status == ERROR_SUCCESS && type == REG_SZ ? std::string(value) : std::string();
}

// Both the per-user and the machine-wide folder values are read under this same subkey, once from
// HKEY_CURRENT_USER and once from HKEY_LOCAL_MACHINE.
constexpr char kShellFolders[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Each macro is compared with the answer the matching Win32 call or environment variable gives
// this process.
TEST(Win32SystemInfo, NamesFoldersAndVariablesAreTheSystemsOwn) {
  char computer[MAX_COMPUTERNAME_LENGTH + 1];
  // GetComputerNameA takes this as the buffer size and sets it to the number of characters copied,
  // which is why the expected string below is built with this length.
  DWORD computerLength = sizeof computer;
  ASSERT_TRUE(GetComputerNameA(computer, &computerLength));
  // Room for a 256-character user name and its terminator.
  char user[257];
  DWORD userSize = sizeof user;
  ASSERT_TRUE(GetUserNameA(user, &userSize));
  char windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
  char system[MAX_PATH];
  ASSERT_GT(GetSystemDirectoryA(system, MAX_PATH), 0u);
  char temp[MAX_PATH + 1];
  // GetTempPathA returns the folder with a trailing backslash, which the @TEMPDIR expectation
  // below strips.
  ASSERT_GT(GetTempPathA(sizeof temp, temp), 0u);
  char current[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, current), 0u);

  // @LOGONDOMAIN is expected to equal the USERDOMAIN variable, and @TEMPDIR the temp path without
  // its final backslash.
  const std::pair<const char*, std::string> cases[] = {
      {"@COMPUTERNAME", std::string(computer, computerLength)},
      {"@USERNAME", user},
      {"@WINDOWSDIR", windows},
      {"@SYSTEMDIR", system},
      {"@TEMPDIR", WithoutTrailingBackslash(temp)},
      {"@WORKINGDIR", current},
      {"@COMSPEC", EnvironmentVariable("COMSPEC")},
      {"@HOMEDRIVE", EnvironmentVariable("HOMEDRIVE")},
      {"@LOGONDOMAIN", EnvironmentVariable("USERDOMAIN")},
  };
  for (const auto& [macro, expected] : cases) {
    EXPECT_EQ(Evaluate(macro), expected) << macro;
  }
}

// Checks that @WORKINGDIR is read at evaluation time and does not keep the directory the process
// started in.
TEST(Win32SystemInfo, WorkingDirFollowsTheCurrentDirectory) {
  char original[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryA(MAX_PATH, original), 0u);
  char windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 0u);
  ASSERT_TRUE(SetCurrentDirectoryA(windows));
  const std::string seen = Evaluate("@WORKINGDIR");
  // The original directory is restored before the comparison, so a mismatch does not leave later
  // tests running in the Windows folder.
  ASSERT_TRUE(SetCurrentDirectoryA(original));
  EXPECT_EQ(seen, windows);
}

TEST(Win32SystemInfo, DesktopFactsAreTheScreens) {
  // Colour depth and refresh rate come from the screen's device context, which is released before
  // any script runs.
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  const int depth = GetDeviceCaps(screen, BITSPIXEL);
  const int refresh = GetDeviceCaps(screen, VREFRESH);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(Evaluate("@DESKTOPWIDTH"), std::to_string(GetSystemMetrics(SM_CXSCREEN)));
  EXPECT_EQ(Evaluate("@DESKTOPHEIGHT"), std::to_string(GetSystemMetrics(SM_CYSCREEN)));
  EXPECT_EQ(Evaluate("@DESKTOPDEPTH"), std::to_string(depth));
  EXPECT_EQ(Evaluate("@DESKTOPREFRESH"), std::to_string(refresh));
  // Makes sure a width of 0 on both sides cannot let the comparison above pass unnoticed.
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

// Builds the text the script's concatenation should produce; the %02d fields mean the macros are
// expected to be zero-padded to two digits.
std::string DateAndTimeText(const SYSTEMTIME& time) {
  using namespace std::chrono;
  const year_month_day date{year{time.wYear}, month{time.wMonth}, day{time.wDay}};
  const year_month_day newYear{year{time.wYear}, January, day{1}};
  // The day of the year counts from 1; for February 1 the difference from January 1 is 31 days,
  // giving 32.
  const int dayOfYear = (sys_days{date} - sys_days{newYear}).count() + 1;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %d %d", time.wYear, time.wMonth,
                time.wDay, time.wHour, time.wMinute, time.wSecond, time.wDayOfWeek + 1, dayOfYear);
  return text;
}

TEST(Win32SystemInfo, DateAndTimeAreTheLocalTime) {
  SYSTEMTIME before;
  GetLocalTime(&before);
  const std::string seen = Evaluate(
      "@YEAR & \"-\" & @MON & \"-\" & @MDAY & \" \" & @HOUR & \":\" & @MIN & \":\" & @SEC & "
      "\" \" & @WDAY & \" \" & @YDAY");
  // Reading the time again after the script gives a second candidate in case the seconds changed
  // during evaluation.
  SYSTEMTIME after;
  GetLocalTime(&after);
  // The clock may pass a second between the readings.
  EXPECT_TRUE(seen == DateAndTimeText(before) || seen == DateAndTimeText(after))
      << seen << " is neither " << DateAndTimeText(before) << " nor " << DateAndTimeText(after);
}

TEST(Win32SystemInfo, SystemVersionComesFromTheVersionQuery) {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  // Only the NT platform is supported here, and @OSTYPE is then expected to be "WIN32_NT".
  ASSERT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
  EXPECT_EQ(Evaluate("@OSTYPE"), "WIN32_NT");
  EXPECT_EQ(Evaluate("@OSBUILD"), std::to_string(info.dwBuildNumber));
  // Spaces are trimmed from both ends of the service-pack text before it is compared with
  // @OSSERVICEPACK.
  std::string servicePack = info.szCSDVersion;
  while (!servicePack.empty() && servicePack.back() == ' ') servicePack.pop_back();
  while (!servicePack.empty() && servicePack.front() == ' ') servicePack.erase(0, 1);
  EXPECT_EQ(Evaluate("@OSSERVICEPACK"), servicePack);
  // Version and language are checked only from major version 5: 5.0 expects "WIN_2000", and every
  // later version expects "WIN_XP".
  if (info.dwMajorVersion >= 5) {
    EXPECT_EQ(Evaluate("@OSVERSION"),
              info.dwMajorVersion == 5 && info.dwMinorVersion == 0 ? "WIN_2000" : "WIN_XP");
    const std::string language = RegistryString(
        HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language", "InstallLanguage");
    // Requires a language value, so that an empty @OSLANG cannot match an absent registry entry.
    EXPECT_FALSE(language.empty());
    EXPECT_EQ(Evaluate("@OSLANG"), language);
  }
}

// Each folder macro is compared with the REG_SZ value stored for that folder in the registry.
TEST(Win32SystemInfo, FoldersComeFromTheRegistry) {
  const std::pair<const char*, std::string> cases[] = {
      {"@PROGRAMFILESDIR",
       RegistryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion",
                      "ProgramFilesDir")},
      {"@APPDATADIR", RegistryString(HKEY_CURRENT_USER, kShellFolders, "AppData")},
      {"@DESKTOPDIR", RegistryString(HKEY_CURRENT_USER, kShellFolders, "Desktop")},
      {"@MYDOCUMENTSDIR",
       WithoutTrailingBackslash(RegistryString(HKEY_CURRENT_USER, kShellFolders, "Personal"))},
      {"@APPDATACOMMONDIR", RegistryString(HKEY_LOCAL_MACHINE, kShellFolders, "Common AppData")},
  };
  for (const auto& [macro, expected] : cases) {
    // Fails if the registry holds no value, since two empty strings would otherwise compare equal.
    EXPECT_FALSE(expected.empty()) << macro << " has no registry value to compare with";
    EXPECT_EQ(Evaluate(macro), expected) << macro;
  }
  // @FAVORITESCOMMONDIR falls back to the user's Favorites when the machine-wide value is absent
  // or is not REG_SZ.
  const std::string commonFavorites =
      RegistryString(HKEY_LOCAL_MACHINE, kShellFolders, "Common Favorites");
  EXPECT_EQ(Evaluate("@FAVORITESCOMMONDIR"),
            commonFavorites.empty() ? RegistryString(HKEY_CURRENT_USER, kShellFolders, "Favorites")
                                    : commonFavorites);
}

// A key of the test's own, removed afterwards.
class TestKey {
 public:
  // Creates the key with all its missing parents, or opens it if it already exists; the result is
  // not checked, so failures only appear through the Set calls below.
  TestKey(HKEY root, const char* path) : root_(root), path_(path) {
    RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
  }
  // The handle is closed before the key is deleted; RegDeleteKeyA removes only keys without
  // subkeys.
  ~TestKey() {
    RegCloseKey(key_);
    RegDeleteKeyA(root_, path_.c_str());
    // The shared parent goes too once no other test's key is left in it.
    RegDeleteKeyA(root_, path_.substr(0, path_.rfind('\\')).c_str());
  }
  // Stores exactly size bytes of the given type, so a test can write text without a terminator or
  // with a zero inside it.
  bool Set(const char* name, DWORD type, const void* data, size_t size) {
    return RegSetValueExA(key_, name, 0, type, static_cast<const BYTE*>(data),
                          static_cast<DWORD>(size)) == ERROR_SUCCESS;
  }
  bool SetText(const char* name, DWORD type, const std::string& text) {
    // The size includes the terminating zero.
    return Set(name, type, text.c_str(), text.size() + 1);
  }

 private:
  HKEY root_;
  std::string path_;
  HKEY key_ = nullptr;
};

constexpr char kTestKeyPath[] = "Software\\Tavrix tests\\Registry text";

// Each stored value is read back through the adapter's RegistryText, covering text values, values
// stored oddly, values that are not text, and values that do not exist.
TEST(Win32SystemInfo, RegistryTextReadsTextValuesAsStored) {
  TestKey key(HKEY_CURRENT_USER, kTestKeyPath);
  // 5000 characters is more than a 4096-byte buffer such as RegistryString's can hold.
  const std::string longText(5000, 'x');
  const DWORD number = 42;
  ASSERT_TRUE(key.SetText("plain", REG_SZ, "C:\\Plain"));
  ASSERT_TRUE(key.SetText("expandable", REG_EXPAND_SZ, "%SystemRoot%\\Fonts"));
  ASSERT_TRUE(key.SetText("long", REG_SZ, longText));
  // The empty name stands for the key's default value.
  ASSERT_TRUE(key.SetText("", REG_SZ, "default text"));
  // Three bytes with no terminator are still expected to read as "abc".
  ASSERT_TRUE(key.Set("unterminated", REG_SZ, "abc", 3));
  // Six bytes with a zero after "ab" are expected to read only up to that zero, giving "ab".
  ASSERT_TRUE(key.Set("embedded", REG_SZ, "ab\0cd", 6));
  ASSERT_TRUE(key.Set("number", REG_DWORD, &number, sizeof number));

  // REG_EXPAND_SZ text comes back unexpanded, and a REG_DWORD value or a missing name gives the
  // empty string.
  const std::pair<const char*, std::string> cases[] = {
      {"plain", "C:\\Plain"},  {"expandable", "%SystemRoot%\\Fonts"},
      {"long", longText},      {"", "default text"},
      {"unterminated", "abc"}, {"embedded", "ab"},
      {"number", ""},          {"missing", ""},
  };
  for (const auto& [name, expected] : cases) {
    EXPECT_TRUE(HostSystemInfo().RegistryText(RegistryRoot::CurrentUser, kTestKeyPath, name) ==
                expected)
        << "value \"" << name << "\"";
  }
  // A key that does not exist also gives the empty string.
  EXPECT_EQ(HostSystemInfo().RegistryText(RegistryRoot::CurrentUser,
                                          "Software\\Tavrix tests\\No such key", "plain"),
            "");
}

// A value placed under HKEY_USERS\.DEFAULT must be found through the Users root and not through
// the current-user root.
TEST(Win32SystemInfo, UsersRootIsHkeyUsers) {
  const char* path = ".DEFAULT\\Software\\Tavrix tests\\Registry root";
  // When this key is removed, the shared parent ".DEFAULT\Software\Tavrix tests" is removed too if
  // nothing else is left in it.
  TestKey key(HKEY_USERS, path);
  ASSERT_TRUE(key.SetText("hive", REG_SZ, "users"));
  EXPECT_EQ(HostSystemInfo().RegistryText(RegistryRoot::Users, path, "hive"), "users");
  EXPECT_EQ(HostSystemInfo().RegistryText(RegistryRoot::CurrentUser, path, "hive"), "");
}

// The four address macros are compared with the host name's first four IPv4 addresses as the
// resolver lists them.
TEST(Win32SystemInfo, HostAddressesAreThoseOfTheHostName) {
  std::vector<std::string> expected;
  WSADATA data;
  // Winsock must be started before gethostname and gethostbyname can be used, and it is shut down
  // once the addresses have been copied.
  ASSERT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  char name[256];
  ASSERT_EQ(gethostname(name, sizeof name), 0);
  if (const hostent* host = gethostbyname(name)) {
    for (char** entry = host->h_addr_list; *entry && expected.size() < 4; ++entry) {
      in_addr address;
      memcpy(&address, *entry, sizeof address);
      // inet_ntoa returns a shared buffer, so each address is copied into a string before the next
      // call.
      expected.push_back(inet_ntoa(address));
    }
  }
  WSACleanup();
  ASSERT_FALSE(expected.empty()) << "the host name " << name << " has no address";
  expected.resize(4, "0.0.0.0");
  EXPECT_EQ(
      Evaluate("@IPADDRESS1 & \" \" & @IPADDRESS2 & \" \" & @IPADDRESS3 & \" \" & @IPADDRESS4"),
      expected[0] + " " + expected[1] + " " + expected[2] + " " + expected[3]);
  unsigned parts[4];
  char end;
  EXPECT_EQ(std::sscanf(Evaluate("@IPADDRESS1").c_str(), "%u.%u.%u.%u%c", &parts[0], &parts[1],
                        &parts[2], &parts[3], &end),
            4)
      << "a dotted address";
}

TEST(Win32SystemInfo, FileVersionIsTheProgramsVersionResource) {
  // The version macro must equal the version string this program was built with.
  EXPECT_EQ(Evaluate("@SARVIKVERSION"), TAVRIX_FILE_VERSION);

  char tempFolder[MAX_PATH];
  ASSERT_GT(GetTempPathA(MAX_PATH, tempFolder), 0u);
  const std::string plainFile = std::string(tempFolder) + "tavrix-no-version.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is read.
  std::ofstream(plainFile) << "no resources here";
  // A file with no version resource gives the empty string.
  EXPECT_EQ(FileVersionText(plainFile), "");
  DeleteFileA(plainFile.c_str());
}

}  // namespace
}  // namespace tavrix
