/*
 * Builds an animal's 3D mesh from simple solids, using the same look as its badge. build() scales
 * the builder's transform and passes control to one body plan, which places its parts in unscaled
 * units with the ground at y = 0 and the head toward +z. The builder's colour is shared state: it
 * holds until the next setColor(), so the order of colour and shape calls matters. Each plan tests
 * only some of the features, and a flag it does not test has no effect there.
 */
#include "frontend/AnimalModel.h"

#include <cmath>

#include "frontend/AnimalLooks.h"

namespace bc::frontend {

using platform::Vec3;
using F = AnimalLook::Feature;

namespace {
constexpr Rgb kEye = Rgb::hex(0x1c1a1a);
// Also used for the nose horn and the elephant's tusks; antlers have their own brown.
constexpr Rgb kHorn = Rgb::hex(0xede3c8);
constexpr Rgb kBeak = Rgb::hex(0xf2a93b);
}  // namespace

// Depends on body plan and scale alone, not on legs or features: a cow gives 0.75 * 1.1 = 0.825, a
// chicken 0.45 * 0.45, about 0.2.
float AnimalModel::footprint(std::string_view kind) {
  const AnimalLook look = AnimalLook::of(kind);
  const float base = look.body == AnimalLook::Body::Bird || look.body == AnimalLook::Body::Upright ? 0.45f : 0.75f;
  return base * look.scale;
}

void AnimalModel::build(MeshBuilder& mb, std::string_view kind) {
  const AnimalLook look = AnimalLook::of(kind);
  // Kept as a copy so that the caller's placement can be put back at the end. The scale is
  // multiplied on the right, so it acts on the animal's own coordinates before that placement. The
  // colour is not restored.
  const Mat4 outer = mb.transform();
  mb.setTransform(outer * Mat4::scale({look.scale, look.scale, look.scale}));
  switch (look.body) {
    case AnimalLook::Body::FourLegs: fourLegs(mb, look); break;
    case AnimalLook::Body::Bird: bird(mb, look); break;
    case AnimalLook::Body::Reptile: reptile(mb, look); break;
    case AnimalLook::Body::Upright: upright(mb, look); break;
    case AnimalLook::Body::Turtle: turtle(mb, look); break;
  }
  mb.setTransform(outer);
}

// head is the head's centre, and spread and forward must be chosen for each head so the boxes
// break through its surface. The eye colour stays set afterwards, so a caller that goes on
// building has to set its own.
void AnimalModel::eyes(MeshBuilder& mb, Vec3 head, float spread, float forward) {
  mb.setColor(kEye);
  mb.box(head + Vec3{spread, 0.06f, forward}, {0.035f, 0.04f, 0.03f});
  mb.box(head + Vec3{-spread, 0.06f, forward}, {0.035f, 0.04f, 0.03f});
}

void AnimalModel::fourLegs(MeshBuilder& mb, const AnimalLook& look) {
  const Rgb main = Rgb::hex(look.main), accent = Rgb::hex(look.accent);
  const bool wool = look.has(F::Wool);
  // Leg length lifts everything above it. A cow with legs = 1 has its body centre at 0.9, a horse
  // with 1.35 at about 1.09.
  const float legH = 0.55f * look.legs;
  const float bodyY = legH + 0.35f;

  // Legs, with darker feet.
  mb.setColor(wool ? accent : main.scaled(0.88f));
  // The legs run on past legH into the body, because the rounded belly curves upward where they
  // meet it; shorter ones would leave a gap.
  for (float x : {-0.24f, 0.24f})
    for (float z : {-0.5f, 0.5f}) mb.prism({x, 0.06f, z}, 0.09f, 0.09f, legH + 0.14f, 6);
  mb.setColor(accent.scaled(0.7f));
  for (float x : {-0.24f, 0.24f})
    for (float z : {-0.5f, 0.5f}) mb.prism({x, 0, z}, 0.1f, 0.1f, 0.08f, 6);

  // Body: a fleece of blobs or one smooth barrel.
  mb.setColor(main);
  if (wool) {
    mb.blob({0, bodyY, 0}, {0.46f, 0.4f, 0.72f});
    for (float z : {-0.45f, 0.0f, 0.45f}) {
      mb.blob({0.2f, bodyY + 0.15f, z}, {0.28f, 0.26f, 0.3f});
      mb.blob({-0.2f, bodyY + 0.15f, z}, {0.28f, 0.26f, 0.3f});
    }
  } else {
    mb.blob({0, bodyY, 0}, {0.42f, 0.36f, 0.8f});
  }
  if (look.has(F::Hump)) mb.blob({0, bodyY + 0.32f, -0.05f}, {0.3f, 0.3f, 0.36f});
  if (look.has(F::Spots)) {
    mb.setColor(accent);
    // Offsets from the body centre, just under the surface of the smooth barrel, so that only a
    // cap of each blob shows. They need to move along if the barrel's radii change.
    const Vec3 spots[] = {{0.36f, 0.08f, 0.25f}, {-0.37f, 0.0f, -0.2f}, {0.33f, -0.05f, -0.45f},
                          {-0.3f, 0.12f, 0.4f}, {0.0f, 0.34f, -0.1f}};
    for (Vec3 s : spots) mb.blob(Vec3{0, bodyY, 0} + s, {0.12f, 0.1f, 0.14f}, 0);
  }
  if (look.has(F::Stripes)) {
    mb.setColor(accent);
    for (float z : {-0.5f, -0.2f, 0.1f, 0.4f}) {
      // The barrel's relative thickness at z, plus a little so that the band stands out. At z =
      // -0.5 this is 0.78 + 0.04 = 0.82, a half width of about 0.34. z has to stay within 0.8 of
      // the centre, or the root would be taken of a negative number.
      const float k = std::sqrt(1 - (z / 0.8f) * (z / 0.8f)) + 0.04f;
      mb.blob({0, bodyY + 0.02f, z}, {0.42f * k, 0.36f * k, 0.05f}, 1);
    }
  }

  // Neck and head.
  const bool longNeck = look.has(F::LongNeck);
  // A long neck grows with the legs: the giraffe gets 0.3 + 0.55 * 1.9 = 1.345, which puts its
  // head centre at 2.94 before scaling.
  const float neck = longNeck ? 0.3f + 0.55f * look.legs : 0.12f;
  const Vec3 head{0, bodyY + 0.2f + neck, longNeck ? 0.9f : 0.95f};
  mb.setColor(wool ? accent : main);
  // The height of neck + 0.2 ends level with the head's centre, so the top is buried in the head.
  if (longNeck) mb.prism({0, bodyY, 0.72f}, 0.14f, 0.16f, neck + 0.2f, 6, 0.8f);
  mb.blob(head, {0.22f, 0.22f, 0.3f});
  if (look.has(F::Mask)) {
    mb.setColor(accent);
    // Slightly wider than the head (0.235 against 0.22), or the head would hide it at the sides.
    mb.blob(head + Vec3{0, 0.05f, 0.05f}, {0.235f, 0.08f, 0.22f}, 1);
  }
  if (look.has(F::Snout)) {
    mb.setColor(look.has(F::Spots) ? Rgb::hex(0xe8aaa2) : Rgb::mix(main, accent, 0.5f));
    mb.blob(head + Vec3{0, -0.06f, 0.27f}, {0.15f, 0.12f, 0.1f}, 1);
  }
  if (look.has(F::LongSnout)) {
    mb.setColor(main.scaled(0.92f));
    mb.taperedBox(head + Vec3{0, -0.06f, 0.42f}, {0.08f, 0.06f, 0.28f}, {0.06f, 0.06f, 0.28f});
  }
  eyes(mb, head, 0.13f, 0.2f);

  // Ears, horns, antlers.
  mb.setColor(wool ? accent : main.scaled(0.9f));
  const bool longEars = look.has(F::LongEars);
  // A long ear is taller, so its centre is raised as well; in both cases the lower edge stays
  // about 0.1 above the head's centre, inside the head.
  const Vec3 ear{0.17f, longEars ? 0.3f : 0.17f, -0.05f};
  const Vec3 earHalf = longEars ? Vec3{0.05f, 0.2f, 0.03f} : Vec3{0.07f, 0.06f, 0.03f};
  // Trunk overrules LongEars here: the elephant has both and gets broad side flaps.
  if (look.has(F::Trunk)) {
    mb.box(head + Vec3{0.3f, 0.0f, -0.05f}, {0.08f, 0.25f, 0.2f});
    mb.box(head + Vec3{-0.3f, 0.0f, -0.05f}, {0.08f, 0.25f, 0.2f});
  } else {
    mb.box(head + Vec3{ear.x, ear.y, ear.z}, earHalf);
    mb.box(head + Vec3{-ear.x, ear.y, ear.z}, earHalf);
  }
  if (look.has(F::Horns)) {
    mb.setColor(kHorn);
    mb.cone(head + Vec3{0.1f, 0.17f, 0.02f}, 0.045f, 0.2f, 5);
    mb.cone(head + Vec3{-0.1f, 0.17f, 0.02f}, 0.045f, 0.2f, 5);
  }
  if (look.has(F::Antlers)) {
    mb.setColor(Rgb::hex(0x8b6a46));
    for (float s : {-1.0f, 1.0f}) {
      // A post, a bar leading outward from it and a tine at the bar's outer end. Their extents
      // overlap, so moving one means moving the others.
      mb.box(head + Vec3{0.1f * s, 0.35f, 0}, {0.025f, 0.17f, 0.025f});
      mb.box(head + Vec3{0.2f * s, 0.48f, 0}, {0.1f, 0.025f, 0.025f});
      mb.box(head + Vec3{0.28f * s, 0.58f, 0}, {0.025f, 0.1f, 0.025f});
    }
  }
  if (look.has(F::NoseHorn)) {
    mb.setColor(kHorn);
    mb.cone(head + Vec3{0, 0.05f, 0.3f}, 0.07f, 0.28f, 5);
  }
  if (look.has(F::Trunk)) {
    mb.setColor(main);
    // Hangs from the head's centre to 0.64 below it. The elephant's head is at 1.275, so the tip
    // clears the ground by about 0.63 before scaling.
    mb.taperedBox(head + Vec3{0, -0.32f, 0.3f}, {0.09f, 0.32f, 0.09f}, {0.07f, 0.32f, 0.07f});
    mb.setColor(kHorn);
    mb.box(head + Vec3{0.12f, -0.2f, 0.3f}, {0.03f, 0.1f, 0.03f});
    mb.box(head + Vec3{-0.12f, -0.2f, 0.3f}, {0.03f, 0.1f, 0.03f});
  }
  if (look.has(F::BigMane)) {
    mb.setColor(accent);
    // Larger than the head but set back, so the face sticks out in front of the ruff.
    mb.blob(head + Vec3{0, 0.02f, -0.1f}, {0.36f, 0.36f, 0.24f});
  } else if (look.has(F::Mane)) {
    mb.setColor(accent);
    if (longNeck)
      mb.box({0, bodyY + neck * 0.6f + 0.15f, 0.62f}, {0.05f, neck * 0.55f + 0.1f, 0.08f});
    else
      mb.box(head + Vec3{0, 0.14f, -0.3f}, {0.05f, 0.12f, 0.2f});
  }
  if (look.has(F::Spikes)) {
    mb.setColor(accent);
    for (float z : {-0.5f, -0.25f, 0.0f, 0.25f}) {
      mb.cone({0.12f, bodyY + 0.28f, z}, 0.05f, 0.3f, 4);
      mb.cone({-0.12f, bodyY + 0.28f, z}, 0.05f, 0.3f, 4);
    }
  }

  // Tail.
  if (look.has(F::BushyTail)) {
    // A striped kind such as the raccoon has its bushy tail in the accent colour; the fox keeps
    // its main colour.
    mb.setColor(look.has(F::Stripes) ? accent : main);
    mb.blob({0, bodyY + 0.2f, -0.98f}, {0.16f, 0.18f, 0.34f});
  } else {
    mb.setColor(accent);
    mb.box({0, bodyY - 0.05f, -0.82f}, {0.035f, 0.22f, 0.035f});
  }
}

void AnimalModel::bird(MeshBuilder& mb, const AnimalLook& look) {
  const Rgb main = Rgb::hex(look.main), accent = Rgb::hex(look.accent);
  const float legH = 0.3f * look.legs;
  const float bodyY = legH + 0.25f;
  // The comb or short legs select the beak's orange, so the chicken and duck get it, while the
  // flamingo and ostrich, with legs of 2.4, use their accent. The beak below repeats this test to
  // match.
  mb.setColor(look.has(F::Comb) || look.legs < 1 ? kBeak : accent);
  mb.prism({0.09f, 0, 0}, 0.03f, 0.03f, legH + 0.1f, 5);
  mb.prism({-0.09f, 0, 0}, 0.03f, 0.03f, legH + 0.1f, 5);
  mb.setColor(main);
  mb.blob({0, bodyY, 0}, {0.28f, 0.26f, 0.36f});
  mb.blob({0, bodyY + 0.12f, -0.3f}, {0.14f, 0.16f, 0.14f}, 0);  // tail
  mb.setColor(main.scaled(0.9f));
  mb.blob({0.26f, bodyY + 0.02f, -0.02f}, {0.06f, 0.16f, 0.26f}, 1);
  mb.blob({-0.26f, bodyY + 0.02f, -0.02f}, {0.06f, 0.16f, 0.26f}, 1);
  const bool longNeck = look.has(F::LongNeck);
  const float neck = longNeck ? 0.35f + 0.2f * look.legs : 0.12f;
  const Vec3 head{0, bodyY + 0.18f + neck, 0.26f};
  // Picks a pale neck and head for a dark long-necked bird. The packed colours are compared as
  // numbers, so red weighs most: the ostrich's 0x3a3535 is below the limit, the flamingo's
  // 0xf59bb4 is not.
  mb.setColor(longNeck && look.body == AnimalLook::Body::Bird && look.main < 0x404040 ? accent : main);
  if (longNeck) mb.prism({0, bodyY, 0.22f}, 0.06f, 0.06f, neck + 0.15f, 5);
  mb.blob(head, {0.15f, 0.15f, 0.16f});
  mb.setColor(look.has(F::Comb) || look.legs < 1 ? kBeak : accent);
  mb.taperedBox(head + Vec3{0, -0.03f, 0.18f}, {0.05f, 0.035f, 0.07f}, {0.03f, 0.025f, 0.07f});
  if (look.has(F::Comb)) {
    mb.setColor(accent);
    mb.box(head + Vec3{0, 0.16f, 0.02f}, {0.025f, 0.06f, 0.08f});
    mb.box(head + Vec3{0, -0.1f, 0.12f}, {0.02f, 0.04f, 0.03f});
  }
  eyes(mb, head, 0.1f, 0.1f);
}

void AnimalModel::reptile(MeshBuilder& mb, const AnimalLook& look) {
  const Rgb main = Rgb::hex(look.main), accent = Rgb::hex(look.accent);
  const float bodyY = 0.22f * look.legs + 0.12f;
  mb.setColor(main.scaled(0.85f));
  for (float x : {-0.33f, 0.33f})
    for (float z : {-0.38f, 0.38f}) mb.box({x, bodyY * 0.5f, z}, {0.08f, bodyY * 0.5f, 0.07f});
  mb.setColor(main);
  mb.blob({0, bodyY, 0}, {0.32f, 0.17f, 0.68f});
  // The tail is two blobs, each thinner and lower than the part before it, overlapping lengthwise
  // so that no gap shows.
  mb.blob({0, bodyY - 0.02f, -0.75f}, {0.18f, 0.11f, 0.3f}, 1);
  mb.blob({0, bodyY - 0.05f, -1.15f}, {0.1f, 0.07f, 0.26f}, 1);
  const Vec3 head{0, bodyY + 0.03f, 0.82f};
  mb.blob(head, {0.19f, 0.13f, 0.26f});
  if (look.has(F::LongSnout)) {
    mb.taperedBox(head + Vec3{0, -0.04f, 0.38f}, {0.12f, 0.05f, 0.28f}, {0.09f, 0.04f, 0.28f});
  }
  if (look.has(F::Spikes)) {
    mb.setColor(accent);
    for (float z : {-0.9f, -0.55f, -0.2f, 0.15f, 0.45f}) mb.cone({0, bodyY + 0.13f, z}, 0.05f, 0.14f, 4);
  }
  if (look.has(F::Spots)) {
    mb.setColor(accent);
    for (float z : {-0.4f, 0.0f, 0.35f}) mb.blob({0.18f, bodyY + 0.09f, z}, {0.08f, 0.05f, 0.1f}, 0);
  }
  eyes(mb, head, 0.12f, 0.1f);
}

void AnimalModel::upright(MeshBuilder& mb, const AnimalLook& look) {
  const Rgb main = Rgb::hex(look.main), accent = Rgb::hex(look.accent);
  const float legH = 0.35f * look.legs;
  mb.setColor(main.scaled(0.9f));
  mb.prism({0.14f, 0, 0}, 0.09f, 0.1f, legH + 0.2f, 6);
  mb.prism({-0.14f, 0, 0}, 0.09f, 0.1f, legH + 0.2f, 6);
  // Legs above 1.1 mark the hopping build here and twice below. In the table only the kangaroo, at
  // 1.3, is an upright kind over that limit, and it gets longer feet.
  mb.box({0.14f, 0.04f, 0.08f}, {0.08f, 0.04f, look.legs > 1.1f ? 0.22f : 0.12f});
  mb.box({-0.14f, 0.04f, 0.08f}, {0.08f, 0.04f, look.legs > 1.1f ? 0.22f : 0.12f});
  const float torsoY = legH + 0.45f;
  mb.setColor(main);
  mb.blob({0, torsoY, 0}, {0.32f, 0.45f, 0.27f});
  mb.setColor(accent);
  mb.blob({0, torsoY - 0.05f, 0.14f}, {0.22f, 0.32f, 0.16f}, 1);
  mb.setColor(main.scaled(0.92f));
  mb.box({0.36f, torsoY - 0.05f, 0.05f}, {0.07f, 0.3f, 0.07f});
  mb.box({-0.36f, torsoY - 0.05f, 0.05f}, {0.07f, 0.3f, 0.07f});
  if (look.legs > 1.1f) {  // a kangaroo's tail props it up
    mb.setColor(main);
    mb.taperedBox({0, 0.2f, -0.45f}, {0.1f, 0.12f, 0.35f}, {0.06f, 0.08f, 0.35f});
  }
  const Vec3 head{0, torsoY + 0.6f, 0.04f};
  mb.setColor(main);
  mb.blob(head, {0.24f, 0.23f, 0.22f});
  mb.setColor(accent);
  mb.blob(head + Vec3{0, -0.06f, 0.16f}, {0.14f, 0.1f, 0.08f}, 1);
  // Still in the accent colour set for the face patch above.
  if (look.has(F::Mask)) mb.blob(head + Vec3{0, 0.05f, 0.08f}, {0.245f, 0.08f, 0.18f}, 1);
  mb.setColor(main.scaled(0.9f));
  // Tall ears for the kangaroo; the koala and monkey share the flag but have short legs, so they
  // get round ears at the sides.
  if (look.has(F::LongEars) && look.legs > 1.1f) {
    mb.box(head + Vec3{0.12f, 0.28f, -0.04f}, {0.05f, 0.16f, 0.03f});
    mb.box(head + Vec3{-0.12f, 0.28f, -0.04f}, {0.05f, 0.16f, 0.03f});
  } else if (look.has(F::LongEars)) {
    mb.blob(head + Vec3{0.23f, 0.1f, -0.02f}, {0.1f, 0.12f, 0.05f}, 1);
    mb.blob(head + Vec3{-0.23f, 0.1f, -0.02f}, {0.1f, 0.12f, 0.05f}, 1);
  }
  eyes(mb, head, 0.1f, 0.17f);
}

// The heights are fixed, so the look's leg factor changes nothing for this plan.
void AnimalModel::turtle(MeshBuilder& mb, const AnimalLook& look) {
  const Rgb main = Rgb::hex(look.main), accent = Rgb::hex(look.accent);
  mb.setColor(accent);
  for (float x : {-0.33f, 0.33f})
    for (float z : {-0.35f, 0.35f}) mb.blob({x, 0.1f, z}, {0.1f, 0.1f, 0.12f}, 0);
  const Vec3 head{0, 0.24f, 0.68f};
  mb.blob(head, {0.14f, 0.13f, 0.17f});
  mb.setColor(main);
  mb.blob({0, 0.28f, 0}, {0.48f, 0.3f, 0.58f});
  mb.setColor(accent.scaled(0.9f));
  mb.box({0, 0.1f, 0}, {0.46f, 0.04f, 0.54f});
  // Any of the three flags gives the same bands, so the armadillo, pangolin and turtle differ here
  // only in colour and scale.
  if (look.has(F::Stripes) || look.has(F::Spikes) || look.has(F::Spots)) {
    mb.setColor(accent);
    for (float z : {-0.3f, 0.0f, 0.3f}) {
      // The same calculation as for stripes on four legs, with the shell's half length of 0.58: at
      // z = 0.3 it gives about 0.89. z must stay within that length.
      const float k = std::sqrt(1 - (z / 0.58f) * (z / 0.58f)) + 0.03f;
      mb.blob({0, 0.28f, z}, {0.48f * k, 0.3f * k, 0.045f}, 1);
    }
  }
  eyes(mb, head, 0.09f, 0.1f);
}

}  // namespace bc::frontend
