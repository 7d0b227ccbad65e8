/*
 * Runs a farmer's round as distance checks made while onJob is set: near the plot the cut starts,
 * near the drop point the bales become barn stock, near home the job ends. The flags harvesting
 * and delivered, the bale count and targetPlot decide which check may fire. Walking is separate: a
 * destination is stored first, and a task hands it to the nav agent half a second later.
 */
#include "facilities/Farmer.h"

#include "facilities/Barn.h"
#include "facilities/WheatPlot.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"

namespace bc {

using platform::Vec3;

namespace {

void animBool(platform::Animator* a, const char* name, bool v) {
  if (a) a->setBool(name, v);
}

}  // namespace

void Farmer::awake() {
  isBought = true;
  if (!nav) nav = gameObject().getComponent<platform::NavAgent>();
  if (!animator) animator = gameObject().getComponentInChildren<platform::Animator>(true);
}

void Farmer::walkTo(Vec3 point) {
  destination = point;
  startTask(searchPath());
}

platform::Task Farmer::searchPath() {
  co_await platform::wait(0.5f);
  // The destination is read after the wait, so one changed within that half second is the one
  // used.
  if (nav) nav->setDestination(destination);
}

void Farmer::startWalking() {
  animBool(animator, "yuru", true);
  startTask(searchPath());
}

void Farmer::headBack() {
  if (dropPoint) destination = dropPoint->position();
  // Cleared so the farmer can turn again at the next plot.
  hasTurned = false;
  if (carriedBale) carriedBale->setActive(true);
  animBool(animator, "kes", false);
  animBool(animator, "tasi", true);
  startTask(searchPath());
}

void Farmer::update() {
  if (!onJob) return;
  const Vec3 me = gameObject().position();
  if (targetPlot && Vec3::distance(me, targetPlot->gameObject().position()) < 3.0f && !harvesting && balesInHand == 0) {
    targetPlot->startCut(this);
    harvesting = true;
    animBool(animator, "yuru", false);
    animBool(animator, "kes", true);
  }
  if (dropPoint && Vec3::distance(me, dropPoint->position()) < 3.0f && harvesting && balesInHand > 0) {
    auto& sh = game().shared<BarnShared>();
    // No cap here: bales already cut are never thrown away.
    sh.balesInStock += balesInHand;
    balesInHand = 0;
    // The home check below needs a null targetPlot, so the job cannot end before the delivery is
    // done.
    targetPlot = nullptr;
    if (carriedBale) carriedBale->setActive(false);
    if (homePoint) walkTo(homePoint->position());
    if (barn) barn->showBalePiles();
    delivered = true;
    harvesting = false;
    animBool(animator, "tasi", false);
    animBool(animator, "yuru", true);
  }
  if (homePoint && Vec3::distance(me, homePoint->position()) < 2.0f && delivered && !targetPlot) {
    onJob = false;
    animBool(animator, "yuru", false);
    delivered = false;
  }
  // This turn happens once per cut, after the agent has arrived and while there are no bales in
  // hand yet.
  if (harvesting && balesInHand == 0 && !hasTurned && targetPlot && nav && nav->arrived()) {
    platform::GameObject* face = targetPlot->gameObject().child(1);
    const Vec3 d = (face ? face->position() : targetPlot->gameObject().position()) - me;
    // Height is dropped to keep the farmer upright, and a near-zero offset is skipped because it
    // gives no direction to look in.
    if (d.x * d.x + d.z * d.z > 1e-6f) gameObject().setRotation(platform::Quat::lookRotation({d.x, 0, d.z}));
    hasTurned = true;
  }
}

}  // namespace bc
