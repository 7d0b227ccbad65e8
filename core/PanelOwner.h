#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bc::platform {
class Engine;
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
//
// Panels stack: a dialog may open over a panel (the quit dialog of the back
// key over a barn's page), and the flag stays up until the last one closes,
// so closing the dialog never lets taps through the panel beneath it.
//
// It also watches that promise every frame (checkFrame): when no panel is
// shown, the flag is down and the camera keeps no zone focus. A break is
// recorded, not thrown, so a player's game goes on and tests read it.
class PanelOwner {
 public:
  // Opening and closing animate for a fraction of a second, and the barn's
  // camera flight holds taps for 0.2 s: a state that lasts longer than these
  // is a farm that stopped taking taps.
  static constexpr float kGraceSeconds = 1.0f;
  static constexpr float kLongestHold = 2.0f;
  // Only the first few breaks keep their text; the count goes on.
  static constexpr std::size_t kKeptBreaks = 16;

  PanelOwner(GameState& state, EventChannel& events) : state_(state), events_(events) {}

  bool anyOpen() const;
  // Marks `panel` open. Refused, changing nothing, when another panel is open
  // or there is no panel to show (a building whose panel is not built).
  bool open(const platform::GameObject* panel);
  // Marks `panel` open over whatever is open (the quit dialog). Refused only
  // without a panel or when that panel is already open.
  bool openOver(const platform::GameObject* panel);
  // A panel has finished closing: it leaves the stack, and when none is left
  // taps on the farm are taken again and the camera flies back from the
  // panel's building. A close naming no open panel (a second close) ends the
  // panel opened with open(), never a dialog standing over it.
  void close(const platform::GameObject* panel);
  void close(const std::string& panelName);

  // Holds farm taps for a moment with no panel up (the camera's flight to the
  // barn); nobody is told, as no panel opens.
  void holdTaps();
  void releaseTaps();
  // A scene starts with no panel open.
  void reset();

  // How many panels are open, the topmost last.
  std::size_t openCount() const { return stack_.size(); }

  // Whether the topmost open panel is on screen: active in the hierarchy
  // under a canvas that is drawn.
  bool panelShown(const platform::Engine& engine) const;
  // One frame of the invariant; `zoneFocused` is the camera's focus on a
  // building, `dt` the frame's game time.
  void checkFrame(const platform::Engine& engine, bool zoneFocused, float dt);
  // What broke, one sentence per episode (the first kKeptBreaks of them).
  const std::vector<std::string>& invariantBreaks() const { return breaks_; }
  std::size_t invariantBreakCount() const { return breakCount_; }

 private:
  struct OpenPanel {
    std::uint64_t id = 0;
    std::string name;
    bool over = false;  // opened with openOver
  };

  void recordBreak(std::string what);
  // The stack is only trusted while the flag it keeps is up: a flag lowered
  // elsewhere (a scene load) leaves no panel open.
  void dropStaleStack();

  GameState& state_;
  EventChannel& events_;
  std::vector<OpenPanel> stack_;
  std::string openPanelName_;  // last opened, for the break reports
  bool holding_ = false;
  float holdSeconds_ = 0;
  float flagAloneSeconds_ = 0;   // flag up, no panel shown
  float focusAloneSeconds_ = 0;  // zone focus, no panel shown
  bool flagBreakRecorded_ = false;
  bool focusBreakRecorded_ = false;
  std::vector<std::string> breaks_;
  std::size_t breakCount_ = 0;
};

}  // namespace bc
