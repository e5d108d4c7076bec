// The countdown day in its fixed order: the status screen, then the ANSI,
// plain-text and RIP bulletins, each replaced whole before the next begins.
#include "output/countdown_writer.h"

#include <string>

#include "output/ansi_form.h"
#include "output/ascii_form.h"
#include "output/bulletin_box.h"
#include "output/countdown_line.h"
#include "output/countdown_status.h"
#include "output/rip_form.h"

namespace feastel {
void CountdownWriter(Platform& platform, const Config& config,
                     const LayoutPick& layout, const Countdown& countdown) {
  const std::string line = CountdownLine(countdown.days);
  const BoxVariant variant = VariantForDays(countdown.days);
  const BulletinBox box =
      MakeBulletinBox(line, variant, CountdownText(countdown));
  ShowCountdownStatus(platform.console, box);

  const std::string& trailer = config.trailer_line;
  ReplaceFile(platform.files, config.ansi_out,
              AnsiForm(box, variant, layout, trailer));
  ReplaceFile(platform.files, config.ascii_out,
              AsciiForm(box, layout, trailer));
  // The colour in force here is the one "Done!" is shown in. The status
  // screen leaves green on black; only a two-digit day that writes its RIP
  // file sets grey on black after it, so "Done!" is grey on that day alone.
  if (!RipEnabled(config)) return;
  ReplaceFile(platform.files, config.rip_out,
              RipForm(box, variant, layout, trailer));
  if (variant == BoxVariant::kTwoDigit) platform.console.SetColour(7, 0);
}

}  // namespace feastel
