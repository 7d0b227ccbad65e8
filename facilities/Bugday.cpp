/*
 * Runs a plot's cycle from growth to harvest. update() lets timer run until it passes makstimer(),
 * then fills hp and passes the plot to _tarlaYonetici. KesBunu() starts a timed cut that ends by
 * moving hp to the farmer. The hp of 0 it leaves is what makes update() start the next growth.
 */
#include "facilities/Bugday.h"

#include <algorithm>
#include <string>

#include "facilities/AlisverisSepeti.h"
#include "facilities/Citftci.h"
#include "facilities/TarlaYoneticisi.h"
#include "platform/Animator.h"
#include "platform/Visual.h"
#include "platform/ui/Slider.h"

namespace bc {

float Bugday::makstimer() const { return _Ciftlik ? _Ciftlik->MakstimerNow() : 60.0f; }

float Bugday::KesmeSuresi() const {
  const auto& s = game().state();
  // With PermanentProccess 20 and a booster of 1 a cut takes 10 - 2 = 8 s. The lower bound of 1
  // keeps a booster of 0 from dividing by zero.
  return 10.0f - 0.1f * s.PermanentProccess / static_cast<float>(std::max(s.BoosterProccess, 1));
}

void Bugday::barGoster(bool on) {
  if (_sliderGrow) _sliderGrow->gameObject().setActive(on);
}

void Bugday::start() {
  platform::GameObject& self = gameObject();
  if (!_myanim)
    if (platform::GameObject* model = self.child(0)) _myanim = model->getComponent<platform::Animator>();
  if (!_sliderGrow)
    if (platform::GameObject* bar = self.child(2))
      if (platform::GameObject* s = bar->child(0)) _sliderGrow = s->getComponent<platform::Slider>();
  visual_ = self.getComponentInChildren<platform::Visual>(true);
  // Above the 60 s fallback, so without a _Ciftlik the first update finds the plot ripe.
  timer = 70;
  if (_sliderGrow) _sliderGrow->maxValue = makstimer();
  barGoster(false);
  _bugday = "bugday/bugday" + std::to_string(game().random().range(1, 6));
}

void Bugday::update() {
  const float dt = time().deltaTime;
  if (growup) {
    second1 += dt;
    timer += dt;
    if (second1 > 1.0f) {
      if (_sliderGrow) _sliderGrow->setValue(timer);
      second1 = 0;
    }
    if (_sliderGrow && !_sliderGrow->gameObject().activeSelf()) {
      _sliderGrow->maxValue = makstimer();
      barGoster(true);
    }
  }
  // Must run before the hp check below: ripening fills hp first, so the same frame does not set
  // growup again.
  if (makstimer() < timer) {
    hp = kOlgunHp;
    timer = 0;
    growup = false;
    if (_myanim) _myanim->setBool("kes", false);
    if (_tarlaYonetici) _tarlaYonetici->AddToList(this);
    barGoster(false);
  }
  if (hp <= 0) {
    growup = true;
    kesiyorum = false;
  }
  // Ripening resets timer to 0, so a standing crop takes its full amount from hp instead.
  if (visual_) visual_->amount = hp > 0 ? 1.0f : std::clamp(timer / makstimer(), 0.0f, 1.0f);
}

void Bugday::KesBunu(Citftci* farmer) {
  if (_myanim) _myanim->setBool("kes", true);
  kesiyorum = true;
  startTask(kes(farmer));
}

platform::Task Bugday::kes(Citftci* farmer) {
  co_await platform::wait(KesmeSuresi());
  // Farmers live as long as their farm, as the plots do.
  farmer->GeriDon();
  // hp stays at its ripe value during the wait, which holds back regrowth; it is handed over
  // before being cleared.
  farmer->ToplananMal = hp;
  hp = 0;
}

}  // namespace bc
