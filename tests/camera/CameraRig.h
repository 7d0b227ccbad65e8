#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Game.h"
#include "platform/Camera.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameFactory.h"
#include "ui/CameraHandler.h"

namespace bc::testing {

// A game with one scene holding the farm camera as the farm scenes place it
// (high above the start point, tilted 55 degrees down) on a 1080 x 1920
// screen, stepped at 1/60 s with pointer actions.
class CameraRig {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  explicit CameraRig(bool guideDone = true, float zoomMultiplier = 1.0f) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_camera_test_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir_;
    game = GameFactory::make(o);
    game->screen().width = 1080;
    game->screen().height = 1920;
    game->state().guideDone = guideDone ? 1 : 0;
    game->state().camera.zoomMultiplier = zoomMultiplier;
    game->scenes().add("CameraScene", [this](platform::Engine& e) {
      platform::GameObject* o = e.createObject("Main Camera");
      o->setTag("MainCamera");
      o->setPosition({CameraHandler::kStartX, CameraHandler::kStartY, CameraHandler::kStartZ});
      o->setRotation(platform::Quat::euler(55, 0, 0));
      camera = o->addComponent<platform::Camera>();
      camera->fieldOfView = 30;
      handler = o->addComponent<CameraHandler>();
    });
    game->scenes().loadImmediate("CameraScene");
  }
  ~CameraRig() {
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;

  platform::GameObject& cam() const { return camera->gameObject(); }
  platform::Vec3 pos() const { return cam().position(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game->step(kDt);
  }
  void frame(platform::InputAction a) {
    game->input().queue(std::move(a));
    game->step(kDt);
  }
  void press(platform::Vec2 at) { frame(platform::InputAction::at(platform::InputAction::Kind::PointerDown, at)); }
  void dragBy(platform::Vec2 d) {
    platform::InputAction a;
    a.kind = platform::InputAction::Kind::Drag;
    a.delta = d;
    frame(a);
  }
  void release(platform::Vec2 at) { frame(platform::InputAction::at(platform::InputAction::Kind::PointerUp, at)); }
  void pinch(float scale) {
    platform::InputAction a = platform::InputAction::at(platform::InputAction::Kind::Pinch, {540, 960});
    a.scale = scale;
    frame(a);
  }
  // Puts the camera somewhere without it wanting to come back.
  void placeAt(platform::Vec3 p) {
    cam().setPosition(p);
    handler->savedPosition = p;
  }

  std::unique_ptr<Game> game;
  platform::Camera* camera = nullptr;
  CameraHandler* handler = nullptr;

 private:
  std::filesystem::path dir_;
};

}  // namespace bc::testing
