#pragma once
#include <cstdint>

namespace engine {

// The game's one source of chance. A fixed generator (xoshiro128**, seeded through splitmix64) with
// our own range reduction, so a seed gives the same game on every platform and compiler.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextUInt();

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A real number in [min, max], both ends reachable.
  float Range(float min, float max);
  // A real number in [0, 1].
  float Value();

  // The shared source every game rule draws from; tools seed it from --seed.
  static Random& Shared();

 private:
  uint32_t s_[4]{};
};

}  // namespace engine
