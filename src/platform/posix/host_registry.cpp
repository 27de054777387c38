/*
 * Gives this build a registry through one instance built on the first HostRegistry call. Every
 * read, write, delete and enumeration reports kKeyMissing without touching any storage.
 */
#include "platform/registry.h"

namespace tavrix {
namespace {

// This build has no registry: every key reads as one that cannot be opened.
class MissingRegistry final : public Registry {
 public:
  RegistryStatus ReadValue(const RegistryKeyName&, const std::string&, RegistryValue&) override {
    return RegistryStatus::kKeyMissing;
  }
  RegistryStatus CreateKey(const RegistryKeyName&) override { return RegistryStatus::kKeyMissing; }
  RegistryStatus WriteValue(const RegistryKeyName&, const std::string&,
                            const RegistryValue&) override {
    return RegistryStatus::kKeyMissing;
  }
  RegistryStatus DeleteKey(const RegistryKeyName&) override { return RegistryStatus::kKeyMissing; }
  RegistryStatus DeleteValue(const RegistryKeyName&, const std::string&) override {
    return RegistryStatus::kKeyMissing;
  }
  // Enumeration fails even at index 0, so a caller that loops until failure sees no subkeys or
  // values, and the output name is left untouched.
  RegistryStatus SubkeyName(const RegistryKeyName&, unsigned long, std::string&) override {
    return RegistryStatus::kKeyMissing;
  }
  RegistryStatus ValueName(const RegistryKeyName&, unsigned long, std::string&) override {
    return RegistryStatus::kKeyMissing;
  }
};

}  // namespace

Registry& HostRegistry() {
  static MissingRegistry registry;
  return registry;
}

}  // namespace tavrix
