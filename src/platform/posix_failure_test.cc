// The error numbers only Linux has (disk quota, missing medium) against the
// FailureCode the operator is shown.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/failure.h"

namespace feastel {
namespace {

TEST(PosixFailureCodeTest, LinuxOnlyErrnosHaveTheirCodes) {
  for (FileAction action : {FileAction::kRead, FileAction::kWrite}) {
    EXPECT_EQ(FailureCodeForErrno(EDQUOT, action), kDiskFull);
    EXPECT_EQ(FailureCodeForErrno(ENOMEDIUM, action), kDiskNotReady);
  }
}

}  // namespace
}  // namespace feastel
