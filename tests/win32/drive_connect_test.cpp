// Why a network drive connection failed, from the system's error to the value DRIVEMAPADD
// leaves in the error value. A test machine has no network provider to refuse in each of these
// ways, so the system's errors are given here as the connection call returns them.

#include <windows.h>

#include <gtest/gtest.h>

#include "builtins/drive_builtins.h"
#include "platform/win32/connect_status.h"

namespace tavrix {
namespace {

TEST(DriveMapErrors, EachSystemReasonHasItsErrorValue) {
  struct Case {
    DWORD systemError;
    int32_t errorValue;
  };
  const Case cases[] = {
      {ERROR_ACCESS_DENIED, 2},    {ERROR_ALREADY_ASSIGNED, 3},
      {ERROR_DEVICE_ALREADY_REMEMBERED, 3}, {ERROR_BAD_DEVICE, 4},
      {ERROR_BAD_DEV_TYPE, 4},     {ERROR_BAD_NET_NAME, 5},
      {ERROR_BAD_NETPATH, 5},      {ERROR_INVALID_PASSWORD, 6},
      {ERROR_NO_NETWORK, 1},       {ERROR_EXTENDED_ERROR, 1},
  };
  for (const Case& c : cases) {
    const ConnectStatus status = ConnectStatusOfSystemError(c.systemError);
    EXPECT_NE(status, ConnectStatus::kConnected) << c.systemError;
    EXPECT_EQ(DriveMapErrorValue(status), c.errorValue) << c.systemError;
  }
  EXPECT_EQ(ConnectStatusOfSystemError(NO_ERROR), ConnectStatus::kConnected);
}

}  // namespace
}  // namespace tavrix
