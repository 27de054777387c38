#include "editor/action.h"

#include <algorithm>
#include <cstdint>

#include "app/robot_file.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

constexpr size_t kMissing = std::string_view::npos;

// How the step list marks a kept script line.
constexpr std::string_view kScriptLineMark = "Script line: ";

// Pieces of text as the conversions cut them. Positions past the end shrink to what is there,
// so that no input, however short or malformed, reads outside it.

// Everything from `first` on.
std::string_view From(std::string_view text, size_t first) {
  return first >= text.size() ? std::string_view() : text.substr(first);
}

// The text from `first` up to, not including, `end`; empty when `end` comes first.
std::string_view Between(std::string_view text, size_t first, size_t end) {
  end = std::min(end, text.size());
  return first >= end ? std::string_view() : text.substr(first, end - first);
}

// `text` without its last `count` characters.
std::string_view Cut(std::string_view text, size_t count) {
  return text.substr(0, text.size() > count ? text.size() - count : 0);
}

// A delimiter that is searched for and missing counts as found at the end of the text.
size_t FindOrEnd(std::string_view text, std::string_view what, size_t from = 0) {
  const size_t at = text.find(what, from);
  return at == kMissing ? text.size() : at;
}

size_t FindLastOrEnd(std::string_view text, char what) {
  const size_t at = text.rfind(what);
  return at == kMissing ? text.size() : at;
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

// ---- Descriptions to script lines ----

enum class DescriptionKind { Clicks, Fixed, MouseMove, Key, Wait, InputText, Named, LoopStart, Comment };

struct DescriptionForm {
  std::string_view prefix;
  DescriptionKind kind;
  std::string_view line;  // the whole line, its opening or its function name, as the kind needs
};

// Tested in this order; the first prefix that matches decides.
constexpr DescriptionForm kDescriptionForms[] = {
    {"Mouse Left Click", DescriptionKind::Clicks, "MouseClick(\"left\", "},
    {"Mouse Right Click", DescriptionKind::Clicks, "MouseClick(\"right\", "},
    {"Mouse Double Click", DescriptionKind::Clicks, "MouseDoubleClick(\"left\", "},
    {"Mouse Left Down", DescriptionKind::Fixed, "MouseDown(\"left\")"},
    {"Mouse Left Up", DescriptionKind::Fixed, "MouseUp(\"left\")"},
    {"Mouse Right Down", DescriptionKind::Fixed, "MouseDown(\"right\")"},
    {"Mouse Right Up", DescriptionKind::Fixed, "MouseUp(\"right\")"},
    {"Mouse move to", DescriptionKind::MouseMove, "MouseMove("},
    {"Key Press ", DescriptionKind::Key, "KeySend"},
    {"Key Up ", DescriptionKind::Key, "KeyUp"},
    {"Key Down ", DescriptionKind::Key, "KeyDown"},
    {"Wait", DescriptionKind::Wait, "WAIT("},
    {"Input text", DescriptionKind::InputText, "Send(\""},
    {"TAG", DescriptionKind::Named, "TAG $"},
    {"Switch to TAG", DescriptionKind::Named, "GOTO $"},
    {"Start loop", DescriptionKind::LoopStart, "For $count"},
    {"End loop block", DescriptionKind::Fixed, "Next"},
    {"Comment:", DescriptionKind::Comment, ""},
};

// "Mouse Left Click" or "Mouse Left Click, 3 times": the count between "<prefix>, " and
// " times", or 1 without "times".
std::string ClicksLine(std::string_view description, const DescriptionForm& form) {
  std::string_view count = "1";
  if (description.ends_with("times")) {
    count = Between(description, form.prefix.size() + 2, Cut(description, 6).size());
  }
  return Joined({form.line, count, ")"});
}

// "Mouse move to 10, 20": x before the first comma, y after the comma and its blank.
std::string MouseMoveLine(std::string_view description, const DescriptionForm& form) {
  const size_t comma = FindOrEnd(description, ",");
  return Joined({form.line, Between(description, form.prefix.size() + 1, comma), ", ",
                 From(description, comma + 2), ")"});
}

// "Key Press A", "Key Press A, 3 times", and the comma key: "Key Press ,, 3 times" and
// "Key Press ,", whose line has no blank before its count.
std::string KeyLine(std::string_view description, const DescriptionForm& form) {
  const size_t prefixLength = form.prefix.size();
  const size_t comma = description.find(',');
  if (comma == kMissing) {
    return Joined({form.line, "(\"\",\"\",\"\",\"", From(description, prefixLength), "\", 1)"});
  }
  if (comma == prefixLength) {
    const bool counted = description.find(Joined({form.prefix, ",,"})) != kMissing;
    const std::string_view count = counted ? Cut(From(description, prefixLength + 2), 6) : "1";
    return Joined({form.line, "(\"\",\"\",\"\",\",\",", count, ")"});
  }
  return Joined({form.line, "(\"\",\"\",\"\",\"", Between(description, prefixLength, comma), "\", ",
                 Cut(From(description, comma + 2), 6), ")"});
}

// "Wait 5 seconds": always saved in milliseconds, multiplied in 32-bit arithmetic.
std::string WaitLine(std::string_view description, const DescriptionForm& form) {
  struct Unit {
    std::string_view suffix;
    uint32_t milliseconds;
  };
  static constexpr Unit kUnits[] = {{" milliseconds", 1}, {" seconds", 1000}, {" minutes", 60000}};
  Unit unit{"", 1};
  for (const Unit& candidate : kUnits) {
    if (description.ends_with(candidate.suffix.substr(1))) {
      unit = candidate;
      break;
    }
  }
  const std::string_view number = Between(description, 5, Cut(description, unit.suffix.size()).size());
  // Unsigned arithmetic wraps as the 32-bit product does, without undefined behaviour.
  const auto value = static_cast<int32_t>(static_cast<uint32_t>(ParseDecimal(number)) * unit.milliseconds);
  return Joined({form.line, std::to_string(value), ")"});
}

// "Input text ...": typed with the key-string syntax, so only double quotes are left out.
std::string InputTextLine(std::string_view description, const DescriptionForm& form) {
  std::string line(form.line);
  for (char c : From(description, form.prefix.size() + 1)) {
    if (c != '"') line.push_back(c);
  }
  line.append("\")");
  return line;
}

// "Start loop2, loop 10 times": the loop number before the first comma, the count after
// ", loop " without " times".
std::string LoopStartLine(std::string_view description, const DescriptionForm& form) {
  const size_t comma = FindOrEnd(description, ",");
  return Joined({form.line, Between(description, form.prefix.size(), comma), " = 1 To ",
                 Cut(From(description, comma + 7), 6)});
}

// ---- Script lines to descriptions ----

enum class LineKind { Click, DoubleClick, ButtonChange, MouseMove, Key, Wait, Send, Named, LoopStart, Fixed, Comment };

struct LineForm {
  std::string_view prefix;
  LineKind kind;
  std::string_view description;  // the whole description, its opening or its ending
};

// Tested in this order; the first prefix that matches decides.
constexpr LineForm kLineForms[] = {
    {"MouseClick(", LineKind::Click, ""},
    {"MouseDoubleClick(", LineKind::DoubleClick, "Mouse Double Click"},
    {"MouseDown(", LineKind::ButtonChange, " Down"},
    {"MouseUp(", LineKind::ButtonChange, " Up"},
    {"MouseMove(", LineKind::MouseMove, "Mouse move to "},
    {"KeySend(", LineKind::Key, "Key Press "},
    {"KeyUp(", LineKind::Key, "Key Up "},
    {"KeyDown(", LineKind::Key, "Key Down "},
    {"WAIT(", LineKind::Wait, "Wait "},
    {"Send(", LineKind::Send, "Input text "},
    {"TAG $", LineKind::Named, "TAG "},
    {"GOTO $", LineKind::Named, "Switch to TAG "},
    {"For $count", LineKind::LoopStart, "Start loop"},
    {"Next", LineKind::Fixed, "End loop block"},
    {"Comment:", LineKind::Comment, ""},
};

// The word between the first double quote and the next one, searched from two characters on.
std::string ButtonWord(std::string_view line) {
  const size_t open = FindOrEnd(line, "\"");
  return std::string(Between(line, open + 1, FindOrEnd(line, "\"", open + 2)));
}

// The clicks' count: after the first ", " up to, not including, the last character.
std::string_view ClickCount(std::string_view line) {
  return Between(line, FindOrEnd(line, ", ") + 2, Cut(line, 1).size());
}

std::string CountedDescription(std::string_view opening, std::string_view count) {
  if (count == "1") return std::string(opening);
  return Joined({opening, ", ", count, " times"});
}

std::string ClickDescription(std::string_view line) {
  std::string button = ButtonWord(line);
  std::string first = button.substr(0, 1);
  AnsiUpperInPlace(first);
  button.replace(0, first.size(), first);
  return CountedDescription(Joined({"Mouse ", button, " Click"}), ClickCount(line));
}

// "Mouse Left Down" and the like, for the left and right buttons in any letter case; the editor
// has no action for any other button.
std::string ButtonChangeDescription(std::string_view line, const LineForm& form) {
  std::string button = ButtonWord(line);
  AnsiLowerInPlace(button);
  std::string first = button.substr(0, 1);
  AnsiUpperInPlace(first);
  button.replace(0, first.size(), first);
  if (button != "Left" && button != "Right") return {};
  return Joined({"Mouse ", button, form.description});
}

// x between "(" and the first comma, y after it up to the last character.
std::string MouseMoveDescription(std::string_view line, const LineForm& form) {
  const size_t lastCharacter = Cut(line, 1).size();
  const size_t comma = std::min(FindOrEnd(line, ","), lastCharacter);
  const size_t open = FindOrEnd(line, "(");
  return Joined({form.description, WithoutLeadingBlanks(Between(line, open + 1, comma)), ", ",
                 WithoutLeadingBlanks(Between(line, comma + 1, lastCharacter))});
}

// The key from the end of the fixed opening (the name, "(" and three empty strings) up to the
// last double quote; the count after the last comma.
std::string KeyDescription(std::string_view line, const LineForm& form) {
  const size_t opening = form.prefix.size() + 10;
  const std::string_view key = Between(line, opening, FindLastOrEnd(line, '"'));
  const std::string_view count =
      WithoutLeadingBlanks(Between(line, FindLastOrEnd(line, ',') + 1, Cut(line, 1).size()));
  return CountedDescription(Joined({form.description, key}), count);
}

std::string WaitDescription(std::string_view line, const LineForm& form) {
  return Joined({form.description, Between(line, FindOrEnd(line, "(") + 1, FindLastOrEnd(line, ')')),
                 " milliseconds"});
}

std::string SendDescription(std::string_view line, const LineForm& form) {
  return Joined(
      {form.description, Between(line, FindOrEnd(line, "\"") + 1, FindLastOrEnd(line, '"'))});
}

// "For $count2 = 1 To 10": the loop number up to "=", the count after the last blank.
std::string LoopStartDescription(std::string_view line, const LineForm& form) {
  const std::string_view number =
      WithoutTrailingBlanks(Between(line, form.prefix.size(), FindOrEnd(line, "=")));
  return Joined({form.description, number, ", loop ", From(line, FindLastOrEnd(line, ' ') + 1),
                 " times"});
}

}  // namespace

std::string DescriptionToLine(std::string_view description) {
  for (const DescriptionForm& form : kDescriptionForms) {
    if (!description.starts_with(form.prefix)) continue;
    switch (form.kind) {
      case DescriptionKind::Clicks: return ClicksLine(description, form);
      case DescriptionKind::Fixed: return std::string(form.line);
      case DescriptionKind::MouseMove: return MouseMoveLine(description, form);
      case DescriptionKind::Key: return KeyLine(description, form);
      case DescriptionKind::Wait: return WaitLine(description, form);
      case DescriptionKind::InputText: return InputTextLine(description, form);
      case DescriptionKind::Named:
        return Joined({form.line, From(description, form.prefix.size() + 1)});
      case DescriptionKind::LoopStart: return LoopStartLine(description, form);
      case DescriptionKind::Comment: return std::string(description);
    }
  }
  return {};
}

std::string LineToDescription(std::string_view line) {
  for (const LineForm& form : kLineForms) {
    if (!line.starts_with(form.prefix)) continue;
    switch (form.kind) {
      case LineKind::Click: return ClickDescription(line);
      case LineKind::DoubleClick: return CountedDescription(form.description, ClickCount(line));
      case LineKind::ButtonChange: return ButtonChangeDescription(line, form);
      case LineKind::MouseMove: return MouseMoveDescription(line, form);
      case LineKind::Key: return KeyDescription(line, form);
      case LineKind::Wait: return WaitDescription(line, form);
      case LineKind::Send: return SendDescription(line, form);
      case LineKind::Named: return Joined({form.description, From(line, form.prefix.size())});
      case LineKind::LoopStart: return LoopStartDescription(line, form);
      case LineKind::Fixed: return std::string(form.description);
      case LineKind::Comment: return std::string(line);
    }
  }
  return {};
}

Action Action::FromDescription(std::string description) {
  return Action(std::move(description), false);
}

Action Action::FromLine(std::string_view line) {
  // A line whose description would save as another line (a count the description cannot hold,
  // a variable where a number goes, another button) is kept as it is.
  std::string description = LineToDescription(line);
  if (!description.empty() && DescriptionToLine(description) == line) {
    return Action(std::move(description), false);
  }
  return Action(std::string(line), true);
}

Action Action::FromListText(std::string_view text) {
  if (text.starts_with(kScriptLineMark)) {
    return Action(std::string(text.substr(kScriptLineMark.size())), true);
  }
  return Action(std::string(text), false);
}

std::string Action::ListText() const {
  return isScriptLine_ ? std::string(kScriptLineMark) + text_ : text_;
}

std::string Action::Line() const { return isScriptLine_ ? text_ : DescriptionToLine(text_); }

}  // namespace tavrix
