/*
 * Drives a carrier's trip through flags read in update(): near the station's drop spot the load is
 * fed to it and attim goes up, and near home attim ends the trip and the flags are cleared.
 * Maltopla() moves stock from the shared store into TasinanMal, and GeriDon() starts the walk
 * back. Tasiyor and _hedef must both be set before update() does anything.
 */
#include "facilities/TasiyiciCiftlik.h"

#include <algorithm>

#include "facilities/AlisverisSepeti.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "stations/SahilEklentiler.h"

namespace bc {

using platform::Vec3;

namespace {

void faceFlat(platform::GameObject& self, Vec3 target) {
  const Vec3 d = target - self.position();
  // Standing on the target gives no direction to look in, so the rotation is left as it is.
  if (d.x * d.x + d.z * d.z > 1e-6f) self.setRotation(platform::Quat::lookRotation({d.x, 0, d.z}));
}

void animBool(platform::Animator* a, const char* name, bool v) {
  if (a) a->setBool(name, v);
}

}  // namespace

void TasiyiciCiftlik::awake() {
  alinmis = true;
  if (!_nav) _nav = gameObject().getComponent<platform::NavAgent>();
  if (!_anim) _anim = gameObject().getComponentInChildren<platform::Animator>(true);
}

Vec3 TasiyiciCiftlik::birakmaNoktasi(const SahilEklentiler& st) {
  return st._yemBirakmaNoktasi ? st._yemBirakmaNoktasi->position() : st.gameObject().position();
}

void TasiyiciCiftlik::Git(Vec3 hedef) {
  hedefNokta = hedef;
  startTask(yolAra());
}

platform::Task TasiyiciCiftlik::yolAra() {
  // hedefNokta is read after the wait, so two Git() calls within half a second both head for the
  // later point.
  co_await platform::wait(0.5f);
  if (_nav) _nav->setDestination(hedefNokta);
}

void TasiyiciCiftlik::Maltopla() {
  auto& sh = game().shared<AlisverisSepetiShared>();
  std::int32_t need = 0;
  if (_hedef) need = static_cast<std::int32_t>(static_cast<float>(_hedef->MaxHp) * _hedef->tas_yemartisi);
  // Loads the smallest of the stock, the per-trip limit and the station's need: 100, 40 and 25
  // give 25. The floor of 0 keeps a negative value from adding to the stock.
  TasinanMal = std::max(0, std::min({sh.AktifToplnanMal, sh.TekSeferdeTasinanYemek, need}));
  sh.AktifToplnanMal -= TasinanMal;
  ObjeDiz();
  if (_Ciftlik) _Ciftlik->OpenElimizdekiMallar();
  animBool(_anim, "tasi", true);
}

void TasiyiciCiftlik::ObjeDiz() {
  if (!_MalObjects) return;
  // One object stands for ten units: 95 shows 9, 7 shows none, and 280 or more shows 28.
  const std::size_t shown = static_cast<std::size_t>(std::clamp(TasinanMal / 10, 0, kMalObjeSayisi));
  for (std::size_t i = 0; i < _MalObjects->childCount(); ++i) _MalObjects->child(i)->setActive(i < shown);
}

void TasiyiciCiftlik::ObjeKapat() {
  if (!_MalObjects) return;
  for (platform::GameObject* o : _MalObjects->children()) o->setActive(false);
}

void TasiyiciCiftlik::GeriDon() {
  if (_evim) Git(_evim->position());
  animBool(_anim, "tasi", false);
  animBool(_anim, "yuru", true);
  dondum = false;
}

void TasiyiciCiftlik::update() {
  if (!Tasiyor || !_hedef) return;
  const Vec3 me = gameObject().position();
  const Vec3 drop = birakmaNoktasi(*_hedef);
  if (Vec3::distance(me, drop) < 3.0f && TasinanMal > 0 && !attim) {
    _hedef->YemVer(TasinanMal);
    TasinanMal = 0;
    attim = true;
    GeriDon();
    _hedef->BiriBesliyor = false;
    ObjeKapat();
  }
  if (_evim && Vec3::distance(me, _evim->position()) < 3.0f) {
    if (!attim) return;
    if (TasinanMal <= 0) {
      _hedef = nullptr;
      Tasiyor = false;
      dondum = false;
      attim = false;
      animBool(_anim, "yuru", false);
      return;
    }
  }
  // Reads _hedef, which the home check above clears only together with an early return.
  if (attim && !dondum && _nav && _nav->arrived()) {
    faceFlat(gameObject(), _hedef->gameObject().position());
    dondum = true;
  }
}

}  // namespace bc
