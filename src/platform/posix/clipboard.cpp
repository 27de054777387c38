/*
 * No clipboard natively: reads return false, writes report kFailed.
 */
#include "platform/clipboard.h"

namespace tavrix {

bool ReadClipboardText(std::string&) { return false; }

ClipboardWrite WriteClipboardText(const std::string&) { return ClipboardWrite::kFailed; }

}  // namespace tavrix
