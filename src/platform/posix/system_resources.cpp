/*
 * Fills the memory figures from the kernel's sysinfo counts, each multiplied by its memory unit,
 * and reports input blocking as unavailable.
 */
#include "platform/system_resources.h"

#include <sys/sysinfo.h>

namespace tavrix {

bool ReadMemoryFigures(MemoryFigures& figures) {
  struct sysinfo info = {};
  if (sysinfo(&info) != 0) return false;
  // A zero unit counts as 1 rather than turning every figure into zero.
  const uint64_t unit = info.mem_unit != 0 ? info.mem_unit : 1;
  figures.totalPhysical = uint64_t{info.totalram} * unit;
  figures.availablePhysical = (uint64_t{info.freeram} + info.bufferram) * unit;
  figures.totalPageFile = uint64_t{info.totalswap} * unit;
  figures.availablePageFile = uint64_t{info.freeswap} * unit;
  // Memory the system can hand out: physical memory and swap together.
  figures.totalVirtual = figures.totalPhysical + figures.totalPageFile;
  figures.availableVirtual = figures.availablePhysical + figures.availablePageFile;
  // The used share of physical memory, rounded down: 8 GiB total with 2 GiB available gives 75,
  // and a zero total gives 0 instead of dividing by it.
  figures.loadPercent =
      figures.totalPhysical == 0
          ? 0
          : static_cast<uint32_t>((figures.totalPhysical - figures.availablePhysical) * 100 /
                                  figures.totalPhysical);
  return true;
}

InputBlocking BlockUserInput(bool) { return InputBlocking::kUnavailable; }

}  // namespace tavrix
