/*
 * Moves bales from the barn's shared stock to one station and walks home. loadBales fills
 * balesCarried; update then acts by distance while onTrip and targetStation are set, first giving
 * the food at the drop spot, then clearing the trip at home. The dropped flag separates the two
 * legs, so a loaded carrier still standing near home does not end its trip.
 */
#include "facilities/FeedCarrier.h"

#include <algorithm>

#include "facilities/Barn.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "stations/AnimalStation.h"

namespace bc {

using platform::Vec3;

namespace {

void faceFlat(platform::GameObject& self, Vec3 target) {
  const Vec3 d = target - self.position();
  if (d.x * d.x + d.z * d.z > 1e-6f) self.setRotation(platform::Quat::lookRotation({d.x, 0, d.z}));
}

void animBool(platform::Animator* a, const char* name, bool v) {
  if (a) a->setBool(name, v);
}

}  // namespace

void FeedCarrier::awake() {
  isBought = true;
  if (!nav) nav = gameObject().getComponent<platform::NavAgent>();
  if (!animator) animator = gameObject().getComponentInChildren<platform::Animator>(true);
}

Vec3 FeedCarrier::dropSpot(const AnimalStation& st) {
  return st.foodDropPoint ? st.foodDropPoint->position() : st.gameObject().position();
}

void FeedCarrier::walkTo(Vec3 point) {
  destination = point;
  startTask(searchPath());
}

platform::Task FeedCarrier::searchPath() {
  co_await platform::wait(0.5f);
  if (nav) nav->setDestination(destination);
}

void FeedCarrier::loadBales() {
  auto& sh = game().shared<BarnShared>();
  std::int32_t need = 0;
  if (targetStation) need = static_cast<std::int32_t>(static_cast<float>(targetStation->foodCapacity) * targetStation->gemFoodFactor);
  // The smallest of stock, trip limit and need wins. With 40 in stock, 100 per trip, a capacity of
  // 50 and a factor of 0.5, need is 25 and 15 bales stay behind. Without a station need is 0 and
  // nothing is taken.
  balesCarried = std::max(0, std::min({sh.balesInStock, sh.balesPerTrip, need}));
  sh.balesInStock -= balesCarried;
  showCarriedBales();
  if (barn) barn->showBalePiles();
  animBool(animator, "tasi", true);
}

void FeedCarrier::showCarriedBales() {
  if (!carriedBales) return;
  // One object stands for ten full bales: 57 bales show 5, 9 show none, and 300 are held to 28.
  const std::size_t shown = static_cast<std::size_t>(std::clamp(balesCarried / 10, 0, kMaxCarriedBales));
  for (std::size_t i = 0; i < carriedBales->childCount(); ++i) carriedBales->child(i)->setActive(i < shown);
}

void FeedCarrier::hideCarriedBales() {
  if (!carriedBales) return;
  for (platform::GameObject* o : carriedBales->children()) o->setActive(false);
}

void FeedCarrier::headBack() {
  if (homePoint) walkTo(homePoint->position());
  animBool(animator, "tasi", false);
  animBool(animator, "yuru", true);
  hasTurned = false;
}

void FeedCarrier::update() {
  if (!onTrip || !targetStation) return;
  const Vec3 me = gameObject().position();
  const Vec3 drop = dropSpot(*targetStation);
  if (Vec3::distance(me, drop) < 3.0f && balesCarried > 0 && !dropped) {
    targetStation->giveFood(balesCarried);
    balesCarried = 0;
    dropped = true;
    headBack();
    // The station is released at the drop, not when the carrier gets home.
    targetStation->carrierAssigned = false;
    hideCarriedBales();
  }
  if (homePoint && Vec3::distance(me, homePoint->position()) < 3.0f) {
    if (!dropped) return;
    if (balesCarried <= 0) {
      targetStation = nullptr;
      onTrip = false;
      hasTurned = false;
      dropped = false;
      animBool(animator, "yuru", false);
      return;
    }
  }
  // The home branch returns after it nulls targetStation, so the pointer is still valid to use
  // here.
  if (dropped && !hasTurned && nav && nav->arrived()) {
    faceFlat(gameObject(), targetStation->gameObject().position());
    hasTurned = true;
  }
}

}  // namespace bc
