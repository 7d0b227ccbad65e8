#pragma once

#include <cstdint>

#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc {

class BusRoute;
class Car;
class MaterialPalette;

// The ship a reward calls: it sails to its landing, lets out a crowd of
// visitors dressed as clowns, one every 0.25 s, and sails off 6 s after the
// last. Its visitors end their day at the bus stand and leave with a bus.
class ShipManager : public GameBehaviour {
  BC_COMPONENT(ShipManager, "GemiManager")
 public:
  static constexpr float kLetOutEvery = 0.25f;
  static constexpr float kLeavesAfter = 6;

  platform::GameObject* ship = nullptr;  // shown while it is at the farm
  BusRoute* route = nullptr;             // the ship's course, on the ship
  platform::GameObject* letOutPoint = nullptr;
  Car* stand = nullptr;
  std::int32_t maxVisitors = 24;  // the reward sets it to the crowd it announced
  std::int32_t visitorsLetOut = 0;
  bool lettingOut = false;
  bool complete = false;
  float timer = 0;
  MaterialPalette* clownPalette = nullptr;  // "palyacomats": clown costumes 1..7
  platform::Ref<platform::GameObject> lastVisitorOut;

  // Shows the ship; it lets its crowd out once alongside the landing.
  void callShip();
  // Ends the call: the player declined, or the crowd is out.
  void closeCall();
  bool closing() const { return closing_; }

 protected:
  void start() override;
  void update() override;

 private:
  bool alongside() const;
  void letOutOne();
  platform::Task closingSequence();
  bool closing_ = false;
};

}  // namespace bc
