#pragma once

#include <string_view>

#include "frontend/MeshBuilder.h"

namespace bc::frontend {

struct AnimalLook;

// Builds an animal facing +z, standing on y = 0, about cow-sized at scale 1
// (the look's scale is applied here).
class AnimalModel {
 public:
  static void build(MeshBuilder& mb, std::string_view kind);
  // Ground footprint radius for the blob shadow, before the visual's size.
  static float footprint(std::string_view kind);

 private:
  static void fourLegs(MeshBuilder& mb, const AnimalLook& look);
  static void bird(MeshBuilder& mb, const AnimalLook& look);
  static void reptile(MeshBuilder& mb, const AnimalLook& look);
  static void upright(MeshBuilder& mb, const AnimalLook& look);
  static void turtle(MeshBuilder& mb, const AnimalLook& look);
  static void eyes(MeshBuilder& mb, platform::Vec3 head, float spread, float forward);
};

}  // namespace bc::frontend
