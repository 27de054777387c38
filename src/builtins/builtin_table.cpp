/*
 * Lists every built-in function by name, together with two numbers and its handler, grouped into
 * runs by family. It also answers two questions about that list: which registry is built from it,
 * and which family an entry belongs to. BuiltinTable is the one ordered array, and a function
 * token holds a position in it, so inserting an entry moves the position of every entry after it.
 * Aliases such as OPT and SARVIKSETOPTION, WINSHOW and WINSETSTATE, or TIMERSTART and TIMERINIT
 * share one handler but each keep their own entry and position. StandardBuiltins wraps the array
 * in one BuiltinRegistry for the life of the program. FamilyOf uses that registry to find where
 * each family's run begins and picks the last run that starts at or before the given index, which
 * works only while the families appear in the same order in BuiltinTable and in kFamilyStarts.
 */
#include "builtins/builtin_table.h"

#include <string_view>

#include "builtins/bit_builtins.h"
#include "builtins/clipboard_builtins.h"
#include "builtins/control_builtins.h"
#include "builtins/drive_builtins.h"
#include "builtins/engine_service_builtins.h"
#include "builtins/environment_builtins.h"
#include "builtins/file_copy_builtins.h"
#include "builtins/file_dialog_builtins.h"
#include "builtins/file_handle_builtins.h"
#include "builtins/file_name_builtins.h"
#include "builtins/file_time_builtins.h"
#include "builtins/hotkey_builtins.h"
#include "builtins/ini_builtins.h"
#include "builtins/keyboard_builtins.h"
#include "builtins/maths_builtins.h"
#include "builtins/mouse_builtins.h"
#include "builtins/option_builtins.h"
#include "builtins/path_builtins.h"
#include "builtins/pause_builtins.h"
#include "builtins/pixel_builtins.h"
#include "builtins/popup_builtins.h"
#include "builtins/process_builtins.h"
#include "builtins/recycle_builtins.h"
#include "builtins/registry_builtins.h"
#include "builtins/shortcut_builtins.h"
#include "builtins/sound_builtins.h"
#include "builtins/splash_builtins.h"
#include "builtins/string_builtins.h"
#include "builtins/string_class_builtins.h"
#include "builtins/string_conversion_builtins.h"
#include "builtins/string_format.h"
#include "builtins/string_search_builtins.h"
#include "builtins/system_builtins.h"
#include "builtins/timer_builtins.h"
#include "builtins/value_test_builtins.h"
#include "builtins/window_builtins.h"
#include "builtins/window_info_builtins.h"
#include "builtins/window_menu_builtins.h"
#include "builtins/window_wait_builtins.h"

namespace tavrix {

// In families, each family's names in one run; a function token carries its entry's index.
const std::array<BuiltinEntry, kBuiltinCount> BuiltinTable = {{
    // Options
    {"SARVIKSETOPTION", 2, 2, OptionBuiltin},
    {"OPT", 2, 2, OptionBuiltin},
    // Keyboard
    {"SEND", 1, 2, SendBuiltin},
    {"KEYSEND", 4, 5, KeySendBuiltin},
    {"KEYDOWN", 4, 5, KeyDownBuiltin},
    {"KEYUP", 4, 5, KeyUpBuiltin},
    // Mouse
    {"MOUSECLICK", 1, 3, MouseClickBuiltin},
    {"MOUSEDOUBLECLICK", 1, 3, MouseDoubleClickBuiltin},
    {"MOUSECLICKDRAG", 5, 6, MouseClickDragBuiltin},
    {"MOUSEDOWN", 1, 1, MouseDownBuiltin},
    {"MOUSEUP", 1, 1, MouseUpBuiltin},
    {"MOUSEMOVE", 2, 3, MouseMoveBuiltin},
    {"MOUSEWHEEL", 1, 2, MouseWheelBuiltin},
    {"MOUSEGETPOS", 0, 0, MouseGetPosBuiltin},
    {"MOUSEGETCURSOR", 0, 0, MouseGetCursorBuiltin},
    // Windows
    {"SARVIKWINGETTITLE", 0, 0, HostWinGetTitleBuiltin},
    {"SARVIKWINSETTITLE", 1, 1, HostWinSetTitleBuiltin},
    {"WINACTIVATE", 1, 2, WinActivateBuiltin},
    {"WINACTIVE", 1, 2, WinActiveBuiltin},
    {"WINCLOSE", 1, 2, WinCloseBuiltin},
    {"WINEXISTS", 1, 2, WinExistsBuiltin},
    {"WINGETCARETPOS", 0, 0, WinGetCaretPosBuiltin},
    {"WINGETCLASSLIST", 1, 2, WinGetClassListBuiltin},
    {"WINGETCLIENTSIZE", 1, 2, WinGetClientSizeBuiltin},
    {"WINGETHANDLE", 1, 2, WinGetHandleBuiltin},
    {"WINGETPOS", 1, 2, WinGetPosBuiltin},
    {"WINGETSTATE", 1, 2, WinGetStateBuiltin},
    {"WINGETTEXT", 1, 2, WinGetTextBuiltin},
    {"WINGETTITLE", 1, 2, WinGetTitleBuiltin},
    {"WINKILL", 1, 2, WinKillBuiltin},
    {"WINMENUSELECTITEM", 3, 9, WinMenuSelectItemBuiltin},
    {"WINMINIMIZEALL", 0, 0, WinMinimizeAllBuiltin},
    {"WINMINIMIZEALLUNDO", 0, 0, WinMinimizeAllUndoBuiltin},
    {"WINMOVE", 4, 6, WinMoveBuiltin},
    {"WINSETONTOP", 3, 3, WinSetOnTopBuiltin},
    {"WINSETSTATE", 3, 3, WinSetStateBuiltin},
    {"WINSETTITLE", 3, 3, WinSetTitleBuiltin},
    {"WINSHOW", 3, 3, WinSetStateBuiltin},
    {"WINWAIT", 1, 3, WinWaitBuiltin},
    {"WINWAITACTIVE", 1, 3, WinWaitActiveBuiltin},
    {"WINWAITCLOSE", 1, 3, WinWaitCloseBuiltin},
    {"WINWAITNOTACTIVE", 1, 3, WinWaitNotActiveBuiltin},
    // Controls
    {"CONTROLCLICK", 3, 5, ControlClickBuiltin},
    {"CONTROLCOMMAND", 5, 5, ControlCommandBuiltin},
    {"CONTROLDISABLE", 3, 3, ControlDisableBuiltin},
    {"CONTROLENABLE", 3, 3, ControlEnableBuiltin},
    {"CONTROLFOCUS", 3, 3, ControlFocusBuiltin},
    {"CONTROLGETFOCUS", 1, 2, ControlGetFocusBuiltin},
    {"CONTROLGETPOS", 3, 3, ControlGetPosBuiltin},
    {"CONTROLGETTEXT", 3, 3, ControlGetTextBuiltin},
    {"CONTROLHIDE", 3, 3, ControlHideBuiltin},
    {"CONTROLMOVE", 5, 7, ControlMoveBuiltin},
    {"CONTROLSEND", 4, 5, ControlSendBuiltin},
    {"CONTROLSETTEXT", 4, 4, ControlSetTextBuiltin},
    {"CONTROLSHOW", 3, 3, ControlShowBuiltin},
    {"STATUSBARGETTEXT", 1, 3, StatusBarGetTextBuiltin},
    // Strings
    {"ASC", 1, 1, AscBuiltin},
    {"CHR", 1, 1, ChrBuiltin},
    {"DEC", 1, 1, DecBuiltin},
    {"HEX", 2, 2, HexBuiltin},
    {"NUMBER", 1, 1, NumberBuiltin},
    {"STRING", 1, 1, StringBuiltin},
    {"STRINGADDCR", 1, 1, StringAddCrBuiltin},
    {"STRINGFORMAT", 1, 33, StringFormatBuiltin},
    {"STRINGINSTR", 2, 4, StringInStrBuiltin},
    {"STRINGISALNUM", 1, 1, StringIsAlnumBuiltin},
    {"STRINGISALPHA", 1, 1, StringIsAlphaBuiltin},
    {"STRINGISASCII", 1, 1, StringIsAsciiBuiltin},
    {"STRINGISDIGIT", 1, 1, StringIsDigitBuiltin},
    {"STRINGISFLOAT", 1, 1, StringIsFloatBuiltin},
    {"STRINGISINT", 1, 1, StringIsIntBuiltin},
    {"STRINGISLOWER", 1, 1, StringIsLowerBuiltin},
    {"STRINGISSPACE", 1, 1, StringIsSpaceBuiltin},
    {"STRINGISUPPER", 1, 1, StringIsUpperBuiltin},
    {"STRINGISXDIGIT", 1, 1, StringIsXDigitBuiltin},
    {"STRINGLEFT", 2, 2, StringLeftBuiltin},
    {"STRINGLEN", 1, 1, StringLenBuiltin},
    {"STRINGLOWER", 1, 1, StringLowerBuiltin},
    {"STRINGMID", 3, 3, StringMidBuiltin},
    {"STRINGREPLACE", 3, 5, StringReplaceBuiltin},
    {"STRINGRIGHT", 2, 2, StringRightBuiltin},
    {"STRINGSPLIT", 2, 2, StringSplitBuiltin},
    {"STRINGSTRIPCR", 1, 1, StringStripCrBuiltin},
    {"STRINGSTRIPWS", 2, 2, StringStripWsBuiltin},
    {"STRINGTRIMLEFT", 2, 2, StringTrimLeftBuiltin},
    {"STRINGTRIMRIGHT", 2, 2, StringTrimRightBuiltin},
    {"STRINGUPPER", 1, 1, StringUpperBuiltin},
    // Files
    {"DIRCOPY", 2, 3, DirCopyBuiltin},
    {"DIRCREATE", 1, 1, DirCreateBuiltin},
    {"DIRMOVE", 2, 3, DirMoveBuiltin},
    {"DIRREMOVE", 1, 2, DirRemoveBuiltin},
    {"DRIVEGETDRIVE", 1, 1, DriveGetDriveBuiltin},
    {"DRIVEGETFILESYSTEM", 1, 1, DriveGetFileSystemBuiltin},
    {"DRIVEGETLABEL", 1, 1, DriveGetLabelBuiltin},
    {"DRIVEGETSERIAL", 1, 1, DriveGetSerialBuiltin},
    {"DRIVEGETTYPE", 1, 1, DriveGetTypeBuiltin},
    {"DRIVEMAPADD", 2, 5, DriveMapAddBuiltin},
    {"DRIVEMAPDEL", 1, 1, DriveMapDelBuiltin},
    {"DRIVEMAPGET", 1, 1, DriveMapGetBuiltin},
    {"DRIVESETLABEL", 2, 2, DriveSetLabelBuiltin},
    {"DRIVESPACEFREE", 1, 1, DriveSpaceFreeBuiltin},
    {"DRIVESPACETOTAL", 1, 1, DriveSpaceTotalBuiltin},
    {"DRIVESTATUS", 1, 1, DriveStatusBuiltin},
    {"FILECHANGEDIR", 1, 1, FileChangeDirBuiltin},
    {"FILECLOSE", 1, 1, FileCloseBuiltin},
    {"FILECOPY", 2, 3, FileCopyBuiltin},
    {"FILECREATESHORTCUT", 2, 9, FileCreateShortcutBuiltin},
    {"FILEDELETE", 1, 1, FileDeleteBuiltin},
    {"FILEEXISTS", 1, 1, FileExistsBuiltin},
    {"FILEFINDFIRSTFILE", 1, 1, FileFindFirstFileBuiltin},
    {"FILEFINDNEXTFILE", 1, 1, FileFindNextFileBuiltin},
    {"FILEGETATTRIB", 1, 1, FileGetAttribBuiltin},
    {"FILEGETLONGNAME", 1, 1, FileGetLongNameBuiltin},
    {"FILEGETSHORTCUT", 1, 1, FileGetShortcutBuiltin},
    {"FILEGETSHORTNAME", 1, 1, FileGetShortNameBuiltin},
    {"FILEGETSIZE", 1, 1, FileGetSizeBuiltin},
    {"FILEGETTIME", 1, 2, FileGetTimeBuiltin},
    {"FILEGETVERSION", 1, 1, FileGetVersionBuiltin},
    {"FILEINSTALL", 2, 3, FileInstallBuiltin},
    {"FILEMOVE", 2, 3, FileMoveBuiltin},
    {"FILEOPEN", 2, 2, FileOpenBuiltin},
    {"FILEOPENDIALOG", 3, 5, FileOpenDialogBuiltin},
    {"FILEREAD", 2, 2, FileReadBuiltin},
    {"FILEREADLINE", 1, 2, FileReadLineBuiltin},
    {"FILERECYCLE", 1, 1, FileRecycleBuiltin},
    {"FILERECYCLEEMPTY", 0, 1, FileRecycleEmptyBuiltin},
    {"FILESAVEDIALOG", 3, 5, FileSaveDialogBuiltin},
    {"FILESELECTFOLDER", 2, 3, FileSelectFolderBuiltin},
    {"FILESETATTRIB", 2, 3, FileSetAttribBuiltin},
    {"FILESETTIME", 2, 4, FileSetTimeBuiltin},
    {"FILEWRITE", 2, 2, FileWriteBuiltin},
    {"FILEWRITELINE", 2, 2, FileWriteLineBuiltin},
    {"INIDELETE", 3, 3, IniDeleteBuiltin},
    {"INIREAD", 4, 4, IniReadBuiltin},
    {"INIWRITE", 4, 4, IniWriteBuiltin},
    // RegistryProcesses
    {"ENVGET", 1, 1, EnvGetBuiltin},
    {"ENVSET", 1, 2, EnvSetBuiltin},
    {"ENVUPDATE", 0, 0, EnvUpdateBuiltin},
    {"ISADMIN", 0, 0, IsAdminBuiltin},
    {"PROCESSCLOSE", 1, 1, ProcessCloseBuiltin},
    {"PROCESSEXISTS", 1, 1, ProcessExistsBuiltin},
    {"PROCESSSETPRIORITY", 2, 2, ProcessSetPriorityBuiltin},
    {"PROCESSWAIT", 1, 2, ProcessWaitBuiltin},
    {"PROCESSWAITCLOSE", 1, 2, ProcessWaitCloseBuiltin},
    {"REGDELETE", 1, 2, RegDeleteBuiltin},
    {"REGENUMKEY", 2, 2, RegEnumKeyBuiltin},
    {"REGENUMVAL", 2, 2, RegEnumValBuiltin},
    {"REGREAD", 2, 2, RegReadBuiltin},
    {"REGWRITE", 1, 4, RegWriteBuiltin},
    {"RUN", 1, 3, RunBuiltin},
    {"RUNASSET", 0, 4, RunAsSetBuiltin},
    {"RUNWAIT", 1, 3, RunWaitBuiltin},
    {"SHUTDOWN", 1, 1, ShutdownBuiltin},
    // Other
    {"ABS", 1, 1, AbsBuiltin},
    {"ACOS", 1, 1, AcosBuiltin},
    {"ADLIBDISABLE", 0, 0, AdLibDisableBuiltin},
    {"ADLIBENABLE", 1, 2, AdLibEnableBuiltin},
    {"ASIN", 1, 1, AsinBuiltin},
    {"ATAN", 1, 1, AtanBuiltin},
    {"BITAND", 2, 255, BitAndBuiltin},
    {"BITNOT", 1, 1, BitNotBuiltin},
    {"BITOR", 2, 255, BitOrBuiltin},
    {"BITSHIFT", 2, 2, BitShiftBuiltin},
    {"BITXOR", 2, 255, BitXorBuiltin},
    {"BLOCKINPUT", 1, 1, BlockInputBuiltin},
    {"BREAK", 1, 1, BreakBuiltin},
    {"CALL", 1, 1, CallFunctionBuiltin},
    {"CDTRAY", 2, 2, CdTrayBuiltin},
    {"CLIPGET", 0, 0, ClipGetBuiltin},
    {"CLIPPUT", 1, 1, ClipPutBuiltin},
    {"COS", 1, 1, CosBuiltin},
    {"DELAY", 1, 1, DelayBuiltin},
    {"EVAL", 1, 1, EvalBuiltin},
    {"EXP", 1, 1, ExpBuiltin},
    {"HOTKEYSET", 1, 2, HotkeySetBuiltin},
    {"INT", 1, 1, IntBuiltin},
    {"ISARRAY", 1, 1, IsArrayBuiltin},
    {"ISDECLARED", 1, 1, IsDeclaredBuiltin},
    {"ISFLOAT", 1, 1, IsFloatBuiltin},
    {"ISINT", 1, 1, IsIntBuiltin},
    {"ISNUMBER", 1, 1, IsNumberBuiltin},
    {"ISSTRING", 1, 1, IsStringBuiltin},
    {"LOG", 1, 1, LogBuiltin},
    {"MEMGETSTATS", 0, 0, MemGetStatsBuiltin},
    {"MOD", 2, 2, ModBuiltin},
    {"MSGBOX", 3, 4, MsgBoxBuiltin},
    {"PIXELCHECKSUM", 4, 4, PixelChecksumBuiltin},
    {"PIXELGETCOLOR", 2, 2, PixelGetColorBuiltin},
    {"PIXELSEARCH", 5, 7, PixelSearchBuiltin},
    {"PROGRESSOFF", 0, 0, ProgressOffBuiltin},
    {"PROGRESSON", 2, 6, ProgressOnBuiltin},
    {"PROGRESSSET", 1, 3, ProgressSetBuiltin},
    {"RANDOM", 0, 2, RandomBuiltin},
    {"ROUND", 1, 2, RoundBuiltin},
    {"SETERROR", 1, 1, SetErrorBuiltin},
    {"SIN", 1, 1, SinBuiltin},
    {"SOUNDPLAY", 1, 2, SoundPlayBuiltin},
    {"SOUNDSETWAVEVOLUME", 1, 1, SoundSetWaveVolumeBuiltin},
    {"SPLASHIMAGEON", 2, 7, SplashImageOnBuiltin},
    {"SPLASHOFF", 0, 0, SplashOffBuiltin},
    {"SPLASHTEXTON", 2, 10, SplashTextOnBuiltin},
    {"SQRT", 1, 1, SqrtBuiltin},
    {"TAN", 1, 1, TanBuiltin},
    {"TIMERDIFF", 1, 1, TimerDiffBuiltin},
    {"TIMERINIT", 0, 0, TimerInitBuiltin},
    {"TIMERSTART", 0, 0, TimerInitBuiltin},
    {"TIMERSTOP", 1, 1, TimerDiffBuiltin},
    {"TOOLTIP", 1, 3, ToolTipBuiltin},
    {"TRAYTIP", 3, 4, TrayTipBuiltin},
    {"UBOUND", 1, 2, UBoundBuiltin},
    {"URLDOWNLOADTOFILE", 2, 2, UrlDownloadToFileBuiltin},
    {"WAIT", 1, 1, WaitBuiltin},
}};

namespace {

// Where each family's run of names begins in BuiltinTable.
struct FamilyStart {
  // The family of the run; FamilyOf returns it for every index from this run's first name up to
  // the start of the next run.
  BuiltinFamily family;
  // Must be spelled exactly like the first name of the run in BuiltinTable, because FamilyOf finds
  // the run's start by looking this name up. If an entry is inserted ahead of a family's current
  // first entry, this name has to change to match it, or the new entry is counted in the family
  // before.
  std::string_view firstName;
};

// Listed in the same order as the families appear in BuiltinTable. FamilyOf walks these from the
// top and stops at the first start past the index, so a start listed out of order would cut the
// walk short and give later entries the wrong family. Options comes first because its run begins
// at position 0.
constexpr FamilyStart kFamilyStarts[] = {
    {BuiltinFamily::Options, "SARVIKSETOPTION"},
    {BuiltinFamily::Keyboard, "SEND"},
    {BuiltinFamily::Mouse, "MOUSECLICK"},
    {BuiltinFamily::Windows, "SARVIKWINGETTITLE"},
    {BuiltinFamily::Controls, "CONTROLCLICK"},
    {BuiltinFamily::Strings, "ASC"},
    {BuiltinFamily::Files, "DIRCOPY"},
    {BuiltinFamily::RegistryProcesses, "ENVGET"},
    {BuiltinFamily::Other, "ABS"},
};

}  // namespace

// One registry shared by every caller, built from BuiltinTable on the first call. C++ makes that
// construction happen once even when first calls race, and every later call returns the same
// object.
const BuiltinRegistry& StandardBuiltins() {
  static const BuiltinRegistry registry(BuiltinTable);
  return registry;
}

// Gives the family of the entry at index by comparing the index with each family's first position.
// Taking Find to give positions in BuiltinTable, KEYSEND at 3 works out like this: Options starts
// at 0, which is not above 3, so the family is Options; Keyboard starts at SEND, 2, so it becomes
// Keyboard; Mouse starts at MOUSECLICK, 6, which is above 3, so the loop stops and Keyboard is
// returned.
BuiltinFamily FamilyOf(int index) {
  // The answer for an index before every start, such as a negative one, where the very first
  // comparison already breaks out of the loop.
  BuiltinFamily family = kFamilyStarts[0].family;
  // Makes up to nine lookups per call, one Find by name for each family start, so a caller that
  // classifies many indexes pays that cost every time.
  for (const FamilyStart& start : kFamilyStarts) {
    // The starts rise through the table, so the first one beyond index ends the search; every
    // start after it lies further on still.
    if (StandardBuiltins().Find(start.firstName) > index) break;
    // Holds the latest run that begins at or before index; for the last entry, WAIT, this ends as
    // Other, since no start follows ABS.
    family = start.family;
  }
  // Every index at or past ABS's position gives Other, including one past the end of the table,
  // because no comparison here checks an upper bound.
  return family;
}

}  // namespace tavrix
