/*
 * Maps an animal's name to the look that the badge and the 3D model both draw from. The answer is
 * a table row if the name is listed, otherwise a plain look whose colours are computed from the
 * name's characters. The table is constant and the fallback depends on nothing but the name, so a
 * kind gets the same look on each call and in both drawings. A look is returned by value, so a
 * caller may change its copy.
 */
#include "frontend/AnimalLooks.h"

#include <array>

namespace bc::frontend {

namespace {

using B = AnimalLook::Body;
using F = AnimalLook::Feature;

// kind is a view, not a copy. The rows point at string literals, which live as long as the
// program.
struct Entry {
  std::string_view kind;
  AnimalLook look;
};

// Joining two features gives a plain bit set, and the overload below adds further ones to it. For
// the cow, Spots | Horns | Snout is 2 | 1 | 512 = 515, which AnimalLook::has() tests bit by bit.
constexpr std::uint32_t operator|(F a, F b) { return static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b); }
constexpr std::uint32_t operator|(std::uint32_t a, F b) { return a | static_cast<std::uint32_t>(b); }

// Arguments are positional. The two colours share a type, as do scale and legs, so a swapped pair
// still compiles and merely looks wrong.
constexpr AnimalLook L(B body, std::uint32_t main, std::uint32_t accent, float scale, float legs, std::uint32_t f = 0) {
  AnimalLook l;
  l.body = body;
  l.main = main;
  l.accent = accent;
  l.scale = scale;
  l.legs = legs;
  l.features = f;
  return l;
}

// The size must follow the rows: one row too many does not compile, while one too few leaves a
// nameless default entry at the end. A duplicate name is never reached, since the search stops at
// the first match.
const std::array<Entry, 57> kLooks = {{
    {"cow", L(B::FourLegs, 0xf4f1ea, 0x2e2b2b, 1.1f, 1, F::Spots | F::Horns | F::Snout)},
    {"horse", L(B::FourLegs, 0x9a6334, 0x3b2414, 1.2f, 1.35f, F::Mane | F::LongNeck)},
    {"sheepB", L(B::FourLegs, 0xf3f0e6, 0x3a3636, 0.8f, 0.8f, F::Wool)},
    {"chicken", L(B::Bird, 0xfaf7f0, 0xd9442f, 0.45f, 0.7f, F::Comb)},
    {"pig", L(B::FourLegs, 0xf4a9ab, 0xe07f86, 0.75f, 0.6f, F::Snout)},
    {"goat", L(B::FourLegs, 0xe9e1cf, 0x8c7b64, 0.75f, 1, F::Horns)},
    {"goatc", L(B::FourLegs, 0xf7f6f1, 0x4b4743, 0.8f, 1, F::Horns | F::Wool)},
    {"alpaca", L(B::FourLegs, 0xe9d3ad, 0x8b6b49, 0.95f, 1.2f, F::Wool | F::LongNeck | F::LongEars)},
    {"anteater", L(B::FourLegs, 0x8d7a66, 0x2f2925, 0.9f, 0.8f, F::LongSnout | F::BushyTail)},
    {"armadillo", L(B::Turtle, 0xa89580, 0x6d5d4c, 0.45f, 0.5f, F::Stripes)},
    {"bear", L(B::FourLegs, 0x6b4a33, 0x3e2a1d, 1.3f, 0.9f, F::Snout)},
    {"bison", L(B::FourLegs, 0x5b3e2a, 0x2d1f15, 1.4f, 0.9f, F::Hump | F::Horns | F::Mane)},
    {"boar", L(B::FourLegs, 0x5d4a3c, 0x2f251e, 0.8f, 0.7f, F::Snout | F::Mane)},
    {"buffalo", L(B::FourLegs, 0x3f3a37, 0x1e1b1a, 1.35f, 0.95f, F::Horns)},
    {"camel", L(B::FourLegs, 0xd2a86a, 0x8f6a3b, 1.4f, 1.5f, F::Hump | F::LongNeck)},
    {"cat", L(B::FourLegs, 0xf0a256, 0xc86f2a, 0.4f, 0.8f, F::Stripes)},
    {"chameleon", L(B::Reptile, 0x6cc24a, 0xe3d04a, 0.4f, 0.7f, F::Spots)},
    {"crocodile", L(B::Reptile, 0x5b7a3a, 0x3a5025, 1.3f, 0.5f, F::LongSnout | F::Spikes)},
    {"deer", L(B::FourLegs, 0xb77a45, 0xf1e4cf, 1.0f, 1.35f, F::Antlers | F::Spots)},
    {"dog", L(B::FourLegs, 0xd9a066, 0x6b4526, 0.55f, 0.9f, F::LongEars | F::Snout)},
    {"donkey", L(B::FourLegs, 0x8f8a86, 0x4b4745, 1.0f, 1.1f, F::LongEars | F::Mane)},
    {"duck", L(B::Bird, 0xf4f4ef, 0xf2a93b, 0.45f, 0.5f)},
    {"elephant", L(B::FourLegs, 0x9da3ab, 0x747a82, 2.0f, 1.1f, F::Trunk | F::LongEars)},
    {"elk", L(B::FourLegs, 0x7a5536, 0x3f2b1c, 1.4f, 1.4f, F::Antlers | F::Mane)},
    {"flamingo", L(B::Bird, 0xf59bb4, 0x2f2f2f, 0.75f, 2.4f, F::LongNeck)},
    {"fox", L(B::FourLegs, 0xe6782e, 0xf7efe4, 0.5f, 0.8f, F::BushyTail | F::Snout)},
    {"giraffe", L(B::FourLegs, 0xf0c25e, 0x9b5b26, 1.5f, 1.9f, F::LongNeck | F::Spots | F::Horns)},
    {"gorilla", L(B::Upright, 0x3c3a3d, 0x6f6a68, 1.2f, 0.8f)},
    {"hippo", L(B::FourLegs, 0x8f7e8e, 0xd6a2a8, 1.5f, 0.55f, F::Snout)},
    {"iguana", L(B::Reptile, 0x77b35a, 0x4b7a38, 0.6f, 0.6f, F::Spikes)},
    {"kangaroo", L(B::Upright, 0xc08a5a, 0xf0dcc0, 1.0f, 1.3f, F::LongEars)},
    {"koala", L(B::Upright, 0x9c9ea3, 0xf2f2f2, 0.55f, 0.6f, F::LongEars)},
    {"leopard", L(B::FourLegs, 0xe7b95c, 0x3b2a17, 0.9f, 1, F::Spots)},
    {"lion", L(B::FourLegs, 0xd9a54f, 0x8a4e1f, 1.1f, 1, F::BigMane)},
    {"malayan", L(B::FourLegs, 0x2f2f33, 0xf1f1ee, 1.1f, 0.8f, F::Stripes | F::Snout)},
    {"meerkat", L(B::Upright, 0xcfb187, 0x5a4631, 0.4f, 0.6f, F::Mask)},
    {"mole", L(B::FourLegs, 0x4a4046, 0xf0a9b6, 0.35f, 0.35f, F::Snout)},
    {"monkey", L(B::Upright, 0x8a5a36, 0xe8c9a4, 0.65f, 0.8f, F::LongEars)},
    {"ostrich", L(B::Bird, 0x3a3535, 0xf1ece2, 1.0f, 2.4f, F::LongNeck)},
    {"otter", L(B::Reptile, 0x7a5638, 0xd9bd9a, 0.55f, 0.4f)},
    {"pangolin", L(B::Turtle, 0x8f6a48, 0x5f452e, 0.55f, 0.5f, F::Spikes)},
    {"platypus", L(B::Reptile, 0x7a5a3f, 0x3a3a3a, 0.5f, 0.4f, F::LongSnout)},
    {"porcupine", L(B::FourLegs, 0x6a5646, 0xe9dfcf, 0.5f, 0.5f, F::Spikes)},
    {"possum", L(B::FourLegs, 0xa5a1a3, 0xf6f0ee, 0.45f, 0.6f, F::Snout | F::Mask)},
    {"rabbit", L(B::FourLegs, 0xf2efe9, 0xe7a7b3, 0.38f, 0.6f, F::LongEars)},
    {"raccoon", L(B::FourLegs, 0x8c8a8c, 0x2b2a2b, 0.5f, 0.7f, F::Mask | F::BushyTail | F::Stripes)},
    {"redpanda", L(B::FourLegs, 0xc7582a, 0x3d261b, 0.5f, 0.7f, F::BushyTail | F::Mask | F::Stripes)},
    {"rhino", L(B::FourLegs, 0x9b9a98, 0x6f6d6b, 1.6f, 0.8f, F::NoseHorn)},
    {"shunk", L(B::FourLegs, 0x2a2a2e, 0xf4f4f4, 0.45f, 0.6f, F::BushyTail | F::Stripes)},
    {"sloth", L(B::Upright, 0x9a8064, 0xe2d2b8, 0.6f, 0.5f, F::Mask)},
    {"squirrel", L(B::FourLegs, 0xb8662e, 0xf1dcc0, 0.35f, 0.6f, F::BushyTail)},
    {"tiger", L(B::FourLegs, 0xee8a2e, 0x24201c, 1.1f, 1, F::Stripes)},
    {"turtle", L(B::Turtle, 0x6d9a46, 0xb99b5e, 0.6f, 0.5f, F::Spots)},
    {"wolf", L(B::FourLegs, 0x8e9096, 0xe9e7e2, 0.75f, 1, F::BushyTail | F::Snout)},
    {"zebra", L(B::FourLegs, 0xf6f6f3, 0x1f1f22, 1.1f, 1.3f, F::Stripes | F::Mane)},
    {"penguin", L(B::Upright, 0x26272c, 0xf6f6f3, 0.55f, 0.4f)},
    {"owl", L(B::Upright, 0x8a6440, 0xeedcb8, 0.6f, 0.45f)},  // the farm's mascots
}};

}  // namespace

// The match is exact, including case: "sheepB" is listed, but "sheep" would fall through to the
// computed look.
AnimalLook AnimalLook::of(std::string_view kind) {
  for (const auto& e : kLooks)
    if (e.kind == kind) return e.look;
  // A soft colour taken from the name, so the same kind always looks the same.
  std::uint32_t h = 2166136261u;
  // This is the 32-bit FNV-1a hash; the multiplication is meant to wrap, which is well defined for
  // unsigned values. The cast to unsigned char gives bytes above 127 the same result whether or
  // not the platform's char is signed.
  for (char c : kind) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  AnimalLook l;
  // Each channel takes its own byte of the hash and adds a floor, so the colour is neither very
  // dark nor very bright: red 0x70..0xcf, green 0x60..0xbf, blue 0x50..0x9f. None exceeds 0xff, so
  // the shifts below cannot run into each other.
  const std::uint32_t r = 0x70 + (h & 0x5f), g = 0x60 + ((h >> 8) & 0x5f), b = 0x50 + ((h >> 16) & 0x4f);
  l.main = (r << 16) | (g << 8) | b;
  // Halved channel by channel, giving a darker shade of the same hue: a red of 0xcf becomes 0x67.
  l.accent = ((r / 2) << 16) | ((g / 2) << 8) | (b / 2);
  // Being under 1, this gives an unknown kind the small nose on its badge instead of the wide
  // muzzle.
  l.scale = 0.8f;
  return l;
}

}  // namespace bc::frontend
