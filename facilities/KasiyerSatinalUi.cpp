/*
 * Sells the next cash desk, up to five, and shows its price and the desks' joint service rate.
 * KasaSayisi in the game state drives the price, the content height, the texts and the limit.
 * KasaAl charges, raises that count, refreshes the display and saves; update sets the button each
 * frame and rewrites the texts about once a second. KasiyerUpgradeUi writes a trained desk's time
 * into kasatotalseconds, which Kapasite turns into the rate.
 */
#include "facilities/KasiyerSatinalUi.h"

#include <cstdio>

#include "core/NumberFormat.h"
#include "core/ShortScaleString.h"
#include "platform/SaveStore.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

using platform::GameObject;

namespace {
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Formats with a point first and then swaps it for the language's separator: 3.14159 becomes 3.14,
// or 3,14 where the separator is a comma.
std::string KasiyerSatinalUi::ikiBasamak(Game& game, float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  const auto fmt = NumberFormat::forLanguage(game.state().Language);
  if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, fmt.decimalSeparator());
  return s;
}

void KasiyerSatinalUi::start() {
  if (GameObject* p = gameObject().parent()) _parentim = p->getComponent<platform::RectTransform>();
  if (_parentim) _parentim->sizeDelta = {0, static_cast<float>(game().state().KasaSayisi * 180 + 200)};
  Lang& l = game().lang();
  setText(headertitle, l.Get("kasiyertitle"));
  setText(headersubtitle, l.Get("kasiyersubtitle"));
  setText(_titlesatinal, l.Get("kasiyeraltitle"));
  setText(_hiretext, "+1 " + l.Get("upgmanagerhiremini"));
  setText(_subtitlesatinal, l.Get("kasiyeralsubtitle"));
  GetText();
}

float KasiyerSatinalUi::Kapasite() const {
  float sum = 0;
  for (float t : kasatotalseconds) sum += t;
  const float k = static_cast<float>(game().state().KasaSayisi);
  if (sum <= 0 || k <= 0) return 0;  // no desk has reported a time yet
  // Works from the mean time: two desks at 6 and 4 seconds average 5, which is 12 visitors a
  // minute each and 24 together.
  return 60.0f / (sum / k) * k;
}

double KasiyerSatinalUi::fiyat() const {
  const std::int64_t k = game().state().KasaSayisi;
  // The price grows with the cube of the desks owned: a start price of 100 with 2 desks and
  // AgeNumarasi 3 gives 100 * 8 * 3 = 2400. The cube is taken in 64 bits.
  return satinalstartprice * static_cast<double>(k * k * k) * game().state().AgeNumarasi;
}

void KasiyerSatinalUi::GetText() {
  Lang& l = game().lang();
  const std::int32_t k = game().state().KasaSayisi;
  setText(_cashiercount, l.Get("kasiyerkucuk") + " : <sprite index=0 tint=1><color=#FFE036><b>" +
                             std::to_string(k) + "</b></color>");
  setText(_totalproccess, l.Get("upghiztext") + " : <sprite index=0 tint=1><color=#FFE036><b>" +
                              ikiBasamak(game(), Kapasite()) + "/" + l.Get("minute") + "</b></color>");
  satinalGuncelprice = fiyat();
  // At five desks there is nothing left to buy, so the price gives way to MAX.
  if (k > 4)
    setText(_satinalprice, "MAX");
  else
    setText(_satinalprice,
            "<sprite index=0 tint=1>" +
                ShortScaleString::parseDouble(satinalGuncelprice, 2, 1000000,
                                              NumberFormat::forLanguage(game().state().Language)));
}

// Goes through all owned desks, not just the newest, so calling it again does no harm. Array entry
// 0 belongs to the first desk.
void KasiyerSatinalUi::Kasalariac() {
  const std::int32_t k = game().state().KasaSayisi;
  for (std::int32_t i = 0; i < k && i < 5; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (kasiyerlerUi[n]) kasiyerlerUi[n]->setActive(true);
    if (kasiyerlerBolge[n]) kasiyerlerBolge[n]->setActive(true);
    if (_satinalmadanonce)
      if (GameObject* c = _satinalmadanonce->child(n)) c->setActive(false);
  }
}

void KasiyerSatinalUi::KasaAl() {
  auto& s = game().state();
  const double price = fiyat();
  // Written as a negated comparison so that a price that is not a number is refused too.
  if (!(price <= s.Para()) || s.KasaSayisi > 4) return;
  // Nothing has changed yet, so a refused payment can simply return.
  if (!game().balances().spendMoney(price)) return;
  // The count rises before the calls below because they read it; the price was worked out from the
  // old count.
  s.KasaSayisi += 1;
  Kasalariac();
  GetText();
  if (SoundManager* sm = game().sound()) sm->RandomizeSfx("_cashSpend");
  auto& save = game().save();
  save.saveInt("KasaSayisi", s.KasaSayisi);
  game().balances().saveMoney();
  // Uses the new count: going from 2 desks to 3 writes kasiyerLevel3, the key that training row 3
  // loads.
  save.saveInt("kasiyerLevel" + std::to_string(s.KasaSayisi), 0);
  if (_parentim) _parentim->sizeDelta = {0, static_cast<float>(s.KasaSayisi * 180 + 200)};
}

void KasiyerSatinalUi::update() {
  const std::int32_t k = game().state().KasaSayisi;
  // The same limit and price test as in KasaAl, so the button is enabled only when a purchase
  // would pass those checks.
  const bool can = k <= 4 && fiyat() <= game().state().Para();
  if (_satinalbtn) _satinalbtn->interactable = can;
  if (!can && k > 4) setText(_satinalprice, "MAX");
  timer += time().deltaTime;
  if (timer > 1) {
    timer = 0;
    GetText();
  }
}

void KasiyerSatinalUi::KameraDuzelt() {
  if (SoundManager* sm = game().sound()) sm->RandomizeSfx("close");
  if (_anim) _anim->setBool("close", true);
  startTask(closing());
}

platform::Task KasiyerSatinalUi::closing() {
  // The panel stays active for a quarter of a second so its closing animation can play before the
  // object is switched off.
  co_await platform::wait(0.25f);
  game().state().PageAcildi = false;
  // The camera's zone-tapped mark is cleared here once the camera exists.
  if (_kasiyerUiAlan) _kasiyerUiAlan->setActive(false);
}

}  // namespace bc
