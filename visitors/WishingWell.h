#pragma once

#include "core/Game.h"
#include "platform/Ref.h"

namespace bc::platform {
class Animator;
class ParticleSystem;
}  // namespace bc::platform

namespace bc {

// What every visitor adds to without holding the well: the money waiting
// in the well and the well's glow. The money belongs to the game; the glow
// belongs to the farm that built it, so a scene change drops it and the next
// farm's well binds its own.
struct WishingWellShared {
  double moneyWaiting = 0;
  platform::Ref<platform::GameObject> glow;
  platform::Ref<platform::Animator> glowAnimator;
  void clearSceneState() {
    glow = nullptr;
    glowAnimator = nullptr;
  }
};

// The wishing well: visitors throw coins into it, and the player taps it to
// pick up what has gathered once there is more than a little.
class WishingWell : public GameBehaviour {
  BC_COMPONENT(WishingWell, "DilekHavuzuParasi")
 public:
  // Below this the well is not worth a tap.
  static constexpr double kShowAbove = 10;

  platform::GameObject* cashMarker = nullptr;         // shown while there is money to pick up
  platform::ParticleSystem* pickUpEffect = nullptr;   // played on pick-up
  platform::Animator* clickAnimator = nullptr;        // plays the pick-up bounce

  // One coin thrown by a visitor: a thirtieth of the earnings tally plus 4,
  // and the glow flashes.
  static void coinThrown(Game& game);
  static double coinValue(double earningsTally) { return earningsTally / 30 + 4; }

 protected:
  void awake() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapped();
};

}  // namespace bc
