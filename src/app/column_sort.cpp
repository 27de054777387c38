/*
 * Sorts one column by choosing a single comparison rule for all of its texts and then ordering row
 * positions with that rule. ChooseColumnRule first tests every text as digits only, then as a
 * dd/dd/dddd date, and otherwise falls back to locale text order. SortedOrder stable-sorts indices
 * rather than the texts themselves, so the caller reorders its rows from the returned positions.
 */
#include "app/column_sort.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsNumber(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// dd/dd/dddd: ten characters, digits with "/" third and sixth.
bool IsDate(std::string_view text) {
  if (text.size() != 10) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool slash = i == 2 || i == 5;
    if (slash ? text[i] != '/' : !IsDigit(text[i])) return false;
  }
  return true;
}

// Digit strings of any length as whole numbers: leading zeros aside, the longer is the larger,
// and numbers of one length order as their digits do.
int CompareNumbers(std::string_view a, std::string_view b) {
  // Leading zeros are dropped, and an all-zero or empty text becomes empty, so "000", "0" and ""
  // compare equal; for example, "007" against "12" becomes "7" against "12", and the shorter
  // length gives -1.
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

int CompareDates(std::string_view a, std::string_view b) {
  // The fields are compared as fixed-width digit strings, which orders them the same as their
  // numeric values: characters 6 to 9 first, then 3 and 4, then 0 and 1.
  if (int year = a.substr(6, 4).compare(b.substr(6, 4))) return year;
  if (int middle = a.substr(3, 2).compare(b.substr(3, 2))) return middle;
  return a.substr(0, 2).compare(b.substr(0, 2));
}

int CompareTexts(const std::string& a, const std::string& b, ColumnRule rule) {
  switch (rule) {
    case ColumnRule::Numbers: return CompareNumbers(a, b);
    case ColumnRule::Dates: return CompareDates(a, b);
    case ColumnRule::Text: return CompareAnsiText(a, b);
  }
  // This is reached only by a value outside the three listed rules.
  return 0;
}

}  // namespace

ColumnRule ChooseColumnRule(const std::vector<std::string>& texts) {
  auto all = [&texts](bool (*test)(std::string_view)) {
    return std::all_of(texts.begin(), texts.end(), [test](const std::string& text) { return test(text); });
  };
  // Numbers is tested before Dates; a date's slashes keep it from ever passing as a number, and an
  // empty column passes every test, so it gets Numbers.
  if (all(IsNumber)) return ColumnRule::Numbers;
  if (all(IsDate)) return ColumnRule::Dates;
  return ColumnRule::Text;
}

std::vector<size_t> SortedOrder(const std::vector<std::string>& texts, bool ascending) {
  const ColumnRule rule = ChooseColumnRule(texts);
  std::vector<size_t> order(texts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Descending order flips the comparison instead of reversing the result, so rows that compare
  // equal keep their original order in both directions.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const int comparison = CompareTexts(texts[a], texts[b], rule);
    return ascending ? comparison < 0 : comparison > 0;
  });
  return order;
}

}  // namespace tavrix
