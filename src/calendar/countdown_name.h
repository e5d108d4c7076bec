// The holidays a countdown can name by a built-in label (the fourteen of the
// calendar tables and the full moon, which fills the gaps a country set may
// leave), and the 17-character text the bulletin box shows for each.
#ifndef FEASTEL_CALENDAR_COUNTDOWN_NAME_H_
#define FEASTEL_CALENDAR_COUNTDOWN_NAME_H_

#include <cstdint>
#include <string_view>

namespace feastel {

enum class CountdownLabel : std::uint8_t {
  kValentines,
  kStPatricks,
  kEaster,
  kMothers,
  kMemorial,
  kFathers,
  kIndependence,
  kLabor,
  kHalloween,
  kThanksgiving,
  kChristmas,
  kNewYears,
  kTaxDay,
  kArmageddon,
  kFullMoon,
};

inline constexpr int kCountdownLabelCount = 15;
inline constexpr std::size_t kCountdownNameLength = 17;

// The text as shown in the box's name row, exactly 17 characters.
std::string_view CountdownName(CountdownLabel label);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_COUNTDOWN_NAME_H_
