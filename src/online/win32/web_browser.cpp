#include "online/win32/web_browser.h"

#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>

#include "online/file_url.h"

namespace tavrix {
namespace {

bool ShellOpen(const std::string& file, const char* parameters) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, "open", file.c_str(), parameters, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

// The program that opens http addresses; empty when there is none.
std::string WebBrowserProgram() {
  char program[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  if (FAILED(AssocQueryStringA(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, "http", "open", program,
                               &size))) {
    return {};
  }
  return program;
}

}  // namespace

bool OpenWebAddress(const std::string& url) { return ShellOpen(url, nullptr); }

bool OpenLocalPage(const std::string& path) {
  if (ShellOpen(path, nullptr)) return true;
  const std::string browser = WebBrowserProgram();
  if (browser.empty()) return false;
  // One quoted argument: a file URL holds no quote or blank.
  std::string argument = "\"";
  argument += FileUrl(path);
  argument += '"';
  return ShellOpen(browser, argument.c_str());
}

}  // namespace tavrix
