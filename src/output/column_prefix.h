// The cursor-forward escape that puts a line of the ANSI and RIP forms in
// its column: from column 1 it moves the cursor to column n + 1.
#ifndef FEASTEL_OUTPUT_COLUMN_PREFIX_H_
#define FEASTEL_OUTPUT_COLUMN_PREFIX_H_

#include <string>

namespace feastel {

// "ESC[", n as two decimal digits, "C". Formed only for n from 16 to 22.
std::string ColumnPrefix(int n);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COLUMN_PREFIX_H_
