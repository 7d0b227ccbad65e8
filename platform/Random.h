#pragma once

#include <cstdint>
#include <random>

namespace bc::platform {

// The one random engine of a game. The draws are written out by hand rather
// than with std:: distributions so that a seed gives the same game on every
// standard library.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) { reseed(seed); }
  void reseed(std::uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
  }
  std::uint32_t seed() const { return seed_; }

  // Uniform integer in [lo, hi); returns lo when the range is empty.
  int range(int lo, int hi);
  // Uniform real in [lo, hi], both ends included.
  float range(float lo, float hi);
  // Uniform real in [0, 1].
  float value() { return range(0.0f, 1.0f); }
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::uint32_t seed_ = 1;
  std::mt19937 engine_;
};

}  // namespace bc::platform
