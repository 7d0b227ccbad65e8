#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "platform/NavAgent.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace bc {

class AnimalStation;
class Visitor;

// The service zone in front of a station's pen: three queues and three
// service slots, one per worker.
class StationZone : public GameBehaviour {
  BC_COMPONENT(StationZone, "BolgeSc")
 public:
  std::int32_t zoneNumber = 0;
  AnimalStation* station = nullptr;
  platform::NavAgent* workerAgent1 = nullptr;
  platform::NavAgent* workerAgent2 = nullptr;
  platform::NavAgent* workerAgent3 = nullptr;
  std::array<platform::Vec3, 3> workerHomes{};
  std::vector<platform::Ref<Visitor>> queue1, queue2, queue3;
  std::int32_t queueCount1 = 0, queueCount2 = 0, queueCount3 = 0;
  platform::Ref<Visitor> calledVisitor1;
  platform::Ref<Visitor> calledVisitor2;
  platform::Ref<Visitor> calledVisitor3;
  bool serving1 = false, serving2 = false, serving3 = false;
  std::int32_t waitingCount = 0;
  std::int32_t nextQueueIndex = 0;
  float serviceSeconds = 0;
  float secondsSinceJoin = 0;
  std::int32_t happyRoll = 0;
  platform::GameObject* arrivalPoint = nullptr;  // scene-set arrival point, unused here

  static constexpr std::int32_t kPerWorker = 25;  // visitors waiting per hired worker

  // Queue, count, called visitor, serving flag and worker of slot k (1..3).
  std::vector<platform::Ref<Visitor>>& queue(int k);
  std::int32_t& queueCount(int k);
  platform::Ref<Visitor>& calledVisitor(int k);
  bool& serving(int k);
  platform::NavAgent* workerAgent(int k) const;

  // One search for visitors walking towards the zone.
  void searchForVisitors();
  // The service sequence of slot k (Sandalye1 .. Sandalye3).
  platform::Task serveSlot(int k);

 protected:
  void start() override;
  void update() override;

 private:
  void slotStep(int k);
  void pruneQueue(int k);
  bool waiting(const Visitor* v) const;
  void join(Visitor& v);
  void turnAway(Visitor& v);
  void meet(int k, Visitor& v);
  void showSpeech(int k, bool shown);
  // Reused by every search; raw, as it is filled and read within one search.
  std::vector<std::pair<platform::GameObject*, float>> considered_;
  std::array<double, 3> slotCharges_{};  // what each slot's current service put on the bill
};

}  // namespace bc
