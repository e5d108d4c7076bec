// The countdown day in its fixed order: the status screen, then the ANSI,
// plain-text and RIP bulletins, each replaced whole before the next begins.
#include "output/countdown_writer.h"

#include <memory>
#include <string>

#include "output/ansi_form.h"
#include "output/ascii_form.h"
#include "output/bulletin_box.h"
#include "output/countdown_line.h"
#include "output/rip_form.h"
#include "output/status_screen.h"

namespace feastel {
namespace {

// Writes the bulletin beside `path` and puts it in place of any old file.
// On a failure the old file stays as it was.
void ReplaceBulletin(Files& files, const std::string& path,
                     const std::string& bytes) {
  std::unique_ptr<OutputFile> file = files.CreateReplacing(path);
  file->Write(bytes);
  file->Commit();
}

}  // namespace

void CountdownWriter(Platform& platform, const Config& config,
                     const LayoutPick& layout, const Countdown& countdown) {
  const std::string line = CountdownLine(countdown.days);
  const BoxVariant variant = VariantForDays(countdown.days);
  const BulletinBox box =
      MakeBulletinBox(line, variant, CountdownName(countdown.name));
  DrawCountdownScreen(platform.console, box);

  const std::string& trailer = config.trailer_line;
  ReplaceBulletin(platform.files, config.ansi_out,
                  AnsiForm(box, variant, layout, trailer));
  ReplaceBulletin(platform.files, config.ascii_out,
                  AsciiForm(box, layout, trailer));
  if (!RipEnabled(config)) return;
  ReplaceBulletin(platform.files, config.rip_out,
                  RipForm(box, variant, layout, trailer));
  if (variant == BoxVariant::kTwoDigit) platform.console.SetColour(7, 0);
}

}  // namespace feastel
