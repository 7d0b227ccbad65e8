// What the scene renderer decides before it reaches the GPU: which models
// the camera sees, how drawn objects are grouped into one call per mesh,
// what each instance carries, and that uniform names are looked up once.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "frontend/Frustum.h"
#include "frontend/Instance.h"
#include "frontend/InstanceBatches.h"
#include "frontend/MeshBuilder.h"
#include "frontend/MultisampleTarget.h"
#include "frontend/StaticScenery.h"
#include "frontend/UniformCache.h"
#include "frontend/VisitorModel.h"
#include "frontend/VisualModels.h"

namespace bc::frontend {
namespace {

using platform::Quat;
using platform::Vec3;

// A camera at the origin looking along +z, 60 degrees high, square picture,
// near 0.5 and far 100: the half-width at depth d is d * tan(30).
Mat4 lookingAlongZ() { return Mat4::perspectiveForwardZ(60, 1, 0.5f, 100) * Mat4::rigidInverse({0, 0, 0}, Quat{}); }

TEST(SceneCulling, KeepsWhatTouchesTheViewAndDropsWhatDoesNot) {
  const Frustum view(lookingAlongZ());
  struct Case {
    const char* what;
    Bounds sphere;
    bool drawn;
  };
  // At depth 10 the view's left edge is at x = -5.77.
  const Case cases[] = {
      {"straight ahead", {{0, 0, 10}, 1}, true},
      {"behind the camera", {{0, 0, -5}, 1}, false},
      {"wholly left of the view", {{-9, 0, 10}, 1}, false},
      {"centre outside, edge poking in on the left", {{-6.5f, 0, 10}, 1.5f}, true},
      {"wholly above the view", {{0, 9, 10}, 1}, false},
      {"past the far plane", {{0, 0, 103}, 1}, false},
      {"straddling the far plane", {{0, 0, 100.5f}, 1}, true},
      {"round the camera itself", {{0, 0, 0}, 2}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(view.intersects(c.sphere), c.drawn) << c.what;
}

TEST(SceneCulling, ModelBoundsFollowTheObjectsTransform) {
  const Frustum view(lookingAlongZ());
  const Bounds unit{{0, 0.5f, 0}, 1};
  // Moved off to the side it is out; scaled up there it reaches back in.
  const Mat4 aside = Mat4::translation({-9, 0, 10});
  EXPECT_FALSE(view.intersects(unit.transformed(aside)));
  EXPECT_TRUE(view.intersects(unit.transformed(aside * Mat4::scale({1, 1, 4}))));
  // A rotation turns the off-centre middle with it.
  const Bounds high{{0, 0, 5}, 0.5f};
  EXPECT_TRUE(view.intersects(high.transformed(Mat4::translation({0, 0, 10}))));
  EXPECT_FALSE(view.intersects(high.transformed(Mat4::translation({0, 0, 1}) * Mat4::rotationY(180))));
  const Bounds moved = high.transformed(Mat4::translation({2, 0, 0}) * Mat4::scale({3, 2, 1}));
  EXPECT_NEAR(moved.center.x, 2, 1e-5f);
  EXPECT_NEAR(moved.center.z, 5, 1e-5f);
  EXPECT_NEAR(moved.radius, 1.5f, 1e-5f);
}

// Stand-ins for meshes: the batches only compare their addresses.
struct Meshes {
  std::array<char, 3> storage{};
  const GlMesh* operator[](int i) const { return reinterpret_cast<const GlMesh*>(&storage[static_cast<std::size_t>(i)]); }
};

Instance tagged(float tag) { return Instance::make(Mat4::translation({tag, 0, 0}), {}, 0, 1, 0); }

TEST(SceneBatching, GroupsByMeshWithOpaqueBeforeSeeThrough) {
  const Meshes mesh;
  InstanceBatches b;
  // A see-through copy of mesh 0 first, then the others interleaved.
  b.add(mesh[0], tagged(9), true);
  b.add(mesh[1], tagged(1), false);
  b.add(mesh[0], tagged(2), false);
  b.add(mesh[1], tagged(3), false);
  b.add(mesh[0], tagged(4), false);
  b.add(mesh[2], tagged(5), false);
  EXPECT_EQ(b.instanceCount(), 6u);

  const auto& order = b.ordered();
  struct Want {
    const GlMesh* mesh;
    bool seeThrough;
    std::vector<float> tags;  // each instance's x translation, in order
  };
  const std::vector<Want> want = {
      {mesh[1], false, {1, 3}}, {mesh[0], false, {2, 4}}, {mesh[2], false, {5}}, {mesh[0], true, {9}}};
  ASSERT_EQ(order.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(order[i]->mesh, want[i].mesh) << i;
    EXPECT_EQ(order[i]->seeThrough, want[i].seeThrough) << i;
    ASSERT_EQ(order[i]->instances.size(), want[i].tags.size()) << i;
    for (std::size_t k = 0; k < want[i].tags.size(); ++k) EXPECT_EQ(order[i]->instances[k].model[12], want[i].tags[k]);
  }
}

TEST(SceneBatching, ANewFrameStartsEmptyAndKeepsNoStaleInstances) {
  const Meshes mesh;
  InstanceBatches b;
  for (int i = 0; i < 5; ++i) b.add(mesh[i % 2], tagged(static_cast<float>(i)), false);
  b.clear();
  EXPECT_EQ(b.instanceCount(), 0u);
  EXPECT_TRUE(b.ordered().empty());
  b.add(mesh[1], tagged(7), false);
  const auto& order = b.ordered();
  ASSERT_EQ(order.size(), 1u);
  EXPECT_EQ(order[0]->mesh, mesh[1]);
  ASSERT_EQ(order[0]->instances.size(), 1u);
  EXPECT_EQ(order[0]->instances[0].model[12], 7);
}

Vec3 normalThrough(const Instance& in, Vec3 n) {
  const float* m = in.normal;
  return {m[0] * n.x + m[4] * n.y + m[8] * n.z, m[1] * n.x + m[5] * n.y + m[9] * n.z,
          m[2] * n.x + m[6] * n.y + m[10] * n.z};
}

TEST(SceneInstances, NormalsStayPerpendicularOnSquashedTurnedAndMirroredModels) {
  // A slope: its surface runs along t, its normal is n.
  const Vec3 t = Vec3{1, 1, 0}.normalized(), n = Vec3{-1, 1, 0}.normalized();
  const struct {
    const char* what;
    Mat4 model;
  } cases[] = {
      {"plain", Mat4::translation({3, 1, 2})},
      {"squashed", Mat4::scale({4, 0.5f, 1})},
      {"turned and stretched", Mat4::translation({1, 0, 0}) * Mat4::rotationY(37) * Mat4::scale({1, 3, 2})},
      {"mirrored", Mat4::scale({-1, 1, 1})},
  };
  for (const auto& c : cases) {
    const Instance in = Instance::make(c.model, {}, 0, 1, 0);
    const Vec3 surface = c.model.transformDirection(t);
    const Vec3 normal = normalThrough(in, n).normalized();
    EXPECT_NEAR(normal.dot(surface.normalized()), 0, 1e-5f) << c.what;
    // Still on the outside: the same side as the untransformed normal's image.
    EXPECT_GT(normal.dot(c.model.transformDirection(n)), 0) << c.what;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(in.model[i], c.model.m[i]) << c.what;
  }
}

TEST(SceneInstances, CarriesTintAlphaGlowAndPaletteWhereTheShaderReadsThem) {
  const std::array<Rgb, 3> palette = {Rgb{0.1f, 0.2f, 0.3f}, Rgb{0.4f, 0.5f, 0.6f}, Rgb{0.7f, 0.8f, 0.9f}};
  const Instance in = Instance::make(Mat4{}, {0.9f, 0.8f, 0.7f}, 1, 0.25f, 0.75f, palette);
  EXPECT_EQ(std::vector<float>(in.tint, in.tint + 4), (std::vector<float>{0.9f, 0.8f, 0.7f, 1}));
  EXPECT_EQ(std::vector<float>(in.skin, in.skin + 4), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.25f}));
  EXPECT_EQ(std::vector<float>(in.hair, in.hair + 4), (std::vector<float>{0.4f, 0.5f, 0.6f, 0.75f}));
  EXPECT_EQ(std::vector<float>(in.trousers, in.trousers + 3), (std::vector<float>{0.7f, 0.8f, 0.9f}));
  // The shaders read the instances as a std140 block of vec4s.
  static_assert(sizeof(Instance) == 11 * 4 * sizeof(float));
}

// One visitor mesh serves every look: only the palette parts differ, and the
// palette given per instance is the colour those parts were built with.
TEST(SceneInstances, EveryVisitorLookIsOneMeshWithItsColoursPerInstance) {
  for (bool hat : {false, true}) {
    MeshBuilder first;
    VisitorModel::build(first, hat, 0);
    std::array<int, 4> parts{};
    for (const auto& v : first.vertices()) parts[static_cast<std::size_t>(v.part)] += 1;
    for (int p = 1; p <= 3; ++p) EXPECT_GT(parts[static_cast<std::size_t>(p)], 0) << "part " << p;

    platform::Visual a, b;
    a.shape = b.shape = platform::Visual::Shape::Visitor;
    a.hat = b.hat = hat;
    EXPECT_EQ(VisualModels::key(a, 0), VisualModels::key(b, 99));

    for (std::uint32_t look = 1; look < 100; ++look) {
      MeshBuilder mb;
      VisitorModel::build(mb, hat, look);
      ASSERT_EQ(mb.vertices().size(), first.vertices().size());
      const auto palette = VisitorModel::palette(look);
      for (std::size_t i = 0; i < mb.vertices().size(); ++i) {
        const MeshVertex& v = mb.vertices()[i];
        const MeshVertex& f = first.vertices()[i];
        ASSERT_EQ(v.part, f.part);
        ASSERT_EQ(v.px, f.px);
        if (v.part == 0) {
          // Anything that is not a palette part looks the same on every visitor.
          ASSERT_EQ(v.r, f.r) << "look " << look << " vertex " << i;
          ASSERT_EQ(v.g, f.g);
          ASSERT_EQ(v.b, f.b);
        } else {
          const Rgb want = palette[static_cast<std::size_t>(v.part) - 1];
          ASSERT_EQ(v.r, want.r) << "look " << look << " vertex " << i;
          ASSERT_EQ(v.g, want.g);
          ASSERT_EQ(v.b, want.b);
        }
      }
    }
  }
}

// A box with a tinted top half: what the scenery squares bake.
std::vector<MeshVertex> tintedBox() {
  MeshBuilder mb;
  mb.setColor({0.2f, 0.4f, 0.6f});
  mb.box({0, 0.5f, 0}, {0.5f, 0.25f, 0.5f});
  mb.setColor({0.3f, 0.3f, 0.3f}, 1);
  mb.box({0, 1, 0}, {0.4f, 0.25f, 0.4f});
  return mb.take();
}

TEST(SceneScenery, BakedPiecesLookAsTheyWouldDrawnOneByOne) {
  const auto box = tintedBox();
  const Mat4 model = Mat4::translation({30, 0, -4}) * Mat4::rotationY(30) * Mat4::scale({2, 1, 3});
  const Rgb red{0.9f, 0.1f, 0.1f};
  for (float tintOn : {0.0f, 1.0f}) {
    const auto baked = StaticScenery::bake({{&box, model, red, tintOn}});
    ASSERT_EQ(baked.size(), box.size());
    const Instance in = Instance::make(model, red, tintOn, 1, 0);
    for (std::size_t i = 0; i < box.size(); ++i) {
      const MeshVertex& v = box[i];
      const MeshVertex& b = baked[i];
      const Vec3 at = model.transformPoint({v.px, v.py, v.pz});
      EXPECT_NEAR(b.px, at.x, 1e-4f);
      EXPECT_NEAR(b.py, at.y, 1e-4f);
      EXPECT_NEAR(b.pz, at.z, 1e-4f);
      const Vec3 n = normalThrough(in, {v.nx, v.ny, v.nz}).normalized();
      EXPECT_NEAR(Vec3(b.nx, b.ny, b.nz).dot(n), 1, 1e-5f) << i;
      // The shader's tint, done once here: the tinted top turns red only when tinting is on.
      const Rgb want = v.tint > 0 && tintOn > 0 ? red : Rgb{v.r, v.g, v.b};
      EXPECT_NEAR(b.r, want.r, 1e-6f) << i;
      EXPECT_NEAR(b.g, want.g, 1e-6f) << i;
      EXPECT_NEAR(b.b, want.b, 1e-6f) << i;
      EXPECT_EQ(b.tint, 0);
    }
  }
}

TEST(SceneScenery, OnlyTheSquareWhoseSceneryChangedIsBakedAgain) {
  const auto box = tintedBox();
  StaticScenery s;
  const auto frame = [&](float secondX) {
    s.begin();
    s.add({&box, Mat4::translation({2, 0, 2}), {}, 0});
    s.add({&box, Mat4::translation({5, 0, 3}), {}, 0});
    if (secondX > -1000) s.add({&box, Mat4::translation({secondX, 0, 2}), {}, 0});
  };
  const auto staleSquares = [&] {
    std::vector<int> xs;
    for (auto& [cell, sq] : s.squares()) {
      if (sq.stale()) xs.push_back(cell.first);
      StaticScenery::baked(sq);
    }
    return xs;
  };
  frame(40);
  EXPECT_EQ(s.squares().size(), 2u) << "two pieces share the first square, the third is 38 units on";
  EXPECT_EQ(staleSquares(), (std::vector<int>{0, 1})) << "a first frame bakes every square";
  frame(40);
  EXPECT_TRUE(staleSquares().empty()) << "nothing moved";
  frame(41);
  EXPECT_EQ(staleSquares(), (std::vector<int>{1}));
  frame(-2000);
  EXPECT_EQ(s.squares().size(), 1u) << "a square left empty goes";
  EXPECT_TRUE(staleSquares().empty());
}

TEST(SceneScenery, SquaresComeNearestTheEyeFirstAndEmptyOnesNotAtAll) {
  const auto box = tintedBox();
  StaticScenery s;
  s.begin();
  // Squares 24 units wide: middles at x = 12, 60 and -36 along the z = 12 row.
  for (float x : {50.0f, 2.0f, -30.0f}) s.add({&box, Mat4::translation({x, 0, 2}), {}, 0});
  const auto middlesX = [&](Vec3 eye) {
    std::vector<int> xs;
    for (const StaticScenery::Square* sq : s.nearFirst(eye)) {
      for (auto& [cell, square] : s.squares())
        if (&square == sq) xs.push_back(cell.first * 24 + 12);
    }
    return xs;
  };
  EXPECT_EQ(middlesX({0, 30, 12}), (std::vector<int>{12, -36, 60})) << "above the middle square, the left one is nearer";
  EXPECT_EQ(middlesX({70, 30, 12}), (std::vector<int>{60, 12, -36}));
  s.begin();
  s.add({&box, Mat4::translation({50, 0, 2}), {}, 0});
  EXPECT_EQ(middlesX({0, 30, 12}), (std::vector<int>{60})) << "squares with nothing on them this frame are not drawn";
}

TEST(SceneScenery, WhatLiesUnderfootIsScenery) {
  // Underfoot shapes go to their own baked squares, drawn after the rest;
  // one that was not scenery would never reach them.
  for (int i = 0; i < platform::Visual::kShapeCount; ++i) {
    const auto shape = static_cast<platform::Visual::Shape>(i);
    if (VisualModels::isUnderfoot(shape)) {
      EXPECT_TRUE(VisualModels::isScenery(shape)) << i;
    }
  }
  for (auto shape : {platform::Visual::Shape::Ground, platform::Visual::Shape::Path, platform::Visual::Shape::Water})
    EXPECT_TRUE(VisualModels::isUnderfoot(shape));
  for (auto shape : {platform::Visual::Shape::Building, platform::Visual::Shape::Fence, platform::Visual::Shape::Tree})
    EXPECT_FALSE(VisualModels::isUnderfoot(shape)) << "standing scenery hides the ground, so it is drawn first";
}

TEST(SceneMultisampling, SamplesFollowTheQualityLevelAndTheDriver) {
  struct Case {
    int quality, driverMax, samples;
  };
  const Case cases[] = {
      {0, 4, 0},   // low: none
      {1, 4, 4},   // medium: what the driver has
      {2, 4, 4},   // high
      {2, 16, 8},  // never more than 8
      {2, 2, 2},
      {2, 1, 0},   // one sample is no multisampling
      {1, 0, 0},   // a driver without it
      {-1, 8, 0},  // not a level: the cheapest
  };
  for (const Case& c : cases)
    EXPECT_EQ(MultisampleTarget::samplesFor(c.quality, c.driverMax), c.samples) << c.quality << " on " << c.driverMax;
}

TEST(SceneUniforms, EachNameIsAskedOfTheDriverOnce) {
  std::map<std::string, int> asked;
  UniformCache cache([&](const char* name) {
    asked[name] += 1;
    const std::string n = name;
    return n == "uMissing" ? -1 : static_cast<int>(n.size());
  });
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache.location("uViewProj"), 9);
    EXPECT_EQ(cache.location("uSunDir"), 7);
    EXPECT_EQ(cache.location("uMissing"), -1);
    // A name built fresh each time still finds its entry.
    EXPECT_EQ(cache.location(std::string("uFog").c_str()), 4);
  }
  EXPECT_EQ(asked, (std::map<std::string, int>{{"uFog", 1}, {"uMissing", 1}, {"uSunDir", 1}, {"uViewProj", 1}}));
}

}  // namespace
}  // namespace bc::frontend
