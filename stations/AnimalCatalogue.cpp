/*
 * Keeps the lists of animal kinds and a market factor for each owned kind, tied together by
 * position. Adding a kind to a pen list also adds it to the owned list, and each changed list is
 * saved at once. The scene object loads the lists in awake, rolls factors in start and rolls again
 * on a timer in update. That order matters, because a roll makes one factor per kind loaded so
 * far. Factors themselves are not saved.
 */
#include "stations/AnimalCatalogue.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

void addToPenList(Game& game, std::vector<std::string>& list, const char* tag, const std::string& kind) {
  // Empty names and duplicates are dropped before anything is saved, so repeated calls are
  // harmless and the lists stay in first-added order.
  if (kind.empty() || contains(list, kind)) return;
  list.push_back(kind);
  // The list is a reference into the shared data, so the change is already live here; the save
  // rewrites the whole list under its tag.
  game.save().saveList(tag, list);
  AnimalCatalogue::addOwnedKind(game, kind);
}

}  // namespace

void AnimalCatalogue::addBigPenKind(Game& game, const std::string& kind) {
  addToPenList(game, data(game).bigPenKinds, keys::bigPenKinds, kind);
}

void AnimalCatalogue::addSmallPenKind(Game& game, const std::string& kind) {
  addToPenList(game, data(game).smallPenKinds, keys::smallPenKinds, kind);
}

void AnimalCatalogue::addRoundPenKind(Game& game, const std::string& kind) {
  addToPenList(game, data(game).roundPenKinds, keys::roundPenKinds, kind);
}

void AnimalCatalogue::addWetPenKind(Game& game, const std::string& kind) {
  addToPenList(game, data(game).wetPenKinds, keys::wetPenKinds, kind);
}

void AnimalCatalogue::addOwnedKind(Game& game, const std::string& kind) {
  auto& all = data(game).ownedKinds;
  if (kind.empty() || contains(all, kind)) return;
  // Appending keeps the positions of the existing kinds, and so their factors. The new kind has
  // none until the next roll.
  all.push_back(kind);
  game.save().saveList(keys::ownedKinds, all);
}

void AnimalCatalogue::rollMarketFactors(Game& game) {
  auto& d = data(game);
  // Cleared first because the loop appends; old values left in front would shift every factor away
  // from its kind.
  d.marketFactors.clear();
  for (std::size_t i = 0; i < d.ownedKinds.size(); ++i) {
    d.x = game.state().currentAge > 1 ? game.random().range(0.7f, 1.5f) : 1.0f;
    addMarketFactor(game, d.x);
  }
}

void AnimalCatalogue::addMarketFactor(Game& game, float factor) {
  data(game).marketFactors.push_back(factor);
}

float AnimalCatalogue::marketFactor(Game& game, const std::string& kind) {
  const auto& d = data(game);
  auto it = std::find(d.ownedKinds.begin(), d.ownedKinds.end(), kind);
  // A kind the catalogue does not know (or one added since the last roll)
  // earns at the plain rate rather than reading past the factor list.
  if (it == d.ownedKinds.end()) return 1.0f;
  // The index in ownedKinds is also the index of the factor. With kinds {cow, hen} and factors
  // {1.2, 0.8}, hen is at 1 and gets 0.8. A third kind added since the roll is at 2, past the end,
  // and gets 1.
  const auto pos = static_cast<std::size_t>(it - d.ownedKinds.begin());
  return pos < d.marketFactors.size() ? d.marketFactors[pos] : 1.0f;
}

void AnimalCatalogue::loadLists(Game& game) {
  // Loading replaces all five lists but leaves the factors alone, so they may not match the lists
  // until the next roll. Kinds put back below are changed in memory only, and reach the save when
  // addOwnedKind next writes the list.
  auto& d = data(game);
  auto& save = game.save();
  d.bigPenKinds = save.loadList(keys::bigPenKinds);
  d.smallPenKinds = save.loadList(keys::smallPenKinds);
  d.roundPenKinds = save.loadList(keys::roundPenKinds);
  d.wetPenKinds = save.loadList(keys::wetPenKinds);
  d.ownedKinds = save.loadList(keys::ownedKinds);
  // A pen-type kind missing from the full list (a hand-edited or old save)
  // would break the factor lookup; put it back in first-added order.
  for (auto* list : {&d.bigPenKinds, &d.smallPenKinds, &d.roundPenKinds, &d.wetPenKinds})
    for (const auto& k : *list)
      if (!contains(d.ownedKinds, k)) d.ownedKinds.push_back(k);
}

void AnimalCatalogue::awake() { loadLists(game()); }

void AnimalCatalogue::start() {
  rollMarketFactors(game());
  // The timer lives in the shared data and may carry time over from an earlier farm, so it
  // restarts along with the fresh roll.
  data(game()).sinceMarketRoll = 0;
}

void AnimalCatalogue::update() {
  auto& d = data(game());
  d.sinceMarketRoll += time().deltaTime;
  if (d.sinceMarketRoll > kMarketInterval) {
    // Set to zero rather than reduced by the interval, so any overshoot is dropped and a long
    // frame causes one roll at most.
    d.sinceMarketRoll = 0;
    rollMarketFactors(game());
  }
}

}  // namespace bc
