// libFuzzer target: arbitrary bytes as FEASTEL.CAL and as FEASTEL.CFG, and a
// date taken from the input, through the calendar reader, the whole decision
// and the countdown renderings, in memory.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "board/config.h"
#include "board/layout_pick.h"
#include "calendar/date_parts.h"
#include "calendar/decide_day.h"
#include "calendar/lookup_calendar.h"
#include "calendar/month_length.h"
#include "calendar/row_rules.h"
#include "calendar/user_holidays.h"
#include "output/ansi_form.h"
#include "output/ascii_form.h"
#include "output/bulletin_box.h"
#include "output/countdown_line.h"
#include "output/rip_form.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

class MemoryFile : public feastel::InputFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size)
      : data_(data), size_(size) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    std::size_t n = std::min(size, size_ - position_);
    std::memcpy(buffer, data_ + position_, n);
    position_ += n;
    return n;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// The three countdown forms; every box row must stay 41 columns wide.
void RenderCountdown(const feastel::Countdown& countdown,
                     const feastel::LayoutPick& layout,
                     const std::string& trailer_line) {
  feastel::BoxVariant variant = feastel::VariantForDays(countdown.days);
  feastel::BulletinBox box =
      feastel::MakeBulletinBox(feastel::CountdownLine(countdown.days), variant,
                               feastel::CountdownName(countdown.name));
  for (const feastel::BoxRow& row : box) {
    if (feastel::RowText(row).size() != 41) __builtin_trap();
  }
  std::string ansi = feastel::AnsiForm(box, variant, layout, trailer_line);
  std::string ascii = feastel::AsciiForm(box, layout, trailer_line);
  std::string rip = feastel::RipForm(box, variant, layout, trailer_line);
  for (const std::string* form : {&ansi, &ascii, &rip}) {
    if (form->size() < 4 || form->substr(form->size() - 2) != "\r\n") {
      __builtin_trap();
    }
  }
}

int DaysIn(int month) {
  constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[month - 1];
}

// The first four bytes choose a real date (February 29 in every year) and
// the layout; the rest is the configuration file.
void FuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  int month = data[0] % 12 + 1;
  int day = data[1] % DaysIn(month) + 1;
  int year = 1900 + data[2] % 200;
  feastel::LayoutPick layout =
      feastel::LayoutFromDraws((data[3] & 15) / 16.0, (data[3] >> 4) / 16.0);
  feastel::DateParts date = feastel::MakeDateParts({year, month, day});
  feastel::DayOutcome built_in = feastel::LookupCalendar(date);
  if (const auto* countdown = std::get_if<feastel::Countdown>(&built_in)) {
    if (countdown->days < 1 || countdown->days > 64) __builtin_trap();
  }
  // The bytes as FEASTEL.CAL, whatever they are as FEASTEL.CFG: used whole
  // or not at all, and every day of the chosen month's row decided.
  feastel::LoadedCalendar calendar = feastel::ParseCalendarText(
      std::string(reinterpret_cast<const char*>(data + 4), size - 4));
  if (calendar.problem && calendar.file.RowCount() != 0) __builtin_trap();
  if (std::optional<feastel::FileRow> row = calendar.file.RowFor(year, month)) {
    if (row->year != year || row->month != month) __builtin_trap();
    for (int row_day = 1; row_day <= feastel::DaysInMonth(year, month);
         ++row_day) {
      feastel::DayOutcome from_row = feastel::LookupFileRow(*row, row_day);
      const auto* countdown = std::get_if<feastel::Countdown>(&from_row);
      if (countdown && (countdown->days < 1 || countdown->days > 99)) {
        __builtin_trap();
      }
    }
  }
  MemoryFile file(data + 4, size - 4);
  feastel::Config config;
  try {
    config = feastel::ParseConfig(file);
  } catch (const feastel::RunFailure&) {
    return;
  }
  // The same bytes as both files: decided by the configuration's own
  // holidays first, then the calendar file's row, then the built-in rows
  // (the rows computed by rule have their own tests and cost a year's
  // astronomy per input).
  feastel::DayOutcome outcome =
      feastel::DecideDay(config, calendar.file, feastel::NoRowRules(), date);
  if (const auto* countdown = std::get_if<feastel::Countdown>(&outcome)) {
    if (countdown->days < 1 || countdown->days > 99) __builtin_trap();
  }
  if (const auto* countdown = std::get_if<feastel::Countdown>(&outcome)) {
    RenderCountdown(*countdown, layout, config.trailer_line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  FuzzOne(data, size);
  return 0;
}
