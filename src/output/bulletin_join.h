// Joining one holiday bulletin natively: its pieces streamed one after the
// other into the destination through the atomic replace. No command runs.
#ifndef FEASTEL_OUTPUT_BULLETIN_JOIN_H_
#define FEASTEL_OUTPUT_BULLETIN_JOIN_H_

#include <string>
#include <vector>

#include "output/join_plan.h"
#include "platform/files.h"

namespace feastel {

// Writes `join.destination` from its pieces and returns the problems met,
// one operator line each. A missing screen contributes nothing and the rest
// is still written. A screen that exists but cannot be opened or read, a
// destination that cannot be created, or a write failing partway leave the
// destination exactly as it was before. A stop signal is thrown on.
std::vector<std::string> JoinBulletin(Files& files, const BulletinJoin& join);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_BULLETIN_JOIN_H_
