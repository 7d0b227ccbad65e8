#pragma once

#include "core/Game.h"
#include "platform/Vec.h"

namespace bc {

// The cash and crystal effects that fly from where the player tapped to the
// balances in the top bar. They live in the main canvas: their position is
// a point of the 1080-unit reference frame.
class CanvasEffects : public GameBehaviour {
  BC_COMPONENT(CanvasEffects)
 public:
  // Arrival distance in reference units: the original's 1.5 units of its
  // camera-facing canvas, at the top bar's scale.
  static constexpr float kArrivalRadius = 25;

  struct Flight {
    platform::GameObject* effect = nullptr;   // has a ParticleSystem
    platform::GameObject* target = nullptr;   // the balance it flies to
    platform::GameObject* arrival = nullptr;  // the top bar's arrival animation
    bool emitting = false;
  };
  Flight cash, crystal;

  // Starts the cash effect at the last tap and sends it to the money.
  static void launchCashEffect(Game& game);
  // The same for crystals.
  static void launchCrystalEffect(Game& game);

  // Where an effect is and where its target is, in reference units.
  static platform::Vec2 positionOf(platform::GameObject& widget);

 protected:
  void update() override;

 private:
  void launch(Flight& f);
  void fly(Flight& f, float dt);
  void arrive(Flight& f);
};

}  // namespace bc
