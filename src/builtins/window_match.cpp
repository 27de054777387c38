/*
 * Finds one window for the window built-ins from a search held in the shared built-in state.
 * SetSearch or the three-argument MatchWindow stores a title and a text, and MatchWindow picks the
 * first candidate whose title matches under WinTitleMatchMode and whose descendants hold the text.
 * Each window found becomes the remembered window for a later "last" search. ForceActivate brings
 * a window to the foreground by joining thread input and, if needed, injecting Alt keystrokes.
 * WindowWaitConditionMet re-runs the current search to test a wait condition.
 */
#include "builtins/window_match.h"

#include <cstdio>
#include <string>

#include "builtins/ascii_case.h"
#include "builtins/builtin_shared_state.h"
#include "engine/builtin_context.h"
#include "platform/window_system.h"

namespace tavrix {
namespace {

// Titles are compared over their first 1024 characters; texts are read up to 32767.
constexpr size_t kTitleLimit = 1024;
constexpr size_t kTextLimit = 32767;
// The show command passed to Show to restore a minimized window before it is activated.
constexpr int32_t kShowRestore = 9;
// The key code that is injected when the foreground cannot otherwise be taken.
constexpr uint8_t kAltKey = 18;

bool TitleMatches(WindowSystem& windows, WindowId candidate, const std::string& title,
                  int32_t mode) {
  // In mode 4, "classname=" compares case-sensitively with the whole class name and "handle="
  // compares the handle text without case. Any other title falls through to the prefix comparison.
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
  // Because only 1024 characters are read, an exact-mode title longer than that never matches.
  const std::string caption = windows.Caption(candidate, kTitleLimit);
  switch (mode) {
    case 2: return caption.find(title) != std::string::npos;
    case 3: return caption == title;
    // Any mode other than 2 and 3 compares a prefix: an empty title matches every window, and a
    // caption shorter than the title never matches.
    default: return caption.compare(0, title.size(), title) == 0;
  }
}

// The text is looked for in the candidate's descendants only, never in its own title.
bool TextMatches(BuiltinContext& context, WindowId candidate, const std::string& text) {
  // An empty text puts no demand on the candidate, so it matches without any window being read.
  if (text.empty()) return true;
  WindowSystem& windows = context.Windows();
  const EngineOptions& options = context.Options();
  const bool askWindows = options.WinTextMatchMode != 2;
  // When windows are asked for their text, a candidate that does not respond in time is rejected
  // as a whole.
  if (askWindows && !WindowAnswers(windows, candidate)) return false;
  for (WindowId child : windows.Descendants(candidate)) {
    if (options.WinDetectHiddenText == 0 && !windows.IsVisible(child)) continue;
    std::string childText;
    if (askWindows) {
      if (!windows.AskText(child, kTextLimit, kHungWindowTimeout, childText)) continue;
    } else {
      // In mode 2 the text is read through Caption rather than asked from the child.
      childText = windows.Caption(child, kTextLimit);
    }
    if (!childText.empty() && childText.find(text) != std::string::npos) return true;
  }
  return false;
}

// A failed match returns 0 and leaves the remembered window unchanged.
WindowId Remember(BuiltinContext& context, WindowId window) {
  if (window != 0) SharedState(context).SearchToChange().remembered = window;
  return window;
}

}  // namespace

// An omitted text is cleared, so a text from an earlier search does not carry over; the remembered
// window is kept.
void SetSearch(BuiltinContext& context, const BuiltinArguments& arguments) {
  WindowSearch& search = SharedState(context).SearchToChange();
  search.title = arguments[0].AsText();
  search.text = arguments.Count() >= 2 ? arguments[1].AsText() : std::string();
}

WindowId MatchWindow(BuiltinContext& context) {
  WindowSystem& windows = context.Windows();
  const WindowSearch& search = SharedState(context).Search();
  const EngineOptions& options = context.Options();
  const int32_t mode = options.WinTitleMatchMode;
  if (mode == 4) {
    // A "last" or empty title returns the remembered window without remembering it again. In mode
    // 4 an empty title never reaches the foreground check below.
    if (search.title.empty() || EqualsIgnoringCase(search.title, "last")) {
      // A remembered window that has closed since is no longer there to be found.
      return windows.Exists(search.remembered) ? search.remembered : 0;
    }
    if (EqualsIgnoringCase(search.title, "active")) {
      return Remember(context, windows.ForegroundWindow());
    }
  } else if (search.title.empty() && search.text.empty()) {
    return Remember(context, windows.ForegroundWindow());
  }
  // With WinSearchChildren set, every descendant of the root is a candidate, not just the
  // top-level windows.
  const std::vector<WindowId> candidates = options.WinSearchChildren != 0
                                               ? windows.Descendants(0)
                                               : windows.TopLevelWindows();
  // The first candidate that matches in enumeration order wins, and the title is tested before the
  // more costly text test.
  for (WindowId candidate : candidates) {
    if (TitleMatches(windows, candidate, search.title, mode) &&
        TextMatches(context, candidate, search.text)) {
      return Remember(context, candidate);
    }
  }
  return 0;
}

// Replaces both title and text of the stored search, so later matching through the one-argument
// form uses them too.
WindowId MatchWindow(BuiltinContext& context, std::string_view title, std::string_view text) {
  WindowSearch& search = SharedState(context).SearchToChange();
  search.title = title;
  search.text = text;
  return MatchWindow(context);
}

bool ForceActivate(BuiltinContext& context, WindowId window) {
  WindowSystem& windows = context.Windows();
  WindowId foreground = windows.ForegroundWindow();
  // With no foreground window, the tray window's thread is the one joined.
  if (foreground == 0) foreground = windows.FindByClass("Shell_TrayWnd");
  // A window that is already foreground counts as done, with no restore or raise.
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
  // Three joins: this thread to the target's, this thread to the foreground's, and the
  // foreground's to the target's.
  Link links[] = {{current, windowThread, false},
                  {current, foregroundThread, false},
                  {foregroundThread, windowThread, false}};
  for (Link& link : links) {
    // A missing thread or a thread joined to itself is skipped, and only joins that succeed are
    // marked, so only those are undone.
    if (link.from != 0 && link.to != 0 && link.from != link.to) {
      link.attached = windows.AttachThreadInput(link.from, link.to, true);
    }
  }
  bool done = windows.SetForeground(window);
  if (!done) {
    // A program that has just had keyboard input may take the foreground.
    KeyboardInput& keyboard = context.KeyboardPort();
    const uint16_t scanCode = keyboard.ScanCode(kAltKey);
    // Alt is pressed and released twice.
    for (bool release : {false, true, false, true}) {
      keyboard.Inject({kAltKey, scanCode, false, release});
    }
    done = windows.SetForeground(window);
  }
  // The joins are undone whether or not activation worked, so the threads do not stay linked.
  for (const Link& link : links) {
    if (link.attached) windows.AttachThreadInput(link.from, link.to, false);
  }
  if (done) windows.BringToTop(window);
  return done;
}

std::string WindowHandleText(WindowId window) {
  char text[16];
  // The value is cast to unsigned and padded to eight uppercase hex digits: 0x1A2B gives
  // "00001A2B".
  snprintf(text, sizeof text, "%08X", static_cast<unsigned>(window));
  return text;
}

bool WindowAnswers(WindowSystem& windows, WindowId window) {
  return windows.Responds(window, kHungWindowTimeout);
}

bool WindowWaitConditionMet(BuiltinContext& context, WindowWait wait) {
  // The stored search is matched again on each call, so a found window is also remembered.
  const WindowId found = MatchWindow(context);
  const bool active = found != 0 && found == context.Windows().ForegroundWindow();
  switch (wait) {
    case WindowWait::kExists: return found != 0;
    case WindowWait::kClosed: return found == 0;
    case WindowWait::kActive: return active;
    // Not-active also holds when no window matches at all.
    case WindowWait::kNotActive: return !active;
  }
  return false;
}

}  // namespace tavrix
