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
// one operator line each. A screen that is missing or cannot be opened
// contributes nothing and the rest is still written. When the destination
// cannot be created, or a write or read fails partway, the destination is
// left exactly as it was before.
std::vector<std::string> JoinBulletin(Files& files, const BulletinJoin& join);

}  // namespace feastel

#endif  // FEASTEL_OUTPUT_BULLETIN_JOIN_H_
