// The end of every run that is not stopped by the error trap: a short pause,
// "Done!", the colours put back, and any problems the run met listed below.
#ifndef FEASTEL_OUTPUT_COMMON_FINISH_H_
#define FEASTEL_OUTPUT_COMMON_FINISH_H_

#include <string>
#include <vector>

#include "platform/console.h"

namespace feastel {

// Shows "Done!" at row 16, column 37 in the colour in force, sets colour 7
// on 0, then prints each problem on a line of its own from row 17, as
// diagnostics.
void CommonFinish(Console& console, const std::vector<std::string>& problems);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_COMMON_FINISH_H_
