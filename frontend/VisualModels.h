#pragma once

#include <cstdint>
#include <string>

#include "frontend/MeshBuilder.h"
#include "platform/Visual.h"

namespace bc::frontend {

// Turns a Visual into geometry: which model, at which size, with what
// shadow. `look` is a number that stays the same for one object (its id),
// used for the little differences between two visitors or two trees.
class VisualModels {
 public:
  using Visual = platform::Visual;

  // Geometry with the same key is built once and shared.
  static std::string key(const Visual& v, std::uint32_t look);
  static void build(MeshBuilder& mb, const Visual& v, std::uint32_t look);
  // Shapes that stand still once placed (ground, paths, pens, fences,
  // water, buildings, tables, trees); the renderer bakes them together.
  static bool isScenery(Visual::Shape s);
  // Scenery that lies flat under everything else (ground, paths, water).
  static bool isUnderfoot(Visual::Shape s);
  // True for shapes built at their real extents.
  static bool builtAtSize(Visual::Shape s);
  // The model's scale for the visual's size: the shapes that fit inside it
  // keep their proportions; an animal's size is a factor of its own.
  static platform::Vec3 scaleFor(const Visual& v);
  // The box a fitted model is designed in (it stands on y = 0).
  static platform::Vec3 naturalExtent(Visual::Shape s);
  // Half extents of the soft shadow on the ground (x, z), in the model's
  // frame before scaling; zero for shapes that lie flat.
  static platform::Vec2 shadow(const Visual& v);
  // Sparkles and coins glow a little instead of taking the light.
  static float glow(Visual::Shape s);
  // The colour a tinted part takes when the visual names none.
  static std::uint32_t defaultTint(const Visual& v, std::uint32_t look);
};

}  // namespace bc::frontend
