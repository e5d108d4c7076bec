// Names the screens and destinations of a holiday's bulletins. Nothing here
// touches a file: names are built only to be opened by the program itself.
#include "output/join_plan.h"

namespace feastel {
namespace {

void AddScreenAndTrailer(BulletinJoin& join, const std::string& screen,
                         const std::string& trailer_path) {
  join.pieces.push_back({JoinPiece::Kind::kScreen, screen});
  join.pieces.push_back({JoinPiece::Kind::kTrailer, trailer_path});
}

BulletinJoin JoinFor(const Config& config, const HolidayToday& holiday,
                     const std::string& trailer_path,
                     const std::string& destination,
                     const std::string& extension) {
  BulletinJoin join{destination, {}};
  AddScreenAndTrailer(join, ScreenPath(config, holiday.code, extension),
                      trailer_path);
  if (!holiday.second_code.empty()) {
    AddScreenAndTrailer(
        join, ScreenPath(config, holiday.second_code, extension), trailer_path);
  }
  return join;
}

}  // namespace

std::string ScreenPath(const Config& config, const std::string& code,
                       const std::string& extension) {
  return config.screen_dir + code + extension;
}

std::vector<BulletinJoin> HolidayJoins(const Config& config,
                                       const HolidayToday& holiday,
                                       const std::string& trailer_path) {
  std::vector<BulletinJoin> joins{
      JoinFor(config, holiday, trailer_path, config.ansi_out, ".ANS"),
      JoinFor(config, holiday, trailer_path, config.ascii_out, ".ASC")};
  if (RipEnabled(config)) {
    joins.push_back(
        JoinFor(config, holiday, trailer_path, config.rip_out, ".RIP"));
  }
  return joins;
}

}  // namespace feastel
