// Tavrix.exe: one instance per session. The first instance shows the main window and the tray
// icon and runs robots; a later start brings it to the front and hands it a "-a NAME" request.
// This is the program's composition root: it chooses the Windows adapters for every layer.

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "app/engine_key_releaser.h"
#include "app/hotkey_registry.h"
#include "app/main_window_controller.h"
#include "app/program_paths.h"
#include "app/robot_runner.h"
#include "app/robot_store.h"
#include "app/win32/main_window.h"
#include "app/win32/tray_icon.h"
#include "builtins/builtin_shared_state.h"
#include "builtins/builtin_table.h"
#include "editor/store_editor_host.h"
#include "editor/win32/robot_editor_dialog.h"
#include "engine/script_engine.h"
#include "engine/script_line_store.h"
#include "engine/variable_table.h"
#include "online/win32/live_update_dialog.h"
#include "online/win32/share_robot_dialog.h"
#include "platform/environment.h"
#include "platform/host_engine_services.h"
#include "platform/system_info.h"
#include "platform/win32/kernel_handle.h"
#include "platform/win32/window_hotkeys.h"
#include "scheduler/win32/robot_schedule.h"

namespace {

using namespace tavrix;

constexpr char kMutexName[] = "Tavrix Mutex";
constexpr char kMainTitle[] = "Tavrix";
constexpr char kHiddenClass[] = "CTavrixHiddenWnd";
constexpr int kShellAttempts = 6;

// Script errors are shown over the main window.
class MainWindowReports final : public ReportDisplay {
 public:
  explicit MainWindowReports(const MainWindow& window) : window_(window) {}
  void ShowError(std::string_view caption, std::string_view text) override {
    MessageBoxA(window_.hwnd(), std::string(text).c_str(), std::string(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  }

 private:
  const MainWindow& window_;
};

// The commands' dialogs over the main window; the editor checks names and keys against the
// store.
class ProgramDialogs final : public CommandDialogs {
 public:
  ProgramDialogs(const MainWindow& window, const RobotStore& store, std::string scriptFolder)
      : window_(window), host_(store), scriptFolder_(std::move(scriptFolder)) {}
  bool AddRobot(bool record, Robot& saved) override {
    return RunRobotEditor(window_.hwnd(), record ? EditorMode::Record : EditorMode::Add, Robot{},
                          scriptFolder_, host_, saved);
  }
  bool EditRobot(const Robot& robot, Robot& saved) override {
    return RunRobotEditor(window_.hwnd(), EditorMode::Edit, robot, scriptFolder_, host_, saved);
  }
  void ScheduleRobot(const std::string& name) override { OpenRobotSchedule(window_.hwnd(), name); }
  void CheckForUpdate() override { LiveUpdateDialog().Run(window_.hwnd()); }
  void ShareRobot(const std::string& robotPath) override {
    ShareRobotDialog(robotPath).Run(window_.hwnd());
  }

 private:
  const MainWindow& window_;
  StoreEditorHost host_;
  std::string scriptFolder_;
};

// Everything the running program is made of, built in the order each part needs the others:
// the hotkeys live on the main window, the store on the hotkeys, the controller on all.
class Shell {
 public:
  Shell()
      : engine_(lines_, variables_,
                {HostMessagePump(), HostClock(), reports_, HostEnvironment(), HostSystemInfo(),
                 HostKeyboardInput(), HostMouseInput(), HostScriptHotkeys(), HostRegistry(),
                 HostProcesses(), HostScreenPixels(), HostScriptWindows(), HostWindowSystem(),
                 HostControlSystem()},
                {StandardBuiltins(), builtinState_}),
        keys_(engine_),
        runner_(engine_, lines_, keys_) {}
  // The window goes first, while everything its messages reach is still there.
  ~Shell() {
    if (window_.hwnd()) DestroyWindow(window_.hwnd());
  }
  Shell(const Shell&) = delete;
  Shell& operator=(const Shell&) = delete;

  // Shows the main window and the tray icon; false when the hidden window cannot be made.
  bool Start(const std::optional<std::string>& runRequest);
  bool QuitRequested() const { return window_.QuitRequested(); }
  // Before the program ends: a run on a start key's thread is told to stop and given a moment,
  // so that it does not use the engine as the program takes it apart.
  void StopRuns();

 private:
  ScriptLineStore lines_;
  VariableTable variables_;
  MainWindow window_;
  MainWindowReports reports_{window_};
  BuiltinSharedState builtinState_;
  ScriptEngine engine_;
  EngineKeyReleaser keys_;
  RobotRunner runner_;
  std::unique_ptr<WindowHotkeys> systemHotkeys_;
  std::unique_ptr<HotkeyRegistry> hotkeys_;
  std::unique_ptr<RobotStore> store_;
  std::unique_ptr<ProgramDialogs> dialogs_;
  std::unique_ptr<MainWindowController> controller_;
  std::unique_ptr<TrayIcon> tray_;
  HWND hidden_ = nullptr;
};

bool Shell::Start(const std::optional<std::string>& runRequest) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  if (!hidden_) {
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kHiddenClass;
    RegisterClassA(&windowClass);
    hidden_ = CreateWindowExA(0, kHiddenClass, "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!hidden_) return false;
  }
  if (!window_.hwnd()) {
    const HWND main = window_.Make();
    if (main) {
      const std::string programFolder = ProgramFolder();
      const std::string scriptFolder = programFolder + "\\script";
      systemHotkeys_ = std::make_unique<WindowHotkeys>(main);
      hotkeys_ = std::make_unique<HotkeyRegistry>(*systemHotkeys_, HostKeyboardInput());
      store_ = std::make_unique<RobotStore>(scriptFolder, window_, *hotkeys_);
      dialogs_ = std::make_unique<ProgramDialogs>(window_, *store_, scriptFolder);
      controller_ = std::make_unique<MainWindowController>(*store_, *hotkeys_, runner_, window_,
                                                           *dialogs_, programFolder);
      tray_ = std::make_unique<TrayIcon>(window_, *controller_);
      window_.Attach(*controller_, *store_, *tray_);
      controller_->Start();
      if (runRequest) window_.RunWhenShown(*runRequest);
      window_.Present();
    }
  }
  DestroyWindow(hidden_);
  hidden_ = nullptr;
  if (tray_) tray_->Set();
  return true;
}

void Shell::StopRuns() {
  if (!runner_.Running()) return;
  runner_.RequestStop();
  for (int wait = 0; wait < 100 && runner_.Running(); ++wait) Sleep(20);
  // A run that does not end (a message box of its own waits for the user) ends with the
  // process, before anything it uses is taken apart.
  if (runner_.Running()) ExitProcess(kQuitExitCode);
}

// A later start: the first instance comes to the front and gets the run request by name.
int ForwardToFirstInstance(HANDLE mutex, const std::string& commandLine) {
  WaitForSingleObject(mutex, INFINITE);
  const HWND first = FindWindowA(nullptr, kMainTitle);
  if (first) {
    ShowWindow(first, SW_SHOWNORMAL);
    SetFocus(first);
    SetForegroundWindow(first);
    BringWindowToTop(first);
    if (const std::optional<std::string> name = RunRequestName(commandLine)) {
      COPYDATASTRUCT data = {};
      data.dwData = kRunByNameCopyData;
      data.cbData = static_cast<DWORD>(name->size() + 1);
      data.lpData = const_cast<char*>(name->c_str());
      // Sent, not posted: the request is handled, and the robot has run, before this ends.
      SendMessageA(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
  }
  ReleaseMutex(mutex);
  return 0;
}

int RunFirstInstance(const std::string& commandLine) {
  auto shell = std::make_unique<Shell>();
  const std::optional<std::string> runRequest = RunRequestName(commandLine);
  bool started = false;
  for (int attempt = 0; attempt < kShellAttempts && !started; ++attempt) {
    started = shell->Start(runRequest);
  }
  // Without a window there is no way to quit later.
  if (!started) return kQuitExitCode;

  MSG message;
  // A run on this thread takes the quit message for itself; the flag ends the loop then.
  while (!shell->QuitRequested() && GetMessageA(&message, nullptr, 0, 0) > 0) {
    const HWND dialog = GetAncestor(message.hwnd, GA_ROOT);
    if (dialog && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  shell->StopRuns();
  return kQuitExitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
  const std::string arguments = commandLine ? commandLine : "";
  KernelHandle mutex(CreateMutexA(nullptr, TRUE, kMutexName));
  if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
    return ForwardToFirstInstance(mutex.get(), arguments);
  }
  // The first instance keeps the mutex open for its life, but not owned, so that later starts
  // can take their turn with it.
  if (mutex) ReleaseMutex(mutex.get());
  try {
    return RunFirstInstance(arguments);
  } catch (...) {
    return kQuitExitCode;
  }
}
