#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

class KasiyerSatinalUi;
class YazarKasa1;

// One desk's training row: each training takes 0.05 s off the salesman's
// service time; the button repeats while held.
class KasiyerUpgradeUi : public GameBehaviour {
  BC_COMPONENT(KasiyerUpgradeUi)
 public:
  std::int32_t kasiyerNo = 0;
  std::int32_t level = 0;
  double upgradepricestart = 0;
  double upgradeGuncelprice = 0;
  YazarKasa1* _kasa = nullptr;
  bool btnbasildi = false;
  float btntimer = 0, btntimerCheck = 0, timer = 0;
  platform::Text* _title = nullptr;
  platform::Text* _subtitle = nullptr;
  platform::Text* _upgradetext = nullptr;
  platform::Text* _upgradeprice = nullptr;
  platform::Button* _upgradebtn = nullptr;
  platform::Text* _proccesssaniye = nullptr;
  platform::Text* _level = nullptr;
  KasiyerSatinalUi* _kasiyeral = nullptr;

  void GetText();
  void UpgradeKasiyer();
  // Writes the level, the desk's time and the money.
  void Kaydet();

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  platform::Task laterText();
  std::string processText(const char* colour) const;
};

}  // namespace bc
