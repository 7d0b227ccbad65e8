/*
 * Turns a held button into a run of purchases on the farm panel, and saves once at the end of the
 * hold instead of after each purchase.
 */
#include "facilities/SepetUpgradeBasiliTut.h"

#include "facilities/AlisverisSepetiUi.h"
#include "platform/ui/Button.h"

namespace bc {

void SepetUpgradeBasiliTut::awake() {
  if (!upgradebtn) upgradebtn = gameObject().getComponent<platform::Button>();
  if (!upgradebtn) return;
  upgradebtn->downListeners.push_back([this] { Basildi(); });
  upgradebtn->upListeners.push_back([this] { Birakildi(); });
}

void SepetUpgradeBasiliTut::onEnable() { btnbasildi = false; }

void SepetUpgradeBasiliTut::Basildi() { btnbasildi = true; }

void SepetUpgradeBasiliTut::Birakildi() {
  btnbasildi = false;
  kaydet();
}

void SepetUpgradeBasiliTut::kaydet() {
  if (_center) _center->Kaydet();
}

void SepetUpgradeBasiliTut::update() {
  // Clearing both timers makes every new hold wait the full delay again.
  if (!btnbasildi || game().state().GuideDone != 1) {
    btntimer = 0;
    btntimerCheck = 0;
    return;
  }
  const float dt = time().deltaTime;
  btntimer += dt;
  if (btntimer <= kIlkBekleme) return;
  // Starts counting only after the first delay, so the first purchase needs both waits, about 0.15
  // seconds.
  btntimerCheck += dt;
  if (btntimerCheck <= kAralik) return;
  if (_center) {
    if (yenileme) _center->SepetyenilemeUPG();
    if (satinal) _center->SepetsatinalUPG();
  }
  // Reset to zero, so a long frame still buys once and its extra time is dropped.
  btntimerCheck = 0;
}

// A hold cut short by the game going away still keeps what it bought.
void SepetUpgradeBasiliTut::onApplicationPause(bool paused) {
  if (paused && btnbasildi) kaydet();
}

void SepetUpgradeBasiliTut::onApplicationQuit() {
  if (btnbasildi) kaydet();
}

}  // namespace bc
