// Trigger volumes, 2D contacts, tap routing and button bindings.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {
namespace {

// Keeps trigger and contact hooks as text in the order they arrive, with enter, exit and contact
// naming the other object. Taps go to a separate counter, so they never disturb a comparison of
// the event list.
class TriggerLog : public Behaviour {
  BC_COMPONENT(TriggerLog)
 public:
  std::vector<std::string> events;
  int taps = 0;

 protected:
  void onTriggerEnter(Collider& o) override { events.push_back("enter " + o.gameObject().name()); }
  // Consecutive stays fold into one entry, so the expected list does not depend on how many steps
  // an overlap lasts.
  void onTriggerStay(Collider&) override { if (events.empty() || events.back() != "stay") events.push_back("stay"); }
  void onTriggerExit(Collider& o) override { events.push_back("exit " + o.gameObject().name()); }
  void onContact2D(Collider2D& o) override { events.push_back("contact " + o.gameObject().name()); }
  void onTap() override { ++taps; }
};

// The box reaches from z = -0.5 to 0.5 and the car's radius is 0.5, so they overlap between z = -1
// and 1. At z = -1 they only touch; whether that step or the next counts as the entry, the folded
// list comes out the same.
TEST(Physics, TriggersReportEnterStayAndExit) {
  Engine e;
  GameObject* gate = e.createObject("Gate");
  auto* box = gate->addComponent<BoxCollider>();
  box->isTrigger = true;
  box->size = {4, 2, 1};
  auto* gateLog = gate->addComponent<TriggerLog>();
  GameObject* car = e.createObject("Car");
  car->addComponent<SphereCollider>()->radius = 0.5f;
  auto* carLog = car->addComponent<TriggerLog>();

  // The car jumps between positions, and each jump gets exactly one step to notice the change.
  auto stepAt = [&](float z) {
    car->setPosition({0, 0, z});
    e.step(0.02f);
  };
  for (float z : {-3.0f, -1.0f, 0.0f, 0.5f, 3.0f}) stepAt(z);
  EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter Car", "stay", "exit Car"}));
  EXPECT_EQ(carLog->events, (std::vector<std::string>{"enter Gate", "stay", "exit Gate"}));
  // Turned by 90 degrees the box is 1 wide across x: at x = 1.2 the car misses it.
  gate->setLocalRotation(Quat::euler(0, 90, 0));
  // Drops the earlier entries so that the emptiness check sees only the turned box. Its face is
  // now at x = 0.5, which is 0.7 from the car's centre and beyond the radius of 0.5; unturned, the
  // box would reach x = 2 and cover it.
  gateLog->events.clear();
  car->setPosition({1.2f, 0, 0});
  e.step(0.02f);
  EXPECT_TRUE(gateLog->events.empty());
}

TEST(Physics, HiddenCollidersLeaveSilentlyAndComeBackAsNewEntries) {
  Engine e;
  GameObject* zone = e.createObject("Zone");
  auto* s = zone->addComponent<SphereCollider>();
  s->isTrigger = true;
  s->radius = 2;
  auto* log = zone->addComponent<TriggerLog>();
  GameObject* visitor = e.createObject("Visitor");
  visitor->addComponent<SphereCollider>();
  e.step(0.02f);
  // Hiding the visitor ends the overlap without an exit, although neither object has moved.
  visitor->setActive(false);
  e.step(0.02f);
  visitor->setActive(true);
  e.step(0.02f);
  // Two entries with no exit between them: a handler that adds on enter and subtracts on exit
  // would count 2 for this one visitor.
  EXPECT_EQ(log->events, (std::vector<std::string>{"enter Visitor", "enter Visitor"}));
}

// A walker crossing ground no collider has touched before: each step fills
// fresh grid cells (the grid grows while it holds last step's cells), and
// every gate along the way must still see it come and go exactly once.
TEST(Physics, AWalkerOverFreshGroundMeetsEveryGateOnce) {
  Engine e;
  std::vector<TriggerLog*> gates;
  for (int i = 0; i < 40; ++i) {
    GameObject* gate = e.createObject("Gate" + std::to_string(i));
    // Gates stand 25 apart along x and cycle through z = 0, 9 and 18, so the path keeps changing
    // rows as well as columns.
    gate->setPosition({static_cast<float>(i) * 25.0f, 0, static_cast<float>(i % 3) * 9.0f});
    auto* box = gate->addComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    gates.push_back(gate->addComponent<TriggerLog>());
  }
  GameObject* walker = e.createObject("Walker");
  walker->addComponent<SphereCollider>()->radius = 0.5f;
  // Gate and walker overlap within 1 + 0.5 = 1.5 of each other along x. The offsets -3 and 3 are
  // therefore clear of the gate, 0 enters it and 0.5 stays inside.
  for (int i = 0; i < 40; ++i)
    for (float dx : {-3.0f, 0.0f, 0.5f, 3.0f}) {
      walker->setPosition({static_cast<float>(i) * 25.0f + dx, 0, static_cast<float>(i % 3) * 9.0f});
      e.step(0.02f);
    }
  for (std::size_t i = 0; i < gates.size(); ++i)
    EXPECT_EQ(gates[i]->events, (std::vector<std::string>{"enter Walker", "stay", "exit Walker"})) << "gate " << i;
}

// The gem's box covers x from 90 to 110. With a radius of 10, the hook at the origin is far away,
// while at x = 85 it reaches 95 and overlaps by 5.
TEST(Physics, Contacts2DInCanvasSpace) {
  Engine e;
  GameObject* hook = e.createObject("Hook");
  hook->addComponent<Collider2D>()->radius = 10;
  auto* log = hook->addComponent<TriggerLog>();
  GameObject* gem = e.createObject("Gem");
  auto* g = gem->addComponent<Collider2D>();
  g->shape = Collider2D::Shape::Box;
  g->size = {20, 20};
  gem->setPosition({100, 100, 0});
  e.step(0.02f);
  EXPECT_TRUE(log->events.empty());
  hook->setPosition({85, 100, 0});
  e.step(0.02f);
  // A second step with nothing moved: the contact is reported when it begins and not repeated
  // while it lasts.
  e.step(0.02f);
  EXPECT_EQ(log->events, (std::vector<std::string>{"contact Gem"}));
}

// Receives the button's bindings and the named calls; a separate counter for each operation shows
// which one ran.
class Counter : public Behaviour {
  BC_COMPONENT(Counter)
 public:
  int clicks = 0, downs = 0, ups = 0;
  std::string lastArg;
  void Click() { ++clicks; }
  void Down() { ++downs; }
  void Up() { ++ups; }
  void Named(const std::string& a) { lastArg = a; }
};

// A pen in the world with a button drawn over the lower part of the screen, so one tap position
// can have both a widget and a collider to choose from.
struct TapScene {
  Engine e;
  GameObject* pen;
  GameObject* buttonObj;
  Counter* counter;
  TriggerLog* penLog;
  TapScene() {
    e.screen().width = 540;
    e.screen().height = 960;
    // Operations are registered under bare names, while the bindings below write them as
    // Counter::Click. Both spellings have to resolve.
    e.operations().add<Counter>("Click", &Counter::Click);
    e.operations().add<Counter>("Down", &Counter::Down);
    e.operations().add<Counter>("Up", &Counter::Up);
    e.operations().addWithArg<Counter>("Named", &Counter::Named);
    GameObject* cam = e.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    // From (0, 10, -10) along (0, -10, 10) the view passes through the origin, where the pen
    // stands, so the centre of the screen points at it.
    cam->setPosition({0, 10, -10});
    cam->setLocalRotation(Quat::lookRotation(Vec3{0, -10, 10}));
    pen = e.createObject("Pen");
    pen->addComponent<BoxCollider>()->size = {4, 1, 4};
    penLog = pen->addComponent<TriggerLog>();

    GameObject* canvas = e.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>()->stretch();
    buttonObj = e.createObject("Buy", canvas);
    auto* rt = buttonObj->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {400, 200};  // bottom centre, 200 units tall
    buttonObj->addComponent<Image>();
    auto* b = buttonObj->addComponent<Button>();
    counter = buttonObj->addComponent<Counter>();
    b->onClick.push_back({"", "Counter::Click", {}});
    b->onDown.push_back({"", "Counter::Down", {}});
    b->onUp.push_back({"", "Counter::Up", {}});
  }
  // Queued input is handled during the step, so the counters can be read as soon as this returns.
  // Positions are screen pixels with y growing downwards: 950 of 960 is near the bottom edge.
  void tap(Vec2 p) {
    e.input().queue(InputAction::at(InputAction::Kind::Tap, p));
    e.step(1.0f / 60);
  }
};

TEST(Input, TapsGoToTheTopmostWidgetFirstThenTheNearestCollider) {
  TapScene s;
  s.tap({270, 480});  // screen centre: the camera looks at the pen
  EXPECT_EQ(s.penLog->taps, 1);
  EXPECT_EQ(s.counter->clicks, 0);
  s.tap({270, 950});  // bottom: over the button, which covers the farm
  EXPECT_EQ(s.counter->clicks, 1);
  EXPECT_EQ(s.penLog->taps, 1);
  s.buttonObj->getComponent<Button>()->interactable = false;
  s.tap({270, 950});
  EXPECT_EQ(s.counter->clicks, 1) << "a disabled button still swallows the tap";
  EXPECT_EQ(s.penLog->taps, 1);
  s.tap({5, 5});  // sky: nothing
  EXPECT_EQ(s.penLog->taps, 1);
}

// A building's own panel keeps its canvas under the building's object, not
// at the root: it takes taps all the same.
TEST(Input, ACanvasUnderASceneObjectTakesTapsAsARootCanvasDoes) {
  for (bool underTheBuilding : {false, true}) {
    SCOPED_TRACE(underTheBuilding ? "under the pen" : "at the root");
    TapScene s;
    // The pen has its own collider and tap log, so a tap passed to the canvas's parent instead of
    // the button would show up there.
    if (underTheBuilding) s.e.find("Canvas")->setParent(s.pen, false);
    s.tap({270, 950});
    EXPECT_EQ(s.counter->clicks, 1);
    EXPECT_EQ(s.penLog->taps, 0) << "the button covers the pen";
  }
}

TEST(Input, PressAndReleaseDriveHoldButtons) {
  TapScene s;
  s.e.input().queue(InputAction::at(InputAction::Kind::PointerDown, {270, 950}));
  s.e.step(1.0f / 60);
  EXPECT_EQ(s.counter->downs, 1);
  // The held state is read between the two actions, after the press has been handled and before
  // the release is queued.
  EXPECT_TRUE(s.buttonObj->getComponent<Button>()->pressed());
  // Released elsewhere: the button still hears the release.
  s.e.input().queue(InputAction::at(InputAction::Kind::PointerUp, {10, 10}));
  s.e.step(1.0f / 60);
  EXPECT_EQ(s.counter->ups, 1);
  // A press followed by a release away from the button runs the down and up bindings but not the
  // click one.
  EXPECT_EQ(s.counter->clicks, 0);
}

TEST(Input, NamedOperationsByBindingAndByCall) {
  TapScene s;
  std::string error;
  // The operation runs on the Counter carried by the object passed in, and the list supplies its
  // argument.
  EXPECT_TRUE(s.e.operations().invoke(*s.buttonObj, "Named", {"Eng"}, &error));
  EXPECT_EQ(s.counter->lastArg, "Eng");
  EXPECT_FALSE(s.e.operations().invoke(*s.buttonObj, "Counter::Missing", {}, &error));
  EXPECT_NE(error.find("Counter::Missing"), std::string::npos);
  EXPECT_FALSE(s.e.operations().invoke(*s.pen, "Click", {}, &error)) << "the pen carries no Counter";
  // A binding to an object that does not exist logs and does nothing else.
  s.buttonObj->getComponent<Button>()->onClick = {{"Nowhere/At/All", "Counter::Click", {}}};
  // Called directly, with no input or step. The first field of a binding is the target's path, and
  // since nobody receives an error string here, the failure is reported in the engine's log.
  s.buttonObj->getComponent<Button>()->click();
  EXPECT_EQ(s.counter->clicks, 0);
  EXPECT_TRUE(s.e.log().contains("Nowhere/At/All"));
}

}  // namespace
}  // namespace bc::platform
