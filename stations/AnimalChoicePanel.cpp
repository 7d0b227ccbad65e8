/*
 * Fills the list of kinds a pen can switch to and carries a choice through to payment. Enabling
 * the page hides the old entries, and a delayed task then takes the shown station and gives each
 * usable entry a kind. A tap only stores pickedKind and opens the confirm box; confirm checks
 * everything again, pays and switches the station in one step, then redraws the panels. The fill
 * must come before a pick, since picks and confirmations work on the station it stored.
 */
#include "stations/AnimalChoicePanel.h"

#include <algorithm>

#include "core/Checkout.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalCatalogue.h"
#include "stations/AnimalChoiceEntry.h"
#include "stations/AnimalStation.h"
#include "stations/UpgradeStationCanvas.h"
#include "stations/UpgradeStationCanvasShared.h"

namespace bc {

namespace {

// Accepts null, so unwired widgets need no check of their own, and skips calls that would not
// change the active state.
void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

bool has(const std::vector<std::string>& list, const std::string& kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

AnimalChoiceEntry* entryAt(platform::GameObject* list, std::size_t i) {
  platform::GameObject* o = list ? list->child(i) : nullptr;
  return o ? o->getComponent<AnimalChoiceEntry>() : nullptr;
}

}  // namespace

// Needs both the pool object, which supplies the young animals, and the template, from which
// placeMother builds the mother.
bool AnimalChoicePanel::breedsHere(Game& game, const std::string& kind) {
  return !kind.empty() && game.find(kind + "Pool") != nullptr && game.resources().has("Hayvanlar/" + kind);
}

std::vector<std::string> AnimalChoicePanel::offeredKinds(Game& game, const AnimalStation& st) {
  const AnimalCatalogueShared& cat = AnimalCatalogue::data(game);
  std::vector<std::string> out;
  auto take = [&](bool flag, const std::vector<std::string>& list) {
    if (!flag) return;
    // A kind already taken from an earlier list is skipped: big pen kinds A, B and small pen kinds
    // B, C give A, B, C.
    for (const std::string& k : list)
      if (!has(out, k) && breedsHere(game, k)) out.push_back(k);
  };
  take(st.isBigPen, cat.bigPenKinds);
  take(st.isSmallPen, cat.smallPenKinds);
  take(st.isRoundPen, cat.roundPenKinds);
  take(st.isWetPen, cat.wetPenKinds);
  return out;
}

void AnimalChoicePanel::onEnable() {
  showPenIcon();
  show(ui.confirmBox, false);
  pickedKind.clear();
  if (ui.list)
    for (platform::GameObject* e : ui.list->children()) show(e, false);
  // The entries stay hidden until this task fills them, so none can be tapped with a kind left
  // from the last station.
  startTask(fillLater());
}

platform::Task AnimalChoicePanel::fillLater() {
  co_await platform::wait(kFillDelay);
  fillForStation();
}

void AnimalChoicePanel::showPenIcon() {
  AnimalStation* st = game().shared<UpgradeStationCanvasShared>().shownStation.get();
  int shown = -1;
  if (st) {
    // One icon per pen: a pen of two types shows the later of them.
    if (st->isBigPen) shown = Big;
    if (st->isRoundPen) shown = Round;
    if (st->isSmallPen) shown = Small;
    if (st->isWetPen) shown = Wet;
  }
  // With no shown station, shown stays -1, matches no index and every icon is hidden.
  for (int i = 0; i < kPenIcons; ++i) show(ui.penIcons[static_cast<std::size_t>(i)], i == shown);
}

void AnimalChoicePanel::fillForStation() {
  station = game().shared<UpgradeStationCanvasShared>().shownStation.get();
  AnimalStation* st = station.get();
  if (!st) return;
  if (ui.currentKindPicture) ui.currentKindPicture->sprite = "Animalicons/" + st->animalKind;
  fillEntries();
}

void AnimalChoicePanel::fillEntries() {
  AnimalStation* st = station.get();
  if (!st || !ui.list) return;
  const std::vector<std::string> kinds = offeredKinds(game(), *st);
  std::size_t shown = 0;
  // Child i takes kind i. Entries past the end of kinds are hidden, since the list has a fixed set
  // of children that is reused.
  for (std::size_t i = 0; i < ui.list->childCount(); ++i) {
    AnimalChoiceEntry* e = entryAt(ui.list, i);
    if (!e) continue;
    const bool used = i < kinds.size();
    show(&e->gameObject(), used);
    if (!used) continue;
    e->kind = kinds[i];
    e->fill();
    if (e->button) e->button->interactable = kinds[i] != st->animalKind;
    ++shown;
  }
  // The height follows the visible entries: three of them give 3 * 80 = 240.
  if (auto* rt = ui.list->getComponent<platform::RectTransform>())
    rt->sizeDelta.y = kEntryPitch * static_cast<float>(shown);
}

void AnimalChoicePanel::pick(const std::string& kind) {
  AnimalStation* st = station.get();
  if (!st || kind == st->animalKind) return;
  // Nothing is paid yet; confirm reads this later.
  pickedKind = kind;
  if (ui.pickedKindPicture) ui.pickedKindPicture->sprite = "Animalicons/" + kind;
  show(ui.confirmBox, true);
  playSound(SoundManager::clickClip);
}

bool AnimalChoicePanel::confirm() {
  AnimalStation* st = station.get();
  // The station or the offer may have changed while the box was open, so the conditions are tested
  // again before any crystals go.
  if (!st || !st->isBought || pickedKind.empty() || pickedKind == st->animalKind) return false;
  if (!has(offeredKinds(game(), *st), pickedKind)) return false;
  if (game().state().crystal() < kPrice) return false;
  // The callback gets its own copy, independent of pickedKind, which is cleared below.
  const std::string kind = pickedKind;
  // The crystals and the station's new kind reach the save in one commit.
  if (!Checkout(game()).payCrystals(kPrice, [&] { st->changeAnimalKind(kind); })) return false;
  show(ui.confirmBox, false);
  pickedKind.clear();
  if (upgradePanel) {
    // The panel's name and picture follow the new kind, then its numbers.
    UpgradeStationCanvasShared& sh = game().shared<UpgradeStationCanvasShared>();
    if (sh.shownStation.get() == st) sh.shownStationName = st->displayName;
    if (upgradePanel->ui.stationName) upgradePanel->ui.stationName->text = st->displayName;
    if (upgradePanel->ui.animalPicture) upgradePanel->ui.animalPicture->sprite = "Animalicons/" + st->animalKind;
    upgradePanel->refreshTexts();
  }
  if (ui.currentKindPicture) ui.currentKindPicture->sprite = "Animalicons/" + st->animalKind;
  // Refills the list so that the new kind's button is disabled and the former kind can be picked
  // again.
  fillEntries();
  playSound(SoundManager::boxOpenClip);
  return true;
}

void AnimalChoicePanel::closeConfirm() {
  show(ui.confirmBox, false);
  pickedKind.clear();
  playSound(SoundManager::closeClip);
}

void AnimalChoicePanel::update() {
  // The yes button greys out while the crystals are short, so a tap that
  // would do nothing does not look like it should.
  if (ui.confirmButton && ui.confirmBox && ui.confirmBox->activeSelf())
    ui.confirmButton->interactable = game().state().crystal() >= kPrice;
}

void AnimalChoicePanel::playSound(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->EffectSound(clip);
}

}  // namespace bc
