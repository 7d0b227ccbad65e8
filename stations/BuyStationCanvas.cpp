#include "stations/BuyStationCanvas.h"

#include "core/NumberFormat.h"
#include "core/ShortScaleString.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/BolgeStartOpener.h"
#include "stations/SahilEklentiler.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

namespace {
void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}
void showButton(platform::Button* b, bool on) {
  if (b) show(&b->gameObject(), on);
}
}  // namespace

void BuyStationCanvas::awake() { resolve(); }

void BuyStationCanvas::resolve() {
  _KacinciSirada = gameObject().siblingIndex();
  if (!_bolge && _stationsParent)
    if (platform::GameObject* o = _stationsParent->child(static_cast<std::size_t>(_KacinciSirada)))
      _bolge = o->getComponent<SahilEklentiler>();
}

bool BuyStationCanvas::next() const { return game().state().AcilanToplamBolge == _KacinciSirada; }

bool BuyStationCanvas::bought() const { return _bolge && _bolge->alinmis; }

void BuyStationCanvas::start() {
  resolve();
  started_ = true;
  if (!_bolge) return;
  _bolge->GetStart();
  if (ui.icon) ui.icon->sprite = "Animalicons/" + _bolge->_baslangicHayvani;
  _stationStr = _bolge->_BolgeName;
  _fiyatStr = _bolge->SonFiyat;
  _stationNum = _bolge->NumKac;
  if (ui.buy) ui.buy->interactable = false;
  if (bought()) {
    showButton(ui.buy, false);
    show(ui.checkMark, true);
  }
  fillTexts();
}

void BuyStationCanvas::onEnable() {
  if (ui.buy) ui.buy->interactable = false;
  if (started_) fillTexts();
}

void BuyStationCanvas::fillTexts() {
  if (!_bolge) return;
  Lang& lang = game().lang();
  if (ui.name) ui.name->text = lang.Get(_bolge->_baslangicHayvani);
  std::string sub;
  if (!bought() && next()) {
    sub = lang.Get("satinalmayauygun");
    if (ui.price)
      ui.price->text = std::string("<sprite index=0 tint=1>") +
                       ShortScaleString::parseDouble(_fiyatStr, 2, 1'000'000.0,
                                                     NumberFormat::forLanguage(game().state().Language));
  } else if (bought()) {
    sub = lang.Get("satinalinmis");
  } else {
    sub = lang.Get("Cankurtaransub");
  }
  if (ui.subtitle) ui.subtitle->text = sub;
}

void BuyStationCanvas::update() {
  if (!_bolge) return;
  if (next()) {
    showButton(ui.buy, !bought());
    if (ui.buy) ui.buy->interactable = _fiyatStr <= game().state().Para();
    show(ui.questionMark, false);
  } else {
    showButton(ui.buy, false);
    show(ui.questionMark, true);
  }
  if (bought()) {
    showButton(ui.buy, false);
    show(ui.questionMark, false);
    show(ui.checkMark, true);
  }
  fillTexts();
}

void BuyStationCanvas::refreshPrice() {
  if (!_bolge) return;
  _bolge->GetStart();
  _fiyatStr = _bolge->SonFiyat;
  fillTexts();
}

BuyStationCanvas* BuyStationCanvas::nextRow() const {
  platform::GameObject* parent = gameObject().parent();
  if (!parent) return nullptr;
  platform::GameObject* o = parent->child(static_cast<std::size_t>(_KacinciSirada) + 1);
  return o ? o->getComponent<BuyStationCanvas>() : nullptr;
}

void BuyStationCanvas::SatinAlSimdi() {
  // Out of turn (a row that is not next) buys nothing, whoever calls.
  resolve();
  if (!_bolge || bought() || !next()) return;
  // The price of a row that has never been shown is not read yet.
  _bolge->GetStart();
  _fiyatStr = _bolge->SonFiyat;
  if (!(_fiyatStr <= game().state().Para())) return;
  if (!game().balances().spendMoney(_fiyatStr)) return;
  game().balances().saveMoney();
  _bolge->OpenStation();
  _bolge->alinmis = true;
  showButton(ui.buy, false);
  show(ui.checkMark, true);
  fillTexts();
  game().save().saveInt("AktifMilestoneMegaUpgrade" + std::to_string(_bolge->NumKac), 20);
  if (_duvarci) _duvarci->OpenCloseWalls();
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_cashSpend);
  if (BuyStationCanvas* row = nextRow()) row->refreshPrice();
}

}  // namespace bc
