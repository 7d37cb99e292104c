// The Windows codes a failed file operation is told by: a read that fails is a read fault, never
// the write fault that stands for any other failure.
#include "platform/files/windows_error.h"

#include <errno.h>
#include <gtest/gtest.h>

namespace {

TEST(WindowsError, AFailedReadIsAReadFault) {
  EXPECT_EQ(platform::kErrorReadFault, platform::WindowsReadError(EIO));
  EXPECT_EQ(platform::kErrorWriteFault, platform::WindowsFileError(EIO));
  // The named failures keep their own codes.
  EXPECT_EQ(platform::kErrorAccessDenied, platform::WindowsReadError(EPERM));
  EXPECT_EQ(platform::kErrorPathNotFound, platform::WindowsReadError(ENOENT));
  EXPECT_EQ(platform::kErrorSuccess, platform::WindowsReadError(0));
}

}  // namespace
