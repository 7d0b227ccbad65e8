#pragma once

#include <functional>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

// The farm's central building: a tap opens the station purchase list. Its
// first child is the hint marker shown on a farm where nothing is bought yet.
class CentralBuilding : public GameBehaviour {
  BC_COMPONENT(CentralBuilding, "MerkezUpgrades")
 public:
  platform::GameObject* buyPanel = nullptr;  // the purchase list
  // Told when the building is tapped open, and once when the player first
  // has more than 16,000 with one station bought (the tutorial listens).
  std::function<void()> onTutorialTap;
  static constexpr double kTutorialMoney = 16000;

  bool tutorialTold = false;

  platform::GameObject* hint() const;
  // The tap's checks and opening, 0.05 s after the tap.
  void Open();
  // Closes the purchase list.
  void closeList();

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task openSequence();
  platform::Task closeSequence();
  bool closing_ = false;
};

}  // namespace bc
