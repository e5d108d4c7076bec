// The starter screens of a two-letter title, byte for byte, as written out
// by hand from the layout: frame, caption, spaced title, shadow, SAUCE.
#include "output/starter_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace feastel {
namespace {

using namespace std::string_literals;

const std::string kPad(9, ' ');
const std::string kLine(60, '\xCD');

// The inner rows' texts: 60 columns, centred, the left half the smaller.
const std::string kInner[] = {
    std::string(60, ' '),
    std::string(22, ' ') + "T o d a y   i s" + std::string(23, ' '),
    std::string(60, ' '),
    std::string(28, ' ') + "H i" + std::string(29, ' '),
    std::string(60, ' '),
};

TEST(StarterScreenTest, AsciiOfATwoLetterTitle) {
  std::string expected = "\r\n" + kPad + "\xC9" + kLine + "\xBB\r\n";
  for (const std::string& inner : kInner) {
    expected += kPad + "\xBA" + inner + "\xBA\xB0\r\n";
  }
  expected += kPad + "\xC8" + kLine + "\xBC\xB0\r\n";
  expected += kPad + " " + std::string(62, '\xB0') + "\r\n";
  EXPECT_EQ(StarterAscii("Hi"), expected);
}

TEST(StarterScreenTest, AnsiOfATwoLetterTitleWithItsRecord) {
  const std::string frame = "\x1B[1;36;44m";       // 11 on 1
  const std::string title = "\x1B[1;37;44m";       // 15 on 1
  const std::string grey = "\x1B[0;37;44m";        // 7 on 1
  const std::string shadow = "\x1B[1;30;40m\xDB";  // 8 on 0
  const std::string reset = "\x1B[0m";
  std::string art = reset + "\r\n";
  art += kPad + frame + "\xC9" + kLine + "\xBB" + reset + "\r\n";
  for (int row = 0; row < 5; ++row) {
    art += kPad + frame + "\xBA" + (row == 3 ? title : grey) + kInner[row] +
           frame + "\xBA" + shadow + reset + "\r\n";
  }
  art += kPad + frame + "\xC8" + kLine + "\xBC" + shadow + reset + "\r\n";
  art += kPad + " \x1B[1;30;40m" + std::string(62, '\xDF') + reset + "\r\n";
  ASSERT_EQ(art.size(), 869u);  // 6 + 87 + 5 x 118 + 98 + 88
  const std::string record = "SAUCE00" + "Hi"s + std::string(33, ' ') +
                             "Feastel" + std::string(13, ' ') +
                             std::string(20, ' ') + "19941224" +
                             "\x65\x03\x00\x00"s +   // FileSize 869
                             "\x01\x01"s +           // character, ANSi
                             "\x50\x00"s +           // 80 columns
                             "\x09\x00"s +           // 9 lines
                             std::string(4, '\0') +  // TInfo3, TInfo4
                             std::string(2, '\0') +  // comments, flags
                             "IBM VGA" + std::string(15, '\0');
  ASSERT_EQ(record.size(), 128u);
  EXPECT_EQ(StarterAnsi("Hi", {}), art + "\x1A" + record);
}

TEST(StarterScreenTest, RipOfATwoLetterTitle) {
  // Title at size 3: 2 x 24 px wide, from x 296 ("88"); the caption at
  // size 2 from x 256 ("74"), y 60 ("1O"); the title at y 110 ("32").
  EXPECT_EQ(StarterRip("Hi", {}),
            "!|*|1K\r\n"
            "!|S0101|B0U0OGY5K|c0B|R0O0IH45Q|c0F|L0K0EH80E|L0K0E0K5U"
            "|c08|L0K5UH85U|LH80EH85U\r\n"
            "!|c07|Y00000200|@741OToday is\r\n"
            "!|c0F|Y00000300|@8832Hi\r\n"
            "!|w010S2H1611|#|#|#\r\n");
}

// A title too wide for size 3 is drawn at size 2; RIP's specials are
// escaped; colours reach every form.
TEST(StarterScreenTest, LongTitlesSpecialsAndColours) {
  // 24 x 24 px > 560: size 2, 24 x 16 px wide, from x 128 ("3K").
  const std::string title(24, 'W');
  EXPECT_NE(StarterRip(title, {}).find("!|c0F|Y00000200|@3K32" + title),
            std::string::npos);
  EXPECT_NE(StarterRip("A|B!", {}).find("32A\\|B\\!\r\n"), std::string::npos);
  const StarterColours red{4, 12, 0};
  EXPECT_NE(StarterAnsi("Hi", red).find("\x1B[0;31;40m\xC9"),
            std::string::npos);
  EXPECT_NE(StarterRip("Hi", red).find("!|c0C|Y"), std::string::npos);
}

}  // namespace
}  // namespace feastel
