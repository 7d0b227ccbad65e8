/*
 * Writes a play session as JSON lines that can be replayed. begin() pins down the starting state
 * and hooks into the game's input, so that each step() learns which actions were applied in its
 * frame. Frames without actions are held back as a run and counted; every other line first flushes
 * that run, which keeps the file in the order things happened.
 */
#include "app/lib/ReplayRecorder.h"

#include <chrono>
#include <ostream>

#include "app/lib/StateDump.h"
#include "platform/SaveStore.h"

namespace bc {

using json = nlohmann::json;

ReplayRecorder::~ReplayRecorder() {
  // The callback set in begin() captures this, so it must not outlive the recorder. A game still
  // being recorded must therefore still exist here; after finish() it no longer matters.
  if (game_) game_->input().recorder = nullptr;
}

void ReplayRecorder::begin(Game& game) {
  game_ = &game;
  auto& clock = game.wallClock();
  // The header text holds whole seconds only. Without rounding down, a session begun at 10:00:00.7
  // would replay 0.7 seconds behind.
  const auto now = std::chrono::floor<std::chrono::seconds>(clock.nowUtc());
  const std::int64_t offset = clock.utcOffsetSeconds();
  clock.set(now);
  clock.setUtcOffset(offset);

  ReplayHeader h;
  h.seed = game.random().seed();
  h.clockUtc = platform::WallClock::formatUtc(now);
  h.utcOffsetSeconds = offset;
  h.width = lastWidth_ = game.screen().width;
  h.height = lastHeight_ = game.screen().height;
  // Only an existing file is opened here: opening creates one, and a new
  // game should start exactly as it would have without the recorder.
  const auto file = game.options().dataDir / "SaveData.db";
  std::error_code ec;
  if (game.saveOpen() || std::filesystem::exists(file, ec)) {
    h.hasSave = true;
    h.save = game.save().snapshotBytes();
  }
  writeLine(ReplayFormat::headerJson(h));
  game.input().recorder = [this](const std::vector<platform::InputAction>& actions) {
    applied_.insert(applied_.end(), actions.begin(), actions.end());
  };
}

void ReplayRecorder::step(Game& game, float dt) {
  const auto& s = game.screen();
  // The new size goes out before the frame, since that frame already runs with it.
  if (s.width != lastWidth_ || s.height != lastHeight_) {
    flushRun();
    lastWidth_ = s.width;
    lastHeight_ = s.height;
    writeLine(json{{"size", {lastWidth_, lastHeight_}}});
  }
  // Cleared first, so that the list afterwards holds just what this frame applied.
  applied_.clear();
  game.step(dt);
  ++frames_;
  if (applied_.empty()) {
    // A run holds one time step only. After three empty frames of 0.016, one of 0.02 writes the
    // three as a single line with "n":3 and starts a new run.
    if (runCount_ > 0 && runDt_ != dt) flushRun();
    runDt_ = dt;
    ++runCount_;
    return;
  }
  flushRun();
  json actions = json::array();
  for (const auto& a : applied_) actions.push_back(ReplayFormat::actionJson(a));
  writeLine(json{{"f", dt}, {"a", actions}});
  applied_.clear();
}

void ReplayRecorder::away(Game& game, double seconds) {
  if (seconds <= 0) return;
  flushRun();
  game.wallClock().advance(seconds);
  writeLine(json{{"away", seconds}});
}

void ReplayRecorder::quit(Game& game) {
  flushRun();
  game.notifyQuit();
  writeLine(json{{"quit", true}});
}

void ReplayRecorder::finish(Game& game) {
  flushRun();
  writeLine(json{{"hash", StateDump::hash(game)}, {"frames", frames_}});
  out_.flush();
  game.input().recorder = nullptr;
  game_ = nullptr;
}

void ReplayRecorder::flushRun() {
  if (runCount_ == 0) return;
  json j{{"f", runDt_}};
  // A missing "n" is read as 1 by the player.
  if (runCount_ > 1) j["n"] = runCount_;
  runCount_ = 0;
  writeLine(j);
}

void ReplayRecorder::writeLine(const json& j) { out_ << j.dump() << '\n'; }

}  // namespace bc
