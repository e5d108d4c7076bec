// SplitMix64: small, fast and well distributed, which is all the placement
// of a box needs. Draws use the top 53 bits, so they never reach 1.
#include "platform/random.h"

namespace feastel {

void MixingRandom::Seed(std::uint64_t seed) {
  state_ ^= seed * 0x9e3779b97f4a7c15ULL;
  Next();
}

double MixingRandom::Draw() {
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

std::uint64_t MixingRandom::Next() {
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace feastel
