/*
 * Prints a run's global variables. ListGlobals walks the table's globals by name and hands arrays
 * to WriteArray, which visits every subscript combination; WriteValue prints each single value.
 */
#include "cli/globals_listing.h"

#include <array>
#include <string>

namespace tavrix {
namespace {

void WriteValue(const Variant& value, std::ostream& out) {
  if (!value.IsString()) {
    out << value.AsText();
    return;
  }
  out << '"';
  for (char c : value.AsText()) {
    // Doubling the quote makes a"b print as "a""b".
    if (c == '"') out << '"';
    out << c;
  }
  out << '"';
}

void WriteArray(std::string_view name, const Variant& array, std::ostream& out) {
  // DimensionSize(0) is taken as the number of dimensions, and DimensionSize(d + 1) as the length
  // of dimension d.
  const int32_t dimensions = array.DimensionSize(0);
  std::array<int32_t, Variant::kMaxDimensions> subscripts{};
  // An element that was never made prints as a default Variant.
  static const Variant kUnmade;
  for (size_t index = 0;; ++index) {
    out << '$' << name;
    for (int32_t d = 0; d < dimensions; ++d) out << '[' << subscripts[d] << ']';
    out << " = ";
    // The index counts in the same row-major order as the subscripts, so element and printed
    // subscripts stay paired.
    const Variant* element = array.MadeElement(index);
    WriteValue(element ? *element : kUnmade, out);
    out << '\n';
    // Advance the subscripts row-major, the last dimension fastest.
    int32_t d = dimensions - 1;
    while (d >= 0 && ++subscripts[d] == array.DimensionSize(d + 1)) subscripts[d--] = 0;
    // For a 2×3 array, [0][2] wraps the last subscript to give [1][0]. After [1][2] both
    // subscripts wrap, d drops to -1 and the listing ends.
    if (d < 0) return;
  }
}

}  // namespace

void ListGlobals(const VariableTable& variables, std::ostream& out) {
  for (const auto& [name, value] : variables.GlobalsByName()) {
    if (value->IsArray()) {
      WriteArray(name, *value, out);
      continue;
    }
    out << '$' << name << " = ";
    WriteValue(*value, out);
    out << '\n';
  }
}

}  // namespace tavrix
