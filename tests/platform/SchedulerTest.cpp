// Frame order, snapshots, deferred destruction and task lifetimes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace bc::platform {
namespace {

using Trace = std::vector<std::string>;

// Writes every hook it receives into a shared trace.
class Recorder : public Behaviour {
  BC_COMPONENT(Recorder)
 public:
  // Recorders in a test share one trace, so its order shows how hooks of different objects
  // interleave. The id becomes the prefix, as in "a.awake".
  Recorder(Trace* t, std::string id) : trace(t), name(std::move(id)) {}
  Trace* trace;
  std::string name;
  std::function<void(Recorder&)> onUpdate;
  void log(const std::string& hook) { trace->push_back(name + "." + hook); }

 protected:
  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  void onDisable() override { log("disable"); }
  void start() override { log("start"); }
  void update() override {
    log("update");
    // Runs after the log line, so whatever the callback causes appears behind this object's own
    // update. Calling an empty std::function would throw, hence the check.
    if (onUpdate) onUpdate(*this);
  }
  void fixedUpdate() override { log("fixed"); }
  void lateUpdate() override { log("late"); }
  void onDestroy() override { log("destroy"); }
};

TEST(Scheduler, HooksRunInFrameOrderAndListingOrder) {
  Engine e;
  Trace t;
  auto* a = e.createObject("A")->addComponent<Recorder>(&t, "a");
  e.createObject("B")->addComponent<Recorder>(&t, "b");
  // Awake and enable run while the component is being added: a has had both before b exists. Start
  // waits for the first step.
  EXPECT_EQ(t, (Trace{"a.awake", "a.enable", "b.awake", "b.enable"}));
  t.clear();
  e.step(0.02f);  // exactly one fixed step
  EXPECT_EQ(t, (Trace{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}))
      << "fixed steps skip behaviours that have not started yet";
  t.clear();
  e.step(0.02f);
  EXPECT_EQ(t, (Trace{"a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late"}));
  t.clear();
  a->gameObject().setActive(false);
  // The step adds half of the 0.02 a fixed step needs, so no fixed hook is expected from b either.
  e.step(0.01f);  // no fixed step: the accumulator holds 0.01
  EXPECT_EQ(t, (Trace{"a.disable", "b.update", "b.late"}));
}

TEST(Scheduler, ObjectsMadeDuringAFrameStartNextFrame) {
  Engine e;
  Trace t;
  auto* spawner = e.createObject("Spawner")->addComponent<Recorder>(&t, "s");
  bool spawned = false;
  spawner->onUpdate = [&](Recorder& r) {
    // Without this flag the second frame would spawn another child and add its awake and enable to
    // the trace.
    if (spawned) return;
    spawned = true;
    r.engine().createObject("Child")->addComponent<Recorder>(&t, "c");
  };
  t.clear();
  e.step(0.005f);  // short frames: no fixed step
  // The child wakes in the middle of the frame but gets no late update in it, because it has not
  // started.
  EXPECT_EQ(t, (Trace{"s.start", "s.update", "c.awake", "c.enable", "s.late"}));
  t.clear();
  e.step(0.005f);  // short frames: no fixed step
  EXPECT_EQ(t, (Trace{"c.start", "s.update", "c.update", "s.late", "c.late"}));
}

TEST(Scheduler, DestructionIsDeferredToTheEndOfTheFrame) {
  Engine e;
  Trace t;
  auto* killer = e.createObject("Killer")->addComponent<Recorder>(&t, "k");
  GameObject* victim = e.createObject("Victim");
  victim->addComponent<Recorder>(&t, "v");
  GameObject* child = e.createObject("VictimChild", victim);
  child->addComponent<Recorder>(&t, "vc");
  // Uses up the start hooks, so that the trace checked below holds one ordinary frame. The
  // callback is set only afterwards, to keep the victims alive through this step.
  e.step(0.005f);  // short frames: no fixed step
  killer->onUpdate = [&](Recorder& r) { r.engine().destroy(victim); };
  t.clear();
  e.step(0.005f);  // short frames: no fixed step
  // The victim still gets its update and late update in the frame it was
  // destroyed, then disable and destroy, parent before child.
  EXPECT_EQ(t, (Trace{"k.update", "v.update", "vc.update", "k.late", "v.late", "vc.late", "v.disable", "v.destroy",
                      "vc.disable", "vc.destroy"}));
  EXPECT_EQ(e.find("Victim"), nullptr);
  EXPECT_EQ(e.find("VictimChild"), nullptr);
  // The killer is the one object left; the child went with its parent without being destroyed by
  // name.
  EXPECT_EQ(e.objectCount(), 1u);
}

TEST(Scheduler, DisablingAnotherBehaviourMidFrameSkipsItsUpdate) {
  Engine e;
  Trace t;
  auto* first = e.createObject("First")->addComponent<Recorder>(&t, "f");
  auto* second = e.createObject("Second")->addComponent<Recorder>(&t, "s");
  e.step(0.005f);  // short frames: no fixed step
  // First was created earlier and updates earlier, so Second is switched off before its turn and
  // loses both its update and its late update.
  first->onUpdate = [&](Recorder&) { second->setEnabled(false); };
  t.clear();
  e.step(0.005f);  // short frames: no fixed step
  EXPECT_EQ(t, (Trace{"f.update", "s.disable", "f.late"}));
}

// ------------------------------------------------------------------ tasks

class Sequencer : public Behaviour {
  BC_COMPONENT(Sequencer)
 public:
  // Each label is paired with the frame it was reached in. Whole frame numbers compare exactly,
  // where elapsed times would need a tolerance.
  std::vector<std::pair<std::string, std::int64_t>> marks;
  bool afterWait = false;
  Task Steps() {
    mark("begin");
    co_await wait(0.5f);
    mark("after 0.5");
    co_await nextFrame();
    mark("next frame");
    // The nested task begins in the same frame, and this one continues in the frame the nested one
    // ends: 31 and 37 in the test below.
    co_await Nested();
    mark("after nested");
    co_await waitRealtime(0.25f);
    mark("after realtime");
  }
  Task Nested() {
    mark("nested begin");
    co_await wait(0.1f);
    mark("nested end");
  }
  Task Long() {
    co_await wait(10.0f);
    // Reached only after ten game seconds, so a true value means the wait survived to its end.
    afterWait = true;
  }
  void mark(const char* what) { marks.emplace_back(what, engine().time().frameCount); }
};

TEST(Tasks, WaitsCountFramesOfGameAndRealTime) {
  Engine e;
  auto* s = e.createObject("S")->addComponent<Sequencer>();
  // The body runs up to its first wait right here, which is why "begin" carries frame 0. Later
  // marks add up the waits: 0.1 s is 6 frames (31 to 37) and 0.25 s is 15 (37 to 52).
  s->startTask(s->Steps());
  for (int i = 0; i < 120; ++i) e.step(1.0f / 60);
  using M = std::vector<std::pair<std::string, std::int64_t>>;
  // 0.5 s at 60 Hz is 30 frames; every wait lasts at least one frame.
  EXPECT_EQ(s->marks, (M{{"begin", 0},
                         {"after 0.5", 30},
                         {"next frame", 31},
                         {"nested begin", 31},
                         {"nested end", 37},
                         {"after nested", 37},
                         {"after realtime", 52}}));
  EXPECT_EQ(s->runningTaskCount(), 0u);
}

TEST(Tasks, GameWaitsFollowTheTimeScaleButRealtimeWaitsDoNot) {
  Engine e;
  e.setTimeScale(0.5f);
  auto* s = e.createObject("S")->addComponent<Sequencer>();
  s->startTask(s->Steps());
  for (int i = 0; i < 200; ++i) e.step(1.0f / 60);
  // Stops the test here if the sequence did not finish, since the lines below index up to the
  // seventh mark.
  ASSERT_GE(s->marks.size(), 7u);
  EXPECT_EQ(s->marks[1].second, 60) << "0.5 game seconds at half speed take 60 frames";
  EXPECT_EQ(s->marks[6].second - s->marks[5].second, 15) << "0.25 real seconds ignore the time scale";
}

TEST(Tasks, StopWithTheirOwner) {
  struct Case {
    const char* what;
    std::function<void(Engine&, Sequencer*)> stop;
  };
  const std::vector<Case> cases = {
      {"object deactivated", [](Engine&, Sequencer* s) { s->gameObject().setActive(false); }},
      {"parent deactivated", [](Engine&, Sequencer* s) { s->gameObject().parent()->setActive(false); }},
      {"behaviour disabled", [](Engine&, Sequencer* s) { s->setEnabled(false); }},
      {"object destroyed", [](Engine& e, Sequencer* s) { e.destroy(&s->gameObject()); }},
  };
  for (const auto& c : cases) {
    Engine e;
    GameObject* parent = e.createObject("P");
    auto* s = e.createObject("S", parent)->addComponent<Sequencer>();
    bool sawResume = false;
    s->startTask(s->Long());
    // One frame passes first, so the task is already waiting when its owner is stopped.
    e.step(1.0f / 60);
    c.stop(e, s);
    e.step(1.0f / 60);
    // In the destroyed case the object has been freed by now and s must not be touched; the other
    // cases go on to revive it.
    if (e.find("S")) {
      EXPECT_EQ(s->runningTaskCount(), 0u) << c.what;
      // Coming back does not resume the old sequence.
      s->setEnabled(true);
      s->gameObject().setActive(true);
      parent->setActive(true);
      // 700 frames are about 11.7 seconds, longer than the ten-second wait, so a task that had
      // merely been paused would finish and be noticed.
      for (int i = 0; i < 700; ++i) e.step(1.0f / 60);
      sawResume = s->afterWait;
    }
    EXPECT_FALSE(sawResume) << c.what;
  }
}

// A task that deactivates its own object while it runs must not be torn
// down under its own feet.
class SelfStopper : public Behaviour {
  BC_COMPONENT(SelfStopper)
 public:
  int reached = 0;
  Task Run() {
    reached = 1;
    co_await wait(0.1f);
    reached = 2;
    // Runs inside the task itself, so the owner goes inactive while the coroutine's body is still
    // executing. The body carries on to the next wait and is not resumed from it.
    gameObject().setActive(false);
    co_await wait(0.1f);
    reached = 3;
  }
};

TEST(Tasks, SelfDeactivationEndsTheTaskAtItsNextWait) {
  Engine e;
  auto* s = e.createObject("S")->addComponent<SelfStopper>();
  s->startTask(s->Run());
  // One second is far more than the two waits of 0.1 s need, so 3 would be reached if the task
  // were still alive.
  for (int i = 0; i < 60; ++i) e.step(1.0f / 60);
  EXPECT_EQ(s->reached, 2);
  EXPECT_EQ(s->runningTaskCount(), 0u);
}

TEST(Tasks, InactiveOwnersCannotStartTasks) {
  Engine e;
  auto* s = e.createObject("S")->addComponent<Sequencer>();
  s->gameObject().setActive(false);
  s->startTask(s->Steps());
  // "begin" is marked before the first wait, so an empty list shows that the body never ran at
  // all.
  EXPECT_TRUE(s->marks.empty());
  EXPECT_EQ(s->runningTaskCount(), 0u);
}

}  // namespace
}  // namespace bc::platform
