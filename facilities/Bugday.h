#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Slider;
class Visual;
}  // namespace bc::platform

namespace bc {

class AlisverisSepeti;
class Citftci;
class TarlaYoneticisi;

// A wheat plot: grows on a timer, queues itself with the field manager when
// ripe and hands its bales to the farmer who cuts it.
class Bugday : public GameBehaviour {
  BC_COMPONENT(Bugday)
 public:
  static constexpr std::int32_t kOlgunHp = 20;  // bales on a ripe plot

  std::int32_t hp = 0;
  bool growup = false;
  float timer = 0;
  float second1 = 0;
  bool kesiyorum = false;
  platform::Slider* _sliderGrow = nullptr;  // first child of the third child
  std::string _bugday;                      // sprite resource path
  platform::Animator* _myanim = nullptr;    // animator of the first child
  AlisverisSepeti* _Ciftlik = nullptr;
  TarlaYoneticisi* _tarlaYonetici = nullptr;

  void KesBunu(Citftci* farmer);
  // Seconds a cut takes.
  float KesmeSuresi() const;

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task kes(Citftci* farmer);
  float makstimer() const;
  void barGoster(bool on);
  platform::Visual* visual_ = nullptr;
};

}  // namespace bc
