/*
 * Turns the main window's commands and hotkey events into calls on the robot store, hotkey
 * registry, runner and dialogs, and reports failures through the view. Commands that open the
 * editor bracket it with Suspend and Resume, so no key fires during editing and the keys are
 * rebuilt from the store afterwards. List, instance and command-line runs go through RunByName on
 * the calling thread; start keys run on a new thread; both must pass TryAccept first.
 */
#include "app/main_window_controller.h"

#include "platform/ansi_text.h"
#include "platform/host_files.h"

namespace tavrix {
namespace {

constexpr char kNoRobotToRun[] = "No robot selected! Please select a robot from list above to run.";
constexpr char kNoRobotToEdit[] =
    "No robot selected! Please select a robot from list above to edit.";
constexpr char kNoRobotToDelete[] =
    "No robot selected! Please select a robot from list above to delete.";
constexpr char kNoRobotToShare[] = "Please select a robot from list above to share!";
constexpr char kDeleteQuestion[] = "Are you sure you want to delete the selected robot?";
constexpr char kQuitQuestion[] =
    "You will not be able to run robots by hotkey if you quit Tavrix.\n"
    "You can run Tavrix in system tray by right click tray icon and select 'Hide Tavrix'.\n\n"
    "Are you sure you want to quit Tavrix?";

}  // namespace

// The whole line is lowered first, so "-A Robot 1" gives "robot 1"; a line that does not begin
// with "-a " gives nothing.
std::optional<std::string> RunRequestName(std::string commandLine) {
  AnsiLowerInPlace(commandLine);
  if (!commandLine.starts_with("-a ")) return std::nullopt;
  return commandLine.substr(3);
}

MainWindowController::MainWindowController(RobotStore& store, HotkeyRegistry& hotkeys,
                                           RobotRunner& runner, MainWindowView& view,
                                           CommandDialogs& dialogs, std::string programFolder)
    : store_(store),
      hotkeys_(hotkeys),
      runner_(runner),
      view_(view),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)) {}

void MainWindowController::Start() {
  const std::vector<std::string> problems = store_.LoadAll();
  if (!problems.empty()) {
    std::string message = "These robot files could not be read or written back:";
    for (const std::string& path : problems) message += "\n" + path;
    view_.Tell(message);
  }
  // Reports the keys refused while loading enabled the robots.
  TellRefusedHotkeys();
}

void MainWindowController::Run() {
  const RobotId id = view_.SelectedRobot();
  if (id == kNoRobot) {
    view_.Tell(kNoRobotToRun);
    return;
  }
  RunByName(store_.NameAt(id));
}

void MainWindowController::Schedule() {
  const RobotId id = view_.SelectedRobot();
  if (id == kNoRobot) {
    view_.Tell(kNoRobotToRun);
    return;
  }
  const std::string name = store_.NameAt(id);
  // An id whose robot has gone gives an empty name, and then no dialog opens.
  if (!name.empty()) dialogs_.ScheduleRobot(name);
}

void MainWindowController::LiveUpdate() { dialogs_.CheckForUpdate(); }

void MainWindowController::Help() {
  const std::string page =
      programFolder_ + kPathSeparator + "Help" + kPathSeparator + "introduction.html";
  if (!view_.OpenDocument(page)) view_.Tell("Unable to load web " + page + ".");
}

void MainWindowController::Share() {
  const RobotId id = view_.SelectedRobot();
  if (id == kNoRobot) {
    view_.Tell(kNoRobotToShare);
    return;
  }
  const std::string name = store_.NameAt(id);
  if (!name.empty()) dialogs_.ShareRobot(store_.PathOf(name));
}

void MainWindowController::AddRobot(bool record) {
  hotkeys_.Suspend();
  view_.Minimise();
  Robot saved;
  // Append fails only when no file of the saved name exists, so only then is the saved robot
  // reported missing.
  if (dialogs_.AddRobot(record, saved) && store_.Append(saved) == kNoRobot) {
    view_.Tell("Unable to find the saved robot file\n" + store_.PathOf(saved.Name));
  }
  hotkeys_.Resume(store_);
  view_.Restore();
  TellRefusedHotkeys();
}

void MainWindowController::Edit() {
  const RobotId id = view_.SelectedRobot();
  if (id == kNoRobot) {
    view_.Tell(kNoRobotToEdit);
    return;
  }
  hotkeys_.Suspend();
  view_.Minimise();
  const std::string name = store_.NameAt(id);
  Robot robot;
  // The empty-name check covers an id the store no longer holds; no path below returns early, so
  // EndEdit and Resume follow every Suspend made above.
  if (!name.empty() && !store_.BeginEdit(id, robot)) {
    view_.Tell("Unable to read robot file\n" + store_.PathOf(name));
  } else if (!name.empty()) {
    Robot saved;
    if (dialogs_.EditRobot(robot, saved) && !store_.Replace(id, saved)) {
      view_.Tell("Unable to save robot file\n" + store_.PathOf(saved.Name));
    }
  }
  store_.EndEdit();
  hotkeys_.Resume(store_);
  view_.Restore();
  TellRefusedHotkeys();
}

void MainWindowController::Remove() {
  const RobotId id = view_.SelectedRobot();
  if (id == kNoRobot) {
    view_.Tell(kNoRobotToDelete);
    return;
  }
  if (view_.Ask(kDeleteQuestion) && !store_.NameAt(id).empty()) store_.Remove(id);
}

void MainWindowController::CheckChanged(RobotId id, bool checked) {
  // SetEnabled reloads the file and writes the new flag; when it fails the row's check is reset to
  // what memory holds.
  if (!store_.SetEnabled(id, checked)) {
    view_.Tell("Unable to save robot file\n" + store_.PathOf(store_.NameAt(id)));
  }
  TellRefusedHotkeys();
}

void MainWindowController::OnHotkey(uint32_t id) {
  // 0 is what IdOf gives for an unregistered key, so it must never match one.
  if (id == 0 || hotkeys_.suspended()) return;
  for (const StoredRobot& stored : store_.Robots()) {
    if (stored.robot.Enable == 0) continue;
    if (hotkeys_.IdOf(stored.robot.StartKey) == id) {
      // One run at a time: a start key does not queue.
      if (!runner_.TryAccept()) return;
      const std::string path = store_.PathOf(stored.robot.Name);
      // path is captured by value, since the thread may outlive this call.
      view_.StartThread([this, path] { runner_.RunRobot(path); });
      return;
    }
    if (hotkeys_.IdOf(stored.robot.EndKey) == id) {
      runner_.RequestStop();
      return;
    }
  }
}

void MainWindowController::RunRequestAtRow(int row) {
  view_.Hide();
  // Past the end RobotAtRow gives kNoRobot; RunByName does nothing when the name it receives is
  // empty.
  RunByName(store_.NameAt(view_.RobotAtRow(row)));
}

void MainWindowController::RunRequestByName(const std::string& name) {
  view_.Hide();
  for (const StoredRobot& stored : store_.Robots()) {
    // Case is ignored because RunRequestName hands over a lower-cased name.
    if (AnsiEqualIgnoringCase(stored.robot.Name, name)) {
      RunByName(stored.robot.Name);
      return;
    }
  }
}

void MainWindowController::CloseRequested() {
  if (view_.Ask(kQuitQuestion)) Exit();
}

void MainWindowController::Exit() {
  view_.Hide();
  hotkeys_.Suspend();
  view_.Quit(kQuitExitCode);
}

void MainWindowController::RunByName(const std::string& name) {
  // Unlike a start key, this runs on the calling thread, which stays busy until the run ends.
  if (name.empty() || !runner_.TryAccept()) return;
  runner_.RunRobot(store_.PathOf(name));
}

void MainWindowController::TellRefusedHotkeys() {
  const std::vector<std::string> refused = hotkeys_.TakeRefused();
  if (refused.empty()) return;
  std::string message = "These hotkeys could not be registered; another program may use them:";
  for (const std::string& hotkeyText : refused) {
    std::string robots;
    for (const StoredRobot& stored : store_.Robots()) {
      // Case is ignored so every robot whose start or end key matches the refused text is named,
      // however it spells the key.
      if (AnsiEqualIgnoringCase(stored.robot.StartKey, hotkeyText) ||
          AnsiEqualIgnoringCase(stored.robot.EndKey, hotkeyText)) {
        robots += (robots.empty() ? "" : ", ") + stored.robot.Name;
      }
    }
    message += "\n" + hotkeyText + ": " + robots;
  }
  message += "\nThe robots stay enabled: run them from the list, or give them other hotkeys.";
  view_.Tell(message);
}

}  // namespace tavrix
