#pragma once

#include <iosfwd>
#include <vector>

#include "app/lib/ReplayFormat.h"
#include "core/Game.h"

namespace bc {

// Records a session of a game as it is played: call begin() before the game
// boots, then step() instead of Game::step() for every frame, away() for
// time spent in the background, quit() when the game is closing and
// finish() at the very end. Replaying the lines with ReplayPlayer leads to
// the same state hash.
class ReplayRecorder {
 public:
  explicit ReplayRecorder(std::ostream& out) : out_(out) {}
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Fixes the game's wall clock at the current whole second (it then moves
  // with the frames, so a replay sees the same times), takes the save file
  // as it is, if there is one, and writes the header.
  void begin(Game& game);
  void step(Game& game, float dt);
  // The game sat in the background for this long: only its clock moved.
  void away(Game& game, double seconds);
  // Tells the game it is closing and notes it.
  void quit(Game& game);
  // Writes the final state hash and flushes.
  void finish(Game& game);

  long framesRecorded() const { return frames_; }

 private:
  void flushRun();
  void writeLine(const nlohmann::json& j);

  std::ostream& out_;
  Game* game_ = nullptr;
  std::vector<platform::InputAction> applied_;
  int lastWidth_ = 0, lastHeight_ = 0;
  float runDt_ = 0;  // a pending run of identical empty frames
  long runCount_ = 0;
  long frames_ = 0;
};

}  // namespace bc
