#pragma once

#include <string>

namespace bc::platform {
class GameObject;
}

namespace bc {

class EventChannel;
class GameState;

// The one place panels open and close. It sets and clears the panel-open
// flag that holds taps on the farm while a panel is up, and tells every
// listener: the camera ends its zone focus when a panel closes, and quests,
// the tutorial and statistics hear both. No tap handler writes the flag
// itself, so a panel cannot close and leave the farm refusing taps.
class PanelOwner {
 public:
  PanelOwner(GameState& state, EventChannel& events) : state_(state), events_(events) {}

  bool anyOpen() const;
  // Marks `panel` open. Refused, changing nothing, when another panel is open
  // or there is no panel to show (a building whose panel is not built).
  bool open(const platform::GameObject* panel);
  // A panel has finished closing: taps on the farm are taken again and the
  // camera flies back from the panel's building.
  void close(const platform::GameObject* panel);
  void close(const std::string& panelName);

  // Holds farm taps for a moment with no panel up (the camera's flight to the
  // barn); nobody is told, as no panel opens.
  void holdTaps();
  void releaseTaps();
  // A scene starts with no panel open.
  void reset();

 private:
  GameState& state_;
  EventChannel& events_;
};

}  // namespace bc
