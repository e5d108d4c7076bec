// Compares each bulletin path with the others and with the screens of every
// code the run could read, by name and as the same file.
#include "output/bulletin_targets.h"

#include <array>
#include <optional>
#include <string_view>

#include "board/calendar_source.h"
#include "calendar/built_in_codes.h"
#include "platform/ascii_text.h"
#include "platform/device_names.h"
#include "platform/failure.h"

namespace feastel {
namespace {

struct NamedOutput {
  const std::string* path;
  const char* what;
};

// The screen of `codes` that the file name `name` could be: its code and
// its extension as a screen names them, or nothing.
std::optional<std::string> ScreenNameFor(
    std::string_view name, const std::vector<std::string>& codes) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string_view extension = name.substr(dot);
  if (!EqualIgnoringAsciiCase(extension, ".ANS") &&
      !EqualIgnoringAsciiCase(extension, ".ASC") &&
      !EqualIgnoringAsciiCase(extension, ".RIP")) {
    return std::nullopt;
  }
  std::string_view stem = name.substr(0, dot);
  for (const std::string& code : codes) {
    if (EqualIgnoringAsciiCase(stem, code)) {
      return code + std::string(extension);
    }
  }
  return std::nullopt;
}

// The names `output` goes by: as written and, when it exists, the file it
// leads to through links.
std::vector<std::string> NamesOf(Files& files, const std::string& output) {
  std::vector<std::string> names{std::string(LastComponent(output))};
  try {
    names.push_back(std::string(LastComponent(files.ResolvePath(output))));
  } catch (const RunFailure& failure) {
    if (IsStop(failure)) throw;  // a missing bulletin leads nowhere else
  }
  return names;
}

}  // namespace

std::vector<std::string> ReadableCodes(
    const Config& config, const std::vector<std::string>& calendar_codes) {
  std::vector<std::string> codes;
  for (const UserHoliday& holiday : config.user_holidays) {
    if (!holiday.code.empty()) codes.push_back(holiday.code);
  }
  for (std::string_view code : BuiltInCodes()) codes.emplace_back(code);
  codes.insert(codes.end(), calendar_codes.begin(), calendar_codes.end());
  return codes;
}

void RefuseNonBulletins(Files& files, const Config& config,
                        const std::vector<std::string>& codes) {
  std::vector<NamedOutput> outputs{{&config.ansi_out, "ANSI bulletin"},
                                   {&config.ascii_out, "plain-text bulletin"}};
  if (RipEnabled(config)) outputs.push_back({&config.rip_out, "RIP bulletin"});
  for (const NamedOutput& output : outputs) {
    if (!kDeviceNamesReserved) break;
    if (std::optional<std::string> why = WindowsPathProblem(*output.path)) {
      throw RunFailure(kBadFileName, *output.path + ": is " + *why);
    }
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (files.SameFile(*outputs[i].path, *outputs[j].path)) {
        throw RunFailure(kOwnFile, *outputs[i].path + ": is also the " +
                                       outputs[j].what + " " +
                                       *outputs[j].path +
                                       "; each bulletin needs a file of its "
                                       "own");
      }
    }
  }
  for (const NamedOutput& output : outputs) {
    for (const std::string& name : NamesOf(files, *output.path)) {
      std::optional<std::string> screen = ScreenNameFor(name, codes);
      if (!screen) continue;
      std::string screen_path = config.screen_dir + *screen;
      if (files.SameFile(*output.path, screen_path)) {
        std::string code = screen->substr(0, screen->size() - 4);
        throw RunFailure(kOwnFile, *output.path + ": is " + screen_path +
                                       ", the screen of holiday " + code +
                                       ", not a bulletin");
      }
    }
  }
}

}  // namespace feastel
