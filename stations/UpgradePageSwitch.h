#pragma once

#include "core/Game.h"

namespace bc::platform {
class Button;
}

namespace bc {

// The two tabs of the station panel's add-on page: the animal choice and the
// gem stones. The tab on show has its button switched off.
class UpgradePageSwitch : public GameBehaviour {
  BC_COMPONENT(UpgradePageSwitch, "UpgradeDegisimlerChange")
 public:
  platform::GameObject* animalChoice = nullptr;
  platform::GameObject* gemStones = nullptr;
  platform::Button* animalTab = nullptr;
  platform::Button* gemTab = nullptr;

  void showAnimalChoice();
  void showGemStones();

 protected:
  // Each visit to the add-on page starts on the animal choice.
  void onEnable() override { showTab(true); }

 private:
  void showTab(bool animals);
};

}  // namespace bc
