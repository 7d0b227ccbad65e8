#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc {

class SahilEklentiler;
class insan;

// One young animal: thrown into its pen when born, strolls, lies down when
// the pen starves, follows its buyer, and goes back to its pool.
class HayvanAi : public GameBehaviour {
  BC_COMPONENT(HayvanAi)
 public:
  platform::NavAgent* _nav = nullptr;
  platform::Animator* _anim = nullptr;      // integer "animation"
  platform::Animator* _girisanim = nullptr;  // entry animation while thrown in
  SahilEklentiler* _bolge = nullptr;
  platform::Vec2 GeziYapilacakBolge;
  platform::GameObject* _mypool = nullptr;
  bool isdead = false;
  bool yattim = false;
  bool mesgul = false;
  bool satinAlindim = false;
  platform::GameObject* _satinAlanKisi = nullptr;  // the buyer's follow point
  insan* _sahip = nullptr;
  bool veterinerde = false;
  bool temizlikyapiyorum = false;
  bool fired = false;
  float timerGezin = 0, maxtimer = 0;
  float randomyolver = 0, digeranim = 0, normaledon = 0;
  platform::Vec3 savedpos, target;
  float random = 0, timer = 0;
  bool hizimiayarladim = false;
  std::string kind;  // the animal kind (its pool is kind + "Pool")

  void Duzeldim();
  void Satildi();
  void SendMeMyPool();
  platform::Task TemizligeBasla();
  void Veterinerde();
  void ArabayaKondu();
  // The stroll, follow and throw-in steps of one frame.
  void step(float dt);
  // The speed the animal is moving at now.
  float currentSpeed() const;
  // Seconds the idle animation has lasted.
  float mesgulTimer = 0;
  // True once the activation pause is over and the animal belongs to a pen.
  bool hazir = false;

 protected:
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task activation();
  void findAnimators();
  void strollStep(float dt);
  void followStep();
  void throwStep(float dt);
  void walkInPen(float dt);
  void setAnimation(int v);
  platform::Vec3 penVelocity_;
};

}  // namespace bc
