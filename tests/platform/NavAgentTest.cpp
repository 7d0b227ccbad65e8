// The agent component on a real mesh: the object follows the crowd, and the
// switches behave as the game's walkers expect.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/NavAgent.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {
namespace {

// Walks one agent over a flat footpath in steps of a sixtieth of a second and checks where its
// object ends up. Field puts the mesh into the engine before it adds the agent; the last test does
// this by hand in the other order. The tests set destinations and switches, run some simulated
// seconds and read the object's position back.
struct Field {
  Engine e;
  GameObject* obj;
  NavAgent* agent;
  Field() {
    NavLayout layout;
    layout.addRect(NavAreaKind::Footpath, -30, -30, 30, 30);
    e.setNavWorld(std::make_unique<NavWorld>(layout));
    obj = e.createObject("insan");
    obj->setPosition({0, 0, 0});
    agent = obj->addComponent<NavAgent>();
    agent->setSpeed(4);
    agent->setArrivalDistance(0.5f);
  }
  void run(float seconds) {
    // The count is cut to whole steps: 0.5 s gives 30.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) e.step(1.0f / 60);
  }
};

TEST(NavAgent, ObjectFollowsTheCrowdToItsDestination) {
  Field f;
  f.agent->setDestination({10, 0, 0});
  f.run(1);
  const float x1 = f.obj->position().x;
  EXPECT_GT(x1, 1.0f) << "the object moves with its agent";
  EXPECT_GT(f.agent->velocity().length(), 1.0f);
  f.run(5);
  EXPECT_TRUE(f.agent->arrived());
  // The arrival distance of 0.5 and 0.1 of slack.
  EXPECT_LT(Vec3::distance(f.obj->position(), {10, 0, 0}), 0.6f);
}

TEST(NavAgent, MayMoveHoldsAndResumes) {
  Field f;
  f.agent->setDestination({15, 0, 0});
  f.run(1);
  f.agent->setMayMove(false);
  // Gives the agent time to come to rest, so that braking is not counted as drift.
  f.run(0.5f);
  const Vec3 held = f.obj->position();
  f.run(1);
  EXPECT_LT(Vec3::distance(held, f.obj->position()), 0.05f);
  f.agent->setMayMove(true);
  f.run(6);
  EXPECT_TRUE(f.agent->arrived());
}

TEST(NavAgent, DisabledAgentsCanBeMovedAndRejoinWhereTheyStand) {
  Field f;
  f.agent->setEnabled(false);
  f.obj->setPosition({-20, 0, -20});  // carried somewhere by a behaviour
  f.run(0.5f);
  EXPECT_EQ(f.obj->position(), (Vec3{-20, 0, -20})) << "a disabled agent does not pull its object back";
  f.agent->setEnabled(true);
  f.agent->setDestination({-20, 0, -10});
  // From (-20, 0, -20) the way is 10 units, 2.5 s at speed 4. An agent that rejoined at the origin
  // would have over 22 units to go and could not arrive in 5 s.
  f.run(5);
  EXPECT_TRUE(f.agent->arrived());
  EXPECT_LT(Vec3::distance(f.obj->position(), {-20, 0, -10}), 0.6f);
}

TEST(NavAgent, SettingsMadeBeforeAMeshExistAreKept) {
  Engine e;
  GameObject* obj = e.createObject("car");
  auto* agent = obj->addComponent<NavAgent>();
  agent->type = NavAgentType::Person;
  agent->setSpeed(6);
  agent->setDestination({5, 0, 0});
  EXPECT_FALSE(agent->onMesh());
  NavLayout layout;
  layout.addRect(NavAreaKind::Footpath, -10, -10, 10, 10);
  e.setNavWorld(std::make_unique<NavWorld>(layout));
  EXPECT_TRUE(agent->onMesh());
  // 3 s for 5 units at speed 6. The destination is not set again, so arriving shows that the early
  // one was kept.
  for (int i = 0; i < 180; ++i) e.step(1.0f / 60);
  EXPECT_TRUE(agent->arrived());
}

}  // namespace
}  // namespace bc::platform
