// References by id: objects and components that go away read null.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"

namespace bc::platform {
namespace {

using DestroyCounts = std::map<std::string, int>;

// Counts the onDestroy hooks its object receives.
class Probe : public Behaviour {
  BC_COMPONENT(Probe)
 public:
  explicit Probe(DestroyCounts* counts = nullptr) : counts_(counts) {}

 protected:
  void onDestroy() override {
    if (counts_) ++(*counts_)[gameObject().name()];
  }

 private:
  DestroyCounts* counts_;
};

// Farm/Barn/Hay and Shed in a scene, and a keeper that survives loads.
struct FarmScene {
  Engine e;
  DestroyCounts destroyed;
  GameObject* keeper = nullptr;
  FarmScene() {
    keeper = e.createObject("SoundManager");
    keeper->addComponent<Probe>(&destroyed);
    e.dontDestroyOnLoad(keeper);
    e.scenes().add("Farm", [this](Engine& en) {
      GameObject* farm = en.createObject("Farm");
      GameObject* barn = en.createObject("Barn", farm);
      GameObject* hay = en.createObject("Hay", barn);
      GameObject* shed = en.createObject("Shed");
      for (GameObject* o : {farm, barn, hay, shed}) o->addComponent<Probe>(&destroyed);
    });
    e.scenes().add("Other", [](Engine& en) { en.createObject("Other"); });
    e.scenes().loadImmediate("Farm");
  }
  GameObject* at(const std::string& path) { return e.findPath(path); }
};

TEST(Ref, ReadsNullOnceItsObjectIsDestroyedHoweverThatHappens) {
  struct Case {
    const char* how;
    std::function<void(FarmScene&)> destroy;
    bool goneAtOnce;  // false: the object lives until the end of the frame
    std::set<std::string> destroyed;
    std::size_t objectsLeft;  // of SoundManager, Farm, Barn, Hay, Shed and Other
  };
  const std::set<std::string> wholeScene{"Farm", "Barn", "Hay", "Shed"};
  const std::vector<Case> cases{
      {"deferred", [](FarmScene& f) { f.e.destroy(f.at("Farm/Barn/Hay")); }, true, {"Hay"}, 4},
      {"immediate", [](FarmScene& f) { f.e.destroyImmediate(f.at("Farm/Barn/Hay")); }, true, {"Hay"}, 4},
      {"deferred, with its grandparent", [](FarmScene& f) { f.e.destroy(f.at("Farm")); }, true,
       {"Farm", "Barn", "Hay"}, 2},
      {"immediate, with its parent", [](FarmScene& f) { f.e.destroyImmediate(f.at("Farm/Barn")); }, true,
       {"Barn", "Hay"}, 3},
      {"scene load at the end of the frame", [](FarmScene& f) { f.e.scenes().load("Other"); }, false, wholeScene, 2},
      {"scene loaded at once", [](FarmScene& f) { f.e.scenes().loadImmediate("Other"); }, true, wholeScene, 2},
      // The deferred one must wait for the end of the frame, hooks and all,
      // while the immediate one goes now.
      {"deferred, then another object immediately",
       [](FarmScene& f) {
         f.e.destroy(f.at("Farm"));
         f.e.destroyImmediate(f.at("Shed"));
       },
       true, wholeScene, 1},
      {"immediately below an object waiting for the end of the frame",
       [](FarmScene& f) {
         GameObject* hay = f.at("Farm/Barn/Hay");
         f.e.destroy(f.at("Farm"));
         f.e.destroyImmediate(hay);
       },
       true, {"Farm", "Barn", "Hay"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    FarmScene f;
    GameObject* hay = f.at("Farm/Barn/Hay");
    const std::uint64_t hayId = hay->id();
    Ref<GameObject> ref(hay);
    Ref<Probe> probeRef(hay->getComponent<Probe>());
    Ref<GameObject> keeperRef(f.keeper);
    ASSERT_EQ(ref.get(), hay);
    ASSERT_EQ(probeRef.get(), hay->getComponent<Probe>());

    c.destroy(f);
    const Ref<GameObject> copy = ref;
    if (c.goneAtOnce) {
      EXPECT_FALSE(ref);
      EXPECT_FALSE(copy);
      EXPECT_EQ(probeRef.get(), nullptr);
      EXPECT_EQ(f.e.objectById(hayId), nullptr);
    } else {
      EXPECT_EQ(ref.get(), hay);
    }

    f.e.step(1.0f / 60);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(copy.get(), nullptr);
    EXPECT_EQ(probeRef.get(), nullptr);
    EXPECT_EQ(f.e.objectById(hayId), nullptr);
    EXPECT_EQ(keeperRef.get(), f.keeper);
    // Really gone: each destroyed object heard onDestroy once and was freed.
    std::set<std::string> heard;
    for (const auto& [name, n] : f.destroyed) {
      EXPECT_EQ(n, 1) << name;
      heard.insert(name);
    }
    EXPECT_EQ(heard, c.destroyed);
    EXPECT_EQ(f.e.objectCount(), c.objectsLeft);
  }
}

TEST(Ref, AComponentRemovedFromALiveObjectReadsNullAndItsNeighboursStay) {
  Engine e;
  GameObject* barn = e.createObject("Barn");
  auto* first = barn->addComponent<Probe>();
  auto* second = barn->addComponent<Probe>();  // same class: told apart by its own number
  Ref<Probe> firstRef(first), secondRef(second);
  Ref<GameObject> barnRef(barn);

  // Inactive or disabled is not gone.
  barn->setActive(false);
  second->setEnabled(false);
  EXPECT_EQ(barnRef.get(), barn);
  EXPECT_EQ(secondRef.get(), second);
  barn->setActive(true);

  e.destroy(first);
  EXPECT_EQ(firstRef.get(), nullptr) << "null from the moment it is destroyed";
  EXPECT_EQ(secondRef.get(), second);
  e.step(1.0f / 60);
  EXPECT_EQ(barn->components().size(), 1u);
  EXPECT_EQ(firstRef.get(), nullptr);
  EXPECT_EQ(secondRef.get(), second);
  EXPECT_EQ(barnRef.get(), barn);

  // A component added later is not mistaken for the removed one.
  auto* third = barn->addComponent<Probe>();
  EXPECT_EQ(firstRef.get(), nullptr);
  EXPECT_EQ(Ref<Probe>(third).get(), third);
}

TEST(Ref, IdsAreNeverReusedWithinAnEngine) {
  Engine e;
  std::vector<std::uint64_t> ids;
  std::vector<Ref<GameObject>> refs;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 4; ++i) {
      GameObject* o = e.createObject("Visitor");
      ids.push_back(o->id());
      refs.emplace_back(o);
    }
    // Free the round's objects every way there is; the next round's objects
    // may well be given the old ones' addresses.
    auto visitors = e.findAllWithName("Visitor");
    e.destroy(visitors[0]);
    e.destroyImmediate(visitors[1]);
    e.destroy(visitors[2]->addComponent<Probe>());
    e.step(1.0f / 60);
    e.destroyImmediate(visitors[2]);
    e.destroyImmediate(visitors[3]);
  }
  std::set<std::uint64_t> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), ids.size());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    EXPECT_EQ(refs[i].get(), nullptr) << "object " << ids[i];
    EXPECT_EQ(e.objectById(ids[i]), nullptr);
  }
  GameObject* fresh = e.createObject("Visitor");
  EXPECT_GT(fresh->id(), ids.back());
  EXPECT_EQ(e.objectById(fresh->id()), fresh);
}

TEST(Ref, CopiesFollowTheSameTargetAndCompareByIdentity) {
  Engine e, other;
  GameObject* cow = e.createObject("Cow");
  GameObject* pig = e.createObject("Pig");
  GameObject* twin = other.createObject("Cow");  // same id, other engine
  ASSERT_EQ(twin->id(), cow->id());

  Ref<GameObject> a(cow);
  Ref<GameObject> b = a;
  a = pig;  // re-pointing the original leaves the copy where it was
  EXPECT_EQ(a.get(), pig);
  EXPECT_EQ(b.get(), cow);
  EXPECT_EQ(b->name(), "Cow");
  EXPECT_NE(a, b);
  EXPECT_TRUE(b == cow);
  EXPECT_TRUE(cow == b);
  EXPECT_NE(Ref<GameObject>(twin), b) << "an id means something only in its engine";
  EXPECT_EQ(Ref<GameObject>(twin).get(), twin);

  e.destroy(cow);
  EXPECT_EQ(b, Ref<GameObject>(b)) << "identity outlives the target";
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(b, Ref<GameObject>()) << "a Ref to a dead target is not an empty Ref";
  EXPECT_FALSE(b == cow) << "a stale raw pointer is not the live target";

  std::set<Ref<GameObject>> set{a, b, Ref<GameObject>(pig)};
  EXPECT_EQ(set.size(), 2u);

  a.reset();
  EXPECT_EQ(a, Ref<GameObject>());
  EXPECT_EQ(a.objectId(), 0u);
  EXPECT_EQ(Ref<Probe>(nullptr).get(), nullptr);
}

// A shared record holding a scene's object and count next to a value of the
// whole game, and one with nothing of a scene in it.
struct FarmRecord {
  Ref<GameObject> barn;
  int bales = 0;     // the scene's: set again by each farm
  int visits = 0;    // the game's: kept across farms
  int clears = 0;
  void clearSceneState() {
    barn.reset();
    bales = 0;
    ++clears;
  }
};
struct CoinRecord {
  int coins = 0;
};

TEST(SharedRecords, DropWhatBelongsToASceneWhenItUnloadsAndKeepTheRest) {
  struct Case {
    const char* how;
    std::function<void(Engine&)> load;
    int framesBeforeTheLoad;  // frames stepped with the old scene still there
  };
  const std::vector<Case> cases{
      {"at once", [](Engine& e) { e.scenes().loadImmediate("Next"); }, 0},
      {"at the end of the frame", [](Engine& e) { e.scenes().load("Next"); }, 0},
      {"in the background", [](Engine& e) { e.scenes().loadAsync("Next"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    FarmScene f;
    // The next scene's builder sets its own count: that one must stay.
    f.e.scenes().add("Next", [](Engine& en) { en.shared<FarmRecord>().bales = 9; });
    FarmRecord& rec = f.e.shared<FarmRecord>();
    rec.barn = f.at("Farm/Barn");
    rec.bales = 4;
    rec.visits = 3;
    f.e.shared<CoinRecord>().coins = 7;

    c.load(f.e);
    for (int i = 0; i < c.framesBeforeTheLoad; ++i) {
      f.e.step(1.0f / 60);
      EXPECT_EQ(rec.bales, 4) << "nothing is cleared before the scene unloads";
      EXPECT_EQ(rec.clears, 0);
    }
    f.e.step(1.0f / 60);
    ASSERT_EQ(f.e.scenes().activeName(), "Next");
    EXPECT_EQ(rec.clears, 1);
    EXPECT_EQ(rec.barn, Ref<GameObject>());
    EXPECT_EQ(rec.bales, 9) << "cleared before the next scene was built, not after";
    EXPECT_EQ(rec.visits, 3);
    EXPECT_EQ(f.e.shared<CoinRecord>().coins, 7);
    EXPECT_EQ(&f.e.shared<FarmRecord>(), &rec) << "the same record, cleared, not a new one";
  }
}

}  // namespace
}  // namespace bc::platform
