/*
 * Drives a visit as a state machine held in flags. fixedUpdate() notices the start point and
 * passes a changed TargetDestination to the agent; FindNewLocation() draws what comes next;
 * update() runs the well and cleaning, browsing, leaving and desk steps in that order. Choosing a
 * place mostly means writing TargetDestination and a flag, which later frames act on. Once
 * cikisagidiyorum is set, no further destination is drawn until it is cleared. StartFalser()
 * prepares the object for another visit, because leave() puts it back in a pool for reuse.
 */
#include "visitors/insan.h"

#include <string>

#include "facilities/YazarKasaAyarlayici.h"
#include "platform/Visual.h"
#include "stations/HayvanAi.h"
#include "stations/SahilEklentiler.h"
#include "visitors/Arabam.h"
#include "visitors/CheckAvaliableStores.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

// A missing scene point gives a default Vec3, so callers can pass the result of a failed lookup
// without checking it.
Vec3 positionOf(const GameObject* o) { return o ? o->position() : Vec3{}; }

bool within(Vec3 a, Vec3 b, float d) { return Vec3::distance(a, b) < d; }

}  // namespace

// ---------------------------------------------------------------- creation

void insan::awake() {
  _nav = gameObject().getComponent<platform::NavAgent>();
  StartObj = engine().find("Start");
  CikisObj = engine().find("CikisKapisi");
  _bolgetransforms = engine().find("BolgelerTransform");
  _restorantransform = engine().find("VetGelinenNokta");
  _dilekkuyusutransform = engine().find("HavuzGelinenNokta");
  _temizliknoktasi = engine().find("TemizlikGelinenNokta");
  if (GameObject* body = gameObject().child(0))
    if (GameObject* rig = body->child(0)) _myanim = rig->getComponent<platform::Animator>();
  auto& rnd = engine().random();
  _mydilekkuyupos = positionOf(_dilekkuyusutransform);
  const Vec3 cleaning = positionOf(_temizliknoktasi);
  // Each object gets its own waiting place, up to 6 units from the point on either axis, so that
  // visitors do not crowd onto one spot.
  const float dx = rnd.range(-6.0f, 6.0f);
  const float dz = rnd.range(-6.0f, 6.0f);
  _temizliknoktasibeklemealani = {cleaning.x + dx, cleaning.y, cleaning.z + dz};

  // Out of the vehicle visitors hurry to the gate: 3 faster than inside.
  const float r = rnd.range(-0.19f, 0.19f);
  if (_nav) {
    _nav->setSpeed(r + 3.5f + game().state().PermanentMusteriHizi * 0.035f + 3.0f);
    _nav->setArrivalDistance(rnd.range(0.0f, 1.0f));
  }
  // Must follow the lookups above, since it sends the agent to StartObj. enabledlater is set
  // afterwards so that onEnable() cannot reset a visit before those references exist.
  StartFalser();
  enabledlater = true;
  if (game().state().AgeNumarasi < 4)
    Hayvanvarsanums = {0, 2, 2, 0};
  else
    Hayvanvarsanums = {0, 2, 11, 11};
}

void insan::onEnable() {
  // Every activation (the one right after creation included) starts a new visit.
  if (enabledlater) StartFalser();
}

void insan::start() {
  // The vehicle has to set otobustengeldim before start() runs, because this is where such
  // visitors are left without a hat.
  if (!otobustengeldim && _sapkalar) {
    const int n = engine().random().range(0, 21);
    if (GameObject* hat = _sapkalar->child(static_cast<std::size_t>(n))) hat->setActive(true);
    if (auto* look = gameObject().getComponent<platform::Visual>()) look->hat = true;
  }
  // The lower-detail renderers follow the body material; the renderer reads
  // bodyMaterial, so there is nothing more to copy here.
}

// ---------------------------------------------------------------- helpers

bool insan::agentMayMove() const { return _nav && _nav->isActiveAndEnabled() && _nav->mayMove(); }

void insan::setAnimBool(const char* name, bool v) {
  if (_myanim) _myanim->setBool(name, v);
}

platform::Task insan::delayedPathRequest() {
  co_await platform::wait(0.5f);
  // Checked again after the wait, because the agent may have been switched off in that half
  // second, for instance on reaching the well.
  if (_nav && _nav->isActiveAndEnabled()) _nav->planNow();
}

void insan::showExpression(int i, bool shown) {
  if (!_ifadeler) return;
  if (GameObject* e = _ifadeler->child(static_cast<std::size_t>(i))) e->setActive(shown);
}

// ---------------------------------------------------------------- operations

void insan::StartFalser() {
  myanimal = nullptr;
  kizarsamgiderim = 0;
  kizdim = bakmayabasladim = kasayiariyorum = kasayageldim = false;
  kasaaradimkackere = 0;
  hangikasayagidiyorumNUM = 0;
  GezdigimYerler = 0;
  alisverisbitti = hizmetguzeldi = sayimyapildi = forstart = false;
  songittigimbolgeNum = -1;
  Kacparaborcumvar = 0;
  dilekkuyusugidiyorum = dilekkuyusugittim = iseBasladim = gezmeyeBasladim = false;
  cikisagidiyorum = restorangidiyorum = kapidanciktim = almakistiyorum = false;
  sirayagirmekistiyorum = sirayagirdim = false;
  // temizlikgidiyorum / temizligegittim stay: an object that once reached the
  // cleaning area does not go there again on later visits.
  TargetDestination = positionOf(StartObj);
  // Sent directly, without waiting for fixedUpdate() to notice a changed target: a reused object
  // may have the same start position stored from its last visit.
  if (_nav) _nav->setDestination(TargetDestination);
  // Also removes the OtobusBekliyorum tag, which would otherwise make leave() treat the new visit
  // as already waiting at the stand.
  gameObject().setTag("Musteri");
  startTask(delayedPathRequest());
  timerrota = 3;
}

void insan::BolgeFalser() {
  // The well and cleaning steps switch the agent off, so it has to be on again before a new
  // destination can be walked to.
  if (_nav) _nav->setEnabled(true);
  iseBasladim = restorangidiyorum = bakmayabasladim = false;
  timerforNextDest = 0;
}

void insan::CikisaGit() {
  TargetDestination = positionOf(CikisObj);
  // From here FindNewLocation(), RestoranGit(), TemizlikGit() and BolgeGit() return at once, and
  // browse() stops, so nothing in them can pull the visitor back from the exit.
  cikisagidiyorum = true;
  timerforNextDest = 0;
}

void insan::ArabayaGit() {
  // Without a vehicle the exit gate serves as the target, so there is still somewhere to walk.
  TargetDestination = _mycar ? _mycar->gameObject().position() : positionOf(CikisObj);
  cikisagidiyorum = true;
  timerforNextDest = 0;
}

void insan::RestoranGit() {
  if (cikisagidiyorum) return;
  TargetDestination = positionOf(_restorantransform);
  restorangidiyorum = true;
  timerforNextDest = 0;
}

void insan::TemizlikGit() {
  if (cikisagidiyorum) return;
  TargetDestination = _temizliknoktasibeklemealani;
  timerforNextDest = 0;
  temizlikgidiyorum = true;
}

void insan::BolgeGit(int zone) {
  if (cikisagidiyorum || zone < 1 || zone > 8) return;
  // Zones count from 1 and children from 0, so zone 8 uses child 7. If the child is missing, the
  // previous target stays.
  if (_bolgetransforms)
    if (GameObject* p = _bolgetransforms->child(static_cast<std::size_t>(zone - 1))) TargetDestination = p->position();
  timerforNextDest = 0;
}

// ---------------------------------------------------------------- choosing

bool insan::facilityPresent(const char* typeName) const {
  return !engine().componentsOfType(typeName).empty();
}

void insan::FindNewLocation() {
  if (cikisagidiyorum) return;
  BolgeFalser();
  // Forgetting the last destination sent makes fixedUpdate() send the new one even when it equals
  // the old.
  _olddestination = Vec3{0, 0, 0};
  chooseDestination();
  // A rejected draw calls this method again from chooseDestination(), so this runs once for each
  // draw, not once for each destination reached.
  game().balances().gainReputation();
}

void insan::chooseDestination() {
  auto& rnd = engine().random();
  const auto& open = game().shared<CheckAvaliableStoresShared>().AcilmisBolgeNums;
  // Using this as an index relies on the integer range leaving out its upper bound.
  const int i = rnd.range(0, static_cast<int>(open.size()));
  const float r = rnd.range(-0.19f, 0.19f);
  // With PermanentMusteriHizi at 20 this is 3.5 + 0.7 = 4.2, give or take 0.19, against 7.2 as set
  // in awake().
  if (_nav) _nav->setSpeed(r + 3.5f + game().state().PermanentMusteriHizi * 0.035f);
  // Without an open-destination list (no farm around it) finishing is the
  // only choice left.
  std::int32_t code = open.empty() ? 0 : open[static_cast<std::size_t>(i)];
  // A visitor with an animal ignores the open list and draws from its own table, which holds
  // finishing, the clinic and, from AgeNumarasi 4 on, the cleaning area.
  if (myanimal) code = Hayvanvarsanums[static_cast<std::size_t>(rnd.range(0, 3))];

  auto goToDesk = [this] {
    alisverisbitti = true;
    // Called at once so the desk is picked in this step if the agent can move; otherwise
    // alisverisbitti stays set and update() tries again.
    KasayaGidiyorum();
  };

  switch (code) {
    case 0:
      // Counts finishing draws over the whole visit. With no debt the first three lead to another
      // draw and the fourth sends the visitor home angry, which also ends the recursion when the
      // open list is empty. With a debt, three visited places are enough to go and pay, and the
      // fourth draw goes to the desk regardless.
      kizarsamgiderim += 1;
      if (kizarsamgiderim > 3) {
        if (Kacparaborcumvar == 0) {
          kizdim = true;
          CikisaGit();
        } else {
          goToDesk();
        }
      } else if (GezdigimYerler < 3 || Kacparaborcumvar == 0) {
        FindNewLocation();
      } else {
        goToDesk();
      }
      break;
    case 1:
      // The well's behaviour arrives with the side attractions; on a farm
      // without one a visitor that draws the well draws again rather than
      // walking to a spot where nothing happens.
      if (dilekkuyusugittim || myanimal || !facilityPresent("DilekHavuzuParasi")) {
        FindNewLocation();
        break;
      }
      TargetDestination = _mydilekkuyupos;
      timerforNextDest = 0;
      dilekkuyusugidiyorum = true;
      GezdigimYerler += 1;
      songittigimbolgeNum = 1;
      break;
    case 2:
      // Like the well: a farm without its clinic yet sends the visitor to
      // draw again instead of to a door that never opens.
      if (songittigimbolgeNum == 2 || !myanimal || !facilityPresent("Restoran")) {
        FindNewLocation();
        break;
      }
      RestoranGit();
      GezdigimYerler += 1;
      songittigimbolgeNum = 2;
      break;
    case 11:
      // As for the well: no cleaning area on this farm means draw again.
      if (temizligegittim || !myanimal || !facilityPresent("TemizlikBolumu")) {
        FindNewLocation();
        break;
      }
      TemizlikGit();
      GezdigimYerler += 1;
      songittigimbolgeNum = 11;
      break;
    default:
      if (code >= 3 && code <= 10) {
        if (songittigimbolgeNum == code || myanimal) {
          FindNewLocation();
          break;
        }
        // Codes 3 to 10 stand for zones 1 to 8: code 5 walks to zone 3 and stores 4 in
        // GidilenBolgeNum.
        BolgeGit(code - 2);
        GezdigimYerler += 1;
        songittigimbolgeNum = code;
        GidilenBolgeNum = code - 1;
      }
      break;
  }
}

// ---------------------------------------------------------------- physics step

void insan::fixedUpdate() {
  if (_nav && !_nav->isActiveAndEnabled() && _myanim && _myanim->getBool("konusma") && _ifadeler &&
      _ifadeler->childCount() > 3) {
    GameObject* talking = _ifadeler->child(4);
    if (talking && !talking->activeSelf()) talking->setActive(true);
  }

  // forstart lets this happen once per visit. sayimyapildi records that the visitor was added to
  // AktifinsanSayisi, so leave() subtracts it exactly once.
  if (!forstart && StartObj && within(gameObject().position(), StartObj->position(), 5)) {
    if (!sayimyapildi) {
      FindNewLocation();
      auto& s = game().state();
      s.AktifinsanSayisi += 1;
      s.SimdiyeKadarKesilenBilet += 1;
      sayimyapildi = true;
      gameObject().setTag("Musteri");
    }
    forstart = true;
  }

  if (agentMayMove()) {
    // While iseBasladim is set, browse() gives the agent its points itself, so the target is not
    // sent a second time from here.
    if (!(TargetDestination == _olddestination) && !iseBasladim) {
      _nav->setDestination(TargetDestination);
      _olddestination = TargetDestination;
      startTask(delayedPathRequest());
    }
    if (_myanim) {
      if (_nav->velocity().length() > 0.02f) {
        _myanim->setBool("idle", false);
        _myanim->setBool("bekleme", false);
      } else if (!sirayagirdim || restorangidiyorum || kasayageldim) {
        _myanim->setBool("idle", true);
      } else if (!_myanim->getBool("bekleme")) {
        _myanim->setInteger("beklemeNo", engine().random().range(1, 4));
        _myanim->setBool("bekleme", true);
      }
    }
  }

  // Checked at each step, so an animal handed over at any moment is tied to TasimaEli by the next
  // one.
  if (myanimal && myanimal->_satinAlanKisi != TasimaEli) myanimal->_satinAlanKisi = TasimaEli;
}

// ---------------------------------------------------------------- frame step

void insan::update() {
  wishingWellAndCleaning();
  browse();
  leave();
  if (!gameObject().activeInHierarchy()) return;  // back in the pool
  KasayaGidiyorum();
}

void insan::wishingWellAndCleaning() {
  const Vec3 me = gameObject().position();
  // Switching the agent off holds the visitor in place, and dilekkuyusugittim keeps this arrival
  // step from repeating.
  if (dilekkuyusugidiyorum && !dilekkuyusugittim && within(me, _mydilekkuyupos, 2)) {
    if (_nav) _nav->setEnabled(false);
    if (_dilekkuyusutransform && _dilekkuyusutransform->parent()) {
      Vec3 d = _dilekkuyusutransform->parent()->position() - me;
      d.y = 0;
      if (d.sqrLength() > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation(d));
    }
    dilekkuyusugittim = true;
    if (_paracoinel) _paracoinel->setActive(true);
    setAnimBool("dilek", true);
  }
  // Both flags together mean standing at the well. After 4.5 seconds only dilekkuyusugittim
  // remains, which rules out a second trip in this visit.
  if (dilekkuyusugittim && dilekkuyusugidiyorum) {
    dilektimer += time().deltaTime;
    if (dilektimer > 4.5f) {
      // One coin for the well: its money is counted by the well's own behaviour.
      for (platform::Component* well : engine().componentsOfType("DilekHavuzuParasi")) {
        engine().operations().invoke(well->gameObject(), "DilekHavuzuParasi::ParaAtildi", {});
        break;
      }
      if (_nav) _nav->setEnabled(true);
      dilektimer = 0;
      dilekkuyusugidiyorum = false;
      setAnimBool("dilek", false);
      FindNewLocation();
    }
  }

  if (temizlikgidiyorum && !temizligegittim && within(me, _temizliknoktasibeklemealani, 3)) {
    if (_nav) _nav->setEnabled(false);
    // The animal's sequence ends with our FindNewLocation(), which enables
    // the agent again.
    if (myanimal) startTask(myanimal->TemizligeBasla());
    // The visitor stays within range on the following frames, so without this the animal's
    // sequence would start again each frame.
    temizligegittim = true;
    setAnimBool("idle", true);
  }
}

void insan::browse() {
  if (!gezmeyeBasladim || cikisagidiyorum || almakistiyorum || alisverisbitti) return;
  const float dt = time().deltaTime;
  auto& rnd = engine().random();
  geziyorumtimer += dt;
  if (!iseBasladim && !bakmayabasladim) {
    // The first browse point comes half a second after reaching the zone.
    geziyorumtimer = 11.5f;
    timerrota = 5.7f;
    bakmayabasladim = true;
  } else if (geziyorumtimer > 12) {
    // Takes the steering away from fixedUpdate() until FindNewLocation() clears it.
    iseBasladim = true;
    if (_bakilanUrunBolgesi) {
      const platform::Vec2 e = _bakilanUrunBolgesi->GezilecekAlan;
      // Offsets are taken from the fixed centre, not from where the visitor stands, so it cannot
      // drift out of the area. A GezilecekAlan of (4, 3) allows 4 units either way in x and 3 in
      // z.
      const float x = rnd.range(-e.x, e.x);
      const float z = rnd.range(-e.y, e.y);
      _gezmeortasi = {_oldgezmerotasi.x + x, -1.21f, _oldgezmerotasi.z + z};
      geziyorumtimer = 0;
    } else {
      const Vec3 me = gameObject().position();
      const float x = rnd.range(-5.0f, 5.0f);
      const float z = rnd.range(-5.0f, 5.0f);
      _gezmeortasi = {me.x + x, -1.21f, me.z + z};
      // With no area known the timer goes back to 11.5, so this is tried again half a second later
      // instead of after 12.
      geziyorumtimer = 11.5f;
    }
    sirayagirmekistiyorum = true;
  }

  timerrota += dt;
  // The timer is not reset while the agent cannot move or no area is set, so the order goes out on
  // the first frame that allows it.
  if (timerrota > 6 && agentMayMove() && _bakilanUrunBolgesi) {
    _nav->setDestination(_gezmeortasi);
    TargetDestination = _gezmeortasi;
    const float r = rnd.range(-0.19f, 0.19f);
    _nav->setSpeed(r + 2.5f + game().state().PermanentMusteriHizi * 0.025f);
    startTask(delayedPathRequest());
    timerrota = 0;
  }

  // Time spent in a queue does not count. After 20 seconds without joining one, the visitor gives
  // up on the zone, and FindNewLocation() zeroes the timer.
  if (!sirayagirdim) {
    timerforNextDest += dt;
    if (timerforNextDest > 20) {
      FindNewLocation();
      sirayagirdim = false;
    }
  }
}

void insan::leave() {
  if (!cikisagidiyorum || !agentMayMove()) return;
  const Vec3 me = gameObject().position();
  // Without a vehicle this falls back to the visitor's own position, so each use below also tests
  // _mycar.
  const Vec3 carPos = _mycar ? _mycar->gameObject().position() : me;
  if ((_mycar && within(me, carPos, 3)) || otobustengeldim) {
    if (otobustengeldim) {
      // The tag makes the waiting place, up to 2 units from the vehicle on each axis, a single
      // draw; otherwise a new one would be drawn every frame.
      if (_mycar && within(me, carPos, 3) && !gameObject().compareTag("OtobusBekliyorum")) {
        geziyorumtimer = 0;
        auto& rnd = engine().random();
        const int i = rnd.range(-2, 2);
        const int j = rnd.range(-2, 2);
        const Vec3 p{carPos.x + static_cast<float>(i), -0.61f, carPos.z + static_cast<float>(j)};
        _gezmeortasi = p;
        TargetDestination = p;
        _nav->setDestination(p);
        _nav->planNow();
        gameObject().setTag("OtobusBekliyorum");
      }
    } else {
      // _mycar is certain to exist here, as visitors without otobustengeldim pass the outer test
      // only by being near it. The animal is let go first, so the pooled object keeps no hold on
      // it.
      HayvanAi* animal = myanimal;
      myanimal = nullptr;
      _mycar->GeriDonek(animal);
      if (_insanPool) {
        gameObject().setParent(_insanPool, false);
        gameObject().setLocalPosition({0, 0, 0});
      }
      cikisagidiyorum = false;
      gameObject().setActive(false);
      return;
    }
  }

  // A leaving visitor at a complete standstill is given its target again: the vehicle once past
  // the gate, the gate before that. Those tagged as waiting are meant to stand and are left alone.
  if (_nav->velocity() == Vec3{} && !gameObject().compareTag("OtobusBekliyorum")) {
    if (kapidanciktim) {
      ArabayaGit();
    } else {
      CikisaGit();
      _nav->setDestination(positionOf(CikisObj));
      _nav->planNow();
    }
  }

  // hizmetguzeldi limits passing the gate to once per visit, though the visitor stays in range for
  // several frames.
  if (CikisObj && within(me, CikisObj->position(), 3.5f) && !hizmetguzeldi) {
    if (sayimyapildi) {
      game().state().AktifinsanSayisi -= 1;
      sayimyapildi = false;
    }
    kapidanciktim = true;
    ArabayaGit();
    _nav->setDestination(positionOf(_mycar ? &_mycar->gameObject() : nullptr));
    _nav->planNow();
    hizmetguzeldi = true;
  }
}

// ---------------------------------------------------------------- cash desk

void insan::KasayaGidiyorum() {
  if (alisverisbitti) {
    // alisverisbitti is left set, so the request waits and is tried again on the next frame.
    if (!agentMayMove()) return;
    kasaaradimkackere += 1;
    // Replaces the random arrival distance from awake(), so the visitor walks right up to the
    // desk.
    _nav->setArrivalDistance(0);
    // Leaves its choice in the shared state, so it has to run before _hedefkasa is read.
    YazarKasaAyarlayici::FindEnAzSiraliKasa(game());
    const auto& desks = game().shared<YazarKasaAyarlayiciShared>();
    if (!desks._hedefkasa) {
      // A farm without a desk cannot take the bill: go home instead of
      // standing in the farm for ever.
      alisverisbitti = false;
      CikisaGit();
      return;
    }
    hangikasayagidiyorumNUM = desks.hedefkasaNUM;
    _HedefYazarKasa = desks._hedefkasa;
    gezmeyeBasladim = false;
    _nav->setDestination(_HedefYazarKasa->position());
    TargetDestination = _HedefYazarKasa->position();
    alisverisbitti = false;
    kasayiariyorum = true;
  }
  // Being within 10 units already counts as having reached the desk; swapping the two flags makes
  // this happen once per chosen desk.
  if (kasayiariyorum && _HedefYazarKasa && within(gameObject().position(), _HedefYazarKasa->position(), 10)) {
    kasayiariyorum = false;
    kasayageldim = true;
  }
}

}  // namespace bc
