#pragma once
// The main window "Tavrix": the robot list and the command buttons, a modeless dialog. It shows
// the store's rows, passes clicks, hotkeys and run requests to the controller, and answers the
// controller's questions about the list and the window.

#include <windows.h>

#include <string>

#include "app/main_window_controller.h"
#include "app/robot_list_view.h"
#include "app/robot_store.h"
#include "platform/win32/gdi_object.h"
#include "ui/win32/dialog.h"

namespace tavrix {

// A run request of another instance: the robot's name in a WM_COPYDATA of this kind.
inline constexpr ULONG_PTR kRunByNameCopyData = 0x54415652;  // "TAVR"
// A run request of another instance by the row of the list, in lParam.
inline constexpr UINT WM_RUN_ROBOT_INDEX = WM_USER + 2;
// The timer of a run requested on the command line of the first instance.
inline constexpr UINT_PTR kAutoRunTimer = 1025;

class TrayIcon;

class MainWindow final : public Dialog, public MainWindowView, public RobotListView {
 public:
  MainWindow() = default;

  // Makes the window, hidden; null on failure.
  HWND Make();
  // The controller and store exist once the window does (the hotkeys live on it).
  void Attach(MainWindowController& controller, RobotStore& store, TrayIcon& tray);
  // Runs the robot `name` once the window has been seen, hiding it first.
  void RunWhenShown(const std::string& name);
  // True once a quit path has ended the program, even when a run swallowed the quit message.
  bool QuitRequested() const { return quitRequested_; }

  // RobotListView.
  void AddRow(RobotId id, const Robot& robot) override;
  void SetRowTexts(RobotId id, const Robot& robot) override;
  void SetRowChecked(RobotId id, bool checked) override;
  void RemoveRow(RobotId id) override;
  void ShowOrder(const std::vector<RobotId>& order, int column, bool ascending) override;

  // MainWindowView.
  RobotId SelectedRobot() const override;
  RobotId RobotAtRow(int row) const override;
  void Tell(const std::string& message) override;
  bool Ask(const std::string& question) override;
  void Hide() override;
  void Minimise() override;
  void Restore() override;
  bool OpenDocument(const std::string& path) override;
  void StartThread(std::function<void()> work) override;
  void Quit(int exitCode) override;

  // Shows the window normally, focused and in front.
  void Present();

 protected:
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Initialise();
  void AddTooltips();
  void OnCommand(int id);
  bool OnListNotify(const NMHDR& header, LPARAM lParam);
  int RowOf(RobotId id) const;
  void MarkSortColumn(int column, bool ascending);
  void PaintBackground(HDC dc) const;
  void PaintMinimised();

  HWND list_ = nullptr;
  HWND tooltips_ = nullptr;
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
  GdiObject<HBITMAP> background_;
  MainWindowController* controller_ = nullptr;
  RobotStore* store_ = nullptr;
  TrayIcon* tray_ = nullptr;
  // Rows checked by the program, not the user, report no change.
  bool settingRows_ = false;
  bool quitRequested_ = false;
  std::string autoRunName_;
};

}  // namespace tavrix
