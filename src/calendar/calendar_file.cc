// One pass over the file's lines, each row checked into one reused FileRow;
// the text is kept and a row is read again from it when it is looked up.
#include "calendar/calendar_file.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "board/calendar_source.h"
#include "calendar/file_row_parse.h"
#include "calendar/text_lines.h"
#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {
namespace {

constexpr int kYearsInFile = kLastFileYear - kFirstFileYear + 1;
constexpr std::size_t kReadChunk = 64 * 1024;

std::size_t SlotIndex(int year, int month) {
  return static_cast<std::size_t>((year - kFirstFileYear) * 12 + month - 1);
}

LoadedCalendar Faulty(int line, std::string what) {
  LoadedCalendar loaded;
  loaded.problem = CalendarFileProblem{line, std::move(what)};
  return loaded;
}

// "cannot be read: Permission denied (error 70)".
LoadedCalendar Unreadable(const RunFailure& failure) {
  std::string_view reason = failure.what();
  std::string prefix = std::string(kCalendarFileName) + ": ";
  if (reason.starts_with(prefix)) reason.remove_prefix(prefix.size());
  return Faulty(0, "cannot be read: " + std::string(reason) + " (error " +
                       std::to_string(failure.code()) + ")");
}

// Every countdown to an own code must find an observance of that code with
// a countdown, wherever in the file it stands.
std::optional<CalendarFileProblem> OwnCountdownProblem(
    const std::vector<std::pair<std::string, int>>& own_labels,
    const std::map<std::string, std::string, std::less<>>& names) {
  for (const auto& [code, line] : own_labels) {
    if (!names.contains(code)) {
      return CalendarFileProblem{
          line, "countdown label \"" + code +
                    "\" is neither a built-in label nor the code of an "
                    "observance with a countdown"};
    }
  }
  return std::nullopt;
}

}  // namespace

struct CalendarFileBuilder {
  static LoadedCalendar Build(std::string text);
  static void AddCountry(Files& files, LoadedCalendar& loaded);
  static std::optional<std::string> Place(CalendarFile& file,
                                          const FileRow& row, std::size_t begin,
                                          std::size_t length, int line);
};

const CalendarFile::Slot* CalendarFile::SlotFor(int year, int month) const {
  if (slots_.empty() || year < kFirstFileYear || year > kLastFileYear ||
      month < 1 || month > 12) {
    return nullptr;
  }
  const Slot& slot = slots_[SlotIndex(year, month)];
  return slot.length == 0 ? nullptr : &slot;
}

bool CalendarFile::HasRow(int year, int month) const {
  return SlotFor(year, month) != nullptr;
}

std::optional<FileRow> CalendarFile::RowFor(int year, int month) const {
  const Slot* slot = SlotFor(year, month);
  if (slot == nullptr) return std::nullopt;
  FileRow row;
  std::string_view text(text_.data() + slot->begin, slot->length);
  if (ParseFileRow(text, row)) {
    throw std::logic_error("a checked calendar row no longer reads");
  }
  for (FileSegment& segment : row.segments) {
    if (segment.own_code.empty()) continue;
    auto name = own_names_.find(segment.own_code);
    if (name == own_names_.end()) {
      throw std::logic_error("a checked countdown lost its observance");
    }
    segment.own_name = name->second;
  }
  return row;
}

// Notes where the checked row `row`, standing at `begin` in the file's text,
// can be found again; a problem when its month has a row already.
std::optional<std::string> CalendarFileBuilder::Place(CalendarFile& file,
                                                      const FileRow& row,
                                                      std::size_t begin,
                                                      std::size_t length,
                                                      int line) {
  if (file.slots_.empty()) file.slots_.resize(kYearsInFile * 12);
  CalendarFile::Slot& slot = file.slots_[SlotIndex(row.year, row.month)];
  if (slot.length != 0) {
    return FormatFileRow({row.year, row.month, {}, {}}).substr(0, 7) +
           " has a row already, on line " + std::to_string(slot.line);
  }
  slot = {begin, length, line};
  ++file.row_count_;
  return std::nullopt;
}

LoadedCalendar CalendarFileBuilder::Build(std::string text) {
  LoadedCalendar loaded;
  std::vector<std::pair<std::string, int>> own_labels;
  std::string_view all(text);
  if (all.starts_with("\xFF\xFE") || all.starts_with("\xFE\xFF") ||
      all.find('\0') != std::string_view::npos) {
    return Faulty(0,
                  "is UTF-16 or other binary text, not ASCII or UTF-8; save "
                  "it as plain text");
  }
  std::size_t position = FirstLineStart(all);
  FileRow row;  // reused, so that a row costs no allocation once warm
  for (int line_number = 1; position < all.size(); ++line_number) {
    std::string_view line = NextLine(all, position);
    if (line.size() > kMaxCalendarLineLength) {
      return Faulty(line_number, "line is longer than 64 KiB");
    }
    if (std::optional<std::string> zone = HeaderZone(line)) {
      if (loaded.settings.rows_zone.empty()) loaded.settings.rows_zone = *zone;
    }
    std::string_view row_text = UncommentedText(line);
    if (row_text.empty()) continue;
    std::optional<std::string> problem;
    if (IsObservanceText(row_text)) {
      BoardObservance observance;
      problem = ParseObservance(row_text, observance);
      if (problem) return Faulty(line_number, std::move(*problem));
      observance.line = line_number;
      if (observance.countdown_days > 0) {
        loaded.file.own_names_.emplace(observance.code,
                                       observance.countdown_name);
      }
      loaded.observances.push_back(std::move(observance));
      continue;
    }
    if (IsSettingText(row_text)) {
      problem = ParseSetting(row_text, loaded.settings);
      if (problem) return Faulty(line_number, std::move(*problem));
      continue;
    }
    problem = ParseFileRow(row_text, row);
    for (const FileSegment& segment : row.segments) {
      if (!problem && !segment.own_code.empty()) {
        own_labels.emplace_back(segment.own_code, line_number);
      }
    }
    if (!problem) {
      problem = Place(loaded.file, row,
                      static_cast<std::size_t>(row_text.data() - all.data()),
                      row_text.size(), line_number);
    }
    if (problem) return Faulty(line_number, std::move(*problem));
  }
  if (!loaded.settings.country.empty()) {
    // Checked once the country set's own countdowns are known.
    loaded.file.unchecked_labels_ = std::move(own_labels);
  } else if (auto problem =
                 OwnCountdownProblem(own_labels, loaded.file.own_names_)) {
    return Faulty(problem->line, std::move(problem->what));
  }
  loaded.file.text_ = std::move(text);
  return loaded;
}

void CalendarFileBuilder::AddCountry(Files& files, LoadedCalendar& loaded) {
  const std::string& code = loaded.settings.country;
  if (loaded.problem || code.empty()) return;
  if (code != kBuiltInCountry) {
    LoadedCountrySet set = LoadCountrySet(files, code);
    if (set.set) {
      for (const BoardObservance& observance : set.set->observances) {
        // The board's own name for a code wins over the set's.
        if (observance.countdown_days > 0) {
          loaded.file.own_names_.emplace(observance.code,
                                         observance.countdown_name);
        }
      }
      loaded.country = std::move(set.set);
    } else {
      loaded.country_problem = std::move(set.problem);
    }
  }
  if (auto problem = OwnCountdownProblem(loaded.file.unchecked_labels_,
                                         loaded.file.own_names_)) {
    LoadedCalendar faulty = Faulty(problem->line, std::move(problem->what));
    faulty.country_problem = std::move(loaded.country_problem);
    loaded = std::move(faulty);
  }
  loaded.file.unchecked_labels_.clear();
}

std::string CountryNotUsed(const LoadedCalendar& loaded) {
  if (!loaded.country_problem) return "";
  return "country set " + loaded.settings.country +
         " not used: " + *loaded.country_problem;
}

void ReadCountryOf(Files& files, LoadedCalendar& loaded) {
  CalendarFileBuilder::AddCountry(files, loaded);
}

LoadedCalendar ParseCalendarText(std::string text) {
  return CalendarFileBuilder::Build(std::move(text));
}

LoadedCalendar ReadCalendarFile(InputFile& file) {
  std::string text;
  text.reserve(kMaxCalendarFileSize + 1);  // the most ever held, at once
  std::size_t line_start = 0;
  try {
    for (;;) {
      std::size_t old_size = text.size();
      // One byte past the limit tells a file over it; never more is held.
      std::size_t chunk =
          std::min(kReadChunk, kMaxCalendarFileSize + 1 - old_size);
      if (chunk == 0) {
        return Faulty(0, "is larger than 4 MiB, far more than any calendar");
      }
      text.resize(old_size + chunk);
      std::size_t got = file.Read(text.data() + old_size, chunk);
      text.resize(old_size + got);
      if (got == 0) break;
      std::size_t newline = text.find_last_of("\r\n");
      if (newline != std::string::npos && newline >= old_size) {
        line_start = newline + 1;
      }
      // A line already too long: the check below names it, so reading on
      // would only fill memory.
      if (text.size() - line_start > kMaxCalendarLineLength + 1) break;
    }
  } catch (const RunFailure& failure) {
    return Unreadable(failure);
  }
  text.shrink_to_fit();
  return ParseCalendarText(std::move(text));
}

LoadedCalendar LoadBoardCalendar(Files& files) {
  std::unique_ptr<InputFile> file;
  try {
    file = OpenCalendarFile(files);
  } catch (const RunFailure& failure) {
    return Unreadable(failure);
  }
  if (!file) return {};
  LoadedCalendar loaded = ReadCalendarFile(*file);
  ReadCountryOf(files, loaded);
  return loaded;
}

}  // namespace feastel
