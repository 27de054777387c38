/*
 * Parses key text as scripts write it. An optional "\\computer\" prefix is peeled off first. The
 * text before the next backslash must then equal a name in a fixed table of roots, and whatever
 * follows that backslash becomes the subkey.
 */
#include "builtins/registry_key_text.h"

#include <utility>

namespace tavrix {
namespace {

constexpr std::pair<std::string_view, RegistryRoot> kRootNames[] = {
    {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {"HKLM", RegistryRoot::LocalMachine},
    {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
    {"HKCR", RegistryRoot::ClassesRoot},
    {"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
    {"HKCC", RegistryRoot::CurrentConfig},
    {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {"HKCU", RegistryRoot::CurrentUser},
    {"HKEY_USERS", RegistryRoot::Users},
};

}  // namespace

std::optional<RegistryKeyName> ParseRegistryKey(std::string_view text) {
  RegistryKeyName key;
  if (text.starts_with("\\\\")) {
    const size_t end = text.find('\\', 2);
    // A prefix with no backslash after the computer name, or with an empty name as in "\\\HKLM",
    // gives nothing.
    if (end == std::string_view::npos || end == 2) return std::nullopt;
    key.computer = text.substr(2, end - 2);
    text.remove_prefix(end + 1);
  }
  const size_t split = text.find('\\');
  const std::string_view rootName = text.substr(0, split);
  for (const auto& [name, root] : kRootNames) {
    // The comparison is exact, so "hklm" matches no entry.
    if (name != rootName) continue;
    key.root = root;
    // Without a backslash the subkey keeps its default, while "HKCU\" gives an empty subkey.
    if (split != std::string_view::npos) key.subkey = text.substr(split + 1);
    return key;
  }
  return std::nullopt;
}

}  // namespace tavrix
