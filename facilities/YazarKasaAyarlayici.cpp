#include "facilities/YazarKasaAyarlayici.h"

#include "facilities/KasiyerSatinalUi.h"
#include "facilities/YazarKasa1.h"
#include "ui/SoundManager.h"

namespace bc {

using platform::GameObject;

void YazarKasaAyarlayici::FindEnAzSiraliKasa(Game& game) {
  auto& sh = game.shared<YazarKasaAyarlayiciShared>();
  std::int32_t best = 1000;
  YazarKasa1* chosen = nullptr;
  game.forEachWithTag("Kasa", [&](GameObject* o) {
    auto* desk = o->getComponent<YazarKasa1>();
    if (desk && desk->aktifsira < best) {
      best = desk->aktifsira;
      chosen = desk;
    }
  });
  if (!chosen) return;
  sh.hedefkasaNUM = chosen->KasaNo;
  // The arrival point is the desk's first child, the same object the
  // manager records for that number; reading it from the desk itself keeps
  // a record left over from an earlier farm scene from being used.
  sh._hedefkasa = chosen->gameObject().child(0);
  if (chosen->KasaNo >= 1 && chosen->KasaNo <= 5) sh._yazarkasatag[static_cast<std::size_t>(chosen->KasaNo - 1)] = sh._hedefkasa;
}

void YazarKasaAyarlayici::start() {
  auto& sh = game().shared<YazarKasaAyarlayiciShared>();
  sh.hedefkasaNUM = 1;
  for (std::size_t n = 0; n < 5; ++n) {
    GameObject* desk = gameObject().child(n);
    sh._yazarkasatag[n] = desk ? desk->child(0) : nullptr;
  }
  sh._hedefkasa = sh._yazarkasatag[0];
  if (_kasiyerUi) _kasiyerUi->Kasalariac();
}

void YazarKasaAyarlayici::onTap() { startTask(tapped()); }

platform::Task YazarKasaAyarlayici::tapped() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  if (s.PageAcildi) co_return;
  // The camera's busy state, its tap-ready timer, the zone-tapped mark and
  // the tutorial's tap filter hook in here once the camera and tutorial
  // exist; until then nothing else holds a desk tap back.
  if (_KasiyerUi) _KasiyerUi->setActive(true);
  if (_kasiyerUi && _kasiyerUi->_anim) _kasiyerUi->_anim->setBool("close", false);
  // The camera's glide to _cameraNoktasi hooks in here.
  s.PageAcildi = true;
  if (SoundManager* sm = game().sound()) sm->RandomizeSfx("_click");
}

}  // namespace bc
