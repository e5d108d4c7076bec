// The error trap: the fixed operator message for a run-time failure, chosen
// by its FailureCode alone and printed from wherever the cursor stands.
#ifndef FEASTEL_RUN_ERROR_TRAP_H_
#define FEASTEL_RUN_ERROR_TRAP_H_

#include "platform/console.h"
#include "platform/failure.h"

namespace feastel {

// Prints the message for `code` in the colours in force; changes nothing else.
void ErrorTrap(Console& console, FailureCode code);

}  // namespace feastel

#endif  // FEASTEL_RUN_ERROR_TRAP_H_
