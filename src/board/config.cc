// Reads the 31 configuration lines. Nothing is trimmed or validated beyond
// the backslash on the screen directory and a refusal of empty output paths.
#include "board/config.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {
namespace {

// Splits a file into lines, reading no more than it needs.
class LineReader {
 public:
  explicit LineReader(InputFile& file) : file_(file) {}

  // The next line without its end; false at the end of the file.
  bool Next(std::string* line) {
    line->clear();
    bool got_any = false;
    for (;;) {
      if (position_ == buffer_.size() && !Fill()) return got_any;
      got_any = true;
      char c = buffer_[position_++];
      if (c == '\n') {
        if (!line->empty() && line->back() == '\r') line->pop_back();
        CheckLength(*line);
        return true;
      }
      line->push_back(c);
      // One byte of slack for the CR of a CR LF line end.
      if (line->size() > kMaxConfigLineLength + 1) CheckLength(*line);
    }
  }

 private:
  bool Fill() {
    buffer_.resize(8192);
    buffer_.resize(file_.Read(buffer_.data(), buffer_.size()));
    position_ = 0;
    return !buffer_.empty();
  }

  static void CheckLength(const std::string& line) {
    if (line.size() > kMaxConfigLineLength) {
      throw RunFailure(kLineTooLong, "a line of FEASTEL.CFG is too long");
    }
  }

  InputFile& file_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
};

void RequirePath(const std::string& path, const char* what) {
  if (path.empty()) {
    throw RunFailure(kBadFileName, std::string("empty ") + what + " path");
  }
}

// The directory FEASTEL.CFG was looked for in, as the operator knows it.
std::string SearchedIn(Files& files) {
  try {
    return files.ResolvePath(".");
  } catch (const RunFailure&) {
    return "the current directory";
  }
}

}  // namespace

Config ParseConfig(InputFile& file) {
  LineReader reader(file);
  std::array<std::string, kConfigLines> lines;
  for (std::size_t found = 0; found < lines.size(); ++found) {
    if (!reader.Next(&lines[found])) {
      throw RunFailure(kReadPastEnd,
                       "FEASTEL.CFG has " + std::to_string(found) +
                           (found == 1 ? " line" : " lines") + "; " +
                           std::to_string(kConfigLines) + " are needed");
    }
  }
  // A byte order mark, as some editors write at the start, is no part of
  // the screen directory.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (lines[0].starts_with(kByteOrderMark)) {
    lines[0].erase(0, kByteOrderMark.size());
  }
  Config config;
  // An empty line is the board directory itself, never the root.
  config.screen_dir = lines[0];
  if (!config.screen_dir.empty() && config.screen_dir.back() != '\\') {
    config.screen_dir += '\\';
  }
  config.rip_out = lines[1];
  config.ansi_out = lines[2];
  config.ascii_out = lines[3];
  config.trailer_line = lines[4];
  for (int k = 0; k < kUserHolidayCount; ++k) {
    config.user_holidays[k] = {lines[5 + 2 * k], lines[6 + 2 * k]};
  }
  RequirePath(config.rip_out, "RIP bulletin");
  RequirePath(config.ansi_out, "ANSI bulletin");
  RequirePath(config.ascii_out, "plain-text bulletin");
  return config;
}

Config ReadConfig(Files& files) {
  // Found in any letter case, as the board finds its files; without one,
  // the exact name is opened so that its absence reads as file not found.
  std::optional<std::string> found = files.FindIgnoringCase(kConfigFileName);
  std::unique_ptr<InputFile> file;
  try {
    file = files.OpenForReading(found.value_or(kConfigFileName));
  } catch (const RunFailure& failure) {
    if (failure.code() != kFileNotFound) throw;
    throw RunFailure(kFileNotFound, "no FEASTEL.CFG in " + SearchedIn(files));
  }
  return ParseConfig(*file);
}

bool RipEnabled(const Config& config) {
  const std::string& rip = config.rip_out;
  if (rip.size() != 4) return true;
  return AsciiUppered(rip) != "NONE";
}

}  // namespace feastel
