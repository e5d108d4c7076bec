// The fourteen holidays a countdown can name, by the label the calendar
// tables use, and the 17-character text the bulletin box shows for each.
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
};

inline constexpr int kCountdownLabelCount = 14;
inline constexpr std::size_t kCountdownNameLength = 17;

// The text as shown in the box's name row, exactly 17 characters.
std::string_view CountdownName(CountdownLabel label);

}  // namespace feastel

#endif  // FEASTEL_CALENDAR_COUNTDOWN_NAME_H_
