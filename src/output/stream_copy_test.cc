// Tests for the streaming copy: screens end at their first end-of-file mark,
// whatever follows it; the trailer and unmarked screens go through whole.
#include "output/stream_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace feastel {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// A SAUCE metadata record as art editors append it: 128 bytes in all.
std::string SauceRecord() {
  std::string record = "SAUCE00" + std::string("Holiday art");
  record.resize(128, ' ');
  return record;
}

struct Case {
  const char* name;
  std::string file;
  std::string screen;  // what CopyScreen must copy
};

std::string Copied(const std::string& source_bytes, bool as_screen) {
  TempDir dir;
  WriteFile(dir / "source", source_bytes);
  SystemFiles files;
  auto in = files.OpenForReading(dir / "source");
  auto out = files.CreateReplacing(dir / "copy");
  std::size_t count = as_screen ? CopyScreen(*in, *out) : CopyWhole(*in, *out);
  out->Commit();
  std::string copy = ReadFile(dir / "copy");
  EXPECT_EQ(count, copy.size());
  return copy;
}

TEST(StreamCopyTest, ScreenEndsAtItsFirstEndOfFileMark) {
  const std::string art =
      "\x1B[1;33mHappy New Year\x1B[0m\r\n\xDB\xB2\xB1\xB0\r\n";
  const std::string big(kCopyChunk * 2 + 17, '\xDB');
  const Case cases[] = {
      {"mark and SAUCE record", art + "\x1A" + SauceRecord(), art},
      {"mark, comment block and SAUCE record",
       art + "\x1A" + "COMNT" + std::string(64, 'c') + SauceRecord(), art},
      {"bare mark at the end", art + "\x1A", art},
      {"two marks", art + "\x1A" + "junk\x1A" + "more", art},
      {"no mark, NUL and high bytes kept", art + std::string("\0\xFF\r\n", 4),
       art + std::string("\0\xFF\r\n", 4)},
      {"mark first", "\x1A" + art, ""},
      {"empty file", "", ""},
      {"mark in a later chunk", big + "\x1A" + SauceRecord(), big},
      {"mark, then a comment block longer than two chunks",
       art + "\x1A" + "COMNT" + big + SauceRecord(), art},
      {"mark as the last byte of a chunk, then a chunk of comment",
       std::string(kCopyChunk - 1, 'a') + "\x1A" + big,
       std::string(kCopyChunk - 1, 'a')},
      {"several chunks without a mark", big, big},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Copied(c.file, true), c.screen) << c.name;
  }
}

TEST(StreamCopyTest, WholeCopyKeepsEveryByte) {
  const std::string bytes = "Thanks\x1A for calling\r\n" + SauceRecord();
  EXPECT_EQ(Copied(bytes, false), bytes);
}

}  // namespace
}  // namespace feastel
