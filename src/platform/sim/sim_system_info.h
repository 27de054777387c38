/*
 * Every override returns the matching public field unchanged, with two exceptions. RegistryText
 * looks up a map filled by SetRegistryText. HostAddresses copies hostAddresses and returns
 * networkAvailable.
 */
#pragma once
// System facts held in memory, for tests: every answer is a field the test sets.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/system_info.h"

namespace tavrix {

class SimSystemInfo final : public SystemInfo {
 public:
  void SetRegistryText(RegistryRoot root, const std::string& key, const std::string& valueName,
                       const std::string& text) {
    // A second call with the same root, key and value name replaces the earlier text.
    registry_[{root, key, valueName}] = text;
  }

  LocalTime Now() const override { return now; }
  std::string RegistryText(RegistryRoot root, const std::string& key,
                           const std::string& valueName) const override {
    // The key and value names must match exactly, case included. A triple that was never set gives
    // an empty string, which looks the same as a value set to "".
    auto found = registry_.find({root, key, valueName});
    return found == registry_.end() ? std::string() : found->second;
  }
  std::string ComputerName() const override { return computerName; }
  std::string UserName() const override { return userName; }
  std::string WindowsFolder() const override { return windowsFolder; }
  std::string SystemFolder() const override { return systemFolder; }
  std::string TempFolder() const override { return tempFolder; }
  std::string CurrentFolder() const override { return currentFolder; }
  DisplayFacts Desktop() const override { return desktop; }
  bool HostAddresses(std::vector<std::string>& addresses) const override {
    // The list is copied even when networkAvailable is false, so a caller can receive addresses
    // together with a failed result.
    addresses = hostAddresses;
    return networkAvailable;
  }
  SystemVersionReport Version() const override { return version; }
  std::string ExecutableFileVersion() const override { return fileVersion; }

  LocalTime now;
  std::string computerName;
  std::string userName;
  std::string windowsFolder;
  std::string systemFolder;
  std::string tempFolder;
  std::string currentFolder;
  DisplayFacts desktop;
  bool networkAvailable = true;
  std::vector<std::string> hostAddresses;
  SystemVersionReport version;
  std::string fileVersion;

 private:
  std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> registry_;
};

}  // namespace tavrix
