#include "builtins/string_search_builtins.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/builtin_context.h"
#include "engine/messages.h"
#include "platform/ansi_text.h"

namespace tavrix {
namespace {

// A text and the pattern to find in it, as they are compared: unchanged when case matters,
// otherwise both lower-cased. Casing keeps every length, so positions carry over to the
// original text.
class SearchTexts {
 public:
  SearchTexts(const std::string& text, const std::string& pattern, bool caseSense) {
    if (caseSense) {
      text_ = text;
      pattern_ = pattern;
      return;
    }
    foldedText_ = text;
    foldedPattern_ = pattern;
    AnsiLowerInPlace(foldedText_);
    AnsiLowerInPlace(foldedPattern_);
    text_ = foldedText_;
    pattern_ = foldedPattern_;
  }
  // The views may point into this object's own copies.
  SearchTexts(const SearchTexts&) = delete;
  SearchTexts& operator=(const SearchTexts&) = delete;

  // Position of the first match at or after `from`, or npos.
  size_t FindFrom(size_t from) const { return text_.find(pattern_, from); }
  // Position of the last match at or before `from`, or npos.
  size_t FindBackFrom(size_t from) const { return text_.rfind(pattern_, from); }

 private:
  std::string foldedText_;
  std::string foldedPattern_;
  std::string_view text_;
  std::string_view pattern_;
};

bool CaseSenseArgument(const BuiltinArguments& arguments, size_t index) {
  return arguments.Count() > index && arguments[index].AsInteger() != 0;
}

// Position of the n-th match counted from the start; matches may overlap.
size_t NthMatchForward(const SearchTexts& texts, int64_t n) {
  size_t found = texts.FindFrom(0);
  while (found != std::string::npos && --n > 0) found = texts.FindFrom(found + 1);
  return found;
}

// Position of the n-th match counted from the end; matches may overlap.
size_t NthMatchBackward(const SearchTexts& texts, size_t lastStart, int64_t n) {
  size_t found = texts.FindBackFrom(lastStart);
  while (found != std::string::npos && --n > 0) {
    if (found == 0) return std::string::npos;
    found = texts.FindBackFrom(found - 1);
  }
  return found;
}

// Element `index` of a one-dimensional array that has it.
Variant& ElementOf(Variant& array, int32_t index) {
  const int32_t subscripts[] = {index};
  return *array.ElementAt(subscripts);
}

// Makes `array` a one-dimensional Array of `size` elements; false when that is too many.
bool MakeList(Variant& array, size_t size) {
  // Refused here before the size is narrowed to 32 bits.
  if (size >= static_cast<size_t>(Variant::kElementLimit)) return false;
  const int32_t sizes[] = {static_cast<int32_t>(size)};
  return array.MakeArray(sizes);
}

}  // namespace

int StringInStrBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const std::string& pattern = arguments[1].AsText();
  // 64-bit, so that the count of the lowest occurrence can be negated.
  const int64_t occurrence = arguments.Count() > 3 ? arguments[3].AsInteger() : 1;
  if (occurrence == 0) {
    context.SetError(1);
    result.SetInteger(0);
    return 0;
  }
  if (pattern.empty()) {
    result.SetInteger(1);
    return 0;
  }
  size_t found = std::string::npos;
  if (pattern.size() <= text.size()) {
    const SearchTexts texts(text, pattern, CaseSenseArgument(arguments, 2));
    found = occurrence > 0 ? NthMatchForward(texts, occurrence)
                           : NthMatchBackward(texts, text.size() - pattern.size(), -occurrence);
  }
  result.SetNumber(found == std::string::npos ? 0.0 : static_cast<double>(found) + 1);
  return 0;
}

int StringReplaceBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const std::string& search = arguments[1].AsText();
  if (search.empty()) return 0;  // the result stays 1
  const std::string& replacement = arguments[2].AsText();
  // 0 replaces every occurrence; so does a negative count, which is never reached.
  const int64_t count = arguments.Count() > 3 ? arguments[3].AsInteger() : 0;
  const SearchTexts texts(text, search, CaseSenseArgument(arguments, 4));

  std::string replaced;
  size_t rest = 0;
  for (int64_t made = 0; count <= 0 || made < count; ++made) {
    const size_t found = texts.FindFrom(rest);
    if (found == std::string::npos) break;
    replaced.append(text, rest, found - rest);
    replaced += replacement;
    rest = found + search.size();
  }
  replaced.append(text, rest, std::string::npos);
  result.SetString(std::move(replaced));
  return 0;
}

int StringSplitBuiltin(BuiltinContext& context, const BuiltinArguments& arguments, Variant& result) {
  const std::string& text = arguments[0].AsText();
  const std::string& delimiters = arguments[1].AsText();
  const auto isDelimiter = [&delimiters](char c) {
    return delimiters.find(c) != std::string::npos;
  };

  size_t pieceCount = text.size();
  if (!delimiters.empty()) {
    pieceCount = 1 + static_cast<size_t>(std::count_if(text.begin(), text.end(), isDelimiter));
    if (pieceCount == 1) context.SetError(1);
  }
  // Element 0 holds the count.
  Variant pieces;
  if (!MakeList(pieces, pieceCount + 1)) {
    context.ReportError(kErrorArrayTooLarge, -1);
    return 1;
  }
  ElementOf(pieces, 0).SetNumber(static_cast<double>(pieceCount));

  int32_t index = 1;
  if (delimiters.empty()) {
    for (char c : text) ElementOf(pieces, index++).SetString(std::string(1, c));
  } else {
    size_t pieceStart = 0;
    for (size_t position = 0; position <= text.size(); ++position) {
      if (position < text.size() && !isDelimiter(text[position])) continue;
      ElementOf(pieces, index++).SetString(text.substr(pieceStart, position - pieceStart));
      pieceStart = position + 1;
    }
  }
  result = std::move(pieces);
  return 0;
}

}  // namespace tavrix
