#include "stations/StationStateDescriber.h"

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "stations/BolgeSc.h"
#include "stations/HayvanYoneticisi.h"
#include "stations/SahilEklentiler.h"

namespace bc {

void StationStateDescriber::install(Game& game) {
  auto& self = game.shared<StationStateDescriber>();
  if (self.installed) return;
  self.installed = true;
  game.addStateDescriber([&game](std::vector<std::pair<std::string, std::string>>& out) {
    nlohmann::json stations = nlohmann::json::array();
    // Looked up afresh each time: the farm scene (and its stations) changes.
    for (platform::Component* c : game.componentsOfType(SahilEklentiler::kTypeName)) {
      auto* st = static_cast<SahilEklentiler*>(c);
      if (!st->alinmis) continue;
      nlohmann::json j{{"NumKac", st->NumKac},
                       {"kayitliHayvan", st->kayitliHayvan},
                       {"Hp", st->Hp},
                       {"MaxHp", st->MaxHp},
                       {"isdead", st->isdead},
                       {"UrunSayisi", st->UrunSayisi},
                       {"MaxUrunSayisi", st->MaxUrunSayisi},
                       {"Managersayisi", st->Managersayisi},
                       {"Milestoneatlandi", st->Milestoneatlandi},
                       {"SonKazandirdigiPara", st->SonKazandirdigiPara()},
                       {"BirislemKacSaniyeSuruyor", st->BirislemKacSaniyeSuruyor()}};
      if (const BolgeSc* z = st->zone()) j["aktifsira"] = z->aktifsira;
      stations.push_back(std::move(j));
    }
    out.emplace_back("stations", stations.dump());
    const auto& cat = HayvanYoneticisi::data(game);
    nlohmann::json market = nlohmann::json::object();
    for (std::size_t i = 0; i < cat.tumhayvanlar.size(); ++i)
      market[cat.tumhayvanlar[i]] = i < cat.hayvankazanclariX.size() ? cat.hayvankazanclariX[i] : 1.0f;
    out.emplace_back("hayvankazanclariX", market.dump());
  });
}

}  // namespace bc
