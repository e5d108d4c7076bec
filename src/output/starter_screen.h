// A starter holiday screen in its three forms: a framed, coloured title
// ("Today is" and the day's name), 80 columns wide, in code page 437.
#ifndef FEASTEL_OUTPUT_STARTER_SCREEN_H_
#define FEASTEL_OUTPUT_STARTER_SCREEN_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace feastel {

// Palette numbers (0 to 15, PC order) of a starter screen's frame, its title
// and the panel behind them.
struct StarterColours {
  int frame = 11;
  int title = 15;
  int panel = 1;
};

// The longest title a starter screen holds: the RIP form's smallest font
// fits 40 characters across its 640 pixels.
inline constexpr std::size_t kMaxStarterTitle = 40;

// The ANSI screen: the framed panel with a shadow, every line ending in
// CR LF with the attributes reset, then the end-of-file byte and a SAUCE
// record naming the title. `title` is 1 to 40 printable ASCII characters.
std::string StarterAnsi(std::string_view title, const StarterColours& colours);

// The plain-text screen: the same frame in line-drawing characters, shaded.
std::string StarterAscii(std::string_view title);

// The RIPscrip screen: a bevelled panel with the caption and the title, and
// a text window below it for the trailer line.
std::string StarterRip(std::string_view title, const StarterColours& colours);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_STARTER_SCREEN_H_
