// A country file read line by line, like FEASTEL.CAL but holding only its
// name and observance lines; looked for in each directory in turn.
#include "calendar/country_set.h"

#include <memory>

#include "calendar/text_lines.h"
#include "platform/ascii_text.h"
#include "platform/failure.h"

namespace feastel {
namespace {

// Far above any country's few dozen lines.
constexpr std::size_t kMaxCountryFileSize = 1024 * 1024;
// The fault text in ReadName spells out this 60 by hand, so the two must change together.
constexpr std::size_t kMaxSetName = 60;

LoadedCountrySet Faulty(std::string_view path, int line, std::string what) {
  std::string where = PrintableAscii(path, 80);
  if (line > 0) where += " line " + std::to_string(line);
  return {std::nullopt, where + ": " + what};
}

// "name = TEXT": the set's name, once.
std::optional<std::string> ReadName(std::string_view text, CountrySet& set,
                                    bool& named) {
  // Every line that is not an observance must be a name line; the word is checked first, so "zone
  // = ..." is refused as unexpected rather than as a bad name.
  std::size_t equals = text.find('=');
  if (equals == std::string_view::npos ||
      AsciiLowered(TrimmedBlanks(text.substr(0, equals))) != "name") {
    return "expected an observe line or name = TEXT, found " +
           QuotedPrintableAscii(text, 40);
  }
  std::string_view value = TrimmedBlanks(text.substr(equals + 1));
  if (named) return std::string("name is set twice");
  // The name is refused when PrintableAscii renders it differently from its own text, as it does
  // for the control byte \x01 in the tests.
  if (value.empty() || value.size() > kMaxSetName ||
      PrintableAscii(value, kMaxSetName) != value) {
    return std::string("name needs 1 to 60 printable ASCII characters");
  }
  set.name = std::string(value);
  named = true;
  return std::nullopt;
}

// Reads 16 KiB pieces until Read returns 0, stopping once past the limit, so at most one piece
// over 1 MiB is held, enough for ParseCountrySet to refuse it without reading the rest.
std::string ReadWhole(InputFile& file) {
  std::string text;
  char buffer[16 * 1024];
  while (std::size_t got = file.Read(buffer, sizeof buffer)) {
    text.append(buffer, got);
    if (text.size() > kMaxCountryFileSize) break;
  }
  return text;
}

}  // namespace

LoadedCountrySet ParseCountrySet(std::string_view code, std::string_view path,
                                 std::string_view text) {
  if (text.size() > kMaxCountryFileSize) {
    return Faulty(path, 0, "is larger than 1 MiB, far more than any country");
  }
  // A NUL byte anywhere refuses the whole file before any line is read.
  if (text.find('\0') != std::string_view::npos) {
    return Faulty(path, 0, "is not ASCII or UTF-8 text");
  }
  // The name starts as the code, so a file without a name line is called by its code.
  CountrySet set{std::string(code), std::string(code), std::string(path), {}};
  bool named = false;
  std::size_t position = FirstLineStart(text);
  // Every line is counted, blank and comment ones too, so the numbers in faults and in each
  // observance's line match the file.
  for (int line_number = 1; position < text.size(); ++line_number) {
    std::string_view line = UncommentedText(NextLine(text, position));
    if (line.empty()) continue;
    std::optional<std::string> problem;
    if (IsObservanceText(line)) {
      BoardObservance observance;
      problem = ParseObservance(line, observance);
      // The line number is set before the success check but only kept when the observance parsed.
      observance.line = line_number;
      if (!problem) set.observances.push_back(std::move(observance));
    } else {
      problem = ReadName(line, set, named);
    }
    // The first fault ends the read and drops everything gathered so far.
    if (problem) return Faulty(path, line_number, std::move(*problem));
  }
  return {std::move(set), std::nullopt};
}

LoadedCountrySet LoadCountrySet(Files& files, std::string_view code) {
  // The board's own directory is searched first, then each installed one in the order Files gives.
  std::vector<std::string> directories = {std::string(kBoardCountryDirectory)};
  for (std::string& directory : files.CountrySetDirectories()) {
    directories.push_back(std::move(directory));
  }
  // The upper-cased file name is looked up ignoring case, so "xx" finds XX.CAL or xx.cal alike.
  const std::string upper = AsciiUppered(code);
  std::string file_name = upper + ".CAL";
  std::string looked;
  for (const std::string& directory : directories) {
    try {
      std::optional<std::string> found =
          files.FindIgnoringCase(directory + "/" + file_name);
      if (!found) {
        // Each directory without the file joins a comma-separated list for the final fault.
        looked += (looked.empty() ? "" : ", ") + directory;
        continue;
      }
      std::string text = ReadWhole(*files.OpenForReading(*found));
      // The first directory holding the file wins: a faulty file there is reported, not passed
      // over for a later one.
      return ParseCountrySet(upper, *found, text);
    } catch (const RunFailure& failure) {
      // The path in the failure's text may be the sysop's own bytes.
      return {std::nullopt, PrintableAscii(failure.what(), 120) + " (error " +
                                std::to_string(failure.code()) + ")"};
    }
  }
  return {std::nullopt, "no country set " + QuotedPrintableAscii(code, 10) +
                            " in " + PrintableAscii(looked, 200)};
}

}  // namespace feastel
