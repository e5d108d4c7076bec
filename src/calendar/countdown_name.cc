// The countdown names, blanks included: each is centred by hand in 17
// columns, exactly as the box shows it.
#include "calendar/countdown_name.h"

#include <array>

namespace feastel {
namespace {

constexpr std::array<std::string_view, kCountdownLabelCount> kNames = {
    " Valentines  Day ",  // kValentines
    "St. Patrick's Day",  // kStPatricks
    "  Easter Sunday  ",  // kEaster
    "  Mother's  Day  ",  // kMothers
    "  Memorial  Day  ",  // kMemorial
    "  Father's  Day  ",  // kFathers
    "Independence  Day",  // kIndependence
    "    Labor Day    ",  // kLabor
    "    Halloween    ",  // kHalloween
    "Thanksgiving  Day",  // kThanksgiving
    "  Christmas Day  ",  // kChristmas
    "  New Years Day  ",  // kNewYears
    "    Tax  Day!    ",  // kTaxDay
    " Armageddon Day? ",  // kArmageddon
    "    Full Moon    ",  // kFullMoon
};

static_assert([] {
  for (std::string_view name : kNames) {
    if (name.size() != kCountdownNameLength) return false;
  }
  return true;
}());

}  // namespace

std::string_view CountdownName(CountdownLabel label) {
  return kNames[static_cast<std::size_t>(label)];
}

}  // namespace feastel
