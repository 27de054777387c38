/*
 * Reads and sets file times for scripts. FileGetTime checks the time kind, reads that time and
 * returns it as a six-element array of zero-padded strings (year, month, day, hour, minute,
 * second), or an empty string with error 1. FileSetTime parses the time text, or takes the current
 * time, then writes it to every match of the path pattern, recursing on request. It returns 1 only
 * when something matched and every write succeeded.
 */
#include "builtins/file_time_builtins.h"

#include <cstdio>
#include <string>

#include "builtins/file_pattern.h"
#include "builtins/file_time_text.h"
#include "engine/builtin_context.h"
#include "platform/file_times.h"

namespace tavrix {
namespace {

constexpr int32_t kTimeParts = 6;

// Which time the argument asks for (0 modified, 1 created, 2 accessed); false for another value.
bool TimeKindOf(int32_t which, FileTimeKind& kind) {
  // Checked before the cast, so only 0, 1 and 2 ever become a FileTimeKind.
  if (which < 0 || which > 2) return false;
  kind = static_cast<FileTimeKind>(which);
  return true;
}

std::string Digits(int value, int width) {
  char text[16];
  // Zero-pads to the width: Digits(5, 4) gives "0005".
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

}  // namespace

int FileGetTimeBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                       Variant& result) {
  FileTimeKind kind = FileTimeKind::Modified;
  FileTimeParts time;
  // The kind argument is optional and defaults to 0, the modified time.
  const int32_t which = arguments.Count() > 1 ? arguments[1].AsInteger() : 0;
  if (!TimeKindOf(which, kind) || !ReadFileTime(arguments[0].AsText(), kind, time)) {
    result.SetString("");
    context.SetError(1);
    return 0;
  }
  const std::string parts[kTimeParts] = {Digits(time.year, 4),   Digits(time.month, 2),
                                         Digits(time.day, 2),    Digits(time.hour, 2),
                                         Digits(time.minute, 2), Digits(time.second, 2)};
  const int32_t sizes[] = {kTimeParts};
  result.MakeArray(sizes);
  for (int32_t index = 0; index < kTimeParts; ++index) {
    const int32_t subscripts[] = {index};
    result.ElementAt(subscripts)->SetString(parts[index]);
  }
  return 0;
}

// Sets the time of every match; the current directory is never changed on the way, so it is
// the same afterwards.
int FileSetTimeBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  // Preset to 0, so every early return reports failure.
  result.SetInteger(0);
  const std::string& text = arguments[1].AsText();
  FileTimeParts time;
  if (text.empty()) {
    // Empty time text means the current local time.
    time = CurrentLocalTime();
  } else if (!ParseFileTimeText(text, time)) {
    return 0;
  }
  FileTimeKind kind = FileTimeKind::Modified;
  if (!TimeKindOf(arguments.Count() > 2 ? arguments[2].AsInteger() : 0, kind)) return 0;
  // Only exactly 1 turns recursion on.
  const bool recurse = arguments.Count() > 3 && arguments[3].AsInteger() == 1;
  const bool allSet = ForEachMatch(arguments[0].AsText(), recurse, [&](const std::string& path) {
    return WriteFileTime(path, kind, time);
  });
  result.SetInteger(allSet ? 1 : 0);
  return 0;
}

}  // namespace tavrix
