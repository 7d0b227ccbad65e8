/*
 * Takes a car through one visit: to its space, parked while its visitors are out, then to the exit
 * and into the pool. The flags gidiyorum, geldim and donuyorum hold the phase. update() checks
 * distances to start parking() or to pool the car, while GeriDonek() counts the returning visitors
 * and starts leaving(). The timed steps run as tasks, and activating a pooled car starts the cycle
 * again through onEnable().
 */
#include "visitors/Arabam.h"

#include "platform/Visual.h"
#include "stations/HayvanAi.h"
#include "visitors/MaterialPalette.h"
#include "visitors/insan.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr const char* kVisitorTemplate = "Spawn/Musteri/insanMod";
}

void Arabam::awake() {
  randommat = engine().random().range(1, 17);
  // A stand for bus visitors needs no model, agent or pools, and the same flag keeps the other
  // callbacks from driving it.
  if (otobusicin) return;
  if (!_insanPool) _insanPool = engine().find("insanPool");
  if (!_arabaPool) _arabaPool = engine().find("ArabaPool");
  if (GameObject* p = engine().find("insanMatPool")) _insanMat = p->getComponent<MaterialPalette>();
  if (GameObject* p = engine().find("ArabaMatPool")) _arabaMat = p->getComponent<MaterialPalette>();
  arabamat = randommat;
  if (auto* v = gameObject().getComponent<platform::Visual>(); v && _arabaMat) v->color = _arabaMat->color(arabamat);
  GameObject* model = gameObject().child(0);
  if (model) {
    _anim = model->getComponent<platform::Animator>();
    model->setLocalPosition({0, -0.78f, 0});
  }
  // The upper bound is exclusive, so this gives 1 or 2. It is drawn here and not in activated(),
  // so a pooled car keeps its number on later trips.
  kackisi = engine().random().range(1, 3);
  _spawnperson = gameObject().child(1);
  _me = gameObject().getComponent<platform::NavAgent>();
  if (_me) {
    _me->setSpeed(14);
    if (_parkyeri) _me->setDestination(_parkyeri->position());
  }
}

void Arabam::onEnable() {
  if (!otobusicin) startTask(activated());
}

platform::Task Arabam::activated() {
  // A reused car still has donuyorum set during this wait, so it must be woken away from its exit
  // point, or update() pools it again.
  co_await platform::wait(0.4f);
  if (_parkyeri && _me) _me->setDestination(_parkyeri->position());
  // parking() cannot start until gidiyorum is set below, so both counts are zero before the first
  // visitor gets out.
  kacKisiCikti = 0;
  kacKisiGirdi = 0;
  gidiyorum = true;
  donuyorum = false;
  geldim = false;
  startTask(pathRequest());
}

platform::Task Arabam::pathRequest() {
  co_await platform::wait(1.0f);
  // The car may have parked or been switched off during the wait, so the agent is checked again
  // before it plans.
  if (_me && _me->isActiveAndEnabled()) _me->planNow();
}

void Arabam::update() {
  if (otobusicin) return;
  const Vec3 me = gameObject().position();
  // gidiyorum stays true while the car is parked within this distance, so without geldim every
  // frame would start another parking().
  if (gidiyorum && !geldim && _parkyeri && Vec3::distance(me, _parkyeri->position()) < 3) {
    geldim = true;
    startTask(parking());
  }
  if (donuyorum && _aksihaldegidileceknokta &&
      Vec3::distance(me, _aksihaldegidileceknokta->position()) < 2) {
    // The first child of a crate is the animal GeriDonek() put there; it is dealt with before the
    // car is switched off and moved to its own pool.
    for (std::size_t c = 0; c < 3; ++c) {
      GameObject* crate = _hayvankasasi ? _hayvankasasi->child(c) : nullptr;
      if (!crate || crate->childCount() == 0) continue;
      if (auto* animal = crate->child(0)->getComponent<HayvanAi>()) animal->SendMeMyPool();
    }
    gameObject().setActive(false);
    if (_arabaPool) {
      gameObject().setParent(_arabaPool, false);
      gameObject().setLocalPosition({0, 0, 0});
    }
  }
}

void Arabam::fixedUpdate() {
  // parking() switches the animator off and leaving() switches it back on, so a disabled one means
  // the car is still parked.
  if (otobusicin || !donuyorum || !_me || !_anim || !_anim->enabled() || !_aksihaldegidileceknokta) return;
  // The test below uses the squared speed, so its limit of 0.2 means about 0.45 units per second.
  const Vec3 v = _me->velocity();
  // A leaving car that has stopped is sent on again until it moves.
  if (v.sqrLength() < 0.2f) {
    _me->setDestination(_aksihaldegidileceknokta->position());
    gidiyorum = false;
  }
  if (v == Vec3{} && _me->pathPending()) _me->setDestination(_aksihaldegidileceknokta->position());
}

platform::Task Arabam::parking() {
  // Counted up once per visit and down again at the end of leaving(); the two must stay paired.
  game().state().kullanilanparkyeri += 1;
  co_await platform::wait(0.4f);
  startTask(letOut());
  if (_anim) _anim->setEnabled(false);
  if (_me) {
    _me->setMayMove(false);
    _me->setAutoReplan(false, _me->replanInterval());
    _me->setEnabled(false);
  }
}

platform::Task Arabam::letOut() {
  for (std::int32_t i = 0; i < kackisi; ++i) {
    // The first visitor gets out at once, a second one 0.8 s later.
    if (i > 0) co_await platform::wait(0.8f);
    letOutOne();
  }
}

void Arabam::letOutOne() {
  const Vec3 spawn = _spawnperson ? _spawnperson->position() : gameObject().position();
  const Vec3 at{spawn.x, -2.3f, spawn.z};
  auto& rnd = engine().random();
  // A visitor is taken from the pool only while it holds more than 3, so 4 drop to 3 and the next
  // one is built from the template instead.
  if (_insanPool && _insanPool->childCount() > 3) {
    GameObject* o = _insanPool->child(0);
    auto* v = o->getComponent<insan>();
    if (v) {
      // The car and the pool are set before setActive(true) below, so code that runs on enabling
      // already finds this trip's values.
      v->_mycar = this;
      v->_insanPool = _insanPool;
      v->otobustengeldim = false;
    }
    o->setPosition(at);
    if (v && v->_sapkalar)
      if (GameObject* hat = v->_sapkalar->child(22)) hat->setActive(false);
    o->setName("insan");
    const std::int32_t m = rnd.range(1, 25);
    if (v) v->bodyMaterial = m;
    if (auto* vis = o->getComponent<platform::Visual>(); vis && _insanMat) vis->color = _insanMat->color(m);
    o->setActive(true);
    o->setParent(nullptr, true);
    _insan = o;
  } else {
    GameObject* o = engine().resources().instantiate(engine(), kVisitorTemplate, nullptr);
    if (!o) return;
    o->setPosition(spawn);
    auto* v = o->getComponent<insan>();
    if (v) {
      v->_mycar = this;
      v->_insanPool = _insanPool;
      v->otobustengeldim = false;
    }
    o->setPosition(at);
    // The crowd owns the position of an enabled agent, so moving the object alone would not be
    // enough.
    if (auto* agent = o->getComponent<platform::NavAgent>()) agent->warp(at);
    o->setName("insan");
    const std::int32_t m = rnd.range(1, 26);
    if (v) v->bodyMaterial = m;
    if (auto* vis = o->getComponent<platform::Visual>(); vis && _insanMat) vis->color = _insanMat->color(m);
    _insan = o;
  }
  kacKisiCikti += 1;
}

void Arabam::GeriDonek(HayvanAi* animal) {
  if (animal) {
    // The number already back picks the crate: the first to return gets crate 0, the second crate
    // 1. A visitor without an animal uses up its number too, and that crate stays empty.
    GameObject* crate = _hayvankasasi ? _hayvankasasi->child(static_cast<std::size_t>(kacKisiGirdi)) : nullptr;
    // The agent is switched off before the move, or the crowd would go on placing the animal
    // instead of letting it ride in the crate.
    if (animal->_nav) animal->_nav->setEnabled(false);
    if (crate) {
      animal->gameObject().setParent(crate, false);
      animal->gameObject().setLocalPosition({0, 0, 0});
      animal->gameObject().setLocalRotation({});
    }
    animal->ArabayaKondu();
    animal->setEnabled(false);
  }
  kacKisiGirdi += 1;
  // Compares with the visitors who really got out, not with kackisi, so one that could not be
  // built is not waited for. With 2 out, the first return makes 1 and the car stays; the second
  // makes 2 and it leaves.
  if (kacKisiGirdi >= kacKisiCikti && !otobusicin) {
    gidiyorum = false;
    donuyorum = true;
    startTask(leaving());
  }
}

platform::Task Arabam::leaving() {
  if (_me) {
    // Undoes what parking() switched off; the agent has to be running again before it is given the
    // exit as its destination.
    _me->setEnabled(true);
    _me->setMayMove(true);
    _me->setAutoReplan(true, 2);
  }
  if (_anim) _anim->setEnabled(true);
  if (_parkyeri) _parkyeri->setTag("Parkyeri");
  co_await platform::wait(0.1f);
  if (_me && _aksihaldegidileceknokta) _me->setDestination(_aksihaldegidileceknokta->position());
  co_await platform::wait(0.1f);
  startTask(pathRequest());
  game().state().kullanilanparkyeri -= 1;
}

}  // namespace bc
