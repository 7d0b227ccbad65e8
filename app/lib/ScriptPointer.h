#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Vec.h"

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// The scripts' finger: every tap, press and hold lands on the screen where a
// player's click would, through the same hit test as the window, and is
// refused (ScriptError) when something else would take it. Pans drag the
// camera as a player does. Each input takes at least one frame.
class ScriptPointer {
 public:
  // The object at a path of names; more than one match is an error naming
  // them all, since a script cannot know which one it would get.
  static platform::GameObject* findPath(Game& game, const std::string& path, const std::string& where);

  // A click on the object: down, up and the tap in one frame, as the window
  // sends them. press is the same click; scripts use it for buttons.
  void tap(Game& game, platform::GameObject& target, const std::string& where);
  // Where a click on the object would land in screen pixels and whether it
  // would reach it, for scripts that drive a real window (xdotool) too.
  static nlohmann::ordered_json aimJson(Game& game, platform::GameObject& target);
  void press(Game& game, platform::GameObject& target, const std::string& where);
  void down(Game& game, platform::GameObject& target, const std::string& where);
  // Lets go where the pointer went down (the finger does not jump to the
  // target); with no hold, releases over the target.
  void up(Game& game, platform::GameObject& target, const std::string& where);
  // Commits text to an input field a player could reach.
  void type(Game& game, platform::GameObject& field, const std::string& text, const std::string& where);
  // A click at reference-frame coordinates: 1080 wide, origin top-left, y down.
  void click(Game& game, platform::Vec2 reference);
  // Drags the camera until the object is well in view and reachable.
  void pan(Game& game, platform::GameObject& target, const std::string& where);

  // A relaunch lifts the finger.
  void reset() { heldId_ = 0; }

 private:
  platform::Vec2 aimOrThrow(Game& game, platform::GameObject& target, const std::string& verb,
                            const std::string& where);
  void clickAt(Game& game, platform::Vec2 screen);
  void dragStroke(Game& game, platform::Vec2 from, platform::Vec2 delta);

  // What `down` pressed, by id (it may be gone by the `up`), and where.
  std::uint64_t heldId_ = 0;
  std::string heldPath_;
  platform::Vec2 heldAt_;
};

}  // namespace bc
