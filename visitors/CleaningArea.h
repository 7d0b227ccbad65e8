#pragma once

#include "core/Game.h"

namespace bc::platform {
class Animator;
class ParticleSystem;
}  // namespace bc::platform

namespace bc {

// The animal cleaning area (from the fourth age): a visitor's young animal
// walks through its four cleaning spots (the area's first four children),
// each job adds money, and the player taps the area to pick it up.
class CleaningArea : public GameBehaviour {
  BC_COMPONENT(CleaningArea, "TemizlikBolumu")
 public:
  static constexpr std::int32_t kFirstAge = 4;
  // The machine runs this long after the last job started.
  static constexpr float kRunSeconds = 7;

  double moneyWaiting = 0;
  float timer = 0;
  platform::GameObject* cashMarker = nullptr;          // shown once a job has paid
  platform::ParticleSystem* pickUpEffect = nullptr;
  platform::Animator* clickAnimator = nullptr;         // the pick-up bounce
  platform::Animator* machineAnimator = nullptr;       // enabled while it works
  platform::GameObject* cleaningParticles = nullptr;   // shown while it works

  // One cleaning job (islemYap): the earnings tally / 170 x 2, plus one per
  // visitor on the farm, plus 10.
  void startJob();
  static double jobValue(double earningsTally, std::int32_t visitorsOnFarm) {
    return earningsTally / 170 * 2 + visitorsOnFarm + 10;
  }

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapped();
  void setWorking(bool on);
};

}  // namespace bc
