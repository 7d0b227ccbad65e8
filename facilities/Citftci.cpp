/*
 * Runs one farmer's trip as a chain of flags that update() polls: cut near the plot, deliver near
 * the drop point, stop near home. Between steps it waits for others, since ToplananMal must rise
 * above zero before a delivery counts. Walking goes through hedefNokta, which yolAra() hands to
 * the agent after a delay.
 */
#include "facilities/Citftci.h"

#include "facilities/AlisverisSepeti.h"
#include "facilities/Bugday.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"

namespace bc {

using platform::Vec3;

namespace {

void animBool(platform::Animator* a, const char* name, bool v) {
  if (a) a->setBool(name, v);
}

}  // namespace

void Citftci::awake() {
  alinmis = true;
  if (!_nav) _nav = gameObject().getComponent<platform::NavAgent>();
  if (!_anim) _anim = gameObject().getComponentInChildren<platform::Animator>(true);
}

void Citftci::Git(Vec3 hedef) {
  hedefNokta = hedef;
  startTask(yolAra());
}

// Reads hedefNokta after the wait, so a target changed within that half second wins for every
// search still pending.
platform::Task Citftci::yolAra() {
  co_await platform::wait(0.5f);
  if (_nav) _nav->setDestination(hedefNokta);
}

void Citftci::Cagirildim() {
  animBool(_anim, "yuru", true);
  startTask(yolAra());
}

void Citftci::GeriDon() {
  if (_atilacaknokta) hedefNokta = _atilacaknokta->position();
  dondum = false;
  if (_tasinanMal) _tasinanMal->setActive(true);
  animBool(_anim, "kes", false);
  animBool(_anim, "tasi", true);
  startTask(yolAra());
}

void Citftci::update() {
  if (!Farming) return;
  const Vec3 me = gameObject().position();
  // Once biciyorum is set, KesBunu() is not called again on the following frames.
  if (_hedef && Vec3::distance(me, _hedef->gameObject().position()) < 3.0f && !biciyorum && ToplananMal == 0) {
    _hedef->KesBunu(this);
    biciyorum = true;
    animBool(_anim, "yuru", false);
    animBool(_anim, "kes", true);
  }
  if (_atilacaknokta && Vec3::distance(me, _atilacaknokta->position()) < 3.0f && biciyorum && ToplananMal > 0) {
    auto& sh = game().shared<AlisverisSepetiShared>();
    // No cap here: bales already cut are never thrown away.
    sh.AktifToplnanMal += ToplananMal;
    ToplananMal = 0;
    _hedef = nullptr;
    if (_tasinanMal) _tasinanMal->setActive(false);
    if (_evim) Git(_evim->position());
    if (_Ciftlik) _Ciftlik->OpenElimizdekiMallar();
    aktarildi = true;
    biciyorum = false;
    animBool(_anim, "tasi", false);
    animBool(_anim, "yuru", true);
  }
  // A farmer who already has a new plot passes home without ending the job.
  if (_evim && Vec3::distance(me, _evim->position()) < 2.0f && aktarildi && !_hedef) {
    Farming = false;
    animBool(_anim, "yuru", false);
    aktarildi = false;
  }
  if (biciyorum && ToplananMal == 0 && !dondum && _hedef && _nav && _nav->arrived()) {
    platform::GameObject* face = _hedef->gameObject().child(1);
    const Vec3 d = (face ? face->position() : _hedef->gameObject().position()) - me;
    // Height is dropped to keep the farmer upright, and a zero vector has no direction to look in.
    if (d.x * d.x + d.z * d.z > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation({d.x, 0, d.z}));
    dondum = true;
  }
}

}  // namespace bc
