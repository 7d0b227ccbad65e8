#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"
#include "platform/ui/Slider.h"

namespace bc {

class insan;
class KasiyerSatinalUi;
class YazarKasaAyarlayici;

// One cash desk: admits finished visitors into its queue, calls them to the
// service spot one at a time and collects their bill.
class YazarKasa1 : public GameBehaviour {
  BC_COMPONENT(YazarKasa1)
 public:
  static constexpr std::size_t kSiraKapasitesi = 17;  // queue places per desk

  std::int32_t KasaNo = 0;
  float ProccesSec = 15;
  std::vector<insan*> insanlar;  // the queue (`insan` in the game's terms), first in line first
  std::int32_t aktifsira = 0;
  std::vector<platform::GameObject*> siralar;
  insan* _insan = nullptr;
  bool dolu = false;
  platform::GameObject* _beklemealani = nullptr;
  platform::GameObject* _gelineceknokta = nullptr;
  platform::GameObject* _siraParent = nullptr;
  float sirafixer = 0;
  platform::GameObject* _sliderkasa = nullptr;  // carries a Slider; shown only while serving
  platform::ParticleSystem* _casheff = nullptr;
  platform::Animator* _saticianim = nullptr;
  YazarKasaAyarlayici* _parent = nullptr;
  KasiyerSatinalUi* _kasiyeral = nullptr;

  // The current service time in seconds.
  float kacsaniyebekliyorum() const;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void admit();
  platform::Task serve(insan* visitor);
  platform::Slider* slider() const;
};

}  // namespace bc
