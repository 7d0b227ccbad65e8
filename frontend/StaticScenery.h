#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "frontend/Frustum.h"
#include "frontend/GlMesh.h"
#include "frontend/Mat4.h"
#include "frontend/MeshBuilder.h"

namespace bc::frontend {

// The farm's scenery that stands still (ground, paths, pens, fences, water,
// buildings, trees) baked into world-space meshes, one per square of the
// farm, so a square is one draw call and a square off screen is left out.
// A square is baked again only when what stands on it changes.
class StaticScenery {
 public:
  struct Piece {
    const std::vector<MeshVertex>* vertices = nullptr;  // the model, in its own frame
    Mat4 model;
    Rgb tint;
    float tintOn = 0;
  };
  struct Square {
    std::vector<Piece> pieces;       // this frame's
    std::uint64_t signature = 0;     // of this frame's pieces
    std::uint64_t bakedSignature = 0;
    std::unique_ptr<GlMesh> mesh;    // the renderer's upload of bake(pieces)
    bool baked = false;
    // True when the pieces differ from those last baked.
    bool stale() const { return !baked || signature != bakedSignature; }
  };

  // Side of a square in world units.
  static constexpr float kSquare = 24;

  // Starts a frame: squares keep their meshes, their pieces are gathered anew.
  void begin();
  void add(const Piece& piece);
  // Squares with nothing on them this frame are dropped.
  std::map<std::pair<int, int>, Square>& squares();
  // Marks a square's pieces as the ones now in its mesh.
  static void baked(Square& s);
  // This frame's squares, the one whose middle is nearest `eye` first:
  // drawn in this order the depth test turns away what nearer squares hide.
  std::vector<Square*> nearFirst(platform::Vec3 eye);

  // The pieces in world space with their tint applied, for one mesh drawn
  // without a transform: the same picture as drawing each piece on its own.
  static std::vector<MeshVertex> bake(const std::vector<Piece>& pieces);

 private:
  std::map<std::pair<int, int>, Square> squares_;
};

}  // namespace bc::frontend
