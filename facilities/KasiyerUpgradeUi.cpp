/*
 * Trains one cash desk: each purchase adds a level and takes 0.05 off the desk's ProccesSec, until
 * that is 4 or less. Holding the button sets btnbasildi, update then repeats UpgradeKasiyer, and
 * the release saves the lot. The row's place among its siblings becomes kasiyerNo, which picks the
 * save keys, the price and the entry in the desks panel's kasatotalseconds.
 */
#include "facilities/KasiyerUpgradeUi.h"

#include "core/NumberFormat.h"
#include "core/ShortScaleString.h"
#include "facilities/KasiyerSatinalUi.h"
#include "facilities/YazarKasa1.h"
#include "platform/SaveStore.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

namespace {
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Taken once, so the row must already be in its place; another position would mean another desk's
// price and saved level.
void KasiyerUpgradeUi::awake() { kasiyerNo = gameObject().siblingIndex(); }

void KasiyerUpgradeUi::start() {
  if (_upgradebtn) {
    // The listeners capture this row, so the button must not call them after the row is gone.
    _upgradebtn->downListeners.push_back([this] { btnbasildi = true; });
    _upgradebtn->upListeners.push_back([this] {
      btnbasildi = false;
      Kaydet();
    });
  }
  const std::string key = "kasiyerLevel" + std::to_string(kasiyerNo);
  if (game().save().exists(key)) level = game().save().loadInt(key);
  // Half a second later GetText shows the level loaded above and the price that depends on it.
  startTask(laterText());
}

platform::Task KasiyerUpgradeUi::laterText() {
  co_await platform::wait(0.5f);
  GetText();
}

void KasiyerUpgradeUi::onEnable() {
  Lang& l = game().lang();
  setText(_title, l.Get("kasiyerbuyuk") + " " + std::to_string(kasiyerNo));
  setText(_subtitle, l.Get("kasiyergelistirsub"));
  setText(_upgradetext, "+0.05/" + l.Get("saniyekisaltma"));
  // A hold cut short by the page closing must not go on buying when it opens again.
  btnbasildi = false;
  upgradepricestart = 18.0 * kasiyerNo * kasiyerNo;
  GetText();
}

std::string KasiyerUpgradeUi::processText(const char* colour) const {
  Lang& l = game().lang();
  const float t = _kasa ? _kasa->kacsaniyebekliyorum() : 0.0f;
  return "<color=#fff>" + l.Get("process") + "</color> <sprite index=0 tint=1><color=" + colour + ">" +
         KasiyerSatinalUi::ikiBasamak(game(), t) + "/" + l.Get("saniyekisaltma") + "</color>";
}

void KasiyerUpgradeUi::GetText() {
  // For row 3 the base is 18 * 3 * 3 = 162; with AgeNumarasi 2 and level 10 the price is 162 * 2 +
  // 4 * 10 * 3 = 444.
  upgradeGuncelprice =
      upgradepricestart * game().state().AgeNumarasi + static_cast<double>(4 * level * kasiyerNo);
  setText(_level, std::to_string(level));
  setText(_proccesssaniye, processText("#FFE036"));
  if (_kasa && _kasa->ProccesSec <= 4) {
    setText(_upgradeprice, "MAX");
    if (_upgradebtn) _upgradebtn->interactable = false;
  } else {
    setText(_upgradeprice, "<sprite index=0 tint=1><color=#FFE036><b>" +
                               ShortScaleString::parseDouble(upgradeGuncelprice, 2, 1000000,
                                                             NumberFormat::forLanguage(game().state().Language)) +
                               "</b></color>");
  }
}

void KasiyerUpgradeUi::UpgradeKasiyer() {
  // The price charged is the one GetText last stored, so it matches the one shown.
  if (!_kasa || !(upgradeGuncelprice <= game().state().Para()) || !(_kasa->ProccesSec > 4)) return;
  if (!game().balances().spendMoney(upgradeGuncelprice)) return;
  level += 1;
  // The last step may land a little below 4, as from 4.02 to 3.97, so the limit is tested with an
  // inequality and not for an exact 4.
  _kasa->ProccesSec -= 0.05f;
  // Must follow the level change, or the next held repeat would pay the old price.
  GetText();
  if (SoundManager* sm = game().sound()) sm->RandomizeSfx("_cashSpend");
  // Passes the new time to the desks panel before its GetText below works out the joint rate from
  // it.
  if (_kasiyeral && kasiyerNo >= 0 && static_cast<std::size_t>(kasiyerNo) < _kasiyeral->kasatotalseconds.size())
    _kasiyeral->kasatotalseconds[static_cast<std::size_t>(kasiyerNo)] = _kasa->kacsaniyebekliyorum();
  if (_kasiyeral) _kasiyeral->GetText();
  // A single tap buys through the click, which comes after the release that
  // saves; save it here so a tapped training is not lost. Held repeats are
  // saved once, on release.
  if (!btnbasildi) Kaydet();
}

// Level, desk time and money are saved together, so a reload does not find a training without its
// payment.
void KasiyerUpgradeUi::Kaydet() {
  auto& save = game().save();
  save.saveInt("kasiyerLevel" + std::to_string(kasiyerNo), level);
  if (_kasa) save.saveFloat("kasasaniye" + std::to_string(kasiyerNo), _kasa->ProccesSec);
  game().balances().saveMoney();
}

void KasiyerUpgradeUi::update() {
  const float dt = time().deltaTime;
  const bool capped = _kasa && _kasa->ProccesSec <= 4;
  const bool can = _kasa && !capped && upgradeGuncelprice <= game().state().Para();
  if (_upgradebtn) _upgradebtn->interactable = can;
  if (!can && capped) setText(_upgradeprice, "MAX");

  // Held buying waits until GuideDone is 1. The first 0.1 seconds only delay it; after that a
  // purchase needs more than 0.05 seconds. With frames of 0.03 seconds the first comes on the
  // fifth frame and then one on every second frame.
  if (btnbasildi && game().state().GuideDone == 1) {
    btntimer += dt;
    if (btntimer > 0.1f) {
      btntimerCheck += dt;
      if (btntimerCheck > 0.05f) {
        UpgradeKasiyer();
        btntimerCheck = 0;
      }
    }
  } else {
    // Letting go clears both timers, so the next press waits out the full delay again.
    btntimer = 0;
    btntimerCheck = 0;
  }

  timer += dt;
  if (timer > 1) {
    timer = 0;
    setText(_proccesssaniye, processText("#FEDF36"));
  }
}

// A hold that ends with the game going away would otherwise lose every
// training bought since the press.
void KasiyerUpgradeUi::onApplicationPause(bool paused) {
  if (paused && btnbasildi) Kaydet();
}

void KasiyerUpgradeUi::onApplicationQuit() {
  // Only an unfinished hold needs this, since a tap has saved in UpgradeKasiyer and a finished
  // hold on release.
  if (btnbasildi) Kaydet();
}

}  // namespace bc
