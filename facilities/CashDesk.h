#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Ref.h"
#include "platform/Task.h"
#include "platform/ui/Slider.h"

namespace bc {

class Visitor;
class CashDeskPanel;
class CashDeskManager;

// One cash desk: admits finished visitors into its queue, calls them to the
// service spot one at a time and collects their bill.
class CashDesk : public GameBehaviour {
  BC_COMPONENT(CashDesk, "YazarKasa1")
 public:
  static constexpr std::size_t kQueueCapacity = 17;  // queue places per desk

  std::int32_t deskNumber = 0;
  float processSeconds = 15;
  std::vector<platform::Ref<Visitor>> queuedVisitors;  // the queue (`Visitor` in the game's terms), first in line first
  std::int32_t waitingCount = 0;
  std::vector<platform::GameObject*> queuePlaces;
  platform::Ref<Visitor> servedVisitor;
  bool serving = false;
  platform::GameObject* serviceSpot = nullptr;
  platform::GameObject* arrivalPoint = nullptr;
  platform::GameObject* queuePlacesParent = nullptr;
  float secondsSinceJoin = 0;
  platform::GameObject* progressBar = nullptr;  // carries a Slider; shown only while serving
  platform::ParticleSystem* cashEffect = nullptr;
  platform::Animator* clerkAnimator = nullptr;
  CashDeskManager* deskManager = nullptr;
  CashDeskPanel* deskPanel = nullptr;

  // The current service time in seconds.
  float serviceSeconds() const;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void admit();
  platform::Task serve(platform::Ref<Visitor> visitor);
  void dropGoneVisitors();
  void abandonService();
  platform::Slider* slider() const;
};

}  // namespace bc
