// The cursor-forward escape with its count always written as two digits,
// so every box line of a bulletin starts with the same number of bytes.
#include "output/column_prefix.h"

namespace feastel {

std::string ColumnPrefix(int n) {
  std::string prefix = "\x1b[00C";
  prefix[2] = static_cast<char>('0' + n / 10 % 10);
  prefix[3] = static_cast<char>('0' + n % 10);
  return prefix;
}

}  // namespace feastel
