/*
 * Keeps a queue of ripe plots and hands the front one to the first farmer who is bought and idle,
 * waiting more than a second between attempts. Each add or remove copies the queue's length to the
 * shared count, so a change made straight to ripePlots would leave that count stale.
 */
#include "facilities/FieldManager.h"

#include <algorithm>

#include "facilities/Barn.h"
#include "facilities/WheatPlot.h"
#include "facilities/Farmer.h"

namespace bc {

void FieldManager::start() {
  // A new farm starts with nothing ripe, whatever the last one left.
  updateRipeCount();
  if (!farmersParent || !farmers.empty()) return;
  for (std::size_t i = 0; i < std::min(farmersParent->childCount(), Barn::kCrewSize); ++i)
    if (auto* c = farmersParent->child(i)->getComponent<Farmer>()) farmers.push_back(c);
}

void FieldManager::updateRipeCount() {
  game().shared<FieldManagerShared>().ripePlotCount = static_cast<std::int32_t>(ripePlots.size());
}

void FieldManager::addRipePlot(WheatPlot* b) {
  // A plot reported twice keeps its first place and is queued once.
  if (std::find(ripePlots.begin(), ripePlots.end(), b) == ripePlots.end()) ripePlots.push_back(b);
  updateRipeCount();
}

void FieldManager::removeRipePlot(WheatPlot* b) {
  auto it = std::find(ripePlots.begin(), ripePlots.end(), b);
  if (it != ripePlots.end()) ripePlots.erase(it);
  updateRipeCount();
}

void FieldManager::update() {
  dispatchTimer += time().deltaTime;
  // The timer keeps growing while the queue is empty, so a plot that ripens after a quiet spell is
  // tried at the next update.
  if (dispatchTimer > 1.0f && !ripePlots.empty()) {
    dispatchFarmer();
    dispatchTimer = 0;
  }
}

void FieldManager::dispatchFarmer() {
  const auto& sh = game().shared<BarnShared>();
  // With the barn full, plots stay queued for a later attempt.
  if (ripePlots.empty() || sh.balesInStock >= sh.baleCapacity) return;
  for (Farmer* f : farmers) {
    if (!f->isBought || f->onJob) continue;
    WheatPlot* plot = ripePlots.front();
    f->destination = plot->gameObject().position();
    f->onJob = true;
    f->startWalking();
    f->targetPlot = plot;
    removeRipePlot(plot);
    return;
  }
}

}  // namespace bc
