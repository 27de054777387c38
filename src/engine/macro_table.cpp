/*
 * Defines each built-in macro as a name paired with a function that computes its value from a
 * MacroSources bundle, and finds a macro's index by name. Most values come from the system
 * interface: registry text, the clock, environment variables, folders and the desktop, while some
 * are fixed integers or control characters. Most string results pass through Text, which truncates
 * them to kMacroTextLimit. LookupMacro builds its name index from the table once and matches names
 * case-insensitively, so MacroTable's order defines the indices callers get.
 */
#include "engine/macro_table.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

namespace tavrix {
namespace {

constexpr char kCurrentVersionKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kShellFoldersKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kLanguageKey[] = "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language";
constexpr char kResourceLocaleKey[] = ".DEFAULT\\Control Panel\\Desktop\\ResourceLocale";

Variant Text(std::string text) {
  // Keeps only the first kMacroTextLimit characters; shorter text is unchanged.
  if (text.size() > kMacroTextLimit) text.resize(kMacroTextLimit);
  return Variant::String(std::move(text));
}

Variant Formatted(const char* format, int32_t value) {
  char digits[16];
  // The 16-byte buffer holds any int32 in these formats, the longest being eleven characters for
  // the most negative value.
  std::snprintf(digits, sizeof digits, format, value);
  return Variant::String(digits);
}

// "%.2d" pads with zeros to at least two digits, so 7 becomes "07" while 123 stays "123".
Variant TwoDigits(int32_t value) { return Formatted("%.2d", value); }
// Plain decimal, with no padding, as YEAR, WDAY and YDAY use.
Variant Decimal(int32_t value) { return Formatted("%d", value); }

std::string WithoutTrailingBackslash(std::string path) {
  // Removes at most one trailing backslash.
  if (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

// Per-user shell folders come from the current user's hive and common ones from the local
// machine's, both under the same Shell Folders key.
std::string UserShellFolder(const MacroSources& s, const char* name) {
  return s.system.RegistryText(RegistryRoot::CurrentUser, kShellFoldersKey, name);
}

std::string CommonShellFolder(const MacroSources& s, const char* name) {
  return s.system.RegistryText(RegistryRoot::LocalMachine, kShellFoldersKey, name);
}

// The all-users folder, or the current user's own when the system has no all-users one.
Variant CommonShellFolderOr(const MacroSources& s, const char* commonName, const char* userName) {
  std::string folder = CommonShellFolder(s, commonName);
  // An empty all-users value counts as absent, and then the per-user value named by userName is
  // read instead.
  return Text(folder.empty() ? UserShellFolder(s, userName) : std::move(folder));
}

// The folder that holds the desktop folder.
Variant UserProfileFolder(const MacroSources& s) {
  const std::string desktop = UserShellFolder(s, "Desktop");
  // A desktop of "A\B\Desktop" gives "A\B"; without any backslash the result is empty.
  const size_t lastBackslash = desktop.rfind('\\');
  return Text(lastBackslash == std::string::npos ? std::string()
                                                 : desktop.substr(0, lastBackslash));
}

Variant LanguageCode(const MacroSources& s) {
  switch (s.version.family) {
    case SystemFamily::WindowsNT:
      // On NT, is2000OrLater chooses which value of the Language key is read.
      return Text(s.system.RegistryText(RegistryRoot::LocalMachine, kLanguageKey,
                                        s.version.is2000OrLater ? "InstallLanguage" : "Default"));
    case SystemFamily::Windows95: {
      // The locale is eight hex digits of which the last four name the language.
      const std::string locale = s.system.RegistryText(RegistryRoot::Users, kResourceLocaleKey, "");
      return Text(locale.size() > 4 ? locale.substr(4) : std::string());
    }
    // An unknown family falls through to an empty string.
    case SystemFamily::Unknown: break;
  }
  return Text("");
}

// The `ordinal`th address of the host name (1 to 4).
Variant HostAddress(const MacroSources& s, size_t ordinal) {
  std::vector<std::string> addresses;
  if (!s.system.HostAddresses(addresses)) return Text("");
  return Text(ordinal <= addresses.size() ? addresses[ordinal - 1] : "0.0.0.0");
}

Variant EnvironmentText(const MacroSources& s, const char* name) {
  // Passed through Text, so a long environment value is truncated like the other strings.
  return Text(s.environment.Get(name));
}

}  // namespace

// Each entry's position is the index LookupMacro returns for its name. The clock macros each call
// Now separately, so several read in one line may come from different moments. WDAY adds one to
// dayOfWeek, and the SW_ entries, CR, LF, CRLF, TAB and COMPILED return fixed values without
// consulting the sources.
const std::array<MacroEntry, kMacroCount> MacroTable = {{
    {"ERROR", [](const MacroSources& s) { return Variant::Integer(s.errorCode); }},
    {"SEC", [](const MacroSources& s) { return TwoDigits(s.system.Now().second); }},
    {"MIN", [](const MacroSources& s) { return TwoDigits(s.system.Now().minute); }},
    {"HOUR", [](const MacroSources& s) { return TwoDigits(s.system.Now().hour); }},
    {"MDAY", [](const MacroSources& s) { return TwoDigits(s.system.Now().day); }},
    {"MON", [](const MacroSources& s) { return TwoDigits(s.system.Now().month); }},
    {"YEAR", [](const MacroSources& s) { return Decimal(s.system.Now().year); }},
    {"WDAY", [](const MacroSources& s) { return Decimal(s.system.Now().dayOfWeek + 1); }},
    {"YDAY", [](const MacroSources& s) { return Decimal(s.system.Now().dayOfYear); }},
    {"PROGRAMFILESDIR",
     [](const MacroSources& s) {
       // Read from the machine-wide CurrentVersion key, unlike the shell folders, which have
       // per-user and all-users variants.
       return Text(s.system.RegistryText(RegistryRoot::LocalMachine, kCurrentVersionKey,
                                         "ProgramFilesDir"));
     }},
    {"COMMONFILESDIR",
     [](const MacroSources& s) {
       return Text(
           s.system.RegistryText(RegistryRoot::LocalMachine, kCurrentVersionKey, "CommonFilesDir"));
     }},
    {"MYDOCUMENTSDIR",
     [](const MacroSources& s) {
       // Of the folder macros, only this one and TEMPDIR drop a trailing backslash.
       return Text(WithoutTrailingBackslash(UserShellFolder(s, "Personal")));
     }},
    {"APPDATACOMMONDIR",
     [](const MacroSources& s) { return Text(CommonShellFolder(s, "Common AppData")); }},
    {"DESKTOPCOMMONDIR",
     [](const MacroSources& s) { return CommonShellFolderOr(s, "Common Desktop", "Desktop"); }},
    {"DOCUMENTSCOMMONDIR",
     [](const MacroSources& s) { return Text(CommonShellFolder(s, "Common Documents")); }},
    {"FAVORITESCOMMONDIR",
     [](const MacroSources& s) { return CommonShellFolderOr(s, "Common Favorites", "Favorites"); }},
    {"PROGRAMSCOMMONDIR",
     [](const MacroSources& s) { return CommonShellFolderOr(s, "Common Programs", "Programs"); }},
    {"STARTMENUCOMMONDIR",
     [](const MacroSources& s) {
       return CommonShellFolderOr(s, "Common Start Menu", "Start Menu");
     }},
    {"STARTUPCOMMONDIR",
     [](const MacroSources& s) { return CommonShellFolderOr(s, "Common Startup", "Startup"); }},
    {"APPDATADIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "AppData")); }},
    {"DESKTOPDIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "Desktop")); }},
    {"FAVORITESDIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "Favorites")); }},
    {"PROGRAMSDIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "Programs")); }},
    {"STARTMENUDIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "Start Menu")); }},
    {"STARTUPDIR", [](const MacroSources& s) { return Text(UserShellFolder(s, "Startup")); }},
    {"COMPUTERNAME", [](const MacroSources& s) { return Text(s.system.ComputerName()); }},
    {"WINDOWSDIR", [](const MacroSources& s) { return Text(s.system.WindowsFolder()); }},
    {"SYSTEMDIR", [](const MacroSources& s) { return Text(s.system.SystemFolder()); }},
    {"SW_HIDE", [](const MacroSources&) { return Variant::Integer(0); }},
    {"SW_MINIMIZE", [](const MacroSources&) { return Variant::Integer(6); }},
    {"SW_MAXIMIZE", [](const MacroSources&) { return Variant::Integer(3); }},
    {"SW_RESTORE", [](const MacroSources&) { return Variant::Integer(9); }},
    {"SW_SHOW", [](const MacroSources&) { return Variant::Integer(5); }},
    {"SW_SHOWDEFAULT", [](const MacroSources&) { return Variant::Integer(10); }},
    {"SW_SHOWMAXIMIZED", [](const MacroSources&) { return Variant::Integer(3); }},
    {"SW_SHOWMINIMIZED", [](const MacroSources&) { return Variant::Integer(2); }},
    {"SW_SHOWMINNOACTIVE", [](const MacroSources&) { return Variant::Integer(7); }},
    {"SW_SHOWNA", [](const MacroSources&) { return Variant::Integer(8); }},
    {"SW_SHOWNOACTIVATE", [](const MacroSources&) { return Variant::Integer(4); }},
    {"SW_SHOWNORMAL", [](const MacroSources&) { return Variant::Integer(1); }},
    {"SCRIPTFULLPATH", [](const MacroSources& s) { return Text(s.scriptPath); }},
    {"SCRIPTNAME", [](const MacroSources& s) { return Text(s.scriptFileName); }},
    {"SCRIPTDIR", [](const MacroSources& s) { return Text(s.scriptDirectory); }},
    {"WORKINGDIR", [](const MacroSources& s) { return Text(s.system.CurrentFolder()); }},
    {"OSTYPE", [](const MacroSources& s) { return Text(SystemTypeName(s.version)); }},
    {"OSVERSION", [](const MacroSources& s) { return Text(SystemVersionName(s.version)); }},
    {"OSBUILD", [](const MacroSources& s) { return Variant::Number(s.version.build); }},
    {"OSSERVICEPACK", [](const MacroSources& s) { return Text(s.version.servicePack); }},
    {"OSLANG", LanguageCode},
    {"SARVIKVERSION", [](const MacroSources& s) { return Text(s.system.ExecutableFileVersion()); }},
    {"IPADDRESS1", [](const MacroSources& s) { return HostAddress(s, 1); }},
    {"IPADDRESS2", [](const MacroSources& s) { return HostAddress(s, 2); }},
    {"IPADDRESS3", [](const MacroSources& s) { return HostAddress(s, 3); }},
    {"IPADDRESS4", [](const MacroSources& s) { return HostAddress(s, 4); }},
    {"CR", [](const MacroSources&) { return Variant::String("\r"); }},
    {"LF", [](const MacroSources&) { return Variant::String("\n"); }},
    {"CRLF", [](const MacroSources&) { return Variant::String("\r\n"); }},
    {"TAB", [](const MacroSources&) { return Variant::String("\t"); }},
    {"DESKTOPWIDTH",
     [](const MacroSources& s) { return Variant::Integer(s.system.Desktop().width); }},
    {"DESKTOPHEIGHT",
     [](const MacroSources& s) { return Variant::Integer(s.system.Desktop().height); }},
    {"DESKTOPDEPTH",
     [](const MacroSources& s) { return Variant::Integer(s.system.Desktop().bitsPerPixel); }},
    {"DESKTOPREFRESH",
     [](const MacroSources& s) { return Variant::Integer(s.system.Desktop().refreshRate); }},
    {"COMPILED", [](const MacroSources&) { return Variant::Integer(0); }},
    {"COMSPEC", [](const MacroSources& s) { return EnvironmentText(s, "COMSPEC"); }},
    {"USERNAME", [](const MacroSources& s) { return Text(s.system.UserName()); }},
    {"TEMPDIR",
     [](const MacroSources& s) { return Text(WithoutTrailingBackslash(s.system.TempFolder())); }},
    {"USERPROFILEDIR", UserProfileFolder},
    {"HOMEDRIVE", [](const MacroSources& s) { return EnvironmentText(s, "HOMEDRIVE"); }},
    {"HOMEPATH", [](const MacroSources& s) { return EnvironmentText(s, "HOMEPATH"); }},
    {"HOMESHARE", [](const MacroSources& s) { return EnvironmentText(s, "HOMESHARE"); }},
    {"LOGONSERVER", [](const MacroSources& s) { return EnvironmentText(s, "LOGONSERVER"); }},
    {"LOGONDOMAIN", [](const MacroSources& s) { return EnvironmentText(s, "USERDOMAIN"); }},
    {"LOGONDNSDOMAIN", [](const MacroSources& s) { return EnvironmentText(s, "USERDNSDOMAIN"); }},
}};

int LookupMacro(std::string_view name) {
  // Initialised once, on the first call; the keys view MacroTable's names, which live for the
  // whole program.
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> byName;
    // emplace keeps the first index if two entries ever share a name.
    for (int i = 0; i < kMacroCount; ++i) byName.emplace(MacroTable[i].name, i);
    return byName;
  }();
  // Only ASCII a to z are upper-cased, so "crlf" and "CrLf" both find CRLF, while other bytes must
  // match exactly.
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  auto found = index.find(upper);
  return found == index.end() ? -1 : found->second;
}

}  // namespace tavrix
