/*
 * Runs up to three timed births side by side for one station. start() finds the station component,
 * clears the slots, collects each egg's progress bar and hides the eggs. update() then fills a
 * free slot when stock and worker count allow, advances the busy ones and passes a finished one to
 * finish(), which asks the station for an animal and frees the slot. Limits, birth time and stock
 * all live in the station component, so without it no slot runs.
 */
#include "stations/YumurtaDogum.h"

#include "platform/GameObject.h"
#include "platform/ui/Slider.h"
#include "stations/SahilEklentiler.h"

namespace bc {

// Any k other than 1 or 2 lands on slot 3, so callers must keep to 1..3.
bool& YumurtaDogum::dolu(int k) { return k == 1 ? Yumurta1dolu : k == 2 ? Yumurta2dolu : Yumurta3dolu; }

float& YumurtaDogum::timerOf(int k) { return k == 1 ? Yumurta1timer : k == 2 ? Yumurta2timer : Yumurta3timer; }

// Clears the old pointer first: when a step down the child chain fails, _animMother stays null and
// update() tries again next frame.
void YumurtaDogum::AnimatorBul() {
  _animMother = nullptr;
  if (!_motherarea) return;
  platform::GameObject* o = _motherarea->child(0);
  o = o ? o->child(0) : nullptr;
  o = o ? o->child(0) : nullptr;
  if (o && !o->destroyed()) _animMother = o->getComponent<platform::Animator>();
}

void YumurtaDogum::start() {
  _bolgem = gameObject().getComponent<SahilEklentiler>();
  for (int k = 1; k <= 3; ++k) {
    dolu(k) = false;
    timerOf(k) = 0;
  }
  for (std::size_t i = 0; i < yumurtalar.size(); ++i) {
    platform::GameObject* egg = yumurtalar[i];
    if (!egg) continue;
    platform::GameObject* inner = egg->child(0);
    platform::GameObject* bar = inner ? inner->child(0) : nullptr;
    bars[i] = bar ? bar->getComponent<platform::Slider>() : nullptr;
    egg->setActive(false);
  }
  if (!_motherarea && yumurtalar[0] && yumurtalar[0]->parent()) _motherarea = yumurtalar[0]->parent()->child(3);
  AnimatorBul();
}

void YumurtaDogum::update() {
  if (!_bolgem || _bolgem->isdead) return;
  for (int k = 1; k <= 3; ++k) {
    const std::size_t i = static_cast<std::size_t>(k - 1);
    if (!dolu(k)) {
      // Each higher slot needs one more free place. With a stock of 4 and a limit of 5, slot 1 may
      // start (4 < 5) but slot 2 may not (5 < 5 fails).
      if (_bolgem->UrunSayisi + (k - 1) < _bolgem->MaxUrunSayisi && _bolgem->Managersayisi >= k) {
        dolu(k) = true;
        if (yumurtalar[i]) yumurtalar[i]->setActive(true);
        if (bars[i]) {
          bars[i]->minValue = 0;
          bars[i]->maxValue = _bolgem->GuncelDogumSuresi();
          bars[i]->setValue(0);
        }
      }
      continue;
    }
    float& t = timerOf(k);
    t += time().deltaTime;
    // The limit is read every frame so a speed boost shortens a running birth.
    const float limit = _bolgem->GuncelDogumSuresi();
    if (bars[i]) {
      bars[i]->maxValue = limit;
      bars[i]->setValue(t);
    }
    if (t > limit) finish(k);
  }
  if (_motherarea && !_animMother) AnimatorBul();
}

void YumurtaDogum::finish(int k) {
  const std::size_t i = static_cast<std::size_t>(k - 1);
  if (_animMother) startTask(motherMotion());
  const platform::Vec3 at = yumurtalar[i] ? yumurtalar[i]->position() : gameObject().position();
  // An empty pool gives nothing, and nothing is counted, so the stock always
  // matches the animals really in the sale container.
  if (_bolgem->yeniHayvan(at)) _bolgem->UrunSayisi += 1;
  // The slot is freed even when no animal came, so the next try takes a whole new birth time.
  dolu(k) = false;
  timerOf(k) = 0;
  if (yumurtalar[i]) yumurtalar[i]->setActive(false);
}

platform::Task YumurtaDogum::motherMotion() {
  if (_animMother) _animMother->setInteger("animation", 7);
  co_await platform::wait(0.5f);
  // The mother may have been replaced while waiting.
  if (_animMother) _animMother->setInteger("animation", 0);
}

}  // namespace bc
