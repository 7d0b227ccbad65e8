#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "platform/NavAgent.h"
#include "platform/Vec.h"

namespace bc {

class SahilEklentiler;
class insan;

// The service zone in front of a station's pen: three queues and three
// service slots, one per worker.
class BolgeSc : public GameBehaviour {
  BC_COMPONENT(BolgeSc)
 public:
  std::int32_t BolgeKac = 0;
  SahilEklentiler* _parent = nullptr;
  platform::NavAgent* _calisan1 = nullptr;
  platform::NavAgent* _calisan2 = nullptr;
  platform::NavAgent* _calisan3 = nullptr;
  std::array<platform::Vec3, 3> _managerNoktalari{};
  std::vector<insan*> insanSira1, insanSira2, insanSira3;
  std::int32_t siracount1 = 0, siracount2 = 0, siracount3 = 0;
  insan* _insan1 = nullptr;
  insan* _insan2 = nullptr;
  insan* _insan3 = nullptr;
  bool dolu1 = false, dolu2 = false, dolu3 = false;
  std::int32_t aktifsira = 0;
  std::int32_t aktifinsansirasi = 0;
  float aktifproccess = 0;
  float sirafixer = 0;
  std::int32_t mutlurandom = 0;
  platform::GameObject* _gelinecekNokta = nullptr;  // scene-set arrival point, unused here

  static constexpr std::int32_t kPerWorker = 25;  // visitors waiting per hired worker

  // Queue, count, called visitor, serving flag and worker of slot k (1..3).
  std::vector<insan*>& sira(int k);
  std::int32_t& siracount(int k);
  insan*& cagrilan(int k);
  bool& dolu(int k);
  platform::NavAgent* calisan(int k) const;

  // One search for visitors walking towards the zone.
  void MusteriAra();
  // The service sequence of slot k (Sandalye1 .. Sandalye3).
  platform::Task Sandalye(int k);

 protected:
  void start() override;
  void update() override;

 private:
  void slotStep(int k);
  void pruneQueue(int k);
  bool waiting(const insan* v) const;
  void join(insan& v);
  void turnAway(insan& v);
  void meet(int k, insan& v);
  void showSpeech(int k, bool shown);
  std::vector<std::pair<platform::GameObject*, float>> considered_;  // reused by every search
};

}  // namespace bc
