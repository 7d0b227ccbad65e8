#include "facilities/CashDesk.h"

#include <string>

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "facilities/CashDeskPanel.h"
#include "facilities/CashDeskManager.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "stations/Animal.h"
#include "core/SoundManager.h"
#include "visitors/ComplaintReportShared.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

float CashDesk::serviceSeconds() const {
  const float p = game().state().permanentSpeed;
  return (processSeconds - processSeconds / 100.0f * p) / static_cast<float>(game().state().speedBoost);
}

platform::Slider* CashDesk::slider() const {
  return progressBar ? progressBar->getComponent<platform::Slider>() : nullptr;
}

// The number is known as soon as the desk exists, so a visitor choosing a
// desk in the frame it is bought already sees it.
void CashDesk::awake() { deskNumber = gameObject().siblingIndex() + 1; }

void CashDesk::start() {
  deskNumber = gameObject().siblingIndex() + 1;
  const std::string key = keys::deskSeconds(deskNumber);
  if (game().save().exists(key)) processSeconds = game().save().loadFloat(key);
  if (GameObject* p = gameObject().parent()) deskManager = p->getComponent<CashDeskManager>();
  if (progressBar) progressBar->setActive(false);
  serving = false;
  waitingCount = 0;
  if (deskPanel && deskNumber >= 0 && static_cast<std::size_t>(deskNumber) < deskPanel->deskServiceSeconds.size())
    deskPanel->deskServiceSeconds[static_cast<std::size_t>(deskNumber)] = serviceSeconds();
  queuePlaces.clear();
  if (queuePlacesParent)
    for (GameObject* c : queuePlacesParent->children()) queuePlaces.push_back(c);
}

void CashDesk::update() {
  const float dt = time().deltaTime;
  if (!serving && !queuedVisitors.empty() && serviceSpot && serviceSpot->childCount() == 0 && !queuePlaces.empty()) {
    dropGoneVisitors();
    Visitor* front = queuedVisitors.empty() ? nullptr : queuedVisitors.front().get();
    if (front && Vec3::distance(front->gameObject().position(), queuePlaces[0]->position()) < 2.55f) {
      serving = true;
      servedVisitor = front;
      queuedVisitors.erase(queuedVisitors.begin());
      waitingCount -= 1;
      front->stepUpToDesk(*serviceSpot);
      startTask(serve(servedVisitor));
    }
  }
  if (progressBar && progressBar->activeSelf())
    if (auto* s = slider()) s->setValue(s->value() + dt);

  secondsSinceJoin += dt;
  if (secondsSinceJoin > 0.4f) admit();
}

void CashDesk::admit() {
  if (!arrivalPoint) return;
  const Vec3 here = arrivalPoint->position();
  float bound = 45;
  // A copy: admitting re-tags visitors, which changes the tag's listing.
  const std::vector<GameObject*> free = engine().findWithTag("Musteri");
  for (GameObject* o : free) {
    const float d2 = (o->position() - here).sqrLength();
    if (!(d2 < bound)) continue;
    bound = d2;
    auto* v = o->getComponent<Visitor>();
    if (!v || v->chosenDeskNumber() != deskNumber) continue;
    if (queuedVisitors.size() <= 16 && v->reachedDesk() && d2 < 40.0f * 40.0f) {
      queuedVisitors.push_back(v);
      const std::size_t place = static_cast<std::size_t>(waitingCount);
      v->joinDeskQueue(place < queuePlaces.size() ? queuePlaces[place] : nullptr);
      waitingCount += 1;
      secondsSinceJoin = 0;
    } else if (v->reachedDesk()) {
      if (v->deskChoiceCount() > 3 || game().state().cashDeskCount < 2) {
        game().shared<ComplaintReportShared>().problemCode = 3;
        v->leaveAngryFromDesk();
      } else {
        v->chooseAnotherDesk();
      }
    }
  }
}

// A queued visitor that no longer exists gives its place up, and the ones
// behind it move up at once.
void CashDesk::dropGoneVisitors() {
  const std::size_t before = queuedVisitors.size();
  std::erase_if(queuedVisitors, [](const platform::Ref<Visitor>& v) { return v == nullptr; });
  const auto gone = static_cast<std::int32_t>(before - queuedVisitors.size());
  if (gone == 0) return;
  waitingCount -= gone;
  for (std::size_t i = 0; i < queuedVisitors.size() && i < queuePlaces.size(); ++i)
    queuedVisitors[i]->moveUpDeskQueue(*queuePlaces[i]);
}

// The visitor at the desk is gone before paying: nothing is earned and the
// desk is free for the next one.
void CashDesk::abandonService() {
  if (clerkAnimator) clerkAnimator->setBool("bakin", false);
  if (progressBar) progressBar->setActive(false);
  if (auto* sl = slider()) sl->setValueWithoutNotify(0);
  serving = false;
}

// The visitor is looked up again after every wait: it may be gone by then.
platform::Task CashDesk::serve(platform::Ref<Visitor> served) {
  co_await platform::wait(0.4f);
  if (!served) {
    abandonService();
    co_return;
  }
  const float t = serviceSeconds();
  if (progressBar) progressBar->setActive(true);
  if (auto* s = slider()) {
    s->maxValue = t;
    s->setValueWithoutNotify(0);
  }
  co_await platform::wait(0.1f);
  for (std::size_t i = 0; i < queuedVisitors.size() && i < queuePlaces.size(); ++i)
    if (Visitor* q = queuedVisitors[i].get()) q->moveUpDeskQueue(*queuePlaces[i]);
  if (clerkAnimator) clerkAnimator->setBool("bakin", true);

  co_await platform::wait(serviceSeconds());
  Visitor* visitor = served.get();
  if (!visitor) {
    abandonService();
    co_return;
  }
  if (clerkAnimator) clerkAnimator->setBool("bakin", false);
  visitor->stepAwayFromDesk();
  const double bill = visitor->debt();
  auto& s = game().state();
  {
    // Paying is one event on disk: the money earned and the visitor served
    // are written in one commit, never one without the other.
    platform::SaveBatch paid(game().save());
    game().balances().earnMoney(bill, Income::Counted);
    game().balances().saveEarnedMoney();
    s.servedVisitorCount += 1;
    game().save().saveInt(keys::servedVisitorCount, s.servedVisitorCount);
  }
  // The info line and the top bar's highlight follow the events. Served is
  // told with the count it raised, so a listener never lags the saved count.
  game().events().publish(VisitorPaid{bill, deskNumber});
  game().events().publish(VisitorServed{deskNumber});
  if (SoundManager* sm = game().sound()) sm->CashSound(SoundManager::cashEarnedClip);
  visitor->goToExit();

  co_await platform::wait(0.1f);
  if (progressBar) progressBar->setActive(false);
  visitor = served.get();
  if (visitor) visitor->resumeWalking();
  if (cashEffect) cashEffect->play();

  co_await platform::wait(0.1f);
  // Paid already: a visitor gone by now still counts as served.
  if ((visitor = served.get())) visitor->finishAtDesk();
  serving = false;
  if (auto* sl = slider()) sl->setValueWithoutNotify(0);
  game().balances().gainReputation();
}

}  // namespace bc
