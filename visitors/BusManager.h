#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class Car;
class MaterialPalette;

// The farm's bus: every interval it drives its route, stops to let out a
// small group of visitors and to take away everyone waiting at the bus
// stand, and drives on. The bus itself is moved by its animator (BusRoute).
class BusManager : public GameBehaviour {
  BC_COMPONENT(BusManager, "OtobusManager")
 public:
  // Seconds on the route when the bus stops at the stop, and when it has
  // driven off the farm.
  static constexpr float kStopsAt = 13;
  static constexpr float kGoneAt = 24;

  float runInterval = 60;
  float timer = 58;  // the first bus comes 2 s after the start once a station is bought
  platform::Animator* busAnimator = nullptr;
  float timeOnRoute = 0;
  std::int32_t passengerCount = 0;
  std::int32_t runsStarted = 0;
  bool unloadStarted = false;
  bool stoppedToUnload = false;
  // The waiting visitors taken at the last stop; ship visitors among them
  // are gone for good, so these read null.
  std::vector<platform::Ref<platform::GameObject>> collected;
  platform::GameObject* letOutPoint = nullptr;
  Car* stand = nullptr;
  platform::GameObject* visitorPool = nullptr;
  MaterialPalette* visitorPalette = nullptr;
  platform::Ref<platform::GameObject> lastVisitorOut;

  bool running() const { return busAnimator && busAnimator->enabled(); }
  // Lets passengerCount visitors off, 0.8 s apart; the bus drives on with the last.
  void startLettingOut();
  // Takes every visitor waiting at the stand.
  void collectWaiting();

 protected:
  void start() override;
  void update() override;

 private:
  void startRun();
  void endRun();
  void showBus(bool shown);
  platform::Task lettingOut();
  void letOutOne();
};

}  // namespace bc
