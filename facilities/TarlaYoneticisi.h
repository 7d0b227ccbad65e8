#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"

namespace bc {

class Bugday;
class Citftci;

// The field manager's shared count of ripe plots waiting (not the number of
// fields open, which the barn keeps).
struct TarlaYoneticisiShared {
  std::int32_t TarlaSayisi = 0;
};

// Queues ripe plots and sends one idle hired farmer at a time to them.
class TarlaYoneticisi : public GameBehaviour {
  BC_COMPONENT(TarlaYoneticisi)
 public:
  std::vector<Bugday*> Budaylar;     // ripe plots, first in first out
  std::vector<Citftci*> ciftciler;   // children of _ciftcilerMother
  float opencalistir = 0;            // seconds since the last dispatch attempt
  platform::GameObject* _ciftcilerMother = nullptr;

  void AddToList(Bugday* b);
  void RemoveToList(Bugday* b);
  void TarlayaCalisanGonder();

 protected:
  void start() override;
  void update() override;

 private:
  void sayiyiGuncelle();
};

}  // namespace bc
