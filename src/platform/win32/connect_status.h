#pragma once
// What a system error from a network connection attempt means for the script.

#include <windows.h>

#include "platform/drives.h"

namespace tavrix {

ConnectStatus ConnectStatusOfSystemError(DWORD error);

}  // namespace tavrix
