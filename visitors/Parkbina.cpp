#include "visitors/Parkbina.h"

#include <algorithm>
#include <string>

#include "ui/SoundManager.h"
#include "visitors/RaporlamaShared.h"

namespace bc {

void Parkbina::update() {
  const float dt = time().deltaTime;
  auto& s = game().state();
  timer += dt;
  timer2 += dt;
  if (timer > 1) {
    if (_parkaktif) _parkaktif->text = std::to_string(std::clamp(s.parkyerisayisi - s.kullanilanparkyeri, 0, 1000));
    timer = 0;
  }
  if (timer2 > 60) {
    if (s.parkyerisayisi == s.kullanilanparkyeri) {
      game().shared<RaporlamaShared>().SorunNum = 5;
      if (s.Para() > 2000 && s.parkyerisayisi <= 14 && _guidehand) _guidehand->setActive(true);
    }
    timer2 = 0;
  }
  if (girildi) {
    timeranim += dt;
    if (timeranim > 1) {
      girildi = false;
      if (_anim) _anim->setBool("parkacil", false);
    }
  }
}

void Parkbina::onTriggerEnter(platform::Collider&) {
  if (!girildi && _anim) _anim->setBool("parkacil", true);
  girildi = true;
  timeranim = 0;
}

void Parkbina::onTap() { startTask(tapped()); }

platform::Task Parkbina::tapped() {
  co_await platform::wait(0.03f);
  auto& s = game().state();
  // The camera's busy state and tap-ready timer, the zone-tapped mark and
  // the tutorial's parking filter hook in here once those exist.
  if (s.PageAcildi) co_return;
  // The parking panel may be built after the building.
  if (!_ParkReklamCanvas) _ParkReklamCanvas = engine().findPath(gameObject().root()->name() + "/ParkReklamCanvas");
  if (_ParkReklamCanvas) _ParkReklamCanvas->setActive(true);
  // The camera's glide to _cameraNoktasi hooks in here.
  s.PageAcildi = true;
  if (SoundManager* sm = game().sound()) sm->RandomizeSfx("_click");
  if (_guidehand) _guidehand->setActive(false);
}

}  // namespace bc
