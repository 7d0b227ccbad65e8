#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

class KasiyerSatinalUi;

// The desk manager's shared record: the arrival point of every desk and the
// desk last chosen for a visitor.
struct YazarKasaAyarlayiciShared {
  std::array<platform::GameObject*, 5> _yazarkasatag{};  // _yazarkasa1tag .. _yazarkasa5tag
  std::int32_t hedefkasaNUM = 1;
  platform::GameObject* _hedefkasa = nullptr;
};

// Holds the five desks as its children 0..4 and opens the desks panel when
// tapped.
class YazarKasaAyarlayici : public GameBehaviour {
  BC_COMPONENT(YazarKasaAyarlayici)
 public:
  platform::GameObject* _KasiyerUi = nullptr;
  platform::GameObject* _cameraNoktasi = nullptr;
  KasiyerSatinalUi* _kasiyerUi = nullptr;

  // The bought desk with the shortest queue, ties to the one listed first;
  // leaves its number in hedefkasaNUM and its arrival point in _hedefkasa.
  // With no bought desk nothing changes.
  static void FindEnAzSiraliKasa(Game& game);

 protected:
  void start() override;
  void onTap() override;

 private:
  platform::Task tapped();
};

}  // namespace bc
