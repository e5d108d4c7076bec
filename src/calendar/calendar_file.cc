// One pass over the file's lines, each row checked into one reused FileRow;
// the text is kept and a row is read again from it when it is looked up.
#include "calendar/calendar_file.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "board/calendar_source.h"
#include "calendar/file_row_parse.h"
#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {
namespace {

constexpr int kYearsInFile = kLastFileYear - kFirstFileYear + 1;
constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::size_t SlotIndex(int year, int month) {
  return static_cast<std::size_t>((year - kFirstFileYear) * 12 + month - 1);
}

// The row part of a line: no comment, no blanks around it.
std::string_view RowText(std::string_view line) {
  return TrimmedBlanks(line.substr(0, line.find('#')));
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

}  // namespace

struct CalendarFileBuilder {
  static LoadedCalendar Build(std::string text);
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
  std::string_view all(text);
  std::size_t position = all.starts_with(kByteOrderMark) ? 3 : 0;
  FileRow row;  // reused, so that a row costs no allocation once warm
  for (int line_number = 1; position < all.size(); ++line_number) {
    std::size_t end = std::min(all.find('\n', position), all.size());
    std::string_view line = all.substr(position, end - position);
    position = end + 1;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxCalendarLineLength) {
      return Faulty(line_number, "line is longer than 64 KiB");
    }
    if (std::optional<std::string> zone = HeaderZone(line)) {
      if (loaded.settings.rows_zone.empty()) loaded.settings.rows_zone = *zone;
    }
    std::string_view row_text = RowText(line);
    if (row_text.empty()) continue;
    std::optional<std::string> problem;
    if (IsSettingText(row_text)) {
      problem = ParseSetting(row_text, loaded.settings);
      if (problem) return Faulty(line_number, std::move(*problem));
      continue;
    }
    problem = ParseFileRow(row_text, row);
    if (!problem) {
      problem = Place(loaded.file, row,
                      static_cast<std::size_t>(row_text.data() - all.data()),
                      row_text.size(), line_number);
    }
    if (problem) return Faulty(line_number, std::move(*problem));
  }
  loaded.file.text_ = std::move(text);
  return loaded;
}

LoadedCalendar ParseCalendarText(std::string text) {
  return CalendarFileBuilder::Build(std::move(text));
}

LoadedCalendar ReadCalendarFile(InputFile& file) {
  std::string text;
  std::size_t line_start = 0;
  try {
    for (;;) {
      std::size_t old_size = text.size();
      text.resize(old_size + kReadChunk);
      std::size_t got = file.Read(text.data() + old_size, kReadChunk);
      text.resize(old_size + got);
      if (got == 0) break;
      std::size_t newline = text.rfind('\n');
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
  return ReadCalendarFile(*file);
}

}  // namespace feastel
