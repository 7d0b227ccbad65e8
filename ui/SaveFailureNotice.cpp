#include "ui/SaveFailureNotice.h"

#include "core/Lang.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

void SaveFailureNotice::makePanel() {
  // A canvas of its own above every panel: a player buying in a panel while
  // the disk is full must see it. It takes no taps, so nothing under it is
  // ever out of reach.
  platform::GameObject* canvas = engine().createObject(kCanvasName);
  canvas->addComponent<platform::Canvas>()->sortOrder = kSortOrder;
  // Over the row of page buttons, clear of the top bar and the info lines.
  panel = engine().createObject(kPanelName, canvas);
  auto* rt = panel->addComponent<platform::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->anchoredPosition = {0, 260};
  rt->sizeDelta = {1000, 150};
  auto* back = panel->addComponent<platform::Image>();
  back->color = 0xb3261ee6;
  back->raycastTarget = false;
  platform::GameObject* line = engine().createObject("Text", panel);
  auto* lineRect = line->addComponent<platform::RectTransform>();
  lineRect->stretch();
  lineRect->sizeDelta = {-40, -20};
  text = line->addComponent<platform::Text>();
  text->fontSize = 34;
  text->color = 0xffffffffu;
  text->wrap = true;
}

void SaveFailureNotice::update() {
  // Only a store that is already open can be failing; never open one from here.
  const bool failing = game().saveOpen() && game().save().writeFailing();
  const std::string problem = failing ? game().save().writeProblem() : std::string();
  if (failing == shown_ && problem == problem_) return;
  shown_ = failing;
  problem_ = problem;
  if (failing && !panel) makePanel();
  if (panel) panel->setActive(failing);
  if (failing) text->text = game().lang().Get(kTextKey) + "\n(" + problem + ")";
}

}  // namespace bc
