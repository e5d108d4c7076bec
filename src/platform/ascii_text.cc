// ASCII case folding and blank trimming, written once for every layer.
#include "platform/ascii_text.h"

namespace feastel {

std::string AsciiLowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = AsciiLower(c);
  return lowered;
}

std::string AsciiUppered(std::string_view text) {
  std::string uppered(text);
  for (char& c : uppered) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return uppered;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string PrintableAscii(std::string_view text, std::size_t limit) {
  std::string shown;
  for (char c : text.substr(0, limit)) {
    shown += (c >= 0x20 && c < 0x7F) ? c : '?';
  }
  return shown;
}

std::string QuotedPrintableAscii(std::string_view text, std::size_t limit) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) of a
  // literal added to a temporary string.
  std::string quoted = "\"";
  quoted += PrintableAscii(text, limit);
  quoted += text.size() > limit ? "...\"" : "\"";
  return quoted;
}

}  // namespace feastel
