#pragma once
// The order of a list's rows sorted by the texts of one column, as the robot list sorts when a
// column header is clicked.

#include <cstddef>
#include <string>
#include <vector>

namespace tavrix {

// How the texts of one column compare: a column of digits only (an empty text counts) compares
// as whole numbers, a column of dd/dd/dddd dates by year, then the middle pair, then the first
// pair, and any other column as the user's locale orders text, letter case counting. The rule is
// chosen for the column as a whole, so that every two rows compare the same way.
enum class ColumnRule { Numbers, Dates, Text };

ColumnRule ChooseColumnRule(const std::vector<std::string>& texts);

// The positions of `texts` in sorted order; rows whose texts are equal keep their order.
std::vector<size_t> SortedOrder(const std::vector<std::string>& texts, bool ascending);

}  // namespace tavrix
