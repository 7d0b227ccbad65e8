#include "core/GameManager.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

struct Preset {
  int quality, vSync;
  bool reduced;  // resolution cut to 10/11 of the phone's; otherwise left alone
  float zoom;
};
// qualityPreset 1 low, 2 medium, 3 high.
constexpr Preset kPresets[] = {{0, 2, true, 0.7f}, {1, 1, true, 0.8f}, {2, 1, false, 1.0f}};

}  // namespace

void GameManager::awake() {
  Game& g = game();
  if (loadingOverlay_) loadingOverlay_->setActive(true);
  g.panels().reset();
  g.screen().neverSleep = true;
  g.screen().fullScreen = true;
  applySavedRenderScale(g);
  applyPreset(g, g.save().loadInt(keys::graphicsPreset));
  applySavedDesktopSettings(g);
}

void GameManager::applySavedDesktopSettings(Game& game) {
  platform::SaveStore& save = game.save();
  // A scale outside the offered sizes (a hand-edited save) is brought back
  // into them rather than laying the screen out off the window.
  game.screen().uiScale = save.exists(keys::uiScale) ? std::clamp(save.loadFloat(keys::uiScale), 0.75f, 2.0f) : 1.0f;
  game.screen().reduceMotion = save.exists(keys::reduceMotion) && save.loadInt(keys::reduceMotion) == 1;
}

void GameManager::lateUpdate() { game().balances().recompute(); }

void GameManager::applySavedRenderScale(Game& game) {
  platform::SaveStore& save = game.save();
  if (save.exists(keys::renderScale)) {
    game.screen().renderScale = save.loadFloat(keys::renderScale);
  } else {
    game.screen().renderScale = 1;
    save.saveFloat(keys::renderScale, 1);
  }
}

void GameManager::applyPreset(Game& game, int qualityPreset) {
  if (qualityPreset < 1 || qualityPreset > 3) return;
  const Preset& p = kPresets[qualityPreset - 1];
  platform::ScreenSettings& screen = game.screen();
  screen.qualityLevel = p.quality;
  screen.vSyncCount = p.vSync;
  if (p.reduced) {
    // Integer arithmetic: the division rounds toward zero before the multiplication.
    const platform::Vec2 phone = game.state().deviceResolution;
    screen.setResolution(static_cast<int>(phone.x) / 11 * 10, static_cast<int>(phone.y) / 11 * 10, true);
  }
  game.state().camera.zoomMultiplier = p.zoom;
}

}  // namespace bc
