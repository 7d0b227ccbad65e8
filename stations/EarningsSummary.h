#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class AnimalStation;

// Every 30 s, adds up what each bought station earns per service. Rewards,
// offline earnings and the exchange scale with that sum, read from the
// shared state (`kazanchesaplaparasi`) or from the save (`SecondlyCash`, a
// tenth of the sum, written with the time it was taken). A second later the
// best-earning station's name is noted for the statistics.
class EarningsSummary : public GameBehaviour {
  BC_COMPONENT(EarningsSummary, "KazancHesapla")
 public:
  static constexpr std::size_t kMaxStations = 38;  // more bought stations than that are not counted
  static constexpr float kIntervalSeconds = 30;

  std::array<double, kMaxStations> perService{};  // by position among the stations tagged "Dukkan"
  double total = 0;
  float timerSeconds = 0;

  // One round: the sum, its saves, and the best earner a second later.
  void summarise();

 protected:
  void update() override;

 private:
  AnimalStation* bestEarner(const std::vector<platform::GameObject*>& bought) const;
  platform::Task nameBestEarner(platform::Ref<AnimalStation> best);
};

}  // namespace bc
