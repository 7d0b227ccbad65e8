#pragma once

#include "core/Game.h"

namespace bc::platform {
class Collider;
}

namespace bc {

// Which reward the last VIP offered (1 crystals, 2..4 money) and the
// reward panel's kind (2: the VIP's), for the reward panel to read.
struct VipVisitorShared {
  std::int32_t rewardNumber = 0;
  std::int32_t rewardKind = 0;
};

// The VIP customer who turns up now and then once the tutorial is over and,
// when tapped, offers a reward. The first comes 70 s after the tutorial,
// the next 130 s after each tap.
//
// The reward offer is a panel of the boosts and rewards, which this farm
// does not have yet. Until a reward panel is bound the VIP's clock runs but
// the VIP is never shown: a VIP whose tap opens nothing would only frustrate.
class VipVisitor : public GameBehaviour {
  BC_COMPONENT(VipVisitor, "VipMusteri")
 public:
  static constexpr float kArrivalSeconds = 90;
  static constexpr float kAfterTap = -40;  // so the next comes 130 s later
  static constexpr float kFirstTimer = 20;  // so the first comes 70 s after the tutorial

  platform::GameObject* figure = nullptr;       // the VIP, shown while waiting
  platform::GameObject* rewardPanel = nullptr;  // the reward offer; none yet
  platform::Collider* collider = nullptr;       // takes taps only while the VIP is shown
  bool ready = false;
  float timer = kFirstTimer;

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  void show(bool shown);
  bool offersSwitchedOff() const;
};

}  // namespace bc
