// Objects, hierarchy, lookups, pools, templates and scenes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Engine.h"
#include "platform/Pool.h"

namespace bc::platform {
namespace {

// Builds small object trees and checks what the engine promises about them: which objects a lookup
// finds and in what order, how activity and transforms pass from parent to child, how pools hand
// out children and what a scene load removes. Each test makes its own Engine, so nothing carries
// over between them. Scene loads in the background need steps to complete, while the other changes
// are read back at once. The last test runs two engines side by side.
TEST(Objects, LookupsFollowListingOrderAndSkipInactive) {
  Engine e;
  std::vector<GameObject*> made;
  for (int i = 0; i < 6; ++i) {
    made.push_back(e.createObject("Visitor"));
    made.back()->setTag(i % 2 ? "Musteri" : "NoMusteri");
  }
  made[1]->setActive(false);
  // Re-tagging an early object puts it back in creation order, not at the end.
  made[0]->setTag("Musteri");
  // Objects 1, 3 and 5 have the tag from the loop and 0 from the re-tagging; 1 is inactive, which
  // leaves 0, 3 and 5.
  auto freeVisitors = e.findWithTag("Musteri");
  EXPECT_EQ(freeVisitors, (std::vector<GameObject*>{made[0], made[3], made[5]}));
  EXPECT_EQ(e.find("Visitor"), made[0]);
  made[0]->setName("Other");
  // Object 0 has lost the name and 1 is inactive, so 2 is now the first match.
  EXPECT_EQ(e.find("Visitor"), made[2]);
  EXPECT_EQ(e.findAllWithName("Visitor").size(), 4u);  // 2 to 5; 1 is inactive
}

TEST(Objects, HierarchyActivationAndPaths) {
  Engine e;
  GameObject* canvas = e.createObject("CanvasPages");
  GameObject* panel = e.createObject("Panel", canvas);
  GameObject* button = e.createObject("Button", panel);
  EXPECT_EQ(e.findPath("CanvasPages/Panel/Button"), button);
  EXPECT_EQ(button->path(), "CanvasPages/Panel/Button");
  canvas->setActive(false);
  EXPECT_FALSE(button->activeInHierarchy());
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(e.findPath("CanvasPages/Panel/Button"), button) << "paths find inactive objects too";
  EXPECT_EQ(e.find("Button"), nullptr) << "name lookups do not";
  canvas->setActive(true);
  EXPECT_TRUE(button->activeInHierarchy());

  GameObject* other = e.createObject("Other");
  button->setParent(other);
  // The panel has to be empty here, as the sibling order checked below counts from its first
  // child.
  EXPECT_EQ(panel->childCount(), 0u);
  EXPECT_EQ(button->parent(), other);
  other->setParent(button);  // would make a cycle: refused
  EXPECT_EQ(other->parent(), nullptr);

  GameObject* a = e.createObject("a", panel);
  GameObject* b = e.createObject("b", panel);
  GameObject* c = e.createObject("c", panel);
  // Moving c to the front pushes the others back by one: a, b, c becomes c, a, b, and b goes from
  // index 1 to 2.
  c->setSiblingIndex(0);
  EXPECT_EQ(panel->children(), (std::vector<GameObject*>{c, a, b}));
  EXPECT_EQ(b->siblingIndex(), 2);
}

TEST(Objects, WorldTransformsComposeAndInvert) {
  Engine e;
  GameObject* parent = e.createObject("P");
  parent->setLocalPosition({10, 0, 0});
  parent->setLocalRotation(Quat::euler(0, 90, 0));
  parent->setLocalScale({2, 2, 2});
  GameObject* child = e.createObject("C", parent);
  child->setLocalPosition({0, 0, 1});
  Vec3 w = child->position();
  EXPECT_NEAR(w.x, 12, 1e-4);  // +z turned 90 degrees about y is +x, scaled by 2
  EXPECT_NEAR(w.z, 0, 1e-4);
  // A world position has to be taken back through the parent's offset, turn and scale to be stored
  // as a local one: (0, 5, 0) less (10, 0, 0) is (-10, 5, 0), turned back (0, 5, -10), halved (0,
  // 2.5, -5).
  child->setPosition({0, 5, 0});
  EXPECT_NEAR(child->position().y, 5, 1e-4);
  EXPECT_NEAR(child->position().x, 0, 1e-4);
  // Re-parenting keeps the world position.
  child->setParent(nullptr);
  EXPECT_NEAR(child->position().y, 5, 1e-4);
  // With no parent left, local and world position are the same.
  EXPECT_NEAR(child->localPosition().x, 0, 1e-4);
}

// World transforms are kept between moves: after any change to an object or
// one of its parents, every object below must read what composing the chain
// afresh gives, or a grandchild keeps a stale position.
TEST(Objects, KeptWorldTransformsFollowEveryMoveAbove) {
  Engine e;
  GameObject* root = e.createObject("Root");
  GameObject* mid = e.createObject("Mid", root);
  GameObject* leaf = e.createObject("Leaf", mid);
  GameObject* other = e.createObject("Other");
  other->setLocalPosition({-4, 1, 3});
  other->setLocalRotation(Quat::euler(0, -30, 0));
  mid->setLocalPosition({1, 0, 2});
  leaf->setLocalPosition({0, 0, 1});
  leaf->setLocalScale({1, 2, 1});
  // The chain composed from the top, as every read did before values were
  // kept: the same operations, so equal bit for bit.
  struct World {
    Vec3 p;
    Quat r;
    Vec3 s;
  };
  // A std::function, because the lambda has to call itself by name to climb to the top parent.
  std::function<World(const GameObject*)> fresh = [&](const GameObject* o) {
    if (!o->parent()) return World{o->localPosition(), o->localRotation(), o->localScale()};
    const World w = fresh(o->parent());
    // The local position is scaled, then turned, then shifted, all by the parent's world values.
    // With the root at (5, 0, -2) turned 90 degrees about y, mid's (1, 0, 2) becomes (2, 0, -1)
    // and lands at (7, 0, -3). Another order of operations could round differently and fail the
    // exact comparison.
    return World{w.p + w.r.rotate(w.s.mul(o->localPosition())), w.r * o->localRotation(), w.s.mul(o->localScale())};
  };
  // The moves add up, each starting from where the last one left the tree, so their order matters:
  // "the new parent moved" tests something only while mid hangs under other. With false, setParent
  // keeps the local values and the world ones change; with true it is the other way round.
  const struct {
    const char* move;
    std::function<void()> apply;
  } moves[] = {
      {"root moved", [&] { root->setLocalPosition({5, 0, -2}); }},
      {"root turned", [&] { root->setLocalRotation(Quat::euler(0, 90, 0)); }},
      {"root scaled", [&] { root->setLocalScale({3, 3, 3}); }},
      {"root placed in the world", [&] { root->setPosition({0, 2, 0}); }},
      {"mid turned in the world", [&] { mid->setRotation(Quat::euler(0, 45, 0)); }},
      {"mid moved under another parent", [&] { mid->setParent(other, false); }},
      {"the new parent moved", [&] { other->setLocalPosition({7, 0, 7}); }},
      {"mid back at the top keeping its place", [&] { mid->setParent(nullptr, true); }},
      {"leaf moved in the world", [&] { leaf->setPosition({1, 1, 1}); }},
  };
  for (const auto& m : moves) {
    (void)leaf->position();  // read first, so the kept values are the old ones
    m.apply();
    // All four are compared after each move, so an object the move should have left alone is
    // checked too.
    for (GameObject* o : {root, mid, leaf, other}) {
      const auto [p, r, s] = fresh(o);
      const Vec3 kept = o->position(), keptScale = o->lossyScale();
      const Quat keptRot = o->rotation();
      // Compared without a tolerance, so even a small difference from the fresh composition shows.
      EXPECT_TRUE(kept.x == p.x && kept.y == p.y && kept.z == p.z) << m.move << ": " << o->name();
      EXPECT_TRUE(keptRot.x == r.x && keptRot.y == r.y && keptRot.z == r.z && keptRot.w == r.w)
          << m.move << ": " << o->name();
      EXPECT_TRUE(keptScale.x == s.x && keptScale.y == s.y && keptScale.z == s.z) << m.move << ": " << o->name();
    }
  }
}

TEST(Objects, PoolsReuseInactiveChildren) {
  Engine e;
  GameObject* pool = e.createObject("insanPool");
  for (int i = 0; i < 3; ++i) e.createObject("insan", pool)->setActive(false);
  GameObject* first = Pool::take(pool);
  // A taken child must stop counting as free, or this would return the first one again.
  GameObject* second = Pool::take(pool);
  EXPECT_NE(first, second);
  EXPECT_EQ(Pool::freeCount(pool), 1);
  Pool::giveBack(first);
  // Two children are free now, the one given back and the one not yet taken. The first take
  // returns the former, the next gets the other, and the third finds none.
  EXPECT_EQ(Pool::take(pool), first);
  EXPECT_NE(Pool::take(pool), nullptr);
  EXPECT_EQ(Pool::take(pool), nullptr) << "an empty pool says so";
}

TEST(Objects, TemplatesAndScenes) {
  Engine e;
  // A template is a function that builds its objects under the parent it is given and returns the
  // topmost one, here with a child of its own.
  e.resources().add("Spawn/Musteri/insanMod", [](Engine& en, GameObject* parent) {
    GameObject* o = en.createObject("insanMod", parent);
    en.createObject("Hat", o);
    return o;
  });
  GameObject* kept = e.createObject("SoundManager");
  // Marked before the first load, so the object has to outlast both loads below.
  e.dontDestroyOnLoad(kept);
  e.scenes().add("Farm", [](Engine& en) {
    GameObject* root = en.createObject("Farm");
    en.resources().instantiate(en, "Spawn/Musteri/insanMod", root);
  });
  e.scenes().add("Other", [](Engine& en) { en.createObject("Other"); });
  e.scenes().loadImmediate("Farm");
  // No step has run since the load: loadImmediate has built the scene, template included, by the
  // time it returns.
  EXPECT_NE(e.findPath("Farm/insanMod/Hat"), nullptr);
  // An unknown path gives null and leaves its name in the log.
  EXPECT_EQ(e.resources().instantiate(e, "No/Such/Thing"), nullptr);
  EXPECT_TRUE(e.log().contains("No/Such/Thing"));

  auto op = e.scenes().loadAsync("Other");
  e.step(1.0f / 60);
  EXPECT_FALSE(op->isDone) << "a background load completes a frame later";
  EXPECT_EQ(e.scenes().activeName(), "Farm");
  e.step(1.0f / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(e.scenes().activeName(), "Other");
  // Nothing here destroys the old scene's root; loading the next scene removes it.
  EXPECT_EQ(e.find("Farm"), nullptr);
  EXPECT_NE(e.find("Other"), nullptr);
  EXPECT_EQ(e.find("SoundManager"), kept) << "objects marked to survive loads survive";
}

TEST(Objects, TwoEnginesShareNothing) {
  Engine a(7), b(7);
  a.createObject("Only in A")->setTag("Kasa");
  EXPECT_EQ(b.find("Only in A"), nullptr);
  EXPECT_TRUE(b.findWithTag("Kasa").empty());
  // Same seed, same draws; drawing in one does not move the other.
  std::vector<int> da, db;
  for (int i = 0; i < 5; ++i) da.push_back(a.random().range(0, 1000));
  // Drawn after all five of the first engine's numbers: with a shared generator this would carry
  // on from the sixth, and the lists would differ.
  for (int i = 0; i < 5; ++i) db.push_back(b.random().range(0, 1000));
  EXPECT_EQ(da, db);
  a.step(1.0f);
  EXPECT_EQ(b.time().frameCount, 0);
}

}  // namespace
}  // namespace bc::platform
