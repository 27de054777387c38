#pragma once
// tavrix-run --globals: the global variables a run left behind, one value per line, so that a
// pipeline (or a test) can see what a robot computed.

#include <ostream>

#include "engine/variable_table.h"

namespace tavrix {

// Writes `$NAME = value` lines in name order. Numbers appear in their text form, strings in
// double quotes (an inner quote doubled, as in a script), arrays one line per element with
// its subscripts, `$A[0][1] = 0`.
void ListGlobals(const VariableTable& variables, std::ostream& out);

}  // namespace tavrix
