#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc::platform {
class Animator;
class NavAgent;
}  // namespace bc::platform

namespace bc {

class AlisverisSepeti;
class Bugday;

// A farmer: walks to a ripe wheat plot, cuts it, carries the bales to the
// barn and walks home.
class Citftci : public GameBehaviour {
  BC_COMPONENT(Citftci)
 public:
  bool Farming = false;  // on a job
  bool alinmis = false;  // hired: its object has been active
  Bugday* _hedef = nullptr;
  bool biciyorum = false;  // cutting or carrying the cut
  std::int32_t ToplananMal = 0;
  bool aktarildi = false;  // delivered, walking home
  bool dondum = false;     // has turned to face the plot
  platform::GameObject* _evim = nullptr;
  platform::GameObject* _atilacaknokta = nullptr;  // drop point at the barn
  platform::GameObject* _tasinanMal = nullptr;     // carried-bale object
  AlisverisSepeti* _Ciftlik = nullptr;
  platform::NavAgent* _nav = nullptr;
  platform::Animator* _anim = nullptr;
  platform::Vec3 hedefNokta;  // where the next path search leads

  void Cagirildim();
  void GeriDon();
  // Sets where the farmer heads; the path is searched half a second later.
  void Git(platform::Vec3 hedef);

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Task yolAra();
};

}  // namespace bc
