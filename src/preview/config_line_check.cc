// Judges each configuration line the way the run will use it: paths and
// codes as written, date texts through the run's own matcher.
#include "preview/config_line_check.h"

#include <algorithm>
#include <map>

#include "platform/ascii_text.h"
#include "platform/device_names.h"
#include "preview/date_text_advice.h"
#include "preview/trailer_codes.h"

namespace feastel {
namespace {

constexpr char kConfig[] = "FEASTEL.CFG";

// "at its start", "at its end", "at both ends", or empty.
std::string BlankEnds(std::string_view text) {
  bool start = !text.empty() && IsBlank(text.front());
  bool end = !text.empty() && IsBlank(text.back());
  if (start && end) return "at both ends";
  if (start) return "at its start";
  if (end) return "at its end";
  return "";
}

// NONE with blanks around it or a zero for the O: meant to switch RIP off.
bool LooksLikeNone(std::string_view rip_out) {
  std::string text = AsciiUppered(rip_out);
  text.erase(std::remove_if(text.begin(), text.end(), IsBlank), text.end());
  std::replace(text.begin(), text.end(), '0', 'O');
  return text == "NONE";
}

class LineChecker {
 public:
  explicit LineChecker(const Config& config) : config_(config) {}

  std::vector<CheckFinding> Run() {
    CheckScreenDir();
    CheckRipOut();
    CheckPath(kAnsiOutLine, config_.ansi_out);
    CheckPath(kAsciiOutLine, config_.ascii_out);
    CheckTrailer();
    for (int index = 0; index < kUserHolidayCount; ++index) CheckPair(index);
    std::stable_sort(findings_.begin(), findings_.end(),
                     [](const CheckFinding& a, const CheckFinding& b) {
                       return a.line < b.line;
                     });
    return findings_;
  }

 private:
  void Add(int line, Severity severity, std::string text) {
    findings_.push_back({kConfig, line, severity, std::move(text)});
  }

  void CheckPath(int line, const std::string& path) {
    std::string ends = BlankEnds(path);
    if (ends.empty()) return;
    Add(line, Severity::kWarning,
        "path " + Quoted(path) + " has blanks " + ends +
            "; they stay part of the file name");
  }

  // ReadConfig may have added the closing backslash; blanks before it
  // still end a directory name.
  void CheckScreenDir() {
    std::string_view dir = config_.screen_dir;
    if (!dir.empty()) dir.remove_suffix(1);
    std::string ends = BlankEnds(dir);
    if (ends.empty()) return;
    Add(kScreenDirLine, Severity::kWarning,
        "screen directory " + Quoted(dir) + " has blanks " + ends +
            "; they stay part of the directory name");
  }

  void CheckRipOut() {
    if (RipEnabled(config_) && LooksLikeNone(config_.rip_out)) {
      Add(kRipOutLine, Severity::kWarning,
          Quoted(config_.rip_out) +
              " is taken as a file name, not as NONE; write exactly NONE "
              "(any case, nothing else on the line) for no RIP bulletin");
      return;
    }
    CheckPath(kRipOutLine, config_.rip_out);
  }

  void CheckTrailer() {
    for (const BoardCode& code : FindBoardCodes(config_.trailer_line)) {
      Add(kTrailerLineNumber, Severity::kWarning,
          "trailer line holds " + Quoted(code.text) + ", which " +
              (code.board.starts_with("E") ? "an " : "a ") +
              std::string(code.board) + " display file takes as " +
              std::string(code.kind) + ", not as text");
    }
    std::size_t columns = config_.trailer_line.size();
    if (columns <= kTrailerColumns) return;
    Add(kTrailerLineNumber, Severity::kWarning,
        "trailer line is " + std::to_string(columns) +
            " columns long; more than " + std::to_string(kTrailerColumns) +
            " wraps on an 80-column screen");
  }

  void CheckPair(int index) {
    const UserHoliday& pair = config_.user_holidays[index];
    if (pair.date_text.empty()) {
      if (!pair.code.empty()) {
        Add(DateLineOf(index), Severity::kWarning,
            "holiday " + Quoted(pair.code) +
                " has no date, so it never comes; give it a date such as "
                "09-15 or empty its code line");
      }
      return;
    }
    CheckCode(index);
    std::optional<MonthDay> day = DayOfDateText(pair.date_text);
    if (!day) {
      std::string ends = BlankEnds(pair.date_text);
      Add(DateLineOf(index), Severity::kWarning,
          "date " + Quoted(pair.date_text) +
              (ends.empty() ? "" : " (blank " + ends + ")") +
              " matches no day of any year; " + DateTextAdvice(pair.date_text));
      return;
    }
    auto [earlier, inserted] =
        first_pair_of_day_.try_emplace(day->month * 100 + day->day, index);
    if (!inserted) {
      Add(DateLineOf(index), Severity::kWarning,
          "holiday " + Quoted(pair.code) + " on " + Quoted(pair.date_text) +
              " never comes: holiday " +
              Quoted(config_.user_holidays[earlier->second].code) +
              " on line " + std::to_string(DateLineOf(earlier->second)) +
              " has the same day and wins");
    }
  }

  void CheckCode(int index) {
    const std::string& code = config_.user_holidays[index].code;
    std::string ends = BlankEnds(code);
    if (!ends.empty()) {
      Add(CodeLineOf(index), Severity::kWarning,
          "code " + Quoted(code) + " has blanks " + ends +
              "; its screens are looked up with them");
    }
    std::string why = WhyNotAFileName(code);
    if (!why.empty()) {
      Add(CodeLineOf(index), Severity::kWarning,
          "code " + Quoted(code) + " cannot name its screen files: " + why);
    }
  }

  static std::string WhyNotAFileName(const std::string& code) {
    if (code.empty()) return "it is empty";
    if (code == "." || code == "..") return "it names a directory";
    for (char c : code) {
      auto byte = static_cast<unsigned char>(c);
      if (c == '/' || c == '\\') return "it holds a directory separator";
      if (byte < 0x20 || byte == 0x7F) return "it holds a control character";
      if (std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
        return "it holds " + Quoted(std::string(1, c)) +
               ", which DOS and Windows file names cannot";
      }
    }
    if (code.size() + 4 > 255) return "it is too long";
    if (std::optional<std::string> device = DeviceNamed(code)) {
      return "it names the Windows device " + *device +
             ", whose screens are never read";
    }
    return "";
  }

  const Config& config_;
  std::vector<CheckFinding> findings_;
  std::map<int, int> first_pair_of_day_;
};

}  // namespace

int CodeLineOf(int index) { return 2 * (index + 1) + 4; }
int DateLineOf(int index) { return 2 * (index + 1) + 5; }

std::vector<CheckFinding> CheckConfigLines(const Config& config) {
  return LineChecker(config).Run();
}

}  // namespace feastel
