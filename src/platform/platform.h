// The program's one door to the machine: console, clock, random numbers,
// files and the time zone. The run takes it whole; tests assemble it from
// models and fakes.
#ifndef FEASTEL_PLATFORM_PLATFORM_H_
#define FEASTEL_PLATFORM_PLATFORM_H_

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/time_zone.h"

namespace feastel {

struct Platform {
  Console& console;
  Clock& clock;
  Random& random;
  Files& files;
  TimeZone& zone;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_PLATFORM_H_
