// `feastel-preview --check`: what the nightly run will make of a board's
// FEASTEL.CFG, its directories and its screens over the coming twelve
// months, found without writing anything.
#ifndef FEASTEL_PREVIEW_BOARD_CHECK_H_
#define FEASTEL_PREVIEW_BOARD_CHECK_H_

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/time_zone.h"
#include "preview/check_finding.h"

namespace feastel {

// Reads FEASTEL.CFG and FEASTEL.CAL through `files` exactly as the run does,
// sets up the board's zone in `zone` and reads today from `clock` in it, and
// checks them and the board for the days from today to a year later. A
// configuration the run cannot read gives one error and nothing more. `files`
// is only asked, never told to create, replace or remove anything. With
// `about`, adds the lines that say which zone, seasons and rows the calendar
// uses.
std::vector<CheckFinding> CheckBoard(Files& files, TimeZone& zone, Clock& clock,
                                     std::vector<std::string>* about = nullptr);

}  // namespace feastel

#endif  // FEASTEL_PREVIEW_BOARD_CHECK_H_
