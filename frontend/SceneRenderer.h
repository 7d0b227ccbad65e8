#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/GlMesh.h"
#include "frontend/InstanceBatches.h"
#include "frontend/Mat4.h"
#include "frontend/ShaderProgram.h"
#include "frontend/StaticScenery.h"
#include "platform/Vec.h"

namespace bc::platform {
class Engine;
class Camera;
class Visual;
class GameObject;
}  // namespace bc::platform

namespace bc::frontend {

// A building's sign, to be written over the picture in screen pixels.
struct SignLabel {
  platform::Vec2 screen;  // centre, pixels from the top-left
  float pixelHeight = 0;  // text height that matches the board's size on screen
  float pixelWidth = 0;   // the board's width on screen
  std::string text;
};

// Draws the scene's visuals through its main camera: faceted geometry with
// a sky-and-ground ambient light, a warm sun, soft round shadows and a
// light haze toward the horizon.
class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws into the current framebuffer (width x height pixels). Returns
  // false when the scene has no camera, so the caller paints a backdrop.
  bool draw(platform::Engine& engine, int width, int height, double seconds);
  const std::vector<SignLabel>& labels() const { return labels_; }
  std::size_t cachedModels() const { return meshes_.size(); }

  // What the last frame cost: draw calls and vertices sent for the 3D
  // scene, visuals seen and those left out as outside the view.
  struct Counters {
    int drawCalls = 0;
    long vertices = 0;
    int visuals = 0;
    int culled = 0;
  };
  const Counters& counters() const { return counters_; }

 private:
  struct Motion {
    platform::Vec3 last;
    float phase = 0;
    float moving = 0;  // eases between 0 (still) and 1 (walking)
    double firstSeen = 0;
    std::int64_t seenFrame = 0;
  };
  struct Model {
    std::unique_ptr<GlMesh> mesh;
    std::vector<MeshVertex> vertices;  // kept for scenery, which is baked into squares
  };
  const Model& modelFor(const platform::Visual& v, std::uint32_t look);
  void drawScenery(StaticScenery& scenery, const Frustum& view, platform::Vec3 eye);
  // Works out one visual's look and queues it (and its shadow) if the
  // camera can see it.
  void collect(const platform::Visual& v, const Frustum& view, double seconds, float dt, int width, int height);
  void submit(const GlMesh& mesh, const std::vector<Instance>& instances);
  void drawShadows();
  void drawBackdrop(platform::Vec3 camPos);

  int capacity_;  // instances per draw call, as the driver's uniform blocks allow
  std::unique_ptr<ShaderProgram> lit_, shadow_;
  unsigned instanceBlock_ = 0;
  std::unordered_map<std::string, Model> meshes_;
  std::unique_ptr<GlMesh> disc_, backdrop_;
  std::unordered_map<std::uint64_t, Motion> motion_;
  InstanceBatches batches_;
  // Standing scenery and what lies underfoot (ground, paths, water), kept
  // apart so the wide flat meshes are drawn after what stands on them.
  StaticScenery scenery_, underfoot_;
  std::vector<Instance> shadows_;
  std::vector<SignLabel> labels_;
  Mat4 viewProj_;
  double lastSeconds_ = 0;
  std::int64_t frame_ = 0;
  Counters counters_;
};

}  // namespace bc::frontend
