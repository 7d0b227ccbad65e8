/*
 * Runs one row of the purchase list: it ties the row to the station at the same sibling position,
 * shows whether that station can be bought, and carries out the purchase. resolve() makes the tie
 * that the other methods rely on. update() reads the game state every frame and repaints the row,
 * so a purchase made in one row reaches the others without any event. buyNow() repeats the checks
 * itself, pays through Checkout and then has the following row price itself again.
 */
#include "stations/BuyStationCanvas.h"

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/ZoneOpener.h"
#include "stations/AnimalStation.h"

namespace bc {

namespace {
// Acts only on a real change, since update() calls this every frame.
void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}
void showButton(platform::Button* b, bool on) {
  if (b) show(&b->gameObject(), on);
}
}  // namespace

void BuyStationCanvas::awake() { resolve(); }

// Fine to call repeatedly: the index is read afresh, while a station already set is kept.
void BuyStationCanvas::resolve() {
  rowIndex = gameObject().siblingIndex();
  if (!station && stationsParent)
    if (platform::GameObject* o = stationsParent->child(static_cast<std::size_t>(rowIndex)))
      station = o->getComponent<AnimalStation>();
}

// Rows count from 0: with two stations bought, row 2, the third one, is next.
bool BuyStationCanvas::next() const { return game().state().openedStationCount == rowIndex; }

bool BuyStationCanvas::bought() const { return station && station->isBought; }

void BuyStationCanvas::start() {
  resolve();
  started_ = true;
  if (!station) return;
  station->computePrices();
  if (ui.icon) ui.icon->sprite = "Animalicons/" + station->startKind;
  shownStationName = station->displayName;
  shownPrice = station->stationPrice;
  shownStationNumber = station->stationNumber;
  if (ui.buy) ui.buy->interactable = false;
  if (bought()) {
    showButton(ui.buy, false);
    show(ui.checkMark, true);
  }
  fillTexts();
}

void BuyStationCanvas::onEnable() {
  if (ui.buy) ui.buy->interactable = false;
  // Enabling can come before start(), when no price has been read yet, so the texts wait for
  // started_.
  if (started_) fillTexts();
}

void BuyStationCanvas::fillTexts() {
  if (!station) return;
  Lang& lang = game().lang();
  if (ui.name) ui.name->text = lang.Get(station->startKind);
  std::string sub;
  // Only the next unbought row writes its price; in the other cases the price text stays as it
  // was.
  if (!bought() && next()) {
    sub = lang.Get("satinalmayauygun");
    if (ui.price)
      ui.price->text = std::string("<sprite index=0 tint=1>") +
                       ShortScaleText::formatAmount(shownPrice, 2, 1'000'000.0,
                                                     NumberFormat::forLanguage(game().state().language));
  } else if (bought()) {
    sub = lang.Get("satinalinmis");
  } else {
    sub = lang.Get("Cankurtaransub");
  }
  if (ui.subtitle) ui.subtitle->text = sub;
}

void BuyStationCanvas::update() {
  if (!station) return;
  if (next()) {
    showButton(ui.buy, !bought());
    if (ui.buy) ui.buy->interactable = shownPrice <= game().state().money();
    show(ui.questionMark, false);
  } else {
    showButton(ui.buy, false);
    show(ui.questionMark, true);
  }
  // Must follow the block above: with three stations bought, row 0 is no longer next and has just
  // been given the question mark, which this swaps for the check mark.
  if (bought()) {
    showButton(ui.buy, false);
    show(ui.questionMark, false);
    show(ui.checkMark, true);
  }
  fillTexts();
}

void BuyStationCanvas::refreshPrice() {
  if (!station) return;
  station->computePrices();
  shownPrice = station->stationPrice;
  fillTexts();
}

BuyStationCanvas* BuyStationCanvas::nextRow() const {
  platform::GameObject* parent = gameObject().parent();
  if (!parent) return nullptr;
  platform::GameObject* o = parent->child(static_cast<std::size_t>(rowIndex) + 1);
  return o ? o->getComponent<BuyStationCanvas>() : nullptr;
}

void BuyStationCanvas::buyNow() {
  // Out of turn (a row that is not next) buys nothing, whoever calls.
  resolve();
  if (!station || bought() || !next()) return;
  // The price of a row that has never been shown is not read yet.
  station->computePrices();
  shownPrice = station->stationPrice;
  // The negated form also refuses a price that is NaN.
  if (!(shownPrice <= game().state().money())) return;
  // Everything the station saves on opening goes to disk with its price.
  Checkout(game()).pay({Purchase::Station, shownPrice, station->stationNumber}, [&] {
    station->OpenStation();
    station->isBought = true;
    showButton(ui.buy, false);
    show(ui.checkMark, true);
    fillTexts();
    game().save().saveInt(keys::stationNextMilestoneAt(station->stationNumber), 20);
    if (zoneOpener) zoneOpener->OpenCloseWalls();
    if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashSpendClip);
    if (BuyStationCanvas* row = nextRow()) row->refreshPrice();
  });
}

}  // namespace bc
