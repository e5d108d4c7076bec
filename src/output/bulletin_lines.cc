// Line building for the bulletin forms. No transcoding: the pieces are code
// page 437 bytes and go into the bulletin as they are.
#include "output/bulletin_lines.h"

namespace feastel {

void AppendLine(std::string& bulletin,
                std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) bulletin += piece;
  bulletin += "\r\n";
}

void AppendClosingLines(std::string& bulletin, std::string_view trailer_line) {
  for (int i = 0; i < 3; ++i) AppendLine(bulletin, {});
  AppendLine(bulletin, {trailer_line});
}

}  // namespace feastel
