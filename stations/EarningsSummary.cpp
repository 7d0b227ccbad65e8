#include "stations/EarningsSummary.h"

#include "core/DateTimeText.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "stations/AnimalStation.h"

namespace bc {

void EarningsSummary::update() {
  timerSeconds += time().deltaTime;
  if (timerSeconds < kIntervalSeconds) return;
  timerSeconds = 0;
  summarise();
}

void EarningsSummary::summarise() {
  GameState& s = game().state();
  const auto bought = game().findWithTag("Dukkan");
  // With nothing bought the last sum (0 at the start) is written again.
  if (!bought.empty()) {
    perService.fill(0);
    total = 0;
    for (std::size_t k = 0; k < bought.size() && k < kMaxStations; ++k)
      if (const auto* st = bought[k]->getComponent<AnimalStation>()) {
        perService[k] = st->earningsPerService();
        total += perService[k];
      }
  }
  s.earningsTally = total;
  {
    // The sum and the moment it was taken belong together.
    platform::SaveBatch batch(game().save());
    game().save().saveText(keys::secondlyCash, moneyToText(total / 10));
    game().save().saveText(keys::lastRunTime, utcToText(game().wallClock().nowUtc()));
  }
  startTask(nameBestEarner(bestEarner(bought)));
}

AnimalStation* EarningsSummary::bestEarner(const std::vector<platform::GameObject*>& bought) const {
  std::size_t best = 0;
  for (std::size_t k = 1; k < kMaxStations; ++k)
    if (perService[k] > perService[best]) best = k;  // the first of equal largest values
  if (!(perService[best] > 0) || best >= bought.size()) return nullptr;
  return bought[best]->getComponent<AnimalStation>();
}

platform::Task EarningsSummary::nameBestEarner(platform::Ref<AnimalStation> best) {
  co_await platform::wait(1.0f);
  // Gone if the scene changed in that second.
  if (AnimalStation* st = best.get()) game().state().topEarningStationName = st->displayName;
}

}  // namespace bc
