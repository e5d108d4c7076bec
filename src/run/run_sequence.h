// The whole run, from the cleared console to "Done!" or the error trap's
// message, returning the exit status.
#ifndef FEASTEL_RUN_RUN_SEQUENCE_H_
#define FEASTEL_RUN_RUN_SEQUENCE_H_

#include "output/exit_status.h"
#include "platform/platform.h"

namespace feastel {

// 0 after "Done!", 2 after "Done!" with problems listed, 1 after the trap.
int RunSequence(Platform& platform);

}  // namespace feastel

#endif  // FEASTEL_RUN_RUN_SEQUENCE_H_
