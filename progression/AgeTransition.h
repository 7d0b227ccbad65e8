#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "progression/AgeTransitionStartValues.h"

namespace bc::platform {
class Text;
}

namespace bc {

// The move to the next age, in a scene of its own: it reads what the old
// farm keeps, builds the new farm's save in memory, commits it in one step,
// loads the shared state from it and opens the next farm. A kill at any
// moment leaves the old farm whole (before the commit) or the new one whole
// (after it): the save is never emptied and written back piece by piece.
// The short waits between the steps show the loading lines.
class AgeTransition : public GameBehaviour {
  BC_COMPONENT(AgeTransition, "AgeGecis")
 public:
  static constexpr float kStepSeconds = 0.5f;

  struct Widgets {
    platform::Text* loading = nullptr;
    platform::Text* profit = nullptr;
    platform::Text* multiplier = nullptr;  // "3X"
  };
  Widgets ui;
  // How far the sequence got: 0 started, 1 shown, 2 committed, 3 state
  // reloaded, 4 loading the farm; -1 refused, back to the old farm.
  std::int32_t stepReached = 0;

  // The save a move from the current save into `nextAge` commits. The
  // values the game writes only now and then are saved first, so what is
  // kept is what the player last saw.
  static AgeTransitionStartValues::NewSave newSave(Game& game, std::int32_t nextAge);
  // Replaces the whole save by `next` in one transaction; false when the
  // store refused it (nothing changed).
  static bool commit(Game& game, const AgeTransitionStartValues::NewSave& next);
  // The shared state of the new farm, read from the committed save as boot
  // reads it, with everything that belonged to the old farm dropped.
  static void reloadState(Game& game);

 protected:
  void start() override { startTask(sequence()); }

 private:
  platform::Task sequence();
  void backToFarm(const std::string& why);
  void say(const char* langKey);
};

}  // namespace bc
