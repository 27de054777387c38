// Macros read from scripts over the sim host: every name with its value and kind, letter case,
// unknown names, the error value, folder fall-backs, dates and the system's version.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host_files.h"
#include "script_runner.h"

namespace tavrix {
namespace {

// Registry key paths the tests fill for the macros to read: product folders and language codes
// under the local machine root, shell folders under both the user and machine roots, and the
// resource locale under the Users root.
constexpr char kCurrentVersion[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
constexpr char kShellFolders[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr char kLanguage[] = "SYSTEM\\CurrentControlSet\\Control\\Nls\\Language";
constexpr char kResourceLocale[] = ".DEFAULT\\Control Panel\\Desktop\\ResourceLocale";

// Fills a LocalTime field by field. In the date test a dayOfWeek of 0 is the Sunday, and @WDAY
// reports each day one higher than this field.
LocalTime SimTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                  int32_t second, int32_t dayOfWeek, int32_t dayOfYear) {
  LocalTime time;
  time.year = year;
  time.month = month;
  time.day = day;
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  time.dayOfWeek = dayOfWeek;
  time.dayOfYear = dayOfYear;
  return time;
}

// Writes a per-user shell folder under the current user root. SetCommonFolder writes the all-users
// value under the local machine root, which the common macros prefer when it is present.
void SetUserFolder(SimSetting& setting, const std::string& name, const std::string& folder) {
  setting.system.SetRegistryText(RegistryRoot::CurrentUser, kShellFolders, name, folder);
}

void SetCommonFolder(SimSetting& setting, const std::string& name, const std::string& folder) {
  setting.system.SetRegistryText(RegistryRoot::LocalMachine, kShellFolders, name, folder);
}

// An absolute folder on this host.
std::string RobotFolder() { return kPathSeparator == '\\' ? "C:\\robots" : "/robots"; }

// A host where every fact has a value of its own, so that a macro reading the wrong one shows.
SimSetting FullSetting() {
  SimSetting setting;
  SimSystemInfo& system = setting.system;
  system.now = SimTime(2007, 3, 5, 8, 4, 9, 1, 64);
  system.SetRegistryText(RegistryRoot::LocalMachine, kCurrentVersion, "ProgramFilesDir",
                         "C:\\Program Files");
  system.SetRegistryText(RegistryRoot::LocalMachine, kCurrentVersion, "CommonFilesDir",
                         "C:\\Program Files\\Common Files");
  // InstallLanguage and Default hold different codes, so the cases show which one each system
  // version reports.
  system.SetRegistryText(RegistryRoot::LocalMachine, kLanguage, "InstallLanguage", "0407");
  system.SetRegistryText(RegistryRoot::LocalMachine, kLanguage, "Default", "0409");
  SetUserFolder(setting, "Personal", "C:\\Users\\ann\\Documents\\");
  SetUserFolder(setting, "AppData", "C:\\Users\\ann\\AppData");
  SetUserFolder(setting, "Desktop", "C:\\Users\\ann\\Desktop");
  SetUserFolder(setting, "Favorites", "C:\\Users\\ann\\Favorites");
  SetUserFolder(setting, "Programs", "C:\\Users\\ann\\Programs");
  SetUserFolder(setting, "Start Menu", "C:\\Users\\ann\\Start Menu");
  SetUserFolder(setting, "Startup", "C:\\Users\\ann\\Startup");
  SetCommonFolder(setting, "Common AppData", "C:\\All\\AppData");
  SetCommonFolder(setting, "Common Desktop", "C:\\All\\Desktop");
  SetCommonFolder(setting, "Common Documents", "C:\\All\\Documents");
  SetCommonFolder(setting, "Common Favorites", "C:\\All\\Favorites");
  SetCommonFolder(setting, "Common Programs", "C:\\All\\Programs");
  SetCommonFolder(setting, "Common Start Menu", "C:\\All\\Start Menu");
  SetCommonFolder(setting, "Common Startup", "C:\\All\\Startup");
  system.computerName = "WORKSTATION7";
  system.userName = "ann";
  system.windowsFolder = "C:\\WINDOWS";
  system.systemFolder = "C:\\WINDOWS\\system32";
  system.tempFolder = "C:\\Temp\\";
  system.currentFolder = "D:\\work";
  system.desktop = DisplayFacts{1280, 1024, 32, 60};
  // Five addresses for four macros: the cases expect the first four, in order.
  system.hostAddresses = {"192.168.1.20", "10.0.0.7", "172.16.4.2", "127.0.0.1", "10.9.9.9"};
  // The service pack text has spaces at both ends, which @OSSERVICEPACK trims.
  system.version = SystemVersionReport{SystemFamily::WindowsNT, 5, 1, 2600, " Service Pack 3 "};
  system.fileVersion = "1.2.3.4";
  setting.environment.Set("COMSPEC", "C:\\WINDOWS\\system32\\cmd.exe");
  setting.environment.Set("HOMEDRIVE", "H:");
  setting.environment.Set("HOMEPATH", "\\ann");
  setting.environment.Set("HOMESHARE", "\\\\files\\ann");
  setting.environment.Set("LOGONSERVER", "\\\\DC1");
  setting.environment.Set("USERDOMAIN", "OFFICE");
  setting.environment.Set("USERDNSDOMAIN", "OFFICE.EXAMPLE.COM");
  // SCRIPTNAME and SCRIPTDIR come from splitting this path at the host separator.
  setting.robotPath = RobotFolder() + kPathSeparator + "Daily report.txt";
  return setting;
}

// "1|text" for a String, "0|text" for a Number.
std::string KindAndValue(const std::string& macro, const SimSetting& setting) {
  // IsString yields 1 or 0, joined with a bar to the macro's text. Google Test evaluates the
  // streamed message only on failure, so reports[0] is read only when a report exists.
  ScriptOutcome outcome = RunScript({"$r = IsString(@" + macro + ") & \"|\" & @" + macro}, setting);
  EXPECT_TRUE(outcome.reports.empty()) << macro << ": " << outcome.reports[0];
  return outcome.result;
}

TEST(Macros, EveryNameGivesItsValueOfItsKind) {
  const SimSetting setting = FullSetting();
  struct Case {
    const char* macro;
    std::string kindAndValue;
  };
  // Time parts are two-digit Strings ("09" for second 9). @WDAY is dayOfWeek plus one, so 1 gives
  // 2. MYDOCUMENTSDIR and TEMPDIR lose their trailing backslash, and USERPROFILEDIR is the Desktop
  // folder's parent. LOGONDOMAIN and LOGONDNSDOMAIN come from USERDOMAIN and USERDNSDOMAIN. The
  // SW_ values, OSBUILD, the display facts, ERROR and COMPILED are Numbers.
  const Case cases[] = {
      {"ERROR", "0|0"},
      {"SEC", "1|09"},
      {"MIN", "1|04"},
      {"HOUR", "1|08"},
      {"MDAY", "1|05"},
      {"MON", "1|03"},
      {"YEAR", "1|2007"},
      {"WDAY", "1|2"},
      {"YDAY", "1|64"},
      {"PROGRAMFILESDIR", "1|C:\\Program Files"},
      {"COMMONFILESDIR", "1|C:\\Program Files\\Common Files"},
      {"MYDOCUMENTSDIR", "1|C:\\Users\\ann\\Documents"},
      {"APPDATACOMMONDIR", "1|C:\\All\\AppData"},
      {"DESKTOPCOMMONDIR", "1|C:\\All\\Desktop"},
      {"DOCUMENTSCOMMONDIR", "1|C:\\All\\Documents"},
      {"FAVORITESCOMMONDIR", "1|C:\\All\\Favorites"},
      {"PROGRAMSCOMMONDIR", "1|C:\\All\\Programs"},
      {"STARTMENUCOMMONDIR", "1|C:\\All\\Start Menu"},
      {"STARTUPCOMMONDIR", "1|C:\\All\\Startup"},
      {"APPDATADIR", "1|C:\\Users\\ann\\AppData"},
      {"DESKTOPDIR", "1|C:\\Users\\ann\\Desktop"},
      {"FAVORITESDIR", "1|C:\\Users\\ann\\Favorites"},
      {"PROGRAMSDIR", "1|C:\\Users\\ann\\Programs"},
      {"STARTMENUDIR", "1|C:\\Users\\ann\\Start Menu"},
      {"STARTUPDIR", "1|C:\\Users\\ann\\Startup"},
      {"COMPUTERNAME", "1|WORKSTATION7"},
      {"WINDOWSDIR", "1|C:\\WINDOWS"},
      {"SYSTEMDIR", "1|C:\\WINDOWS\\system32"},
      {"SW_HIDE", "0|0"},
      {"SW_MINIMIZE", "0|6"},
      {"SW_MAXIMIZE", "0|3"},
      {"SW_RESTORE", "0|9"},
      {"SW_SHOW", "0|5"},
      {"SW_SHOWDEFAULT", "0|10"},
      {"SW_SHOWMAXIMIZED", "0|3"},
      {"SW_SHOWMINIMIZED", "0|2"},
      {"SW_SHOWMINNOACTIVE", "0|7"},
      {"SW_SHOWNA", "0|8"},
      {"SW_SHOWNOACTIVATE", "0|4"},
      {"SW_SHOWNORMAL", "0|1"},
      {"SCRIPTFULLPATH", "1|" + setting.robotPath},
      {"SCRIPTNAME", "1|Daily report.txt"},
      {"SCRIPTDIR", "1|" + RobotFolder()},
      {"WORKINGDIR", "1|D:\\work"},
      {"OSTYPE", "1|WIN32_NT"},
      {"OSVERSION", "1|WIN_XP"},
      {"OSBUILD", "0|2600"},
      {"OSSERVICEPACK", "1|Service Pack 3"},
      {"OSLANG", "1|0407"},
      {"SARVIKVERSION", "1|1.2.3.4"},
      {"IPADDRESS1", "1|192.168.1.20"},
      {"IPADDRESS2", "1|10.0.0.7"},
      {"IPADDRESS3", "1|172.16.4.2"},
      {"IPADDRESS4", "1|127.0.0.1"},
      {"CR", "1|\r"},
      {"LF", "1|\n"},
      {"CRLF", "1|\r\n"},
      {"TAB", "1|\t"},
      {"DESKTOPWIDTH", "0|1280"},
      {"DESKTOPHEIGHT", "0|1024"},
      {"DESKTOPDEPTH", "0|32"},
      {"DESKTOPREFRESH", "0|60"},
      {"COMPILED", "0|0"},
      {"COMSPEC", "1|C:\\WINDOWS\\system32\\cmd.exe"},
      {"USERNAME", "1|ann"},
      {"TEMPDIR", "1|C:\\Temp"},
      {"USERPROFILEDIR", "1|C:\\Users\\ann"},
      {"HOMEDRIVE", "1|H:"},
      {"HOMEPATH", "1|\\ann"},
      {"HOMESHARE", "1|\\\\files\\ann"},
      {"LOGONSERVER", "1|\\\\DC1"},
      {"LOGONDOMAIN", "1|OFFICE"},
      {"LOGONDNSDOMAIN", "1|OFFICE.EXAMPLE.COM"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindAndValue(c.macro, setting), c.kindAndValue) << "@" << c.macro;
  }
}

TEST(Macros, NamesMatchInAnyLetterCase) {
  const SimSetting setting = FullSetting();
  // Every spelling of SEC reads the same second, and mixed-case names with underscores match as
  // well.
  for (const char* spelling : {"sec", "Sec", "sEC"}) {
    EXPECT_EQ(KindAndValue(spelling, setting), "1|09") << spelling;
  }
  EXPECT_EQ(KindAndValue("CrLf", setting), "1|\r\n");
  EXPECT_EQ(KindAndValue("sw_showMaximized", setting), "0|3");
}

TEST(Macros, UnknownNameStopsTheRunAtItsColumn) {
  struct Case {
    std::vector<std::string> lines;
    std::string report;
  };
  // The report quotes the failing line, then repeats it only up to the @ of the unknown macro,
  // followed by "^ ERROR", so the caret marks the macro's column. In "$r = Abs(@sec & @Seconds)"
  // the known @sec passes and the prefix stops just before @Seconds.
  const Case cases[] = {
      {{"$r = 1", "$r = 1 + @FOO", "$r = 2"},
       "Line 2:\n\n$r = 1 + @FOO\n$r = 1 + ^ ERROR\n\nError: Unknown macro."},
      {{"$r = 1", "$r = Abs(@sec & @Seconds)", "$r = 3"},
       "Line 2:\n\n$r = Abs(@sec & @Seconds)\n$r = Abs(@sec & ^ ERROR\n\nError: Unknown macro."},
      // A name that only starts like a macro is not one.
      {{"$r = 1", "$r = @CRLFX", "$r = 4"},
       "Line 2:\n\n$r = @CRLFX\n$r = ^ ERROR\n\nError: Unknown macro."},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    // Exactly one report is expected; if it is missing, ASSERT ends the test before reports[0] is
    // read.
    ASSERT_EQ(outcome.reports.size(), 1u) << c.lines[1];
    EXPECT_EQ(outcome.reports[0], "Internal Error|" + c.report);
    EXPECT_EQ(outcome.result, "1") << "neither the failed assignment nor a later line runs";
  }
}

TEST(Macros, ErrorGivesTheValueLeftByTheLastBuiltin) {
  struct Case {
    std::vector<std::string> lines;
    const char* result;
  };
  // Each builtin call sets @ERROR, so Abs after SetError(7) leaves 0. UBound asked for the second
  // dimension of a one-dimensional array returns 0 and leaves 1. SetError(-2) plus 1 gives -1,
  // since @ERROR is a Number.
  const Case cases[] = {
      {{"SetError(7)", "$r = @ERROR"}, "7"},
      {{"SetError(-2)", "$r = @Error + 1"}, "-1"},
      {{"SetError(7)", "Abs(-1)", "$r = @ERROR"}, "0"},
      {{"Dim $row[4]", "$r = UBound($row, 2) & \"/\" & @ERROR"}, "0/1"},
  };
  for (const Case& c : cases) {
    ScriptOutcome outcome = RunScript(c.lines);
    ASSERT_TRUE(outcome.reports.empty()) << c.lines[0] << ": " << outcome.reports[0];
    EXPECT_EQ(outcome.result, c.result) << c.lines[0];
  }
}

TEST(Macros, DateAndTimeComeFromTheLocalTimeOfEachEvaluation) {
  SimSetting setting;
  setting.system.now = SimTime(2007, 3, 5, 0, 0, 9, 0, 64);  // a Sunday
  // In arithmetic @SEC's "09" converts to 9, giving 10, and a dayOfWeek of 0 reads as @WDAY 1.
  const std::pair<const char*, const char*> cases[] = {
      {"@YEAR & \"-\" & @MON & \"-\" & @MDAY", "2007-03-05"},
      {"@HOUR & \":\" & @MIN & \":\" & @SEC", "00:00:09"},
      {"@SEC + 1", "10"},
      {"@WDAY", "1"},
      {"@YDAY", "64"},
  };
  for (const auto& [expression, expected] : cases) {
    EXPECT_EQ(RunScript({std::string("$r = ") + expression}, setting).result, expected)
        << expression;
  }
  // The joined fields trace as year, month, day, hour, minute and second in turn. Then dayOfWeek 5
  // plus one gives 6, followed by 365 as the day of the year.
  setting.system.now = SimTime(1999, 12, 31, 23, 59, 58, 5, 365);
  EXPECT_EQ(RunScript({"$r = @YEAR & @MON & @MDAY & @HOUR & @MIN & @SEC & @WDAY & @YDAY"}, setting)
                .result,
            "199912312359586365");
  // Day 366 of a leap year passes through unchanged, and dayOfWeek 3 gives 4.
  setting.system.now = SimTime(2008, 12, 31, 1, 2, 3, 3, 366);
  EXPECT_EQ(RunScript({"$r = @YDAY & \"/\" & @WDAY"}, setting).result, "366/4");
}

TEST(Macros, CommonFoldersFallBackToTheUsersOwn) {
  struct Case {
    const char* macro;
    const char* commonName;
    const char* userName;
  };
  const Case cases[] = {
      {"DESKTOPCOMMONDIR", "Common Desktop", "Desktop"},
      {"FAVORITESCOMMONDIR", "Common Favorites", "Favorites"},
      {"PROGRAMSCOMMONDIR", "Common Programs", "Programs"},
      {"STARTMENUCOMMONDIR", "Common Start Menu", "Start Menu"},
      {"STARTUPCOMMONDIR", "Common Startup", "Startup"},
  };
  // Each case starts with only the user's folder, which the common macro returns. Once the common
  // value is written, it wins over the user's.
  for (const Case& c : cases) {
    SimSetting setting;
    SetUserFolder(setting, c.userName, std::string("C:\\mine\\") + c.userName);
    EXPECT_EQ(KindAndValue(c.macro, setting), std::string("1|C:\\mine\\") + c.userName) << c.macro;
    SetCommonFolder(setting, c.commonName, "C:\\shared");
    EXPECT_EQ(KindAndValue(c.macro, setting), "1|C:\\shared") << c.macro;
  }
  // Folders without a fall-back stay empty.
  for (const char* macro : {"APPDATACOMMONDIR", "DOCUMENTSCOMMONDIR", "MYDOCUMENTSDIR"}) {
    // A default SimSetting holds none of these folders, so each reads as an empty String, kind 1.
    EXPECT_EQ(KindAndValue(macro, SimSetting{}), "1|") << macro;
  }
}

TEST(Macros, FolderTextsLoseExactlyWhatTheirMacroSays) {
  struct Case {
    const char* macro;
    const char* shellFolder;  // the Shell Folders value set, or nullptr for the temp folder
    const char* stored;
    const char* value;
  };
  // MYDOCUMENTSDIR and TEMPDIR drop just one trailing backslash: a folder ending in two keeps one,
  // and a lone backslash becomes empty. USERPROFILEDIR cuts the Desktop folder at its last
  // backslash, so a trailing backslash only removes itself and text with no backslash gives empty.
  const Case cases[] = {
      {"MYDOCUMENTSDIR", "Personal", "C:\\Docs\\", "C:\\Docs"},
      {"MYDOCUMENTSDIR", "Personal", "C:\\Docs\\\\", "C:\\Docs\\"},
      {"MYDOCUMENTSDIR", "Personal", "C:\\Docs", "C:\\Docs"},
      {"MYDOCUMENTSDIR", "Personal", "\\", ""},
      {"TEMPDIR", nullptr, "C:\\Temp\\", "C:\\Temp"},
      {"TEMPDIR", nullptr, "C:\\Temp\\\\", "C:\\Temp\\"},
      {"USERPROFILEDIR", "Desktop", "C:\\Users\\ann\\Desktop", "C:\\Users\\ann"},
      {"USERPROFILEDIR", "Desktop", "C:\\Users\\ann\\Desktop\\", "C:\\Users\\ann\\Desktop"},
      {"USERPROFILEDIR", "Desktop", "Desktop", ""},
      {"USERPROFILEDIR", "Desktop", "", ""},
  };
  for (const Case& c : cases) {
    SimSetting setting;
    if (c.shellFolder) {
      SetUserFolder(setting, c.shellFolder, c.stored);
    } else {
      setting.system.tempFolder = c.stored;
    }
    EXPECT_EQ(KindAndValue(c.macro, setting), std::string("1|") + c.value)
        << c.macro << " from " << c.stored;
  }
}

TEST(Macros, LongTextsAreCutTo260Characters) {
  SimSetting setting;
  // longFolder runs 2003 characters, past the cap. The Desktop folder adds "\Desktop" after it.
  // Cutting the AppData folder, the Desktop folder (reached by DESKTOPCOMMONDIR through its
  // fall-back) or the Desktop's parent to 260 therefore gives the same first 260 characters.
  const std::string longFolder = "C:\\" + std::string(2000, 'd');
  SetUserFolder(setting, "Desktop", longFolder + "\\Desktop");
  SetUserFolder(setting, "AppData", longFolder);
  setting.system.computerName = std::string(300, 'N');
  setting.environment.Set("COMSPEC", std::string(5000, 'c'));
  const std::pair<const char*, std::string> cases[] = {
      {"@APPDATADIR", longFolder.substr(0, 260)},
      {"@DESKTOPCOMMONDIR", longFolder.substr(0, 260)},
      {"@USERPROFILEDIR", longFolder.substr(0, 260)},
      {"@COMPUTERNAME", std::string(260, 'N')},
      {"@COMSPEC", std::string(260, 'c')},
  };
  for (const auto& [macro, expected] : cases) {
    EXPECT_EQ(RunScript({std::string("$r = ") + macro}, setting).result, expected) << macro;
  }
}

TEST(Macros, HostAddressesFillFourSlots) {
  struct Case {
    bool networkAvailable;
    std::vector<std::string> addresses;
    const char* slots;  // @IPADDRESS1 to 4, joined by "|"
  };
  const Case cases[] = {
      {true, {"10.1.2.3"}, "10.1.2.3|0.0.0.0|0.0.0.0|0.0.0.0"},
      {true, {"10.1.2.3", "192.168.0.9"}, "10.1.2.3|192.168.0.9|0.0.0.0|0.0.0.0"},
      {true, {}, "0.0.0.0|0.0.0.0|0.0.0.0|0.0.0.0"},
      {false, {}, "|||"},
  };
  for (const Case& c : cases) {
    SimSetting setting;
    setting.system.networkAvailable = c.networkAvailable;
    setting.system.hostAddresses = c.addresses;
    EXPECT_EQ(RunScript({"$r = @IPADDRESS1 & \"|\" & @IPADDRESS2 & \"|\" & @IPADDRESS3 & \"|\" & "
                         "@IPADDRESS4"},
                        setting)
                  .result,
              c.slots);
  }
}

TEST(Macros, SystemVersionNamesTheSystemAndItsLanguage) {
  struct Case {
    SystemVersionReport report;
    const char* expected;  // OSTYPE|OSVERSION|OSBUILD|OSSERVICEPACK|OSLANG
  };
  // On NT, 4.0 reads as WIN_NT4 and reports Default (0409), while 5.x and later report
  // InstallLanguage (0407). On the 95 family, OSBUILD keeps only the low word (0x040003B6 gives
  // 950), and OSLANG gives 0c0a from the locale "00000c0a". An unknown family gives empty names
  // with build 0.
  const Case cases[] = {
      {{SystemFamily::WindowsNT, 4, 0, 1381, "Service Pack 6"},
       "WIN32_NT|WIN_NT4|1381|Service Pack 6|0409"},
      {{SystemFamily::WindowsNT, 5, 0, 2195, " Service Pack 4"},
       "WIN32_NT|WIN_2000|2195|Service Pack 4|0407"},
      {{SystemFamily::WindowsNT, 5, 1, 2600, "Service Pack 2  "},
       "WIN32_NT|WIN_XP|2600|Service Pack 2|0407"},
      {{SystemFamily::WindowsNT, 5, 2, 3790, ""}, "WIN32_NT|WIN_XP|3790||0407"},
      // Later NT versions are no NT4: they read as XP, the latest name there is.
      {{SystemFamily::WindowsNT, 6, 1, 7601, "Service Pack 1"},
       "WIN32_NT|WIN_XP|7601|Service Pack 1|0407"},
      {{SystemFamily::WindowsNT, 10, 0, 19045, ""}, "WIN32_NT|WIN_XP|19045||0407"},
      // The Windows 95 family keeps its version in the build field's high word.
      {{SystemFamily::Windows95, 4, 0, 0x040003B6, " A "}, "WIN32_WINDOWS|WIN_95|950|A|0c0a"},
      {{SystemFamily::Windows95, 4, 10, 0x040A08AE, " A "}, "WIN32_WINDOWS|WIN_98|2222|A|0c0a"},
      {{SystemFamily::Windows95, 4, 90, 0x045A0BB8, " "}, "WIN32_WINDOWS|WIN_ME|3000||0c0a"},
      {{SystemFamily::Unknown, 0, 0, 0, ""}, "||0||"},
  };
  for (const Case& c : cases) {
    SimSetting setting;
    setting.system.version = c.report;
    setting.system.SetRegistryText(RegistryRoot::LocalMachine, kLanguage, "InstallLanguage",
                                   "0407");
    setting.system.SetRegistryText(RegistryRoot::LocalMachine, kLanguage, "Default", "0409");
    // The locale is stored as the default value, under an empty value name, and only the 95 family
    // cases show it.
    setting.system.SetRegistryText(RegistryRoot::Users, kResourceLocale, "", "00000c0a");
    EXPECT_EQ(RunScript({"$r = @OSTYPE & \"|\" & @OSVERSION & \"|\" & @OSBUILD & \"|\" & "
                         "@OSSERVICEPACK & \"|\" & @OSLANG"},
                        setting)
                  .result,
              c.expected)
        << c.report.major << "." << c.report.minor;
  }
}

TEST(Macros, ShortResourceLocaleGivesNoLanguage) {
  // Locales of four characters or fewer give an empty OSLANG, unlike the eight-character
  // "00000c0a" in the test above.
  for (const char* locale : {"", "0c0", "0c0a"}) {
    SimSetting setting;
    setting.system.version = {SystemFamily::Windows95, 4, 10, 0x040A08AE, ""};
    setting.system.SetRegistryText(RegistryRoot::Users, kResourceLocale, "", locale);
    EXPECT_EQ(KindAndValue("OSLANG", setting), "1|") << locale;
  }
}

TEST(Macros, SystemVersionIsReadOnceWhenTheEngineIsMade) {
  // The engine is assembled by hand here so that the version can change between constructing the
  // engine and running the script.
  ScriptLineStore store;
  store.AddLine(1, "$r = @OSVERSION & @OSBUILD");
  store.BuildIndex();
  VariableTable variables;
  SimMessagePump messages;
  SimClock clock;
  SimReportDisplay reports;
  SimEnvironment environment;
  SimSystemInfo system;
  SimKeyboard keyboard(clock);
  SimMouse mouse(clock);
  SimScriptHotkeys hotkeys;
  system.version = {SystemFamily::WindowsNT, 5, 0, 2195, ""};
  BuiltinSharedState builtinState;
  ScriptEngine engine(store, variables,
                      {messages, clock, reports, environment, system, keyboard, mouse, hotkeys,
                       HostRegistry(), HostProcesses(), HostScreenPixels(), HostScriptWindows(),
                       HostWindowSystem(), HostControlSystem()},
                      {StandardBuiltins(), builtinState});
  // Changed after the engine exists: the expected "WIN_20002195" is the 5.0 version read at
  // construction, not the 5.1 set here.
  system.version = {SystemFamily::WindowsNT, 5, 1, 2600, ""};
  // Prepare must return 0 before the script's first line is executed.
  ASSERT_EQ(engine.Prepare("robot.txt"), 0);
  engine.Execute(1, true);
  ASSERT_TRUE(reports.reports.empty());
  EXPECT_EQ(variables.Find("r", ScopeSelector::Global)->AsText(), "WIN_20002195");
}

}  // namespace
}  // namespace tavrix
