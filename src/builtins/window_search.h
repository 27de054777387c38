#pragma once
// The window search that every window and control built-in shares: the title and text of the
// current call and the window of the latest successful match.

#include <string>

#include "platform/window_id.h"

namespace tavrix {

struct WindowSearch {
  std::string title;
  std::string text;         // empty when the call gave none
  WindowId remembered = 0;  // the window the title "last" names
};

}  // namespace tavrix
