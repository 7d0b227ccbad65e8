#pragma once

#include "core/Game.h"

namespace bc::platform {
class Button;
}

namespace bc {

class AlisverisSepetiUi;

// Repeats the irrigation or warehouse purchase while its button is held and
// saves the farm panel when it is let go (or the game leaves while held).
class SepetUpgradeBasiliTut : public GameBehaviour {
  BC_COMPONENT(SepetUpgradeBasiliTut)
 public:
  static constexpr float kIlkBekleme = 0.1f;  // held this long before repeating
  static constexpr float kAralik = 0.05f;     // then one purchase per interval

  bool btnbasildi = false;
  float btntimer = 0;
  float btntimerCheck = 0;
  bool yenileme = false;  // repeats the irrigation purchase
  bool satinal = false;   // repeats the warehouse purchase
  platform::Button* upgradebtn = nullptr;
  AlisverisSepetiUi* _center = nullptr;

  void Basildi();
  void Birakildi();

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  void kaydet();
};

}  // namespace bc
