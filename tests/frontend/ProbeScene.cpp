/*
 * Builds a small scene whose objects turn input, random draws, time and saved values into state
 * that can be compared later. Installing it registers a builder for the boot scene, and that
 * builder makes the camera, ball, probe and canvas when the scene loads. The probe gathers its
 * effects each update, while taps and widget listeners change objects or the save directly. The
 * screen point helpers need the scene to be built already, since they use its camera and canvas.
 */
#include "ProbeScene.h"

#include <string>

#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc::testing {

namespace {

using platform::Vec2;
using platform::Vec3;

class Probe : public GameBehaviour {
  BC_COMPONENT(Probe)
 protected:
  // Read once at the start, so a save with 41 coins shows in the name for the whole session.
  void awake() override { coins_ = game().save().loadInt("coins"); }
  void update() override {
    const auto& in = engine().input();
    platform::GameObject& o = gameObject();
    Vec3 p = o.position();
    // Draws a random number on each update, with or without input, so a missing frame shifts all
    // later draws.
    p.x += in.dragDelta.x * 0.01f + game().random().range(0.0f, 0.05f);
    p.z += in.dragDelta.y * 0.01f;
    // A pinch of 1.21 lifts the probe by 0.63. The added frame time makes the height depend on
    // every step.
    p.y += (in.pinchScale - 1) * 3 + time().deltaTime;
    o.setPosition(p);
    draws_ += game().random().range(0, 1000);
    if (in.pointerDownThisFrame) ++downs_;
    if (in.backPressed) ++backs_;
    for (const auto& k : in.keysPressed) keys_ += k;
    typed_ += in.typedText;
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(game().wallClock().nowUtc().time_since_epoch());
    // Puts the counters into the object's name, where they become scene state. The clock keeps its
    // last five digits of seconds, which repeat after about 28 hours.
    o.setName("Probe " + std::to_string(coins_) + " " + std::to_string(draws_) + " " + std::to_string(downs_) + " " + std::to_string(backs_) + " " +
              keys_ + " " + typed_ + " " + std::to_string(secs.count() % 100000));
  }
  void onApplicationPause(bool paused) override {
    if (paused) game().save().saveInt("pauses", ++pauses_);
  }
  void onApplicationFocus(bool focused) override { game().save().saveBool("focused", focused); }
  void onApplicationQuit() override {
    game().save().saveText("quitAt", platform::WallClock::formatUtc(game().wallClock().nowUtc()));
    game().save().saveFloat("probeX", gameObject().position().x);
  }

 private:
  int coins_ = 0, downs_ = 0, backs_ = 0, pauses_ = 0;
  long draws_ = 0;
  std::string keys_, typed_;
};

class Ball : public GameBehaviour {
  BC_COMPONENT(Ball)
 protected:
  void onTap() override { gameObject().setPosition(gameObject().position() + Vec3{0, 0, 0.5f}); }
};

void build(Game& game) {
  platform::GameObject* cam = game.createObject("Camera");
  cam->setTag("MainCamera");
  cam->setPosition({0, 10, -10});
  cam->setRotation(platform::Quat::euler(45, 0, 0));
  cam->addComponent<platform::Camera>();

  platform::GameObject* ball = game.createObject("Ball");
  ball->addComponent<platform::SphereCollider>()->radius = 2;
  ball->addComponent<Ball>();
  game.createObject("Probe")->addComponent<Probe>();

  platform::GameObject* canvas = game.createObject("ProbeCanvas");
  canvas->addComponent<platform::Canvas>();
  // The object names here and of the field below form kButtonPath and kFieldPath, so they must
  // change together.
  platform::GameObject* b = game.createObject("Button", canvas);
  auto* rt = b->addComponent<platform::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = {200, 200};
  rt->sizeDelta = {300, 200};
  b->addComponent<platform::Image>();
  auto* button = b->addComponent<platform::Button>();
  // The listeners run after build() has returned and keep this pointer, so the game must outlive
  // them.
  Game* g = &game;
  button->clickListeners.push_back([g] { g->createObject("Clicked"); });
  button->downListeners.push_back([g] { g->save().saveInt("downs", g->save().loadInt("downs") + 1); });
  platform::GameObject* f = game.createObject("Field", canvas);
  auto* frt = f->addComponent<platform::RectTransform>();
  frt->anchorMin = frt->anchorMax = {1, 0};
  frt->anchoredPosition = {-300, 200};
  frt->sizeDelta = {400, 120};
  auto* field = f->addComponent<platform::InputField>();
  field->endEditListeners.push_back([g](const std::string& t) { g->save().saveText("typed", t); });
}

}  // namespace

// Has to be called before boot, which loads the scene registered under this name.
void ProbeScene::install(Game& game) { game.scenes().add(Game::kBootScene, [&game](platform::Engine&) { build(game); }); }

Vec2 ProbeScene::ballOnScreen(Game& game) {
  // Projects the origin, not the ball's current position. One tap moves the ball by 0.5, well
  // within its collider radius of 2.
  const Vec3 s = game.mainCamera()->worldToScreenPoint({0, 0, 0});
  return {s.x, s.y};
}

Vec2 ProbeScene::buttonOnScreen(Game& game) {
  platform::GameObject* b = game.findPath(kButtonPath);
  // Worked out on each call, so the point follows the button after a resize.
  const platform::Rect r = b->getComponent<platform::RectTransform>()->canvasRect();
  return b->getComponentInParent<platform::Canvas>()->canvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
}

}  // namespace bc::testing
