#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Game.h"
#include "platform/SceneManager.h"
#include "platform/Task.h"

namespace bc::platform {
class Text;
}

namespace bc {

// Boot: shows the version, writes the new-game keys on the first start,
// loads the shared state, measures the screen and opens the language choice
// or the farm of the current age. Runs once, from creation to the scene
// switch.
class BootSequence : public GameBehaviour {
  BC_COMPONENT(BootSequence, "LoadingStart")
 public:
  BootSequence(platform::Text* versionText, platform::Text* playerIdText)
      : versionText_(versionText), playerIdText_(playerIdText) {}

  // The scene load in progress, once the sequence has started one.
  const std::shared_ptr<platform::SceneLoad>& sceneLoad() const { return load_; }

  // The three loaders, in boot order.
  static void runLoaders(Game& game);
  // An age outside 1..7 becomes the nearest one, with that age's multiplier.
  static void clampAge(Game& game);
  // A farm with a bought station never shows the first-play tutorial.
  static void guideCheck(Game& game);
  // "Bolum" followed by the age.
  static std::string farmSceneName(std::int32_t age);

 protected:
  void awake() override;
  void start() override;

 private:
  platform::Task sequence();
  void openSave();

  platform::Text* versionText_;
  platform::Text* playerIdText_;
  std::shared_ptr<platform::SceneLoad> load_;
};

}  // namespace bc
