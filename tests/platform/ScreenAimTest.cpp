// Where a click aimed at an object lands and what takes it: the aim must
// agree with the tap routing, so a click at the aimed point reaches exactly
// what the aim says it reaches.
#include <gtest/gtest.h>

#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ScreenAim.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {
namespace {

class TapCount : public Behaviour {
  BC_COMPONENT(TapCount)
 public:
  int taps = 0;

 protected:
  void onTap() override { ++taps; }
};

// A 540 x 960 screen (half the reference frame) over a camera looking down
// at a pen in the middle. Widgets by corner:
//   bottom left   Canvas/Buy, a button with a label; a shed and the edge of a
//                 barn lie under it in the world
//   bottom right  Canvas/Row, a bare group holding its own button
//   top left      Canvas/Under, a button under a sheet of a later canvas
//   top right     Pen/PenCanvas/Open, a canvas under a scene object
//   middle left   Canvas/Inner/Go, a canvas inside a canvas
//   top middle    Canvas/Ghost, an image that takes no taps
struct AimScene {
  Engine e;
  Camera* cam;

  AimScene() {
    e.screen().width = 540;
    e.screen().height = 960;
    GameObject* camObj = e.createObject("Main Camera");
    camObj->setTag("MainCamera");
    cam = camObj->addComponent<Camera>();
    camObj->setPosition({0, 10, -10});
    camObj->setLocalRotation(Quat::lookRotation(Vec3{0, -10, 10}));

    world("Pen", {0, 0, 0}, 4);
    world("FarPen", {500, 0, 0}, 4);
    world("Shed", *cam->screenPointToGround({75, 910}), 0.5f);
    world("Barn", *cam->screenPointToGround({140, 910}), 1);

    GameObject* canvas = canvasAt("Canvas", nullptr, 0);
    GameObject* buy = button("Buy", canvas, {0, 0}, {300, 200});
    label("Label", buy);
    GameObject* row = widget("Row", canvas, {1, 0}, {400, 200});
    button("Button", row, {0.5f, 0.5f}, {200, 100});
    label("Label", row);
    button("Under", canvas, {0, 1}, {300, 200});
    GameObject* inner = canvasAt("Inner", canvas, 0);
    button("Go", inner, {0, 0.5f}, {300, 200});
    widget("Ghost", canvas, {0.5f, 1}, {300, 200})->addComponent<Image>()->raycastTarget = false;

    GameObject* cover = canvasAt("Cover", nullptr, 1);
    widget("Sheet", cover, {0, 1}, {400, 300})->addComponent<Image>();

    GameObject* penCanvas = canvasAt("PenCanvas", e.find("Pen"), 0);
    button("Open", penCanvas, {1, 1}, {300, 200});
    e.step(1.0f / 60);
  }

  void world(const std::string& name, Vec3 at, float size) {
    GameObject* o = e.createObject(name);
    o->setPosition(at);
    o->addComponent<BoxCollider>()->size = {size, size, size};
    o->addComponent<TapCount>();
  }
  GameObject* canvasAt(const std::string& name, GameObject* parent, int order) {
    GameObject* c = e.createObject(name, parent);
    c->addComponent<Canvas>()->sortOrder = order;
    c->addComponent<RectTransform>()->stretch();
    return c;
  }
  // Placed in the corner (or edge) that `anchor` names, inside its parent.
  GameObject* widget(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size) {
    GameObject* o = e.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->sizeDelta = size;
    return o;
  }
  GameObject* button(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 size) {
    GameObject* o = widget(name, parent, anchor, size);
    o->addComponent<Image>();
    o->addComponent<Button>();
    o->addComponent<TapCount>();
    return o;
  }
  void label(const std::string& name, GameObject* parent) {
    widget(name, parent, {0.5f, 0.5f}, {100, 40})->addComponent<Text>()->text = name;
  }

  // Clicks where the aim points and says what heard it: a button's clicks
  // and a world object's taps are both counted on the object.
  GameObject* clickAt(Vec2 p) {
    GameObject* taker = ScreenAim::takerAt(e, p);
    e.input().queue(InputAction::at(InputAction::Kind::Tap, p));
    e.step(1.0f / 60);
    return taker;
  }
};

TEST(ScreenAim, SaysWhereAClickLandsAndWhatTakesIt) {
  using O = ScreenAim::Outcome;
  struct Case {
    const char* target;
    O outcome;
    const char* onTop;  // for Covered
  };
  const Case cases[] = {
      {"Canvas/Buy", O::Reaches, ""},
      {"Canvas/Buy/Label", O::Reaches, ""},  // a label is part of its button
      {"Canvas/Inner/Go", O::Reaches, ""},
      {"Pen/PenCanvas/Open", O::Reaches, ""},
      {"Pen", O::Reaches, ""},
      {"Barn", O::Reaches, ""},  // its centre is under Buy, its side is not
      {"Canvas/Under", O::Covered, "Cover/Sheet"},
      {"Canvas/Row", O::Covered, "Canvas/Row/Button"},  // the click would press the row's button
      {"Shed", O::Covered, "Canvas/Buy"},
      {"FarPen", O::OffScreen, ""},
      {"Canvas/Ghost", O::Hidden, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    AimScene s;
    GameObject* target = s.e.findPath(c.target);
    ASSERT_NE(target, nullptr);
    const ScreenAim aim = ScreenAim::at(s.e, *target);
    EXPECT_EQ(aim.outcome, c.outcome) << aim.describe();
    if (c.outcome == O::Covered) {
      ASSERT_NE(aim.onTop, nullptr);
      EXPECT_EQ(aim.onTop->path(), c.onTop);
      EXPECT_NE(aim.describe().find(c.onTop), std::string::npos) << aim.describe();
    }
    if (c.outcome == O::Reaches) {
      // The click at the aimed point is heard by the object (or by the button
      // it is part of) and by nothing else.
      GameObject* heard = target->getComponent<TapCount>() ? target : target->parent();
      const GameObject* taker = s.clickAt(aim.point);
      EXPECT_EQ(taker, heard);
      if (heard->getComponent<Button>()) {
        int clicks = 0;
        heard->getComponent<Button>()->clickListeners.push_back([&] { ++clicks; });
        s.clickAt(aim.point);
        EXPECT_EQ(clicks, 1);
      } else {
        EXPECT_EQ(heard->getComponent<TapCount>()->taps, 1);
      }
    }
  }
}

TEST(ScreenAim, AWorldObjectOnlyPartlyInViewIsAimedAtItsVisiblePart) {
  AimScene s;
  GameObject* barn = s.e.find("Barn");
  const ScreenAim aim = ScreenAim::at(s.e, *barn);
  ASSERT_TRUE(aim.reaches()) << aim.describe();
  EXPECT_GT(aim.point.x, 150) << "right of the button that covers the barn's centre";
  s.clickAt(aim.point);
  EXPECT_EQ(barn->getComponent<TapCount>()->taps, 1);
  EXPECT_EQ(s.e.findPath("Canvas/Buy")->getComponent<TapCount>()->taps, 0);
}

TEST(ScreenAim, HiddenThingsAreNotReached) {
  struct Case {
    const char* what;
    const char* target;
    void (*hide)(AimScene&);
  };
  const Case cases[] = {
      {"inactive button", "Canvas/Buy", [](AimScene& s) { s.e.findPath("Canvas/Buy")->setActive(false); }},
      {"disabled canvas", "Canvas/Buy",
       [](AimScene& s) { s.e.find("Canvas")->getComponent<Canvas>()->setEnabled(false); }},
      {"no graphic taking taps", "Canvas/Buy",
       [](AimScene& s) { s.e.findPath("Canvas/Buy")->getComponent<Image>()->raycastTarget = false; }},
      {"inactive scene object holding the canvas", "Pen/PenCanvas/Open",
       [](AimScene& s) { s.e.find("Pen")->setActive(false); }},
      {"no camera", "Pen", [](AimScene& s) { s.e.find("Main Camera")->setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AimScene s;
    c.hide(s);
    s.e.step(1.0f / 60);
    GameObject* target = s.e.findPath(c.target);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(ScreenAim::at(s.e, *target).reaches());
  }
}

// A list of three rows that shows one at a time: a row scrolled out of the
// list is neither drawn nor clicked, and one scrolled in is clicked where it
// is drawn.
TEST(ScreenAim, ScrolledRowsAreReachedWhereTheListShowsThem) {
  Engine e;
  e.screen().width = 1080;
  e.screen().height = 1920;
  GameObject* canvas = e.createObject("Canvas");
  canvas->addComponent<Canvas>();
  canvas->addComponent<RectTransform>()->stretch();
  GameObject* list = e.createObject("List", canvas);
  list->addComponent<RectTransform>()->sizeDelta = {400, 200};
  auto* scroll = list->addComponent<ScrollRect>();
  GameObject* content = e.createObject("Content", list);
  auto* crt = content->addComponent<RectTransform>();
  crt->anchorMin = crt->anchorMax = crt->pivot = {0.5f, 1};
  crt->sizeDelta = {400, 600};
  scroll->content = content;
  for (int i = 0; i < 3; ++i) {
    GameObject* row = e.createObject("Row" + std::to_string(i), content);
    auto* rt = row->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -200.0f * static_cast<float>(i)};
    rt->sizeDelta = {400, 200};
    row->addComponent<Image>();
    row->addComponent<Button>();
  }
  e.step(1.0f / 60);
  auto reaches = [&](int i) { return ScreenAim::at(e, *e.findPath("Canvas/List/Content/Row" + std::to_string(i))).reaches(); };
  EXPECT_TRUE(reaches(0));
  EXPECT_FALSE(reaches(1));
  EXPECT_FALSE(reaches(2));
  scroll->setNormalizedPosition(0);  // scrolled to the bottom
  EXPECT_FALSE(reaches(0));
  EXPECT_TRUE(reaches(2));
  const ScreenAim aim = ScreenAim::at(e, *e.findPath("Canvas/List/Content/Row2"));
  EXPECT_FLOAT_EQ(aim.point.y, 960) << "in the middle of the list, where it is drawn";
}

}  // namespace
}  // namespace bc::platform
