#include "core/PanelOwner.h"

#include "core/EventChannel.h"
#include "core/GameEvents.h"
#include "core/GameState.h"
#include "platform/GameObject.h"

namespace bc {

bool PanelOwner::anyOpen() const { return state_.panelOpen; }

bool PanelOwner::open(const platform::GameObject* panel) {
  if (state_.panelOpen || !panel) return false;
  state_.panelOpen = true;
  events_.publish(PanelOpened{panel->name()});
  return true;
}

void PanelOwner::close(const platform::GameObject* panel) { close(panel ? panel->name() : std::string()); }

void PanelOwner::close(const std::string& panelName) {
  state_.panelOpen = false;
  events_.publish(PanelClosed{panelName});
}

void PanelOwner::holdTaps() { state_.panelOpen = true; }

void PanelOwner::releaseTaps() { state_.panelOpen = false; }

void PanelOwner::reset() { state_.panelOpen = false; }

}  // namespace bc
