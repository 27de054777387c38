#include "builtins/window_match.h"

#include <cstdio>
#include <string>

#include "builtins/ascii_case.h"
#include "engine/script_engine.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

// Titles are compared over their first 1024 characters; texts are read up to 32767.
constexpr size_t kTitleLimit = 1024;
constexpr size_t kTextLimit = 32767;
constexpr int32_t kShowRestore = 9;
constexpr uint8_t kAltKey = 18;

bool TitleMatches(WindowSystem& windows, WindowId candidate, const std::string& title,
                  int32_t mode) {
  if (mode == 4) {
    constexpr std::string_view kClassPrefix = "classname=";
    constexpr std::string_view kHandlePrefix = "handle=";
    if (StartsWithIgnoringCase(title, kClassPrefix)) {
      return windows.ClassName(candidate) == std::string_view(title).substr(kClassPrefix.size());
    }
    if (StartsWithIgnoringCase(title, kHandlePrefix)) {
      return EqualsIgnoringCase(WindowHandleText(candidate),
                                std::string_view(title).substr(kHandlePrefix.size()));
    }
  }
  const std::string caption = windows.Caption(candidate, kTitleLimit);
  switch (mode) {
    case 2: return caption.find(title) != std::string::npos;
    case 3: return caption == title;
    default: return caption.compare(0, title.size(), title) == 0;
  }
}

// The text is looked for in the candidate's descendants only, never in its own title.
bool TextMatches(ScriptEngine& engine, WindowId candidate, const std::string& text) {
  if (text.empty()) return true;
  WindowSystem& windows = engine.Windows();
  const EngineOptions& options = engine.Options();
  const bool askWindows = options.WinTextMatchMode != 2;
  if (askWindows && !WindowAnswers(windows, candidate)) return false;
  for (WindowId child : windows.Descendants(candidate)) {
    if (options.WinDetectHiddenText == 0 && !windows.IsVisible(child)) continue;
    std::string childText;
    if (askWindows) {
      if (!windows.AskText(child, kTextLimit, kHungWindowTimeout, childText)) continue;
    } else {
      childText = windows.Caption(child, kTextLimit);
    }
    if (!childText.empty() && childText.find(text) != std::string::npos) return true;
  }
  return false;
}

WindowId Remember(ScriptEngine& engine, WindowId window) {
  if (window != 0) engine.Search().remembered = window;
  return window;
}

}  // namespace

void SetSearch(ScriptEngine& engine, const BuiltinArguments& arguments) {
  WindowSearch& search = engine.Search();
  search.title = arguments[0].AsText();
  search.text = arguments.Count() >= 2 ? arguments[1].AsText() : std::string();
}

WindowId MatchWindow(ScriptEngine& engine) {
  WindowSystem& windows = engine.Windows();
  const WindowSearch& search = engine.Search();
  const EngineOptions& options = engine.Options();
  const int32_t mode = options.WinTitleMatchMode;
  if (mode == 4) {
    if (search.title.empty() || EqualsIgnoringCase(search.title, "last")) {
      // A remembered window that has closed since is no longer there to be found.
      return windows.Exists(search.remembered) ? search.remembered : 0;
    }
    if (EqualsIgnoringCase(search.title, "active")) {
      return Remember(engine, windows.ForegroundWindow());
    }
  } else if (search.title.empty() && search.text.empty()) {
    return Remember(engine, windows.ForegroundWindow());
  }
  const std::vector<WindowId> candidates = options.WinSearchChildren != 0
                                               ? windows.Descendants(0)
                                               : windows.TopLevelWindows();
  for (WindowId candidate : candidates) {
    if (TitleMatches(windows, candidate, search.title, mode) &&
        TextMatches(engine, candidate, search.text)) {
      return Remember(engine, candidate);
    }
  }
  return 0;
}

WindowId MatchWindow(ScriptEngine& engine, std::string_view title, std::string_view text) {
  WindowSearch& search = engine.Search();
  search.title = title;
  search.text = text;
  return MatchWindow(engine);
}

bool ForceActivate(ScriptEngine& engine, WindowId window) {
  WindowSystem& windows = engine.Windows();
  WindowId foreground = windows.ForegroundWindow();
  if (foreground == 0) foreground = windows.FindByClass("Shell_TrayWnd");
  if (window == foreground) return true;
  if (windows.IsMinimized(window)) windows.Show(window, kShowRestore);
  // The system may make a window the foreground one without raising it (Wine does): raise it.
  if (windows.SetForeground(window)) {
    windows.BringToTop(window);
    return true;
  }

  // Joined to the foreground window's input, this thread may hand the foreground on.
  const uint32_t current = windows.CurrentThread();
  const uint32_t windowThread = windows.WindowThread(window);
  const uint32_t foregroundThread = foreground ? windows.WindowThread(foreground) : 0;
  struct Link {
    uint32_t from;
    uint32_t to;
    bool attached;
  };
  Link links[] = {{current, windowThread, false},
                  {current, foregroundThread, false},
                  {foregroundThread, windowThread, false}};
  for (Link& link : links) {
    if (link.from != 0 && link.to != 0 && link.from != link.to) {
      link.attached = windows.AttachThreadInput(link.from, link.to, true);
    }
  }
  bool done = windows.SetForeground(window);
  if (!done) {
    // A program that has just had keyboard input may take the foreground.
    KeyboardInput& keyboard = engine.KeyboardPort();
    const uint16_t scanCode = keyboard.ScanCode(kAltKey);
    for (bool release : {false, true, false, true}) {
      keyboard.Inject({kAltKey, scanCode, false, release});
    }
    done = windows.SetForeground(window);
  }
  for (const Link& link : links) {
    if (link.attached) windows.AttachThreadInput(link.from, link.to, false);
  }
  if (done) windows.BringToTop(window);
  return done;
}

std::string WindowHandleText(WindowId window) {
  char text[16];
  snprintf(text, sizeof text, "%08X", static_cast<unsigned>(window));
  return text;
}

bool WindowAnswers(WindowSystem& windows, WindowId window) {
  return windows.Responds(window, kHungWindowTimeout);
}

bool WindowWaitConditionMet(ScriptEngine& engine, int32_t kind) {
  const WindowId found = MatchWindow(engine);
  const bool active = found != 0 && found == engine.Windows().ForegroundWindow();
  switch (kind) {
    case kWaitWindowExists: return found != 0;
    case kWaitWindowClosed: return found == 0;
    case kWaitWindowActive: return active;
    case kWaitWindowNotActive: return !active;
    default: return false;
  }
}

}  // namespace tavrix
