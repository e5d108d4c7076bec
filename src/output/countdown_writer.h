// A countdown day: the box on the status screen, then the ANSI, plain-text
// and RIP bulletins, each complete before the next is begun.
#ifndef FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_
#define FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_

#include "board/config.h"
#include "board/layout_pick.h"
#include "calendar/day_outcome.h"
#include "platform/platform.h"

namespace feastel {

// Shows the countdown status screen, then replaces the ANSI, plain-text and
// (unless RipOut is NONE) RIP bulletins in that order, each complete before
// the next is begun. Leaves the console in green on black, or in grey on
// black after a two-digit day's RIP bulletin: the colour "Done!" takes.
// Throws RunFailure when a bulletin cannot be written; bulletins finished
// before the failure stay in place.
void CountdownWriter(Platform& platform, const Config& config,
                     const LayoutPick& layout, const Countdown& countdown);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_
