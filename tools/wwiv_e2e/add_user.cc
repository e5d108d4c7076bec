// Adds one caller account to a WWIV board without its curses user editor,
// the way wwivconfig's sysop account form does (wwivconfig/sysop_account.cpp):
// a new-user record with the board's new-user levels and settings (pause
// after each screenful included), ANSI and colour on, 80 x 25, then its
// entry in names.lst and the user count in status.dat. Built by run.sh
// against the WWIV build it checks.
//
//   add_user BBSDIR NUMBER NAME PASSWORD
#include <cstdio>
#include <string>
#include <vector>

#include "core/strings.h"
#include "sdk/config.h"
#include "sdk/names.h"
#include "sdk/status.h"
#include "sdk/user.h"
#include "sdk/usermanager.h"

using namespace wwiv::sdk;

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: add_user BBSDIR NUMBER NAME PASSWORD\n");
    return 64;
  }
  const Config config(argv[1]);
  if (!config.IsInitialized()) {
    std::fprintf(stderr, "add_user: no WWIV configuration in %s\n", argv[1]);
    return 1;
  }
  const auto number = std::stoi(argv[2]);
  const std::string name = wwiv::strings::ToStringUpperCase(argv[3]);
  const std::vector<uint8_t> colors{7, 11, 14, 13, 31, 10, 12, 9, 5, 3};
  const std::vector<uint8_t> bw_colors{7, 15, 15, 15, 112, 15, 15, 7, 7, 7};

  User u{};
  u.ZeroUserData();
  User::CreateNewUserRecord(&u, config.newuser_sl(), config.newuser_dsl(),
                            config.newuser_restrict(), config.newuser_gold(),
                            colors, bw_colors);
  u.set_name(name);
  u.real_name(name);
  u.password(wwiv::strings::ToStringUpperCase(argv[4]));
  u.set_flag(User::flag_ansi);
  u.set_flag(User::status_color);
  u.screen_width(80);
  u.screen_lines(25);
  UserManager users(config);
  if (!users.writeuser(&u, number)) {
    std::fprintf(stderr, "add_user: could not write user %d\n", number);
    return 1;
  }
  Names names(config);
  names.Load();
  names.Add(u.name(), number);
  if (!names.Save()) {
    std::fprintf(stderr, "add_user: could not save names.lst\n");
    return 1;
  }
  StatusMgr status(config.datadir(), [](int) {});
  status.Run([](Status& s) { s.increment_num_users(); });
  std::printf("user %d %s, security level %d\n", number, u.name().c_str(),
              u.sl());
  return 0;
}
