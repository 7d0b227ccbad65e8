#pragma once

#include <cstdint>

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// The farm's scenery and props. Flat pieces (ground, path, pen, fence,
// field, water, building) are built at their real extents so posts and
// plants keep their spacing; props (bale, coin, effect, tree) are built at
// unit size and scaled by the visual's size.
class FarmModels {
 public:
  using Vec3 = platform::Vec3;
  static void ground(MeshBuilder& mb, Vec3 size);
  static void path(MeshBuilder& mb, Vec3 size);
  static void pen(MeshBuilder& mb, Vec3 size);
  static void fence(MeshBuilder& mb, float length, float height, Vec3 at, bool alongZ);
  static void field(MeshBuilder& mb, Vec3 size, float ripeness);
  static void water(MeshBuilder& mb, Vec3 size);
  static void building(MeshBuilder& mb, Vec3 size);
  // A vet's treatment table: a white top with a blue pad on four legs.
  static void table(MeshBuilder& mb, Vec3 size);
  static void bale(MeshBuilder& mb);
  static void coin(MeshBuilder& mb);
  static void effect(MeshBuilder& mb);
  static void tree(MeshBuilder& mb, std::uint32_t look);
  // The mine's entrance: a rock mound with a timbered mouth, at its extents.
  static void mineEntrance(MeshBuilder& mb, Vec3 size);
  // Unit-size props of the seaside: a sunbed with its parasol, a crystal
  // standing on the water, the UFO's saucer.
  static void sunbed(MeshBuilder& mb);
  static void crystal(MeshBuilder& mb);
  static void saucer(MeshBuilder& mb);

  // A value in [0, 1) from a number, for deterministic scatter.
  static float noise(std::uint32_t n);
};

}  // namespace bc::frontend
