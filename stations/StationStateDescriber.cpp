/*
 * Registers one callback that reports game state as two named JSON strings, one for bought
 * stations and one for market factors. Installing only registers it; the values are read whenever
 * the callback runs, so each report reflects that moment.
 */
#include "stations/StationStateDescriber.h"

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "stations/StationZone.h"
#include "stations/AnimalCatalogue.h"
#include "stations/AnimalStation.h"

namespace bc {

void StationStateDescriber::install(Game& game) {
  // The flag lives in the game's shared instance, so a repeated install for the same game returns
  // without adding a second describer.
  auto& self = game.shared<StationStateDescriber>();
  if (self.installed) return;
  self.installed = true;
  // The game is captured by reference and must outlive the callback.
  game.addStateDescriber([&game](std::vector<std::pair<std::string, std::string>>& out) {
    // Animal kinds are saved text: bytes that are not UTF-8 show as U+FFFD.
    nlohmann::json stations = nlohmann::json::array();
    // Looked up afresh each time: the farm scene (and its stations) changes.
    for (platform::Component* c : game.componentsOfType(AnimalStation::kTypeName)) {
      // The unchecked cast relies on the lookup by AnimalStation's type name.
      auto* st = static_cast<AnimalStation*>(c);
      if (!st->isBought) continue;
      nlohmann::json j{{"NumKac", st->stationNumber},
                       {"kayitliHayvan", st->animalKind},
                       {"Hp", st->foodStock},
                       {"MaxHp", st->foodCapacity},
                       {"isdead", st->isStarving},
                       {"UrunSayisi", st->youngAnimalCount},
                       {"MaxUrunSayisi", st->youngAnimalCap},
                       {"Managersayisi", st->workerCount},
                       {"Milestoneatlandi", st->milestonesPassed},
                       {"SonKazandirdigiPara", st->earningsPerService()},
                       {"BirislemKacSaniyeSuruyor", st->currentProcessSeconds()}};
      // A station without a zone has no aktifsira key, rather than a zero.
      if (const StationZone* z = st->zone()) j["aktifsira"] = z->waitingCount;
      stations.push_back(std::move(j));
    }
    // With the library's default strict handler, dump would throw on invalid UTF-8.
    out.emplace_back("stations", stations.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const auto& cat = AnimalCatalogue::data(game);
    nlohmann::json market = nlohmann::json::object();
    // Kinds and factors pair up by index; a kind beyond the end of the factor list reports 1.
    for (std::size_t i = 0; i < cat.ownedKinds.size(); ++i)
      market[cat.ownedKinds[i]] = i < cat.marketFactors.size() ? cat.marketFactors[i] : 1.0f;
    out.emplace_back("hayvankazanclariX", market.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

}  // namespace bc
