// Opens the robot editor the way the main window does, over a real robot store of the script
// folder given on the command line, so that the end-to-end tests can drive it with real key
// presses and clicks. The list and hotkeys of the store go nowhere.
//
//   editor-driver SCRIPT_FOLDER LOG_FILE add
//   editor-driver SCRIPT_FOLDER LOG_FILE record
//   editor-driver SCRIPT_FOLDER LOG_FILE edit NAME
//
// While the editor is open a watcher thread writes what a person would see to the log, one
// line each, flushed at once (screen coordinates; line breaks in texts written as \n):
//   open <serial> <title>                  a window of the editor's thread appeared
//   control <serial> <id> <left> <top> <right> <bottom>   each of its controls, when it opens
//   tab <serial> <index> <left> <top> <right> <bottom>    each item of a tab control
//   message <serial> <text>                the text of a message box
//   close <serial> <title>                 the window went
//   focus <id>                             the control with the keyboard focus changed
//   text <id> <text>                       a control's text changed (labels without an id aside)
//   steps <count> selected <row>           the step list changed; then for each step
//   step <number> <text>                   its two columns, and
//   row <number> <left> <top> <right> <bottom>   where it shows
// Before all these, "greytext <red> <green> <blue>" and "windowtext <red> <green> <blue>": the
// colours of unavailable and of ordinary text. At the end
// "result saved <name>" or "result cancelled".

#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "app/robot_store.h"
#include "editor/store_editor_host.h"
#include "editor/win32/robot_editor_dialog.h"
#include "ui/win32/control_text.h"

namespace {

using namespace tavrix;

class NoListView final : public RobotListView {
 public:
  void AddRow(RobotId, const Robot&) override {}
  void SetRowTexts(RobotId, const Robot&) override {}
  void SetRowChecked(RobotId, bool) override {}
  void RemoveRow(RobotId) override {}
  void ShowOrder(const std::vector<RobotId>&, int, bool) override {}
};

class NoHotkeys final : public RobotHotkeys {
 public:
  void AddHotkey(const std::string&) override {}
  void DropHotkey(const std::string&) override {}
};

class Log {
 public:
  explicit Log(const char* path) : file_(std::fopen(path, "wb")) {}
  ~Log() {
    if (file_) std::fclose(file_);
  }
  bool ok() const { return file_ != nullptr; }
  void Write(const std::string& line) {
    std::fputs(line.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
  }

 private:
  FILE* file_;
};

std::string OneLine(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string TextOf(HWND window) { return OneLine(ControlText(window)); }

std::string ClassOf(HWND window) {
  char buffer[256];
  int length = GetClassNameA(window, buffer, sizeof buffer);
  return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string Rectangle(const RECT& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
         " " + std::to_string(r.bottom);
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> found;
  EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// Polls the editor's thread every 20 ms and logs what changed.
class Watcher {
 public:
  Watcher(Log& log, DWORD thread) : log_(log), thread_(thread) {}

  void Run(const std::atomic<bool>& stop) {
    while (!stop) {
      Poll();
      Sleep(20);
    }
  }

 private:
  void Poll() {
    std::vector<HWND> windows;
    EnumThreadWindows(thread_, CollectWindow, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
    for (auto it = open_.begin(); it != open_.end();) {
      if (!IsWindow(it->first) || !IsWindowVisible(it->first)) {
        log_.Write("close " + std::to_string(it->second.serial) + " " + it->second.title);
        it = open_.erase(it);
      } else {
        ++it;
      }
    }
    for (HWND window : windows) {
      if (!open_.count(window)) Opened(window);
    }
    for (auto& [window, known] : open_) Changes(window);

    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(thread_, &info) && info.hwndFocus != focus_) {
      focus_ = info.hwndFocus;
      if (focus_) log_.Write("focus " + std::to_string(GetDlgCtrlID(focus_)));
    }
  }

  void Opened(HWND window) {
    OpenWindow& known = open_[window];
    known.serial = ++serial_;
    known.title = TextOf(window);
    std::string serial = std::to_string(known.serial);
    log_.Write("open " + serial + " " + known.title);
    for (HWND control : Descendants(window)) {
      RECT r;
      GetWindowRect(control, &r);
      log_.Write("control " + serial + " " + std::to_string(GetDlgCtrlID(control)) + " " +
                 Rectangle(r));
      if (ClassOf(control) == WC_TABCONTROLA) {
        int count = static_cast<int>(SendMessageA(control, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
          SendMessageA(control, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
          MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
          log_.Write("tab " + serial + " " + std::to_string(i) + " " + Rectangle(r));
        }
      }
    }
    if (ClassOf(window) == "#32770" && known.title == "Tavrix") {
      log_.Write("message " + serial + " " + TextOf(GetDlgItem(window, 0xFFFF)));
    }
  }

  void Changes(HWND window) {
    for (HWND control : Descendants(window)) {
      int id = GetDlgCtrlID(control);
      std::string kind = ClassOf(control);
      if (kind == WC_LISTVIEWA) {
        Steps(control);
        continue;
      }
      if (id <= 0 || id == 0xFFFF) continue;
      if (kind != "Edit" && kind != "Static" && kind != "ComboBox") continue;
      std::string text = TextOf(control);
      auto known = texts_.find(control);
      if (known == texts_.end() || known->second != text) {
        texts_[control] = text;
        log_.Write("text " + std::to_string(id) + " " + text);
      }
    }
  }

  void Steps(HWND list) {
    int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    int selected = static_cast<int>(
        SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    std::vector<std::string> lines(1, "steps ");
    lines[0].append(std::to_string(count)).append(" selected ").append(std::to_string(selected + 1));
    for (int row = 0; row < count; ++row) {
      std::string line = "step";
      for (int column = 0; column < 2; ++column) {
        char buffer[1024] = {};
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
        line.append(" ").append(buffer);
      }
      lines.push_back(line);
      RECT r = {};
      r.left = LVIR_BOUNDS;
      SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
      MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
      lines.push_back("row " + std::to_string(row + 1) + " " + Rectangle(r));
    }
    if (lines == steps_) return;
    steps_ = lines;
    for (const std::string& line : lines) log_.Write(line);
  }

  struct OpenWindow {
    int serial = 0;
    std::string title;
  };

  Log& log_;
  DWORD thread_;
  int serial_ = 0;
  std::map<HWND, OpenWindow> open_;
  std::map<HWND, std::string> texts_;
  std::vector<std::string> steps_;
  HWND focus_ = nullptr;
};

RobotId FindRobot(const RobotStore& store, const std::string& name) {
  for (const StoredRobot& stored : store.Robots()) {
    if (stored.robot.Name == name) return stored.id;
  }
  return kNoRobot;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::string folder = argv[1];
  Log log(argv[2]);
  std::string command = argv[3];
  if (!log.ok()) return 2;

  NoListView view;
  NoHotkeys hotkeys;
  RobotStore store(folder, view, hotkeys);
  store.LoadAll();

  EditorMode mode = EditorMode::Add;
  RobotId edited = kNoRobot;
  Robot robot;
  if (command == "record") {
    mode = EditorMode::Record;
  } else if (command == "edit" && argc >= 5) {
    mode = EditorMode::Edit;
    edited = FindRobot(store, argv[4]);
    if (edited == kNoRobot || !store.BeginEdit(edited, robot)) {
      log.Write("no robot " + std::string(argv[4]));
      return 1;
    }
  } else if (command != "add") {
    return 2;
  }

  for (auto [name, index] : {std::pair{"greytext", COLOR_GRAYTEXT}, {"windowtext", COLOR_WINDOWTEXT}}) {
    COLORREF colour = GetSysColor(index);
    log.Write(std::string(name) + " " + std::to_string(GetRValue(colour)) + " " +
              std::to_string(GetGValue(colour)) + " " + std::to_string(GetBValue(colour)));
  }

  std::atomic<bool> stop = false;
  Watcher watcher(log, GetCurrentThreadId());
  std::thread watching([&] { watcher.Run(stop); });

  StoreEditorHost host(store);
  Robot saved;
  bool wasSaved = RunRobotEditor(nullptr, mode, robot, folder, host, saved);
  // The main window lists what the editor saved.
  if (wasSaved && mode == EditorMode::Edit) {
    store.Replace(edited, saved);
  } else if (wasSaved) {
    store.Append(saved);
  }
  store.EndEdit();

  stop = true;
  watching.join();
  log.Write(wasSaved ? "result saved " + saved.Name : std::string("result cancelled"));
  return 0;
}
