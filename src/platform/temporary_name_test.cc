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
      {".feastel-4242-x.tmp", 0},  // a counter that is not a number
      {".feastel-4242-7b.tmp", 0},
      {".feastel-4242-7-8.tmp", 0},  // a second dash
      {".feastel--7.tmp", 0},        // no process id
      {".feastel-42a-7.tmp", 0},     // not a number
      {".feastel-4242-7.TMP", 0},    // another suffix
      {"feastel-4242-7.tmp", 0},     // not hidden: an operator's file
      {"DAILY.ANS", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TemporaryOwner(c.name), c.owner) << c.name;
  }
}

TEST(TemporaryNameTest, TheOwnerOfEachNameMadeIsItsProcess) {
  for (long pid : {1L, 4242L, 99999999L}) {
    for (unsigned counter : {1u, 17u, 4294967295u}) {
      std::string name = TemporaryName(pid, counter);
      EXPECT_EQ(TemporaryOwner(name), pid) << name;
    }
  }
  EXPECT_EQ(TemporaryName(4242, 7), ".feastel-4242-7.tmp");
}

}  // namespace
}  // namespace feastel
