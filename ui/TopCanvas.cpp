#include "ui/TopCanvas.h"

#include <string>

#include "core/ShortScaleString.h"
#include "platform/SaveStore.h"
#include "platform/ui/Graphic.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

void TopCanvas::CashEffectGoster(Game& game) {
  if (auto* bar = game.findObjectOfType<TopCanvas>())
    if (bar->_casheffect) bar->_casheffect->setActive(true);
  if (SoundManager* s = game.sound()) s->CashSound(SoundManager::_cashEarned);
}

void TopCanvas::start() {
  // The highlight starts hidden, so it is looked up among every object.
  for (const auto& o : engine().objects())
    if (o->name() == kCashEffectName && !o->destroyed()) {
      _casheffect = o.get();
      break;
    }
  if (makshizmetSource) makshizmetsayisi = makshizmetSource();
  showVisitors();
  showServed();
  auto& save = game().save();
  if (girisText && save.exists("PlayerBusinessName")) girisText->text = save.loadText("PlayerBusinessName");
  if (cikisText) cikisText->text = game().lang().Get("closetitle");
}

void TopCanvas::showVisitors() {
  const GameState& st = game().state();
  if (canliText) canliText->text = std::to_string(st.AktifinsanSayisi) + "/" + std::to_string(GameState::ShopKapasitesi);
}

void TopCanvas::showServed() {
  if (gecenText)
    gecenText->text = std::to_string(game().state().HizmetverileninsanSayisi) + "/" + std::to_string(makshizmetsayisi);
}

void TopCanvas::update() {
  const float dt = time().deltaTime;
  const GameState& st = game().state();
  timer += dt;
  timer2 += dt;
  if (st.Para() != oldpara) {
    if (paraText) paraText->text = ShortScaleString::parseDouble(st.Para(), 2, 1000000, game().lang().numberFormat());
    showVisitors();
    oldpara = st.Para();
  }
  if (st.AktifinsanSayisi != oldcanli) {
    showVisitors();
    oldcanli = st.AktifinsanSayisi;
  }
  if (st.HizmetverileninsanSayisi != oldgecen) {
    showServed();
    oldgecen = st.HizmetverileninsanSayisi;
  }
  if (static_cast<double>(st.Crystal()) != oldcrystal) {
    if (crystalText) crystalText->text = std::to_string(st.Crystal());
    oldcrystal = st.Crystal();
  }
  if (timer2 > kMoneySaveSeconds) {
    saveBalances();
    timer2 = 0;
  }
  if (timer > kVisitorSaveSeconds) {
    saveVisitorCount();
    timer = 0;
  }
}

void TopCanvas::saveBalances() {
  Balances& b = game().balances();
  b.saveMoney();
  b.saveEarnedMoney();
  game().save().saveInt("SimdiyeKadarKesilenBilet", game().state().SimdiyeKadarKesilenBilet);
  b.saveReputation();
}

void TopCanvas::saveVisitorCount() { game().save().saveInt("Soninsansayisi", game().state().SonAktifinsanSayisi); }

// Closing the game or sending it away must not lose the last seconds'
// earnings that only the periodic save would have kept.
void TopCanvas::onApplicationPause(bool paused) {
  if (!paused) return;
  saveBalances();
  saveVisitorCount();
}

void TopCanvas::onApplicationQuit() {
  saveBalances();
  saveVisitorCount();
}

}  // namespace bc
