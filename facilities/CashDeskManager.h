#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class CashDeskPanel;

// The desk manager's shared record: the arrival point of every desk and the
// desk last chosen for a visitor. All of it is the loaded farm's: the next
// farm's manager sets it again when it starts.
struct CashDeskManagerShared {
  std::array<platform::Ref<platform::GameObject>, 5> deskArrivalPoints{};  // _yazarkasa1tag .. _yazarkasa5tag
  std::int32_t pickedDeskNumber = 1;
  platform::Ref<platform::GameObject> pickedDeskPoint;

  void clearSceneState() { *this = {}; }
};

// Holds the five desks as its children 0..4 and opens the desks panel when
// tapped.
class CashDeskManager : public GameBehaviour {
  BC_COMPONENT(CashDeskManager, "YazarKasaAyarlayici")
 public:
  platform::GameObject* panelObject = nullptr;
  platform::GameObject* panelCameraPoint = nullptr;
  CashDeskPanel* panelUi = nullptr;

  // The bought desk with the shortest queue, ties to the one listed first;
  // leaves its number in pickedDeskNumber and its arrival point in pickedDeskPoint.
  // With no bought desk nothing changes.
  static void chooseShortestQueueDesk(Game& game);

 protected:
  void start() override;
  void onTap() override;

 private:
  platform::Task tapped();
};

}  // namespace bc
