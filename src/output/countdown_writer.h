// A countdown day: the box on the status screen, then the ANSI, plain-text
// and RIP bulletins, each complete before the next is begun.
#ifndef FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_
#define FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_

#include "calendar/day_outcome.h"
#include "platform/platform.h"
#include "board/config.h"
#include "board/layout_pick.h"

namespace feastel {

// Throws RunFailure when a bulletin cannot be written; bulletins finished
// before the failure stay in place.
void CountdownWriter(Platform& platform, const Config& config,
                     const LayoutPick& layout, const Countdown& countdown);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COUNTDOWN_WRITER_H_
