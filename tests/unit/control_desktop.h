#pragma once
// A small desktop for the control tests: an "Order Form" window with two edit controls, a group
// box holding a button and a check box, a list box, a combo box, a tab control and a status
// bar; and an "Other" window in front of it with an edit control of its own.

#include <cstdio>
#include <string>

#include "script_runner.h"

namespace tavrix {

struct ControlDesktop {
  SimWindowSystem windows;
  SimControlSystem controls{windows};
  WindowId other = 0, otherEdit = 0;
  WindowId form = 0, edit1 = 0, edit2 = 0, group = 0, okButton = 0, checkBox = 0, list = 0,
           combo = 0, tab = 0, statusBar = 0;

  ControlDesktop(const ControlDesktop&) = delete;
  ControlDesktop& operator=(const ControlDesktop&) = delete;
  ControlDesktop() {
    other = Top("Other", "OtherClass", 7);
    otherEdit = Child(other, "Edit", "", 10, 10, 100, 20);
    form = Top("Order Form", "FormClass", 3);
    edit1 = Child(form, "Edit", "", 10, 10, 200, 100);
    edit2 = Child(form, "Edit", "", 10, 120, 200, 20);
    group = Child(form, "Button", "Options", 220, 10, 200, 100);
    okButton = Child(group, "Button", "OK", 230, 30, 80, 24);
    checkBox = Child(group, "Button", "Remember me", 230, 60, 120, 24);
    list = Child(form, "ListBox", "", 10, 150, 150, 80);
    combo = Child(form, "ComboBox", "", 170, 150, 150, 24);
    tab = Child(form, "SysTabControl32", "", 330, 150, 150, 60);
    statusBar = Child(form, "msctls_statusbar32", "", 0, 280, 500, 20);
    controls.controls[list].id = 106;
    controls.controls[list].entries = {"Apple", "Banana", "Cherry", "Bandana"};
    controls.controls[combo].id = 107;
    controls.controls[combo].entries = {"Red", "Green", "Blue"};
    controls.controls[tab].id = 108;
    controls.controls[tab].selection = 1;
    controls.controls[statusBar].id = 110;
    controls.controls[statusBar].parts = {"Ready", "Part two", "Part three"};
    windows.foreground = other;
  }

  SimSetting Setting() {
    SimSetting setting;
    setting.windows = &windows;
    setting.controls = &controls;
    return setting;
  }

  // The messages recorded since the last call, each as Message() writes it, space-separated.
  std::string TakeMessages() {
    std::string text;
    for (const SimMessage& message : windows.messages) {
      if (!text.empty()) text += ' ';
      text += Message(message.posted, message.message, message.window, message.wParam,
                      message.lParam);
    }
    windows.messages.clear();
    return text;
  }

  // "message>window:wParam:lParam" in hexadecimal, "p" in front of a posted one.
  static std::string Message(bool posted, uint32_t message, WindowId window, uintptr_t wParam,
                             intptr_t lParam) {
    char text[80];
    std::snprintf(text, sizeof text, "%s%X>%X:%X:%X", posted ? "p" : "", message,
                  static_cast<unsigned>(window), static_cast<unsigned>(wParam),
                  static_cast<unsigned>(lParam));
    return text;
  }

  // Children are placed in the form's client coordinates; they have no borders.
  WindowId Child(WindowId parent, const std::string& className, const std::string& caption,
                 int32_t x = 0, int32_t y = 0, int32_t width = 0, int32_t height = 0) {
    WindowId top = parent;
    while (windows[top].parent != 0) top = windows[top].parent;
    const WindowRect& client = windows[top].client;
    SimWindow window;
    window.parent = parent;
    window.className = className;
    window.caption = caption;
    window.text = caption;
    window.rect = {client.left + x, client.top + y, client.left + x + width,
                   client.top + y + height};
    window.client = window.rect;
    window.thread = windows[top].thread;
    window.process = windows[top].process;
    return windows.Add(window);
  }

 private:
  // Windows sit at (100, 100) with their client area 8 pixels in and 30 down.
  WindowId Top(const std::string& title, const std::string& className, uint32_t thread) {
    SimWindow window;
    window.className = className;
    window.caption = title;
    window.text = title;
    window.rect = {100, 100, 700, 500};
    window.client = {108, 130, 692, 492};
    window.thread = thread;
    window.process = thread;
    return windows.Add(window);
  }
};

}  // namespace tavrix
