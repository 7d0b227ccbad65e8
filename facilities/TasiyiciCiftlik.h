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
class SahilEklentiler;

// A feed carrier: loads bales at the barn, walks them to a hungry station,
// drops them there and walks home.
class TasiyiciCiftlik : public GameBehaviour {
  BC_COMPONENT(TasiyiciCiftlik)
 public:
  static constexpr std::int32_t kMalObjeSayisi = 28;  // carried-bale objects shown at most

  bool Tasiyor = false;  // on a trip
  bool alinmis = false;  // hired: its object has been active
  SahilEklentiler* _hedef = nullptr;
  std::int32_t TasinanMal = 0;
  bool attim = false;   // load dropped
  bool dondum = false;  // has turned
  platform::GameObject* _evim = nullptr;
  AlisverisSepeti* _Ciftlik = nullptr;
  platform::GameObject* _MalObjects = nullptr;
  platform::NavAgent* _nav = nullptr;
  platform::Animator* _anim = nullptr;
  platform::Vec3 hedefNokta;  // where the next path search leads

  void Maltopla();
  void GeriDon();
  void ObjeDiz();
  void ObjeKapat();
  // Sets where the carrier heads; the path is searched half a second later.
  void Git(platform::Vec3 hedef);
  // The station's drop spot (its own position when it has none).
  static platform::Vec3 birakmaNoktasi(const SahilEklentiler& st);

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Task yolAra();
};

}  // namespace bc
