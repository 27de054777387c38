/*
 * Looks up the process a script names in the port's process list. An entry matches when its
 * lower-cased executable name equals the lower-cased text, or, when the text is a decimal
 * identifier, when its process identifier equals that number. The first entry that matches either
 * way wins.
 */
#include "builtins/process_lookup.h"

#include <vector>

#include "platform/ansi_text.h"

namespace tavrix {
namespace {

// The identifier a text names: all decimal digits, not zero, within 32 bits; else 0.
uint32_t IdentifierIn(const std::string& text) {
  // More than ten digits cannot fit 32 bits. Ten digits still can overflow it, so the sum is kept
  // in 64 bits and checked below; for example, "4294967296" gives 0.
  if (text.empty() || text.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value <= 0xffffffffu ? static_cast<uint32_t>(value) : 0;
}

}  // namespace

ProcessLookup FindProcess(Processes& processes, const std::string& process, uint32_t& processId) {
  std::vector<ProcessEntry> list;
  if (!processes.List(list)) return ProcessLookup::kListUnavailable;
  const uint32_t identifier = IdentifierIn(process);
  std::string wanted = process;
  AnsiLowerInPlace(wanted);
  for (ProcessEntry& entry : list) {
    // This lowers the local copy of the list in place.
    AnsiLowerInPlace(entry.executableName);
    if (entry.executableName == wanted || (identifier != 0 && entry.processId == identifier)) {
      processId = entry.processId;
      return ProcessLookup::kFound;
    }
  }
  return ProcessLookup::kNotFound;
}

}  // namespace tavrix
