// Which names are a run's temporaries, and whose: only ".feastel-PID-N.tmp"
// with digits in both places names a process.
#include "platform/temporary_name.h"

#include <gtest/gtest.h>

namespace feastel {
namespace {

TEST(TemporaryNameTest, OnlyTheProgramsOwnPatternNamesAProcess) {
  const struct {
    const char* name;
    long owner;
  } cases[] = {
      {".feastel-4242-7.tmp", 4242},
      {".feastel-1-1.tmp", 1},
      {".feastel-4242-.tmp", 0},   // no counter
      {".feastel--7.tmp", 0},      // no process id
      {".feastel-42a-7.tmp", 0},   // not a number
      {".feastel-4242-7.TMP", 0},  // another suffix
      {"feastel-4242-7.tmp", 0},   // not hidden: an operator's file
      {"DAILY.ANS", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemporaryOwner(c.name), c.owner) << c.name;
  }
}

}  // namespace
}  // namespace feastel
