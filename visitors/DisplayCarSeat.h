#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Ref.h"

namespace bc {

class Visitor;

// A seat in one of the display cars beside the zones. A visitor queued at a
// zone who strolls into the seat sits down for up to 20 s (and gets up at
// once when the zone calls it to be served); then the seat rests for 5 s.
//
// "Walking into the seat" is checked at the fixed step against the queued
// visitors near it, as a trigger would, but without a collider: a trigger
// volume would also catch the player's taps meant for the pen behind it.
class DisplayCarSeat : public GameBehaviour {
  BC_COMPONENT(DisplayCarSeat, "KoltukOturTrigger")
 public:
  static constexpr float kSeatedSeconds = 20;
  static constexpr float kRestSeconds = 5;
  static constexpr float kSitGap = 0.3f;   // since the last visitor sat down

  float radius = 1.0f;                       // how near a visitor must come
  float groundHeight = 0;                    // where a visitor stands after getting out
  platform::GameObject* seatPlace = nullptr;  // a seated visitor is its child
  platform::GameObject* door = nullptr;       // "Car/door_fl" of the display car
  platform::Ref<Visitor> seated;
  bool taken = false;
  bool resting = false;
  float seatedTimer = 0;
  float restTimer = 0;
  float sinceLastSat = 0;

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  bool maySit(const Visitor& v) const;
  void sit(Visitor& v);
  void getOut();
  std::vector<std::uint64_t> near_;  // queued visitors within reach at the last step
};

}  // namespace bc
