#pragma once

#include <cstdint>

namespace tavrix {

// A window as the core sees it; 0 is no window.
using WindowId = uintptr_t;

}  // namespace tavrix
