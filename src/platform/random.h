// Pseudo-random numbers for the bulletin's placement: seeded from the time
// of day, drawn uniform on [0, 1).
#ifndef FEASTEL_PLATFORM_RANDOM_H_
#define FEASTEL_PLATFORM_RANDOM_H_

#include <cstdint>

namespace feastel {

class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(std::uint64_t seed) = 0;
  // Uniform on [0, 1).
  virtual double Draw() = 0;
};

// A SplitMix64 generator. Seeding stirs the seed into the current state
// rather than restarting from it, so that seeding twice with the same time
// of day still gives two independent draws.
class MixingRandom : public Random {
 public:
  void Seed(std::uint64_t seed) override;
  double Draw() override;

 private:
  std::uint64_t Next();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

}  // namespace feastel

#endif  // FEASTEL_PLATFORM_RANDOM_H_
