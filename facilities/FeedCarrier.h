#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc::platform {
class Animator;
class NavAgent;
}  // namespace bc::platform

namespace bc {

class Barn;
class AnimalStation;

// A feed carrier: loads bales at the barn, walks them to a hungry station,
// drops them there and walks home.
class FeedCarrier : public GameBehaviour {
  BC_COMPONENT(FeedCarrier, "TasiyiciCiftlik")
 public:
  static constexpr std::int32_t kMaxCarriedBales = 28;  // carried-bale objects shown at most

  bool onTrip = false;  // on a trip
  bool isBought = false;  // hired: its object has been active
  AnimalStation* targetStation = nullptr;
  std::int32_t balesCarried = 0;
  bool dropped = false;   // load dropped
  bool hasTurned = false;  // has turned
  platform::GameObject* homePoint = nullptr;
  Barn* barn = nullptr;
  platform::GameObject* carriedBales = nullptr;
  platform::NavAgent* nav = nullptr;
  platform::Animator* animator = nullptr;
  platform::Vec3 destination;  // where the next path search leads

  void loadBales();
  void headBack();
  void showCarriedBales();
  void hideCarriedBales();
  // Sets where the carrier heads; the path is searched half a second later.
  void walkTo(platform::Vec3 point);
  // The station's drop spot (its own position when it has none).
  static platform::Vec3 dropSpot(const AnimalStation& st);

 protected:
  void awake() override;
  void update() override;

 private:
  platform::Task searchPath();
};

}  // namespace bc
