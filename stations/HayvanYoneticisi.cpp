/*
 * Keeps the lists of owned animal kinds and a market factor for each kind, all in the game's
 * shared catalogue data. A kind new to a pen-type list is saved there and then passed on to the
 * full list, tumhayvanlar. The factors match that full list by position and are not saved, so they
 * are rolled anew at start and after each interval. The lists have to be loaded before the first
 * roll, which is why awake loads and start rolls.
 */
#include "stations/HayvanYoneticisi.h"

#include <algorithm>

#include "platform/SaveStore.h"

namespace bc {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& kind) {
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// A kind already in the pen list stops here and does not reach the full list; loadLists is what
// puts back a kind the full list lacks.
void addToPenList(Game& game, std::vector<std::string>& list, const char* tag, const std::string& kind) {
  if (kind.empty() || contains(list, kind)) return;
  list.push_back(kind);
  game.save().saveList(tag, list);
  HayvanYoneticisi::TumHayvanAddToList(game, kind);
}

}  // namespace

void HayvanYoneticisi::BuyukHayvanAddToList(Game& game, const std::string& kind) {
  addToPenList(game, data(game).buyukalanhayvan, "buyukalanhayvan", kind);
}

void HayvanYoneticisi::KucukHayvanAddToList(Game& game, const std::string& kind) {
  addToPenList(game, data(game).kucukalanhayvan, "kucukalanhayvan", kind);
}

void HayvanYoneticisi::YuvarlakAlanAddToList(Game& game, const std::string& kind) {
  addToPenList(game, data(game).yuvarlakalanhayvan, "yuvarlakalanhayvan", kind);
}

void HayvanYoneticisi::SulakAlanAddToList(Game& game, const std::string& kind) {
  addToPenList(game, data(game).sulakalanhayvan, "sulakalanhayvan", kind);
}

void HayvanYoneticisi::TumHayvanAddToList(Game& game, const std::string& kind) {
  auto& all = data(game).tumhayvanlar;
  if (kind.empty() || contains(all, kind)) return;
  // Appending keeps the positions of earlier kinds, so their factors still match. The new kind has
  // no factor until the next roll.
  all.push_back(kind);
  game.save().saveList("tumhayvanlar", all);
}

void HayvanYoneticisi::MarketKazanclari(Game& game) {
  auto& d = data(game);
  // Factors are appended one by one below, so old ones left in place would shift every new factor
  // away from its kind.
  d.hayvankazanclariX.clear();
  for (std::size_t i = 0; i < d.tumhayvanlar.size(); ++i) {
    d.x = game.state().AgeNumarasi > 1 ? game.random().range(0.7f, 1.5f) : 1.0f;
    HayvanFiyatlariAddToList(game, d.x);
  }
}

void HayvanYoneticisi::HayvanFiyatlariAddToList(Game& game, float factor) {
  data(game).hayvankazanclariX.push_back(factor);
}

float HayvanYoneticisi::marketFactor(Game& game, const std::string& kind) {
  const auto& d = data(game);
  auto it = std::find(d.tumhayvanlar.begin(), d.tumhayvanlar.end(), kind);
  // A kind the catalogue does not know (or one added since the last roll)
  // earns at the plain rate rather than reading past the factor list.
  if (it == d.tumhayvanlar.end()) return 1.0f;
  const auto pos = static_cast<std::size_t>(it - d.tumhayvanlar.begin());
  // With three kinds and two factors, the third kind has position 2, which is not below 2, so it
  // earns at 1.
  return pos < d.hayvankazanclariX.size() ? d.hayvankazanclariX[pos] : 1.0f;
}

void HayvanYoneticisi::loadLists(Game& game) {
  auto& d = data(game);
  auto& save = game.save();
  d.buyukalanhayvan = save.loadList("buyukalanhayvan");
  d.kucukalanhayvan = save.loadList("kucukalanhayvan");
  d.yuvarlakalanhayvan = save.loadList("yuvarlakalanhayvan");
  d.sulakalanhayvan = save.loadList("sulakalanhayvan");
  d.tumhayvanlar = save.loadList("tumhayvanlar");
  // A pen-type kind missing from the full list (a hand-edited or old save)
  // would break the factor lookup; put it back in first-added order.
  for (auto* list : {&d.buyukalanhayvan, &d.kucukalanhayvan, &d.yuvarlakalanhayvan, &d.sulakalanhayvan})
    for (const auto& k : *list)
      if (!contains(d.tumhayvanlar, k)) d.tumhayvanlar.push_back(k);
}

void HayvanYoneticisi::awake() { loadLists(game()); }

void HayvanYoneticisi::start() {
  MarketKazanclari(game());
  // The timer lives in shared data and can hold time from an earlier scene; a fresh roll starts a
  // full interval.
  data(game()).timerFiyatDegis = 0;
}

void HayvanYoneticisi::update() {
  auto& d = data(game());
  d.timerFiyatDegis += time().deltaTime;
  if (d.timerFiyatDegis > kMarketInterval) {
    d.timerFiyatDegis = 0;
    MarketKazanclari(game());
  }
}

}  // namespace bc
