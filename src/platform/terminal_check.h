// Whether standard output is a terminal that can show the 80 x 25 status
// screen, or the run should print its lines as it does into a log.
#ifndef FEASTEL_PLATFORM_TERMINAL_CHECK_H_
#define FEASTEL_PLATFORM_TERMINAL_CHECK_H_

namespace feastel {

// True for a terminal of at least 80 columns and 25 rows whose TERM is set
// and is not "dumb"; false for anything else, a file or pipe included.
bool TerminalShowsStatusScreen(int fd);

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_TERMINAL_CHECK_H_
