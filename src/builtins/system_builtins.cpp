/*
 * Three built-ins that pass their arguments to platform calls and turn the outcome into a script
 * value: 1 or 0 for blocking input and for downloading, and a seven-element array for memory
 * statistics.
 */
#include "builtins/system_builtins.h"

#include "engine/builtin_context.h"
#include "engine/messages.h"
#include "platform/system_resources.h"
#include "platform/url_download.h"

namespace tavrix {

int BlockInputBuiltin(BuiltinContext&, const BuiltinArguments& arguments, Variant& result) {
  result.SetInteger(BlockUserInput(arguments[0].IsTrue()) == InputBlocking::kDone ? 1 : 0);
  return 0;
}

int MemGetStatsBuiltin(BuiltinContext& context, const BuiltinArguments&, Variant& result) {
  MemoryFigures figures;
  if (!ReadMemoryFigures(figures)) {
    result.SetInteger(0);
    context.SetError(1);
    return 0;
  }
  // Each byte count is divided by 1024 in integers before conversion, so 1500 bytes gives 1. The
  // load percentage stays as it is.
  const double kilobytes[] = {
      static_cast<double>(figures.loadPercent),
      static_cast<double>(figures.totalPhysical / 1024),
      static_cast<double>(figures.availablePhysical / 1024),
      static_cast<double>(figures.totalPageFile / 1024),
      static_cast<double>(figures.availablePageFile / 1024),
      static_cast<double>(figures.totalVirtual / 1024),
      static_cast<double>(figures.availableVirtual / 1024),
  };
  const int32_t sizes[] = {static_cast<int32_t>(std::size(kilobytes))};
  // If the array cannot be made, the result is left as it was and no error value is set.
  if (!result.MakeArray(sizes)) return 0;
  for (int32_t i = 0; i < sizes[0]; ++i) {
    const int32_t subscript[] = {i};
    result.ElementAt(subscript)->SetNumber(kilobytes[i]);
  }
  return 0;
}

int UrlDownloadToFileBuiltin(BuiltinContext& context, const BuiltinArguments& arguments,
                             Variant& result) {
  const UrlDownload outcome = DownloadUrlToFile(arguments[0].AsText(), arguments[1].AsText());
  // A missing download library stops the script with an error, while any other failure just gives
  // 0.
  if (outcome == UrlDownload::kLibraryMissing) {
    context.ReportError(kErrorInternetLibraries, -1);
    return 1;
  }
  result.SetInteger(outcome == UrlDownload::kDone ? 1 : 0);
  return 0;
}

}  // namespace tavrix
