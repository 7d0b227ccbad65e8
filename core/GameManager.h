#pragma once

#include "core/Game.h"

namespace bc {

// The farm scene's keeper of the shared state: applies the display settings
// when the farm is created and keeps every balance equal to the sum of its
// two stores, once per frame.
class GameManager : public GameBehaviour {
  BC_COMPONENT(GameManager)
 public:
  explicit GameManager(platform::GameObject* loadingOverlay) : loadingOverlay_(loadingOverlay) {}

  // Quality level, vertical sync, resolution and camera zoom of a preset
  // (qualityPreset 1 low, 2 medium, 3 high); any other value changes nothing.
  // The settings screen applies the same presets.
  static void applyPreset(Game& game, int qualityPreset);
  // The saved render scale, written as 1 when there is none yet.
  static void applySavedRenderScale(Game& game);
  // The settings menu's widget size and reduced motion, as saved (1 and off
  // when never set).
  static void applySavedDesktopSettings(Game& game);

 protected:
  void awake() override;
  // Late, so the balances are consistent at the end of the frame whatever
  // order the other behaviours ran in.
  void lateUpdate() override;

 private:
  platform::GameObject* loadingOverlay_;
};

}  // namespace bc
