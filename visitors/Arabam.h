#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Task.h"

namespace bc {

class HayvanAi;
class MaterialPalette;

// A visitor's car: drives to its reserved space, lets one or two visitors
// out, waits for all of them (their animals ride in its crates) and drives
// off to the exit and back into the car pool. With otobusicin set it is only
// the stand where bus and ship visitors wait.
class Arabam : public GameBehaviour {
  BC_COMPONENT(Arabam)
 public:
  platform::GameObject* _parkyeri = nullptr;
  platform::NavAgent* _me = nullptr;
  platform::GameObject* _aksihaldegidileceknokta = nullptr;
  bool gidiyorum = false;
  bool donuyorum = false;
  bool geldim = false;
  std::int32_t kackisi = 1;
  std::int32_t kacKisiCikti = 0;
  std::int32_t kacKisiGirdi = 0;
  bool otobusicin = false;
  std::int32_t randommat = 0;
  std::int32_t arabamat = 0;  // the body material: an index into the car palette
  platform::Animator* _anim = nullptr;
  platform::GameObject* _spawnperson = nullptr;
  platform::GameObject* _hayvankasasi = nullptr;  // three crates, one per returning visitor
  platform::GameObject* _insanPool = nullptr;
  MaterialPalette* _insanMat = nullptr;
  MaterialPalette* _arabaMat = nullptr;
  platform::GameObject* _arabaPool = nullptr;
  platform::GameObject* _insan = nullptr;

  // A visitor of this car is back, with its animal or none.
  void GeriDonek(HayvanAi* animal);

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task activated();
  platform::Task parking();
  platform::Task letOut();
  platform::Task leaving();
  platform::Task pathRequest();
  void letOutOne();
};

}  // namespace bc
