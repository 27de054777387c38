// System facts on Windows, each from the system call or registry value that holds it.

#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/host_files.h"
#include "platform/system_info.h"
#include "platform/win32/file_version.h"
#include "platform/win32/host_addresses.h"
#include "platform/win32/registry_text.h"
#include "platform/win32/system_text.h"

namespace tavrix {
namespace {

int32_t DayOfYear(int32_t year, int32_t month, int32_t day) {
  static constexpr int32_t kDaysBeforeMonth[12] = {0,   31,  59,  90,  120, 151,
                                                   181, 212, 243, 273, 304, 334};
  const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return kDaysBeforeMonth[month - 1] + day + (leapYear && month > 2 ? 1 : 0);
}

// The desktop window's device context, released when done.
class DesktopContext {
 public:
  DesktopContext() : window_(GetDesktopWindow()), dc_(GetDC(window_)) {}
  ~DesktopContext() {
    if (dc_) ReleaseDC(window_, dc_);
  }
  DesktopContext(const DesktopContext&) = delete;
  DesktopContext& operator=(const DesktopContext&) = delete;
  int32_t Capability(int index) const { return dc_ ? GetDeviceCaps(dc_, index) : 0; }

 private:
  HWND window_;
  HDC dc_;
};

class Win32SystemInfo final : public SystemInfo {
 public:
  LocalTime Now() const override {
    SYSTEMTIME now;
    GetLocalTime(&now);
    LocalTime time;
    time.year = now.wYear;
    time.month = now.wMonth;
    time.day = now.wDay;
    time.hour = now.wHour;
    time.minute = now.wMinute;
    time.second = now.wSecond;
    time.dayOfWeek = now.wDayOfWeek;
    time.dayOfYear = DayOfYear(now.wYear, now.wMonth, now.wDay);
    return time;
  }

  std::string RegistryText(RegistryRoot root, const std::string& key,
                           const std::string& valueName) const override {
    return ReadRegistryText(RootHandle(root), key, valueName);
  }

  std::string ComputerName() const override {
    std::vector<char> buffer(MAX_COMPUTERNAME_LENGTH + 1);
    DWORD size = static_cast<DWORD>(buffer.size());
    while (!GetComputerNameA(buffer.data(), &size)) {
      // A longer name is answered with the size it needs.
      if (GetLastError() != ERROR_BUFFER_OVERFLOW || size <= buffer.size()) return {};
      buffer.resize(size);
    }
    return std::string(buffer.data(), size);
  }

  std::string UserName() const override {
    std::vector<char> buffer(257);  // user names have at most 256 characters
    DWORD size = static_cast<DWORD>(buffer.size());
    while (!GetUserNameA(buffer.data(), &size)) {
      if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || size <= buffer.size()) return {};
      buffer.resize(size);
    }
    return buffer.data();
  }

  std::string WindowsFolder() const override {
    return QueryText([](char* buffer, DWORD size) { return GetWindowsDirectoryA(buffer, size); });
  }

  std::string SystemFolder() const override {
    return QueryText([](char* buffer, DWORD size) { return GetSystemDirectoryA(buffer, size); });
  }

  std::string TempFolder() const override {
    return QueryText([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); });
  }

  std::string CurrentFolder() const override {
    return QueryText([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
  }

  DisplayFacts Desktop() const override {
    DisplayFacts facts;
    RECT rectangle;
    if (GetWindowRect(GetDesktopWindow(), &rectangle)) {
      facts.width = rectangle.right;
      facts.height = rectangle.bottom;
    }
    const DesktopContext context;
    facts.bitsPerPixel = context.Capability(BITSPIXEL);
    facts.refreshRate = context.Capability(VREFRESH);
    return facts;
  }

  bool HostAddresses(std::vector<std::string>& addresses) const override {
    return LookUpHostAddresses(addresses);
  }

  SystemVersionReport Version() const override {
    SystemVersionReport report;
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return report;
    if (info.dwPlatformId == VER_PLATFORM_WIN32_NT) report.family = SystemFamily::WindowsNT;
    if (info.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) report.family = SystemFamily::Windows95;
    report.major = info.dwMajorVersion;
    report.minor = info.dwMinorVersion;
    report.build = info.dwBuildNumber;
    report.servicePack.assign(info.szCSDVersion,
                              strnlen(info.szCSDVersion, sizeof info.szCSDVersion));
    return report;
  }

  std::string ExecutableFileVersion() const override {
    const std::string path = ExecutablePath();
    return path.empty() ? std::string() : FileVersionText(path);
  }
};

}  // namespace

const SystemInfo& HostSystemInfo() {
  static const Win32SystemInfo system;
  return system;
}

}  // namespace tavrix
