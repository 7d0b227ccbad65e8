/*
 * Builds a standing figure out of boxes, prisms and blobs, from the boots up to an optional hat,
 * and picks its colours from a look number. build takes skin, hair and trousers from palette, so a
 * mesh coloured here agrees with colours given per instance. Colour and part set on the builder
 * hold for the shapes that follow, so the order of the calls matters.
 */
#include "frontend/VisitorModel.h"

#include <array>

namespace bc::frontend {

using platform::Vec3;

namespace {
constexpr std::array<std::uint32_t, 5> kSkin = {0xf6d2b4, 0xe8b48f, 0xc98b62, 0x9a6443, 0x6e452c};
constexpr std::array<std::uint32_t, 5> kHair = {0x3b2a1f, 0x1f1a18, 0x8a5a2b, 0xd8b36a, 0x6b4a35};
constexpr std::array<std::uint32_t, 4> kTrousers = {0x3d4b6e, 0x4a4a52, 0x6b5a45, 0x2f5b5a};
}  // namespace

std::array<Rgb, 3> VisitorModel::palette(std::uint32_t look) {
  // Dividing by 5 and then 25 makes the three picks independent, so 100 looks in a row all differ.
  // Look 37 takes skin 37 % 5 = 2, hair 7 % 5 = 2 and trousers 1 % 4 = 1.
  return {Rgb::hex(kSkin[look % kSkin.size()]), Rgb::hex(kHair[(look / 5) % kHair.size()]),
          Rgb::hex(kTrousers[(look / 25) % kTrousers.size()])};
}

void VisitorModel::build(MeshBuilder& mb, bool hat, std::uint32_t look) {
  const auto [skin, hair, trousers] = palette(look);
  const Rgb shirt = Rgb::hex(0x4f9be0);

  mb.setColor(Rgb::hex(0x3a302a));
  mb.box({0.11f, 0.05f, 0.04f}, {0.08f, 0.05f, 0.13f});
  mb.box({-0.11f, 0.05f, 0.04f}, {0.08f, 0.05f, 0.13f});
  mb.setColor(trousers);
  mb.setPart(3);
  mb.taperedBox({0.11f, 0.45f, 0}, {0.075f, 0.38f, 0.08f}, {0.09f, 0.38f, 0.1f});
  mb.taperedBox({-0.11f, 0.45f, 0}, {0.075f, 0.38f, 0.08f}, {0.09f, 0.38f, 0.1f});
  // Back to part 0, or the shirt would be recoloured along with the trousers.
  mb.setPart(0);
  mb.setColor(shirt, 1);
  mb.taperedBox({0, 1.1f, 0}, {0.22f, 0.3f, 0.14f}, {0.26f, 0.3f, 0.15f});
  mb.taperedBox({0.32f, 1.12f, 0}, {0.055f, 0.27f, 0.06f}, {0.07f, 0.27f, 0.075f});
  mb.taperedBox({-0.32f, 1.12f, 0}, {0.055f, 0.27f, 0.06f}, {0.07f, 0.27f, 0.075f});
  mb.setColor(skin);
  mb.setPart(1);
  mb.blob({0.33f, 0.8f, 0.01f}, {0.06f, 0.07f, 0.06f}, 0);
  mb.blob({-0.33f, 0.8f, 0.01f}, {0.06f, 0.07f, 0.06f}, 0);
  mb.prism({0, 1.38f, 0}, 0.07f, 0.07f, 0.1f, 6);
  const Vec3 head{0, 1.6f, 0.01f};
  mb.blob(head, {0.17f, 0.19f, 0.17f});
  mb.setPart(0);
  mb.setColor(Rgb::hex(0x1c1a1a));
  mb.box(head + Vec3{0.065f, 0.02f, 0.155f}, {0.025f, 0.03f, 0.02f});
  mb.box(head + Vec3{-0.065f, 0.02f, 0.155f}, {0.025f, 0.03f, 0.02f});
  mb.setColor(hair);
  mb.setPart(2);
  mb.blob(head + Vec3{0, 0.07f, -0.03f}, {0.18f, 0.14f, 0.17f}, 1);
  mb.setPart(0);
  if (hat) {
    mb.setColor(Rgb::hex(0xe9c877));
    mb.prism(head + Vec3{0, 0.12f, 0}, 0.34f, 0.34f, 0.03f, 10);
    mb.prism(head + Vec3{0, 0.14f, 0}, 0.17f, 0.17f, 0.16f, 8, 0.9f);
    mb.setColor(Rgb::hex(0xd2503f));
    // The band is slightly wider than the crown, 0.175 against 0.17, so it shows outside it.
    mb.prism(head + Vec3{0, 0.15f, 0}, 0.175f, 0.175f, 0.04f, 8);
  }
}

}  // namespace bc::frontend
