// The operating system's error numbers against the FailureCode the operator
// is shown, reading and writing alike.
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace feastel {
namespace {

struct ErrnoCase {
  int error;
  FailureCode read;   // when a file is opened or read
  FailureCode write;  // when a file is created, written or removed
};

TEST(FailureCodeTest, EachErrnoHasItsCode) {
  const ErrnoCase cases[] = {
      {ENOSPC, kDiskFull, kDiskFull},
      {EFBIG, kDiskFull, kDiskFull},
      {ENAMETOOLONG, kBadFileName, kBadFileName},
      {EINVAL, kBadFileName, kBadFileName},
      {EILSEQ, kBadFileName, kBadFileName},
      {EACCES, kPermissionDenied, kPermissionDenied},
      {EPERM, kPermissionDenied, kPermissionDenied},
      {EROFS, kPermissionDenied, kPermissionDenied},
      {ETXTBSY, kPermissionDenied, kPermissionDenied},
      {ENXIO, kDiskNotReady, kDiskNotReady},
      {ENODEV, kDiskNotReady, kDiskNotReady},
      {EISDIR, kPathAccessError, kPathAccessError},
      {EBUSY, kPathAccessError, kPathAccessError},
      {ELOOP, kPathAccessError, kPathAccessError},
      {EEXIST, kPathAccessError, kPathAccessError},
      {ENOENT, kFileNotFound, kPathNotFound},
      {ENOTDIR, kPathNotFound, kPathNotFound},
      {EIO, kDeviceIoError, kDeviceIoError},
      {EMFILE, kDeviceIoError, kDeviceIoError},
  };
  for (const ErrnoCase& c : cases) {
    EXPECT_EQ(FailureCodeForErrno(c.error, FileAction::kRead), c.read)
        << "errno " << c.error << " reading";
    EXPECT_EQ(FailureCodeForErrno(c.error, FileAction::kWrite), c.write)
        << "errno " << c.error << " writing";
  }
}

TEST(FailureCodeTest, ThrownFailureNamesThePathAndTheReason) {
  try {
    ThrowErrno(ENOSPC, FileAction::kWrite, "bulletins\\DAILY.ANS");
    FAIL() << "nothing thrown";
  } catch (const RunFailure& failure) {
    EXPECT_EQ(failure.code(), kDiskFull);
    EXPECT_STREQ(failure.what(),
                 "bulletins\\DAILY.ANS: No space left on device");
  }
}

}  // namespace
}  // namespace feastel
