// The text of a FEASTEL.CAL row and the label words it uses, written the
// way the row reads: year-month, holiday days, a bar, countdown segments.
#include "calendar/file_row.h"

#include <array>
#include <cstdio>

namespace feastel {
namespace {

constexpr std::array<std::string_view, kCountdownLabelCount> kLabelTexts = {
    "VALENTINES", "STPATRICKS",   "EASTER", "MOTHERS",    "MEMORIAL",
    "FATHERS",    "INDEPENDENCE", "LABOR",  "HALLOWEEN",  "THANKSGIVING",
    "CHRISTMAS",  "NEWYEARS",     "TAXDAY", "ARMAGEDDON", "FULLMOON",
};

std::string HolidayText(const FileHoliday& holiday) {
  std::string text = std::to_string(holiday.day) + " " + holiday.code;
  if (!holiday.second_code.empty()) text += "+" + holiday.second_code;
  return text;
}

std::string SegmentText(const FileSegment& segment) {
  return std::to_string(segment.first_day) + "-" +
         std::to_string(segment.last_day) + " " +
         (segment.own_code.empty()
              ? std::string(CountdownLabelText(segment.label))
              : segment.own_code) +
         " " + std::to_string(segment.base);
}

template <typename Item, typename Text>
std::string Joined(const std::vector<Item>& items, Text text) {
  std::string joined;
  for (const Item& item : items) {
    if (!joined.empty()) joined += ", ";
    joined += text(item);
  }
  return joined;
}

}  // namespace

std::string_view CountdownLabelText(CountdownLabel label) {
  return kLabelTexts[static_cast<std::size_t>(label)];
}

std::optional<CountdownLabel> CountdownLabelFromText(std::string_view text) {
  for (std::size_t i = 0; i < kLabelTexts.size(); ++i) {
    if (kLabelTexts[i] == text) return static_cast<CountdownLabel>(i);
  }
  return std::nullopt;
}

std::string FormatFileRow(const FileRow& row) {
  char year_month[16];
  std::snprintf(year_month, sizeof year_month, "%04d-%02d", row.year,
                row.month);
  std::string holidays = Joined(row.holidays, HolidayText);
  std::string segments = Joined(row.segments, SegmentText);
  std::string text = std::string(year_month) + "  " + holidays;
  text += holidays.empty() ? "| " : " | ";
  text += segments;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace feastel
