/*
 * Picks the desk a visitor should head for and opens the desks panel on a tap. start() records the
 * arrival points of the five child desks and defaults to the first. chooseShortestQueueDesk() then
 * overwrites the shared pick, which callers read from CashDeskManagerShared after the call.
 */
#include "facilities/CashDeskManager.h"

#include "core/TutorialLocks.h"
#include "core/SoundManager.h"
#include "facilities/CashDesk.h"
#include "facilities/CashDeskPanel.h"
#include "ui/CameraHandler.h"

namespace bc {

using platform::GameObject;

void CashDeskManager::chooseShortestQueueDesk(Game& game) {
  auto& sh = game.shared<CashDeskManagerShared>();
  // Higher than a desk's queue gets, as admission stops at 17, so the first desk found replaces
  // it.
  std::int32_t best = 1000;
  CashDesk* chosen = nullptr;
  game.forEachWithTag("Kasa", [&](GameObject* o) {
    auto* desk = o->getComponent<CashDesk>();
    if (desk && desk->waitingCount < best) {
      best = desk->waitingCount;
      chosen = desk;
    }
  });
  if (!chosen) return;
  sh.pickedDeskNumber = chosen->deskNumber;
  // The arrival point is the desk's first child, the same object the
  // manager records for that number; reading it from the desk itself keeps
  // a record left over from an earlier farm scene from being used.
  sh.pickedDeskPoint = chosen->gameObject().child(0);
  // Desk numbers count from 1 and slots from 0: desk 3 refreshes slot 2.
  if (chosen->deskNumber >= 1 && chosen->deskNumber <= 5) sh.deskArrivalPoints[static_cast<std::size_t>(chosen->deskNumber - 1)] = sh.pickedDeskPoint;
}

void CashDeskManager::start() {
  auto& sh = game().shared<CashDeskManagerShared>();
  sh.pickedDeskNumber = 1;
  for (std::size_t n = 0; n < 5; ++n) {
    GameObject* desk = gameObject().child(n);
    sh.deskArrivalPoints[n] = desk ? desk->child(0) : nullptr;
  }
  sh.pickedDeskPoint = sh.deskArrivalPoints[0];
  if (panelUi) panelUi->showBoughtDesks();
}

void CashDeskManager::onTap() { startTask(tapped()); }

platform::Task CashDeskManager::tapped() {
  co_await platform::wait(0.05f);
  auto& s = game().state();
  // Checked after the wait, so a panel opened during those 0.05 s keeps this one shut.
  if (s.panelOpen) co_return;
  if (game().shared<TutorialLocks>().cashDesks || !CameraHandler::tapAccepted(game())) co_return;
  // The panel is made visible only once panels() has accepted it; a refusal leaves the camera and
  // the tap untouched.
  if (!game().panels().open(panelObject)) co_return;
  panelObject->setActive(true);
  if (panelUi && panelUi->animator) panelUi->animator->setBool("close", false);
  if (CameraHandler* cam = CameraHandler::of(game()))
    cam->focusZone(panelCameraPoint ? panelCameraPoint->position() : gameObject().position());
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::clickClip);
  CameraHandler::tapTaken(game());
}

}  // namespace bc
