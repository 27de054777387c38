// How exact the key and mouse pauses are: PreciseSleep(n) for n = 1 to 9 ms, timed on the
// high-resolution counter, with the median and the 99th percentile of the absolute error.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/host_engine_services.h"

namespace {

constexpr int kSamples = 300;

double ElapsedMilliseconds(tavrix::Clock& clock, int64_t start) {
  int64_t now = 0;
  int64_t perSecond = 1;
  clock.HighResolutionCounter(now, perSecond);
  return static_cast<double>(now - start) * 1000.0 / static_cast<double>(perSecond);
}

// The value below which the given share of the sorted values lies.
double Percentile(const std::vector<double>& sorted, double share) {
  const size_t index = static_cast<size_t>(std::ceil(share * sorted.size())) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

int main() {
  tavrix::Clock& clock = tavrix::HostClock();
  int64_t ticks = 0;
  int64_t perSecond = 0;
  if (!clock.HighResolutionCounter(ticks, perSecond)) {
    std::fprintf(stderr, "no high-resolution counter\n");
    return 1;
  }
  std::printf("pause_ms median_error_ms p99_error_ms\n");
  for (int32_t pause = 1; pause <= 9; ++pause) {
    std::vector<double> errors;
    errors.reserve(kSamples);
    for (int sample = 0; sample < kSamples; ++sample) {
      int64_t start = 0;
      clock.HighResolutionCounter(start, perSecond);
      clock.PreciseSleep(pause);
      errors.push_back(std::fabs(ElapsedMilliseconds(clock, start) - pause));
    }
    std::sort(errors.begin(), errors.end());
    std::printf("%d %.3f %.3f\n", pause, Percentile(errors, 0.5), Percentile(errors, 0.99));
  }
  return 0;
}
