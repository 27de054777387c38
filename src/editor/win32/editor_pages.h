#pragma once
// The editor's four pages, each a child dialog over the tab control: key input, mouse clicks,
// other input and record. A page reads its fields and hands one command to the model through
// its owner, the editor dialog, which then shows the step list again.

#include <windows.h>

#include <functional>
#include <memory>

#include "editor/robot_editor.h"
#include "platform/win32/global_hotkey.h"
#include "ui/win32/dialog.h"

namespace tavrix {

class EditorPageOwner {
 public:
  virtual ~EditorPageOwner() = default;
  // Runs one insert command on the model, with the selection the step list shows, and then
  // shows the list as the model has it.
  virtual void Insert(const std::function<void(RobotEditor&)>& command) = 0;
  // The record page's "Start Record".
  virtual void StartRecord() = 0;
};

class EditorPage : public Dialog {
 public:
  explicit EditorPage(EditorPageOwner& owner) : owner_(owner) {}

 protected:
  EditorPageOwner& owner_;
};

class KeyPage final : public EditorPage {
 public:
  using EditorPage::EditorPage;

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Besides its fields, shows the pointer's screen position while it exists, and copies that
// position into X and Y when Ctrl+Alt+P is pressed anywhere.
class MousePage final : public EditorPage {
 public:
  using EditorPage::EditorPage;

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void InsertMove();

  std::unique_ptr<GlobalHotkey> pointHotkey_;
};

class OtherPage final : public EditorPage {
 public:
  using EditorPage::EditorPage;

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void InsertTag();
};

class RecordPage final : public EditorPage {
 public:
  using EditorPage::EditorPage;

 private:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace tavrix
