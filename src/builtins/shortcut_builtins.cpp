/*
 * Writes and reads shell links for scripts. FileCreateShortcutBuiltin fills a ShellLink from up to
 * nine positional arguments and saves it. FileGetShortcutBuiltin loads a link and returns its
 * fields as a seven-element array. Both pass the link path through FullPath first. A created
 * link's path gets ".lnk" appended unless it already ends with that extension in any letter case.
 * The hotkey text is turned into the link's 16-bit hotkey through the context's keyboard layout.
 */
#include "builtins/shortcut_builtins.h"

#include <string>

#include "engine/builtin_context.h"
#include "keyboard/key_spec.h"
#include "platform/full_path.h"
#include "platform/shell_links.h"

namespace tavrix {
namespace {

constexpr char kLinkExtension[] = ".lnk";
// Element count of the array FileGetShortcutBuiltin returns: target, working directory, arguments,
// description, icon file, icon index and show command, in that order.
constexpr int32_t kLinkFields = 7;
constexpr int32_t kShowNormal = 1;

bool EndsWithLinkExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  for (char& c : ending) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ending == kLinkExtension;
}

// A link's hotkey is always Ctrl+Alt with the key, and Shift when the key text asks for it.
// False when the text names no key.
bool LinkHotkey(BuiltinContext& context, const std::string& text, uint16_t& hotkey) {
  KeySpec spec;
  if (!ParseKeySpec(text, context.Layout(), spec)) return false;
  const uint16_t modifiers =
      kLinkHotkeyControl | kLinkHotkeyAlt | (spec.shift ? kLinkHotkeyShift : 0);
  // Modifier bits go in the high byte and the key in the low byte, so a Shift key text on virtual
  // key 0x41 yields (Control | Alt | Shift) << 8 | 0x41.
  hotkey = static_cast<uint16_t>((modifiers << 8) | (spec.virtualKey & 0xFF));
  return true;
}

}  // namespace

int FileCreateShortcutBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                              Variant& result) {
  result.SetInteger(0);
  ShellLink link;
  link.target = arguments[0].AsText();
  std::string linkPath = FullPath(arguments[1].AsText());
  // The comparison ignores case, so "A.LNK" keeps its name while "A" becomes "A.lnk".
  if (!EndsWithLinkExtension(linkPath)) linkPath += kLinkExtension;
  const size_t count = arguments.Count();
  if (count > 2) link.workingDirectory = arguments[2].AsText();
  if (count > 3) link.arguments = arguments[3].AsText();
  if (count > 4) link.description = arguments[4].AsText();
  if (count > 5) link.iconFile = arguments[5].AsText();
  // A hotkey text that names no key is refused rather than left out of the link unnoticed.
  if (count > 6 && arguments[6].IsString() && !arguments[6].AsText().empty() &&
      !LinkHotkey(context, arguments[6].AsText(), link.hotkey)) {
    return 0;
  }
  if (count > 7) link.iconIndex = arguments[7].AsInteger();
  // Without a ninth argument the link opens with kShowNormal.
  link.showCommand = count > 8 ? arguments[8].AsInteger() : kShowNormal;
  result.SetInteger(SaveShellLink(linkPath, link) ? 1 : 0);
  return 0;
}

int FileGetShortcutBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                           Variant& result) {
  ShellLink link;
  // On a failed load the result is an empty text with error 1, not an array.
  if (!LoadShellLink(FullPath(arguments[0].AsText()), link)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  const int32_t sizes[] = {kLinkFields};
  result.MakeArray(sizes);
  auto element = [&result](int32_t index) -> Variant& {
    const int32_t subscripts[] = {index};
    return *result.ElementAt(subscripts);
  };
  element(0).SetString(link.target);
  element(1).SetString(link.workingDirectory);
  element(2).SetString(link.arguments);
  element(3).SetString(link.description);
  element(4).SetString(link.iconFile);
  element(5).SetInteger(link.iconIndex);
  element(6).SetInteger(link.showCommand);
  return 0;
}

}  // namespace tavrix
