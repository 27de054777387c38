#pragma once
// File-name matching with "*" (any run of characters) and "?" (one character), without regard to
// letter case, as Windows matches file names: a pattern that ends in ".*" also matches names
// without any extension, so "*.*" matches every name.

#include <string_view>

namespace tavrix {

bool WildcardMatch(std::string_view pattern, std::string_view name);

bool HasWildcards(std::string_view path);

}  // namespace tavrix
