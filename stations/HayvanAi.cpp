#include "stations/HayvanAi.h"

#include "platform/GameObject.h"
#include "stations/SahilEklentiler.h"
#include "visitors/insan.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kThrowSpeed = 20;    // units per second while thrown into the pen
constexpr float kLandingHeight = -2.08f;
}  // namespace

void HayvanAi::findAnimators() {
  if (!_nav) _nav = gameObject().getComponent<platform::NavAgent>();
  GameObject* first = gameObject().child(0);
  if (!_girisanim && first) _girisanim = first->getComponent<platform::Animator>();
  if (!_anim && first && first->child(0)) _anim = first->child(0)->getComponent<platform::Animator>();
}

void HayvanAi::setAnimation(int v) {
  if (_anim) _anim->setInteger("animation", v);
}

void HayvanAi::onEnable() {
  findAnimators();
  hazir = false;
  startTask(activation());
}

platform::Task HayvanAi::activation() {
  co_await platform::wait(0.2f);
  hazir = true;
  // Sold in the moment after its birth: it already follows its buyer, so it
  // is not thrown into the pen it has left.
  if (satinAlindim) co_return;
  GameObject* parent = gameObject().parent();
  savedpos = parent ? parent->position() : gameObject().position();
  _bolge = gameObject().getComponentInParent<SahilEklentiler>();
  maxtimer = game().random().range(8.0f, 16.0f);
  timerGezin = 12;
  if (_nav) {
    _nav->angularSpeed = 200;
    _nav->setEnabled(false);
  }
  fired = true;
  random = game().random().range(-7.0f, 7.0f);
  satinAlindim = false;
  _sahip = nullptr;
  _satinAlanKisi = nullptr;
  hizimiayarladim = false;
  if (_bolge) GeziYapilacakBolge = _bolge->GezilecekAlan;
  if (_girisanim) _girisanim->setEnabled(true);
  gameObject().setLocalScale({1, 1, 1});
}

void HayvanAi::update() { step(time().deltaTime); }

void HayvanAi::step(float dt) {
  if (!hazir) return;
  timerGezin += dt;
  if (!satinAlindim) {
    strollStep(dt);
    walkInPen(dt);
  } else {
    followStep();
  }
  if (satinAlindim && _sahip && !hizimiayarladim && _nav && _sahip->_nav) {
    const float owner = _sahip->_nav->speed();
    _nav->setSpeed(owner > 5 ? owner + 2 : 5);
    hizimiayarladim = true;
  }
  throwStep(dt);
}

void HayvanAi::strollStep(float dt) {
  if (fired || !_nav) return;
  if (!isdead) {
    if (timerGezin > maxtimer && !mesgul) {
      const Vec3 centre = _bolge ? _bolge->gameObject().position() : savedpos;
      auto& r = game().random();
      const float dx = r.range(-GeziYapilacakBolge.x, GeziYapilacakBolge.x);
      const float dz = r.range(-GeziYapilacakBolge.y, GeziYapilacakBolge.y);
      _nav->setDestination({centre.x + dx, 0, centre.z + dz});
      timerGezin = 0;
      randomyolver = r.range(1.0f, 9.0f);
      digeranim = r.range(1.0f, 7.0f);
      setAnimation(1);
    }
    if (randomyolver > 8 || mesgul) {
      mesgul = true;
      _nav->setMayMove(false);
      setAnimation(digeranim < 5 ? 4 : 5);
      mesgulTimer += dt;
      if (mesgulTimer > 10) {
        _nav->setMayMove(true);
        randomyolver = 0;
        mesgulTimer = 0;
        digeranim = game().random().range(1.0f, 9.0f);
        // Ending the idle animation lets the animal stroll again; otherwise
        // one idle spell would keep it standing until the pen starves.
        mesgul = false;
      }
    }
  } else if (!yattim) {
    setAnimation(8);
    yattim = true;
    _nav->setMayMove(false);
  }
}

// The pen floor is fenced off the walk mesh, so inside the pen the animal
// walks straight to its stroll point itself, at its agent's speed and with
// its may-move switch; the agent takes over once the animal is sold.
void HayvanAi::walkInPen(float dt) {
  penVelocity_ = {};
  if (fired || !_nav || !_nav->hasDestination() || !_nav->mayMove() || dt <= 0) return;
  const Vec3 here = gameObject().position();
  Vec3 goal = _nav->destination();
  goal.y = here.y;
  const Vec3 next = Vec3::moveTowards(here, goal, _nav->speed() * dt);
  penVelocity_ = (next - here) / dt;
  gameObject().setPosition(next);
  if (penVelocity_.x * penVelocity_.x + penVelocity_.z * penVelocity_.z > 0.01f)
    gameObject().setRotation(platform::Quat::lookRotation({penVelocity_.x, 0, penVelocity_.z}));
}

void HayvanAi::followStep() {
  if (!_satinAlanKisi || veterinerde || temizlikyapiyorum || timerGezin <= maxtimer || !_nav) return;
  _nav->setDestination(_satinAlanKisi->position());
  timerGezin = 0;
  const bool ownerWaits = _sahip && _sahip->_myanim && _sahip->_myanim->getBool("bekleme");
  _nav->setMayMove(!ownerWaits);
}

void HayvanAi::throwStep(float dt) {
  if (!fired) return;
  // One offset for both axes: the animal lands on the diagonal through the
  // point it was thrown from.
  target = {savedpos.x + random, kLandingHeight, savedpos.z + random};
  const Vec3 next = Vec3::moveTowards(gameObject().position(), target, kThrowSpeed * dt);
  gameObject().setPosition(next);
  if (Vec3::distance(next, target) < 0.2f) {
    fired = false;
    if (_girisanim) _girisanim->setEnabled(false);
    gameObject().setLocalScale({1, 1, 1});
    // It comes to rest standing on the pen floor.
    gameObject().setPosition({next.x, 0, next.z});
  }
}

float HayvanAi::currentSpeed() const {
  if (!satinAlindim) return penVelocity_.length();
  return _nav ? _nav->velocity().length() : 0.0f;
}

void HayvanAi::fixedUpdate() {
  if (!hazir || isdead || mesgul || !_nav || !_nav->mayMove()) return;
  if (currentSpeed() > 0.1f)
    setAnimation(satinAlindim ? 3 : 1);
  else
    setAnimation(0);
}

// ---- operations ----

void HayvanAi::Duzeldim() {
  yattim = isdead = veterinerde = mesgul = false;
  timerGezin = 5;
  if (_nav) _nav->setMayMove(true);
}

void HayvanAi::Satildi() {
  maxtimer = 0.6f;
  mesgul = false;
  fired = false;
  if (!_nav) return;
  _nav->angularSpeed = 120;
  _nav->setArrivalDistance(1);
  _nav->setAutoReplan(true, 2.5f);
  // Out of the pen and into the buyer's hands: the agent joins the walk mesh
  // at the buyer's follow point, since the pen floor is not on it.
  if (_satinAlanKisi) gameObject().setPosition(_satinAlanKisi->position());
  _nav->setEnabled(true);
}

void HayvanAi::SendMeMyPool() {
  if (_nav) _nav->setEnabled(false);
  GameObject* pool = _mypool ? _mypool : game().find(kind + "Pool");
  _sahip = nullptr;
  _satinAlanKisi = nullptr;
  satinAlindim = false;
  temizlikyapiyorum = false;
  veterinerde = false;
  if (pool) gameObject().setParent(pool, false);
  gameObject().setLocalPosition({0, 0, 0});
  gameObject().setActive(false);
}

void HayvanAi::Veterinerde() {
  if (_nav) _nav->setMayMove(false);
  veterinerde = true;
  setAnimation(5);
}

void HayvanAi::ArabayaKondu() { setAnimation(0); }

platform::Task HayvanAi::TemizligeBasla() {
  temizlikyapiyorum = true;
  GameObject* area = game().find("TemizlikBolumu");
  // The cleaning area starts its own work here once the staff attractions exist.
  const float waits[4] = {0.2f, 2.0f, 4.5f, 3.0f};
  for (std::size_t k = 0; k < 4; ++k) {
    co_await platform::wait(waits[k]);
    GameObject* spot = area ? area->child(k) : nullptr;
    if (spot && _nav) _nav->setDestination(spot->position());
  }
  co_await platform::wait(3.0f);
  temizlikyapiyorum = false;
  co_await platform::wait(0.5f);
  if (_sahip) _sahip->FindNewLocation();
}

}  // namespace bc
