// File dialogs and the folder browser: the filter rule everywhere; under Windows a real dialog,
// answered by a watcher thread as a person would answer it.

#include <gtest/gtest.h>

#include <string>

#include "script_runner.h"
#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <thread>
#endif

namespace tavrix {
namespace {

// The filters have no parentheses, only a closing one, both in reverse order, no closing one, or
// no text at all. Each must stop either dialog function with a single report before $r is set. On
// Windows no watcher answers here, so the test only finishes if the call fails without a dialog
// waiting for input.
TEST(FileDialogs, AFilterWithoutItsPatternListIsFatal) {
  for (const char* function : {"FileOpenDialog", "FileSaveDialog"}) {
    for (const char* filter : {"All files", "All *.*)", "All )*.*(", "All (*.*", ""}) {
      ScriptOutcome outcome = RunScript({std::string("$r = ") + function +
                                         "(\"Pick\", \"\", \"" + filter + "\")",
                                         "$r = \"not reached\""});
      ASSERT_EQ(outcome.reports.size(), 1u) << function << " " << filter;
      EXPECT_NE(outcome.reports[0].find("Error: Invalid file filter given."), std::string::npos);
      EXPECT_EQ(outcome.result, "");
    }
  }
}

#ifdef _WIN32
// Waits for the dialog with this title and hands it to `answer`.
std::thread AnswerDialog(const std::string& title, void (*answer)(HWND dialog)) {
  // The title is captured by value because the thread outlives this call. The thread checks for a
  // top-level "#32770" window with that title every 20 ms. If none appears within 20 seconds it
  // ends without answering, and the dialog is left open.
  return std::thread([title, answer] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (HWND dialog = FindWindowA("#32770", title.c_str())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let it finish showing
        answer(dialog);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
}

// The watcher starts before RunScript, because the dialog blocks the script until it is answered,
// and it is joined only after the script has returned. Cancelling gives an empty result with
// @error 1.
TEST(FileDialogs, CancellingGivesTheErrorValue) {
  std::thread watcher = AnswerDialog("Pick a file to cancel", [](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  ScriptOutcome outcome = RunScript(
      {"$r = \"[\" & FileOpenDialog(\"Pick a file to cancel\", \"\", \"All (*.*)\", 1) & \"]\" & "
       "@error"});
  watcher.join();
  EXPECT_EQ(outcome.result, "[]1");
}

// Accepting the default name "chosen.txt" in the starting folder must return it joined to that
// folder as a full path, with @error 0.
TEST(FileDialogs, TheAcceptedNameComesAsAFullPath) {
  testing::TempFolder folder;
  std::thread watcher = AnswerDialog("Save it here", [](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);  // the default name is already in the box
  });
  ScriptOutcome outcome = RunScript({"$r = FileSaveDialog(\"Save it here\", \"" + folder.Path() +
                                     "\", \"Text (*.txt)\", 0, \"chosen.txt\") & \"|\" & @error"});
  watcher.join();
  EXPECT_EQ(outcome.result, folder.File("chosen.txt") + "|0");
}

// With option 5 and two quoted default names, accepting gives the folder first and then each name,
// all separated by "|".
TEST(FileDialogs, SeveralFilesComeAsTheFolderAndEachName) {
  testing::TempFolder folder;
  folder.Write("one.txt", "1");
  folder.Write("two.txt", "2");
  std::thread watcher = AnswerDialog("Pick two", [](HWND dialog) {
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ScriptOutcome outcome = RunScript({"$r = FileOpenDialog(\"Pick two\", \"" + folder.Path() +
                                     "\", \"Text (*.txt)\", 5, '\"one.txt\" \"two.txt\"')"});
  watcher.join();
  EXPECT_EQ(outcome.result, folder.Path() + "|one.txt|two.txt");
}

// The folder browser carries the system's own title; ours is known by the prompt it shows.
struct FolderBrowserSearch {
  // The prompt text is looked for in a Static child of a dialog window.
  std::string prompt;
  // This stays null until a matching window is found.
  HWND found = nullptr;
};

// EnumWindows calls this for each top-level window. A match must belong to this process, have
// class "#32770" and own a Static child whose text is the prompt. Returning FALSE stops the
// enumeration at the first match. The 16-character buffer can cut long class names short, but a
// cut name can still only equal "#32770" when the name is exactly that.
BOOL CALLBACK CheckForFolderBrowser(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<FolderBrowserSearch*>(parameter);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = "";
  GetClassNameA(window, className, sizeof(className));
  if (process == GetCurrentProcessId() && std::string(className) == "#32770" &&
      FindWindowExA(window, nullptr, "Static", search.prompt.c_str())) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// Returns the matching browser window, or null when none is showing yet.
HWND FolderBrowserShowing(const std::string& prompt) {
  FolderBrowserSearch search{prompt};
  EnumWindows(CheckForFolderBrowser, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::thread AnswerFolderBrowser(const std::string& prompt, WPARAM command) {
  // This polls the same way AnswerDialog does, but it finds the window by its prompt rather than
  // its title, waits 300 ms for the tree, and then posts the given command.
  return std::thread([prompt, command] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (HWND browser = FolderBrowserShowing(prompt)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let the tree fill
        PostMessageA(browser, WM_COMMAND, command, 0);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
}

// Cancelling the browser must give an empty result with @error 1.
TEST(FileSelectFolder, CancellingGivesTheErrorValue) {
  std::thread watcher = AnswerFolderBrowser("Pick a folder to cancel", IDCANCEL);
  ScriptOutcome outcome = RunScript(
      {"$r = '[' & FileSelectFolder('Pick a folder to cancel', '') & ']' & @error"});
  watcher.join();
  EXPECT_EQ(outcome.result, "[]1");
}

// The scratch folder is the root, and option 1 is passed. Accepting straight away must return that
// root's path with @error 0.
TEST(FileSelectFolder, AcceptingTheRootGivesItsPath) {
  testing::TempFolder folder;
  std::thread watcher = AnswerFolderBrowser("Take the top folder", IDOK);
  ScriptOutcome outcome = RunScript({"$r = FileSelectFolder('Take the top folder', '" +
                                     folder.Path() + "', 1) & '|' & @error"});
  watcher.join();
  EXPECT_EQ(outcome.result, folder.Path() + "|0");
}
#else
// The native build opens no window, so both calls give an empty result with @error 1 at once.
TEST(FileDialogs, TheNativeBuildShowsNoneAndReportsCancellation) {
  ScriptOutcome outcome = RunScript(
      {"$r = \"[\" & FileSaveDialog(\"Pick\", \"\", \"All (*.*)\") & \"]\" & @error & "
       "\"[\" & FileSelectFolder(\"Pick\", \"\") & \"]\" & @error"});
  EXPECT_EQ(outcome.result, "[]1[]1");
}
#endif

}  // namespace
}  // namespace tavrix
