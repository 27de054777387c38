/*
 * Binds a handler to each built-in name this build carries out, in an array ordered like
 * BuiltinTable. kAvailableBuiltins pairs names with handler functions from the family headers.
 * BuiltinHandlerFor builds the index-ordered array from those pairs on its first call, looking
 * each name up with LookupBuiltin, and after that only reads it. An index whose name has no pair
 * here, or one outside the table, yields nullptr, so a caller must check the result before calling
 * it. Several names share one handler, such as OPT and SARVIKSETOPTION, or TIMERINIT and
 * TIMERSTART.
 */
#include "builtins/builtin_handlers.h"

#include <array>
#include <string_view>
#include <utility>

#include "builtins/bit_builtins.h"
#include "builtins/builtin_table.h"
#include "builtins/control_builtins.h"
#include "builtins/engine_service_builtins.h"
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
#include "builtins/registry_builtins.h"
#include "builtins/pause_builtins.h"
#include "builtins/shortcut_builtins.h"
#include "builtins/string_builtins.h"
#include "builtins/string_class_builtins.h"
#include "builtins/string_conversion_builtins.h"
#include "builtins/string_format.h"
#include "builtins/string_search_builtins.h"
#include "builtins/timer_builtins.h"
#include "builtins/value_test_builtins.h"

namespace tavrix {
namespace {

// Every built-in that this version performs. A name missing here is not available yet.
constexpr std::pair<std::string_view, BuiltinHandler> kAvailableBuiltins[] = {
    {"OPT", OptionBuiltin},
    {"SARVIKSETOPTION", OptionBuiltin},
    {"ABS", AbsBuiltin},
    {"SIN", SinBuiltin},
    {"COS", CosBuiltin},
    {"TAN", TanBuiltin},
    {"ASIN", AsinBuiltin},
    {"ACOS", AcosBuiltin},
    {"ATAN", AtanBuiltin},
    {"EXP", ExpBuiltin},
    {"LOG", LogBuiltin},
    {"SQRT", SqrtBuiltin},
    {"INT", IntBuiltin},
    {"MOD", ModBuiltin},
    {"ROUND", RoundBuiltin},
    {"RANDOM", RandomBuiltin},
    {"BITAND", BitAndBuiltin},
    {"BITOR", BitOrBuiltin},
    {"BITXOR", BitXorBuiltin},
    {"BITNOT", BitNotBuiltin},
    {"BITSHIFT", BitShiftBuiltin},
    {"ISARRAY", IsArrayBuiltin},
    {"ISSTRING", IsStringBuiltin},
    {"ISINT", IsIntBuiltin},
    {"ISFLOAT", IsFloatBuiltin},
    {"ISNUMBER", IsNumberBuiltin},
    {"UBOUND", UBoundBuiltin},
    {"SETERROR", SetErrorBuiltin},
    {"ISDECLARED", IsDeclaredBuiltin},
    {"BREAK", BreakBuiltin},
    {"CALL", CallFunctionBuiltin},
    {"EVAL", EvalBuiltin},
    {"ADLIBENABLE", AdLibEnableBuiltin},
    {"ADLIBDISABLE", AdLibDisableBuiltin},
    {"HOTKEYSET", HotkeySetBuiltin},
    {"DELAY", DelayBuiltin},
    {"WAIT", WaitBuiltin},
    {"TIMERINIT", TimerInitBuiltin},
    {"TIMERSTART", TimerInitBuiltin},
    {"TIMERDIFF", TimerDiffBuiltin},
    {"TIMERSTOP", TimerDiffBuiltin},
    {"ASC", AscBuiltin},
    {"CHR", ChrBuiltin},
    {"DEC", DecBuiltin},
    {"HEX", HexBuiltin},
    {"NUMBER", NumberBuiltin},
    {"STRING", StringBuiltin},
    {"STRINGADDCR", StringAddCrBuiltin},
    {"STRINGFORMAT", StringFormatBuiltin},
    {"STRINGINSTR", StringInStrBuiltin},
    {"STRINGISALNUM", StringIsAlnumBuiltin},
    {"STRINGISALPHA", StringIsAlphaBuiltin},
    {"STRINGISASCII", StringIsAsciiBuiltin},
    {"STRINGISDIGIT", StringIsDigitBuiltin},
    {"STRINGISFLOAT", StringIsFloatBuiltin},
    {"STRINGISINT", StringIsIntBuiltin},
    {"STRINGISLOWER", StringIsLowerBuiltin},
    {"STRINGISSPACE", StringIsSpaceBuiltin},
    {"STRINGISUPPER", StringIsUpperBuiltin},
    {"STRINGISXDIGIT", StringIsXDigitBuiltin},
    {"STRINGLEFT", StringLeftBuiltin},
    {"STRINGLEN", StringLenBuiltin},
    {"STRINGLOWER", StringLowerBuiltin},
    {"STRINGMID", StringMidBuiltin},
    {"STRINGREPLACE", StringReplaceBuiltin},
    {"STRINGRIGHT", StringRightBuiltin},
    {"STRINGSPLIT", StringSplitBuiltin},
    {"STRINGSTRIPCR", StringStripCrBuiltin},
    {"STRINGSTRIPWS", StringStripWsBuiltin},
    {"STRINGTRIMLEFT", StringTrimLeftBuiltin},
    {"STRINGTRIMRIGHT", StringTrimRightBuiltin},
    {"STRINGUPPER", StringUpperBuiltin},
    {"FILEOPEN", FileOpenBuiltin},
    {"FILECLOSE", FileCloseBuiltin},
    {"FILEREADLINE", FileReadLineBuiltin},
    {"FILEREAD", FileReadBuiltin},
    {"FILEWRITELINE", FileWriteLineBuiltin},
    {"FILEWRITE", FileWriteBuiltin},
    {"FILEFINDFIRSTFILE", FileFindFirstFileBuiltin},
    {"FILEFINDNEXTFILE", FileFindNextFileBuiltin},
    {"FILEEXISTS", FileExistsBuiltin},
    {"FILEDELETE", FileDeleteBuiltin},
    {"FILECOPY", FileCopyBuiltin},
    {"FILEMOVE", FileMoveBuiltin},
    {"FILEINSTALL", FileInstallBuiltin},
    {"FILECHANGEDIR", FileChangeDirBuiltin},
    {"DIRCREATE", DirCreateBuiltin},
    {"DIRREMOVE", DirRemoveBuiltin},
    {"DIRCOPY", DirCopyBuiltin},
    {"DIRMOVE", DirMoveBuiltin},
    {"FILEGETSIZE", FileGetSizeBuiltin},
    {"FILEGETATTRIB", FileGetAttribBuiltin},
    {"FILESETATTRIB", FileSetAttribBuiltin},
    {"FILEGETTIME", FileGetTimeBuiltin},
    {"FILESETTIME", FileSetTimeBuiltin},
    {"FILEGETSHORTNAME", FileGetShortNameBuiltin},
    {"FILEGETLONGNAME", FileGetLongNameBuiltin},
    {"FILEGETVERSION", FileGetVersionBuiltin},
    {"FILECREATESHORTCUT", FileCreateShortcutBuiltin},
    {"FILEGETSHORTCUT", FileGetShortcutBuiltin},
    {"FILEOPENDIALOG", FileOpenDialogBuiltin},
    {"FILESAVEDIALOG", FileSaveDialogBuiltin},
    {"INIREAD", IniReadBuiltin},
    {"INIWRITE", IniWriteBuiltin},
    {"INIDELETE", IniDeleteBuiltin},
    {"SEND", SendBuiltin},
    {"KEYSEND", KeySendBuiltin},
    {"KEYDOWN", KeyDownBuiltin},
    {"KEYUP", KeyUpBuiltin},
    {"CONTROLCLICK", ControlClickBuiltin},
    {"CONTROLCOMMAND", ControlCommandBuiltin},
    {"CONTROLDISABLE", ControlDisableBuiltin},
    {"CONTROLENABLE", ControlEnableBuiltin},
    {"CONTROLFOCUS", ControlFocusBuiltin},
    {"CONTROLGETFOCUS", ControlGetFocusBuiltin},
    {"CONTROLGETPOS", ControlGetPosBuiltin},
    {"CONTROLGETTEXT", ControlGetTextBuiltin},
    {"CONTROLHIDE", ControlHideBuiltin},
    {"CONTROLMOVE", ControlMoveBuiltin},
    {"CONTROLSEND", ControlSendBuiltin},
    {"CONTROLSETTEXT", ControlSetTextBuiltin},
    {"CONTROLSHOW", ControlShowBuiltin},
    {"STATUSBARGETTEXT", StatusBarGetTextBuiltin},
    {"REGREAD", RegReadBuiltin},
    {"REGWRITE", RegWriteBuiltin},
    {"REGDELETE", RegDeleteBuiltin},
    {"REGENUMKEY", RegEnumKeyBuiltin},
    {"REGENUMVAL", RegEnumValBuiltin},
    {"MOUSECLICK", MouseClickBuiltin},
    {"MOUSEDOUBLECLICK", MouseDoubleClickBuiltin},
    {"MOUSEDOWN", MouseDownBuiltin},
    {"MOUSEUP", MouseUpBuiltin},
    {"MOUSEMOVE", MouseMoveBuiltin},
    {"MOUSECLICKDRAG", MouseClickDragBuiltin},
    {"MOUSEWHEEL", MouseWheelBuiltin},
    {"MOUSEGETPOS", MouseGetPosBuiltin},
    {"MOUSEGETCURSOR", MouseGetCursorBuiltin},
};

}  // namespace

// Returns the handler for a function token's built-in index. Each call is a plain array read, so
// its cost does not depend on the number of names; all the work with names happens once, when the
// array is built.
BuiltinHandler BuiltinHandlerFor(int index) {
  // A function-local static with a lambda initialiser: C++ runs it once, on the first call, and
  // concurrent first calls wait for it instead of each building an array. After that the array is
  // never written.
  static const std::array<BuiltinHandler, kBuiltinCount> handlers = [] {
    // The braces value-initialise every slot to nullptr. A slot keeps that value unless some name
    // in kAvailableBuiltins looks up to its index, so a built-in such as CLIPGET or MSGBOX, which
    // has no pair above, comes back as nullptr.
    std::array<BuiltinHandler, kBuiltinCount> byIndex{};
    // Each pair writes the slot at its own name's index, so the pairs may come in any order; a
    // name listed twice would keep the later handler. The result of LookupBuiltin is used directly
    // as an array index, so every name here has to be spelled exactly as it is in BuiltinTable.
    for (const auto& [name, handler] : kAvailableBuiltins) byIndex[LookupBuiltin(name)] = handler;
    // Built inside the lambda and returned by value, which lets the static array be const.
    return byIndex;
  }();
  // Indexes below 0, or at kBuiltinCount and above, give nullptr without reading the array; for
  // example, -1 returns nullptr.
  return index >= 0 && index < kBuiltinCount ? handlers[index] : nullptr;
}

}  // namespace tavrix
