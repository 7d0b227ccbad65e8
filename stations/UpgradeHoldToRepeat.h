#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Button;
}

namespace bc {

class UpgradeStationCanvas;

// Hold-to-repeat on one of the upgrade panel's two step buttons: after the
// first 0.1 s of holding it buys one step each time a further 0.05 s have
// gathered, and every fifth step bursts an effect on the button. The counts
// it changes are written 0.1 s after release, and at once if the game is
// paused or quit meanwhile. A short tap buys one step.
class UpgradeHoldToRepeat : public GameBehaviour {
  BC_COMPONENT(UpgradeHoldToRepeat, "UpgradeBasiliTut2")
 public:
  enum class StepKind { WaitTime, Variety };

  UpgradeHoldToRepeat(UpgradeStationCanvas* panel, StepKind stepKind) : upgradeCanvas(panel), stepKind(stepKind) {}

  UpgradeStationCanvas* upgradeCanvas;
  StepKind stepKind;
  platform::GameObject* effectLayer = nullptr;  // where the bursts are placed

  static constexpr float kHoldDelay = 0.1f;  // held this long before repeating
  static constexpr float kRepeatInterval = 0.05f;     // then one step per interval
  static constexpr std::int32_t kStepsPerBurst = 5;
  static constexpr float kBurstScale = 0.63f;

  bool held = false;     // held
  float heldSeconds = 0;   // seconds held
  float sinceLastStep = 0;     // seconds since the last step of this hold
  std::int32_t totalHeldSteps = 0;  // steps bought by holding
  std::int32_t nextBurst = 2;       // the next burst: Eff2 .. Eff6, then Eff1
  // Release saves not yet written.
  bool hasPendingSave() const { return pendingSave_; }

  void onPointerDown();    // pointer down
  void onPointerUp();  // pointer up
  void onClicked();  // click: one step unless the hold has bought already

  // Resource path of burst k.
  static std::string effectPath(std::int32_t k);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  bool step();
  void burst();
  void saveNow();
  platform::Task releaseSave();
  platform::Button* button() const;

  std::int32_t holdSteps_ = 0;
  bool pendingSave_ = false;
};

}  // namespace bc
