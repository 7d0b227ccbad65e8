// Script input through the screen: taps, presses, holds, clicks and typing
// land where a player's finger would, and a script that asks for something
// a player could not reach stops, saying why.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/lib/ScriptRunner.h"
#include "platform/Camera.h"
#include "platform/ui/Widgets.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using namespace platform;

class Tapped : public GameBehaviour {
  BC_COMPONENT(Tapped)
 public:
  int taps = 0;

 protected:
  void onTap() override { ++taps; }
};

GameObject* widget(Engine& e, const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<RectTransform>();
  rt->anchoredPosition = centre;
  rt->sizeDelta = size;
  return o;
}

GameObject* button(Engine& e, const std::string& name, GameObject* parent, Vec2 centre) {
  GameObject* o = widget(e, name, parent, centre, {300, 150});
  o->addComponent<Image>();
  o->addComponent<Button>();
  return o;
}

// A yard seen from above with a few widgets (positions from the screen's
// centre, in reference units): Canvas/Buy low on the screen; Canvas/Hidden
// under a sheet of a later canvas; two objects named Canvas/Twin, a caption
// and a group with a button; a name field; a shed in view and one far away.
void install(Game& game) {
  game.scenes().add(Game::kBootScene, [](Engine& e) {
    GameObject* cam = e.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    cam->setPosition({0, 10, -10});
    cam->setLocalRotation(Quat::lookRotation(Vec3{0, -10, 10}));
    for (auto [name, x] : {std::pair{"Shed", 0.0f}, std::pair{"FarShed", 400.0f}}) {
      GameObject* shed = e.createObject(name);
      shed->setPosition({x, 0, 0});
      shed->addComponent<BoxCollider>()->size = {2, 2, 2};
      shed->addComponent<Tapped>();
    }
    GameObject* canvas = e.createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<RectTransform>()->stretch();
    button(e, "Buy", canvas, {0, -700});
    button(e, "Hidden", canvas, {0, 700});
    widget(e, "Twin", canvas, {-300, 300}, {300, 60})->addComponent<Text>()->text = "caption";
    button(e, "Button", widget(e, "Twin", canvas, {300, 300}, {400, 200}), {0, 0});
    GameObject* field = widget(e, "Name", canvas, {0, -400}, {600, 100});
    field->addComponent<Image>();
    field->addComponent<InputField>();
    GameObject* cover = e.createObject("Cover");
    cover->addComponent<Canvas>()->sortOrder = 1;
    cover->addComponent<RectTransform>()->stretch();
    widget(e, "Sheet", cover, {0, 700}, {800, 400})->addComponent<Image>();
  });
}

struct Counts {
  int down = 0, up = 0, clicks = 0;
};

class ScriptPointerTest : public ::testing::Test {
 protected:
  ScriptPointerTest() : runner_(options(), out_, install) {
    sh("boot\n");
    Button* buy = at("Canvas/Buy")->getComponent<Button>();
    buy->downListeners.push_back([this] { ++buy_.down; });
    buy->upListeners.push_back([this] { ++buy_.up; });
    buy->clickListeners.push_back([this] { ++buy_.clicks; });
  }
  GameOptions options() {
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir_.path;
    o.seed = 1;
    return o;
  }
  void sh(const std::string& script) { runner_.run(ScriptRunner::parse(script, "test"), "test"); }
  std::string errorOf(const std::string& script) {
    try {
      sh(script);
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "no error";
  }
  GameObject* at(const std::string& path) { return runner_.game().findPath(path); }

  testing::TempDir dir_{"bc-scriptpointer"};
  std::ostringstream out_;
  ScriptRunner runner_;
  Counts buy_;
};

TEST_F(ScriptPointerTest, ClicksLandOnWhatIsUnderThem) {
  sh("press Canvas/Buy\ntap Canvas/Buy\n");
  EXPECT_EQ(buy_.clicks, 2);
  EXPECT_EQ(buy_.down, 2) << "a click presses, as the window's does";
  EXPECT_EQ(buy_.up, 2);
  sh("tap Shed\n");
  EXPECT_EQ(at("Shed")->getComponent<Tapped>()->taps, 1);
  // The button's centre is 700 units below the middle of a 1920-unit frame:
  // 1660 from the top. The screen is the reference frame scaled to 1080 wide.
  for (int width : {1080, 540}) {
    runner_.game().screen().width = width;
    runner_.game().screen().height = width * 16 / 9;
    sh("click 540 1660\n");
  }
  EXPECT_EQ(buy_.clicks, 4);
  sh("click 540 200\n");  // the sheet over Canvas/Hidden takes this one
  EXPECT_EQ(buy_.clicks, 4);
}

TEST_F(ScriptPointerTest, AHoldLetsGoWhereItWentDown) {
  sh("down Canvas/Buy\nrun 0.5\n");
  EXPECT_EQ(buy_.down, 1);
  EXPECT_TRUE(at("Canvas/Buy")->getComponent<Button>()->pressed());
  // Moved away while held, the button still hears its release.
  at("Canvas/Buy")->getComponent<RectTransform>()->anchoredPosition = {0, 700};
  sh("up Canvas/Buy\n");
  EXPECT_EQ(buy_.up, 1);
  EXPECT_EQ(buy_.clicks, 0) << "a hold is not a click";
  EXPECT_FALSE(at("Canvas/Buy")->getComponent<Button>()->pressed());
  EXPECT_NE(errorOf("down Canvas/Twin/Button\nup Canvas/Buy\n").find("the pointer is down on 'Canvas/Twin/Button', not 'Canvas/Buy'"),
            std::string::npos);
}

TEST_F(ScriptPointerTest, WhatAPlayerCouldNotReachStopsTheScript) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tap Canvas/Hidden\n", "test:1: cannot tap 'Canvas/Hidden': covered by Cover/Sheet at (540, 260)"},
      {"press Canvas/Hidden\n", "covered by Cover/Sheet"},
      {"down Canvas/Hidden\n", "covered by Cover/Sheet"},
      {"type Canvas/Hidden \"x\"\n", "'Canvas/Hidden' is not an input field"},
      {"tap FarShed\n", "test:1: cannot tap 'FarShed': off screen"},
      {"tap Canvas/Twin/Button\ntap Canvas/Twin\n",
       "test:2: 'Canvas/Twin' names 2 objects:\n  Canvas/Twin (child 2: Text)\n  Canvas/Twin (child 3)"},
      {"text Canvas/Twin\n", "names 2 objects"},
      {"pan Canvas/Buy\n", "a widget does not move with the camera"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_NE(errorOf(c.script).find(c.message), std::string::npos) << errorOf(c.script);
  }
  EXPECT_EQ(buy_.clicks + buy_.down, 0);

  at("Canvas/Buy")->setActive(false);
  EXPECT_NE(errorOf("tap Canvas/Buy\n").find("not shown"), std::string::npos);
}

TEST_F(ScriptPointerTest, AimTellsWhereAClickWouldLand) {
  sh("aim Canvas/Buy\naim Canvas/Hidden\n");
  EXPECT_EQ(out_.str(),
            "{\"path\":\"Canvas/Buy\",\"point\":[540,1660],\"reaches\":true,\"why\":\"reachable\"}\n"
            "{\"path\":\"Canvas/Hidden\",\"point\":[540,260],\"reaches\":false,\"why\":\"covered by Cover/Sheet\"}\n");
  EXPECT_EQ(buy_.clicks, 0) << "aiming clicks nothing";
}

TEST_F(ScriptPointerTest, TypingNeedsTheFieldOnScreen) {
  sh("type Canvas/Name \"Ayse\"\n");
  EXPECT_EQ(at("Canvas/Name")->getComponent<InputField>()->text(), "Ayse");
  at("Canvas/Name")->getComponent<RectTransform>()->anchoredPosition = {0, 700};  // under the sheet
  EXPECT_NE(errorOf("type Canvas/Name \"Can\"\n").find("cannot type into 'Canvas/Name': covered by Cover/Sheet"),
            std::string::npos);
  EXPECT_EQ(at("Canvas/Name")->getComponent<InputField>()->text(), "Ayse");
}

}  // namespace
}  // namespace bc
