// The one line that ends a run's log: the day, its outcome, how the run
// ended and the bulletins put in place.
#ifndef FEASTEL_RUN_RUN_SUMMARY_H_
#define FEASTEL_RUN_RUN_SUMMARY_H_

#include <string>
#include <vector>

#include "run/run_sequence.h"

namespace feastel {

// For example "feastel: 2026-12-15  holiday XMAS; done with 1 problem;
// bulletins written: bulletins\DAILY.ANS, bulletins\DAILY.ASC". The outcome
// reads as feastel-preview tells it; "bulletins written: none" when
// `written` is empty. Code page 437 bytes, as the texts of FEASTEL.CFG are.
std::string RunSummary(const RunReport& report,
                       const std::vector<std::string>& written);

}  // namespace feastel

#endif  // FEASTEL_RUN_RUN_SUMMARY_H_
