/*
 * Keeps a stack of open panels and raises or lowers the shared panelOpen flag with it, publishing
 * an event when a panel opens or closes. holdTaps raises the same flag with nothing added to the
 * stack, so the flag alone does not prove that a panel is up. checkFrame, meant to run once per
 * frame, compares flag and camera focus with what is on screen and records a mismatch that lasts.
 */
#include "core/PanelOwner.h"

#include <cstdio>
#include <iterator>

#include "core/EventChannel.h"
#include "core/GameEvents.h"
#include "core/GameState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace bc {

namespace {

std::string seconds(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f s", static_cast<double>(s));
  return buf;
}

}  // namespace

bool PanelOwner::anyOpen() const { return state_.panelOpen; }

void PanelOwner::dropStaleStack() {
  if (!state_.panelOpen) stack_.clear();
}

bool PanelOwner::open(const platform::GameObject* panel) {
  if (state_.panelOpen || !panel) return false;
  // The flag is down at this point, so anything still on the stack is stale.
  stack_.clear();
  stack_.push_back({panel->id(), panel->name(), false});
  state_.panelOpen = true;
  openPanelName_ = panel->name();
  // Published after the state is set, so a listener that asks anyOpen is told true.
  events_.publish(PanelOpened{panel->name()});
  return true;
}

bool PanelOwner::openOver(const platform::GameObject* panel) {
  if (!panel) return false;
  dropStaleStack();
  for (const OpenPanel& p : stack_)
    if (p.id == panel->id()) return false;
  stack_.push_back({panel->id(), panel->name(), true});
  state_.panelOpen = true;
  openPanelName_ = panel->name();
  events_.publish(PanelOpened{panel->name()});
  return true;
}

// A null panel is passed on as an empty name.
void PanelOwner::close(const platform::GameObject* panel) { close(panel ? panel->name() : std::string()); }

void PanelOwner::close(const std::string& panelName) {
  dropStaleStack();
  auto it = stack_.end();
  // Searches from the top, so of two open panels with the same name the upper one closes.
  for (auto p = stack_.rbegin(); p != stack_.rend(); ++p)
    if (p->name == panelName) {
      // A reverse iterator's base() points one past its element; stepping on first gives the
      // element itself, which erase needs.
      it = std::next(p).base();
      break;
    }
  if (it == stack_.end())
    for (auto p = stack_.begin(); p != stack_.end(); ++p)
      if (!p->over) {
        it = p;
        break;
      }
  if (it != stack_.end()) stack_.erase(it);
  // Closing a panel also ends a hold of taps, and the flag then depends on the stack alone.
  holding_ = false;
  state_.panelOpen = !stack_.empty();
  // Carries the name the caller gave, and goes out even when nothing left the stack.
  events_.publish(PanelClosed{panelName});
}

void PanelOwner::holdTaps() {
  dropStaleStack();
  state_.panelOpen = true;
  holding_ = true;
  holdSeconds_ = 0;
}

void PanelOwner::releaseTaps() {
  holding_ = false;
  // With a panel still open the flag stays up after the hold ends.
  state_.panelOpen = !stack_.empty();
}

// Publishes no event. The recorded breaks, their count and the last opened name are kept across
// scenes.
void PanelOwner::reset() {
  state_.panelOpen = false;
  holding_ = false;
  stack_.clear();
  flagAloneSeconds_ = focusAloneSeconds_ = 0;
  flagBreakRecorded_ = focusBreakRecorded_ = false;
}

bool PanelOwner::panelShown(const platform::Engine& engine) const {
  if (!state_.panelOpen || stack_.empty()) return false;
  // The stack holds ids rather than pointers, so the panel is looked up afresh, and one that is
  // not found counts as not shown.
  const platform::GameObject* panel = engine.objectById(stack_.back().id);
  if (!panel || !panel->activeInHierarchy()) return false;
  // Drawn when the outermost canvas above it is: that is the one the drawer
  // and the hit test walk from.
  const platform::Canvas* outermost = nullptr;
  // Each canvas found higher up replaces the one before, so the last is the outermost.
  for (const platform::GameObject* up = panel; up; up = up->parent())
    if (auto* c = up->getComponent<platform::Canvas>()) outermost = c;
  return outermost && outermost->isActiveAndEnabled();
}

void PanelOwner::checkFrame(const platform::Engine& engine, bool zoneFocused, float dt) {
  const bool shown = panelShown(engine);
  if (holding_) holdSeconds_ += dt;
  // A short hold of taps with no panel is the barn's camera flight.
  const bool legitimateHold = holding_ && holdSeconds_ <= kLongestHold;
  const bool flagAlone = state_.panelOpen && !shown && !legitimateHold;
  // A hold of taps does not excuse a zone focus.
  const bool focusAlone = zoneFocused && !shown;

  flagAloneSeconds_ = flagAlone ? flagAloneSeconds_ + dt : 0;
  focusAloneSeconds_ = focusAlone ? focusAloneSeconds_ + dt : 0;
  // Lowering the mark when the condition ends lets the next episode be recorded, while a lasting
  // one is recorded once.
  if (!flagAlone) flagBreakRecorded_ = false;
  if (!focusAlone) focusBreakRecorded_ = false;

  if (flagAloneSeconds_ > kGraceSeconds && !flagBreakRecorded_) {
    flagBreakRecorded_ = true;
    std::string what = "the panel-open flag stayed up for " + seconds(flagAloneSeconds_) + " with no panel shown";
    if (holding_) {
      what += " (taps held since " + seconds(holdSeconds_) + " ago)";
    } else if (!openPanelName_.empty()) {
      what += " (last opened: " + openPanelName_ + ")";
    }
    recordBreak(std::move(what));
  }
  if (focusAloneSeconds_ > kGraceSeconds && !focusBreakRecorded_) {
    focusBreakRecorded_ = true;
    recordBreak("the camera kept its zone focus for " + seconds(focusAloneSeconds_) + " with no panel shown" +
                (openPanelName_.empty() ? std::string() : " (last opened: " + openPanelName_ + ")"));
  }
}

void PanelOwner::recordBreak(std::string what) {
  ++breakCount_;
  if (breaks_.size() < kKeptBreaks) breaks_.push_back(std::move(what));
}

}  // namespace bc
