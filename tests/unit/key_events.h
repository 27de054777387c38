#pragma once
// Key events recorded by the sim keyboard, written compactly for comparing whole sequences:
// "d17" key 17 injected down, "uA" the A key injected up (letters and digits by their
// character), "*" after the key for the extended flag; "p260:65:201E0001" a posted message
// (message, virtual key, lParam in hexadecimal); "a1000>3000" and "x1000>3000" input threads
// attached and detached; "f7" window 7 activated.

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sim/sim_keyboard.h"

namespace tavrix {

inline std::string KeyLabel(uint32_t virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return std::string(1, static_cast<char>(virtualKey));
  }
  return std::to_string(virtualKey);
}

inline std::string DescribeKeyEvents(const std::vector<SimKeyEvent>& events,
                                     bool withTimes = false) {
  std::string text;
  for (const SimKeyEvent& event : events) {
    if (!text.empty()) text += ' ';
    switch (event.kind) {
      case SimKeyEvent::Kind::Injected:
        text += event.key.release ? 'u' : 'd';
        text += KeyLabel(event.key.virtualKey);
        if (event.key.extended) text += '*';
        break;
      case SimKeyEvent::Kind::Posted: {
        char lParam[16];
        std::snprintf(lParam, sizeof lParam, "%08X", event.lParam);
        text += 'p';
        text += std::to_string(event.message);
        text += ':';
        text += KeyLabel(event.wParam);
        text += ':';
        text += lParam;
        break;
      }
      case SimKeyEvent::Kind::Attached:
      case SimKeyEvent::Kind::Detached:
        text += event.kind == SimKeyEvent::Kind::Attached ? 'a' : 'x';
        text += std::to_string(event.thread);
        text += '>';
        text += std::to_string(event.toThread);
        break;
      case SimKeyEvent::Kind::Activated:
        text += 'f';
        text += std::to_string(event.window);
        break;
    }
    if (withTimes) {
      text += '@';
      text += std::to_string(event.time);
    }
  }
  return text;
}

}  // namespace tavrix
