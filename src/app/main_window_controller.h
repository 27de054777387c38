#pragma once
// What the main window does: its commands on the selected robot, runs from the list, from
// another instance, from the command line and by start key, stops by end key, and quitting.
// The window itself only shows the list and passes clicks, hotkeys and requests on.

#include <functional>
#include <optional>
#include <string>

#include "app/hotkey_registry.h"
#include "app/robot_runner.h"
#include "app/robot_store.h"

namespace tavrix {

// The exit code of every way the program quits.
inline constexpr int kQuitExitCode = 18;

// The run request of a command line: "-a NAME" at its very start, in any letter case, gives
// the lower-cased NAME (blanks included, no quotes removed).
std::optional<std::string> RunRequestName(std::string commandLine);

// The window and the system around the main window's commands.
class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  // The robot of the first selected row; kNoRobot when no row is selected.
  virtual RobotId SelectedRobot() const = 0;
  // The robot of the list's row `row` as the list now shows it; kNoRobot past the end.
  virtual RobotId RobotAtRow(int row) const = 0;
  virtual void Tell(const std::string& message) = 0;
  // True for Yes.
  virtual bool Ask(const std::string& question) = 0;
  virtual void Hide() = 0;
  virtual void Minimise() = 0;
  virtual void Restore() = 0;
  // Opens a file with the shell; false when the shell could not.
  virtual bool OpenDocument(const std::string& path) = 0;
  // Runs `work` on a new thread of its own.
  virtual void StartThread(std::function<void()> work) = 0;
  // Removes the tray icon and ends the message loop with `exitCode`.
  virtual void Quit(int exitCode) = 0;
};

// The modal windows that the commands open.
class CommandDialogs {
 public:
  virtual ~CommandDialogs() = default;
  // The robot editor; true when it saved, with the robot it saved.
  virtual bool AddRobot(bool record, Robot& saved) = 0;
  virtual bool EditRobot(const Robot& robot, Robot& saved) = 0;
  // The robot's scheduled task, or the scheduling wizard when it has none.
  virtual void ScheduleRobot(const std::string& name) = 0;
  // The live update check.
  virtual void CheckForUpdate() = 0;
  // The share page of the robot file at `robotPath`.
  virtual void ShareRobot(const std::string& robotPath) = 0;
};

class MainWindowController {
 public:
  MainWindowController(RobotStore& store, HotkeyRegistry& hotkeys, RobotRunner& runner,
                       MainWindowView& view, CommandDialogs& dialogs,
                       std::string programFolder);

  // Loads the robots and registers the enabled ones' keys; tells what could not be done.
  void Start();

  void Run();
  void Schedule();
  void LiveUpdate();
  void Help();
  void Add() { AddRobot(false); }
  void Record() { AddRobot(true); }
  void Edit();
  void Remove();
  void Share();
  // The user checked or unchecked a row.
  void CheckChanged(RobotId id, bool checked);

  // A pressed system hotkey: an enabled robot's start key runs it on a thread of its own
  // unless a run is in progress; any enabled robot's end key stops whatever runs.
  void OnHotkey(uint32_t id);
  // Another instance asks for the robot of a row of this list, or for a robot by name; the
  // window hides and the robot runs on the window's thread.
  void RunRequestAtRow(int row);
  void RunRequestByName(const std::string& name);

  // Closing the window asks first; the tray's Exit does not.
  void CloseRequested();
  void Exit();

 private:
  void AddRobot(bool record);
  // Runs the robot of that name on the calling thread, unless a run is in progress.
  void RunByName(const std::string& name);
  // After keys were registered: tells which robots' keys the system refused.
  void TellRefusedHotkeys();

  RobotStore& store_;
  HotkeyRegistry& hotkeys_;
  RobotRunner& runner_;
  MainWindowView& view_;
  CommandDialogs& dialogs_;
  std::string programFolder_;
};

}  // namespace tavrix
