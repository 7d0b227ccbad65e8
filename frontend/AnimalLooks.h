#pragma once

#include <cstdint>
#include <string_view>

namespace bc::frontend {

// What an animal kind looks like: a body plan, two colours and a few
// features. Unknown kinds get a plain four-legged body in a colour taken
// from the name, so a new kind is visible before anyone designs it.
struct AnimalLook {
  enum class Body : std::uint8_t { FourLegs, Bird, Reptile, Upright, Turtle };
  enum Feature : std::uint32_t {
    Horns = 1u << 0,
    Spots = 1u << 1,
    Stripes = 1u << 2,
    Mane = 1u << 3,
    LongNeck = 1u << 4,
    Trunk = 1u << 5,
    LongEars = 1u << 6,
    Hump = 1u << 7,
    Wool = 1u << 8,
    Snout = 1u << 9,
    BushyTail = 1u << 10,
    Antlers = 1u << 11,
    NoseHorn = 1u << 12,
    Spikes = 1u << 13,
    Comb = 1u << 14,
    LongSnout = 1u << 15,
    Mask = 1u << 16,
    BigMane = 1u << 17,  // a lion's ruff round the head; Mane alone is a ridge
  };
  Body body = Body::FourLegs;
  std::uint32_t main = 0xb08a5a;    // 0xRRGGBB
  std::uint32_t accent = 0x5a4030;
  float scale = 1;                  // 1 is a cow
  float legs = 1;                   // leg length factor
  std::uint32_t features = 0;

  bool has(Feature f) const { return (features & f) != 0; }
  static AnimalLook of(std::string_view kind);
};

}  // namespace bc::frontend
