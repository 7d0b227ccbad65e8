/*
 * Polls the panel every kInterval seconds to show or hide the mark, after having the panel set up
 * its task once at start.
 */
#include "progression/TaskChainChecker.h"

#include "core/Lang.h"
#include "progression/TaskChainPanel.h"
#include "ui/InfoLineStack.h"

namespace bc {

void TaskChainChecker::start() {
  if (panel) panel->GetDatasLive();
}

void TaskChainChecker::update() {
  timer += time().deltaTime;
  if (timer < kInterval) return;
  timer = 0;
  check();
}

void TaskChainChecker::check() {
  if (!panel || !checkMark) return;
  if (!panel->collectableNow()) {
    checkMark->setActive(false);
    return;
  }
  checkMark->setActive(true);
  // Asked after switching the mark on, since an inactive object is never active in the hierarchy.
  if (!checkMark->activeInHierarchy())
    InfoLineStack::showInfo(game(), game().lang().Get("infoboxgorevtamamlandi"), kInfoStyle);
}

}  // namespace bc
