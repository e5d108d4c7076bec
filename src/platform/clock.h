// The system clock as the program needs it: today's local date and the time
// of day. Tests use a fixed clock; operators may set the date with libfaketime.
#ifndef FEASTEL_PLATFORM_CLOCK_H_
#define FEASTEL_PLATFORM_CLOCK_H_

namespace feastel {

struct LocalDate {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDate Today() = 0;
  // Whole seconds since local midnight, 0 to 86399.
  virtual int SecondsSinceMidnight() = 0;
};

// The real clock, read through the C library's local time.
class SystemClock : public Clock {
 public:
  LocalDate Today() override;
  int SecondsSinceMidnight() override;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_CLOCK_H_
