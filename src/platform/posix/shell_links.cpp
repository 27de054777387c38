/*
 * Shell links in the native build: saving and loading always fail.
 */
#include "platform/shell_links.h"

namespace tavrix {

bool SaveShellLink(const std::string&, const ShellLink&) { return false; }

bool LoadShellLink(const std::string&, ShellLink&) { return false; }

}  // namespace tavrix
