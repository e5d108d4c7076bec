// The error trap: the fixed operator message for a run-time failure, chosen
// by its FailureCode alone and printed from wherever the cursor stands.
#ifndef FEASTEL_RUN_ERROR_TRAP_H_
#define FEASTEL_RUN_ERROR_TRAP_H_

#include <string_view>

#include "platform/console.h"
#include "platform/failure.h"

namespace feastel {

// Prints the message for `code` in the colours in force, as diagnostics;
// changes nothing else.
// Below the numbered message for any code but 53 and 62, `detail` (the file
// and what the system said) follows on a line of its own when not empty.
// Below the messages of 53 and 62, a non-empty `detail` (what was found:
// "no FEASTEL.CFG in /srv/bbs") follows on a line, its remedy on the next.
void ErrorTrap(Console& console, FailureCode code,
               std::string_view detail = {});

}  // namespace feastel

#endif  // FEASTEL_RUN_ERROR_TRAP_H_
