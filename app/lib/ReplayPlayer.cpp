/*
 * Rebuilds a recorded session on a fresh game and reports the state hash it ends in. The header
 * supplies the starting state, which must be in place before boot(); after that each line is
 * carried out in file order, chosen by the key it contains. The result holds both the recorded
 * hash and the one reached here, and comparing them is left to the caller.
 */
#include "app/lib/ReplayPlayer.h"

#include <istream>
#include <memory>

#include "app/lib/StateDump.h"
#include "platform/SaveStore.h"
#include "scenes/GameFactory.h"

namespace bc {

using json = nlohmann::json;

namespace {

json parseLine(const std::string& text, int line) {
  // With exceptions turned off, a syntax error comes back as a discarded value, so it can be
  // reported with its line number.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw ReplayError(line, "not a JSON object");
  return j;
}

}  // namespace

ReplayResult ReplayPlayer::play(GameOptions options, std::istream& in, const Setup& setup, const Watch& watch) {
  std::string text;
  int line = 0;
  ReplayHeader header;
  while (std::getline(in, text)) {
    // Blank lines are skipped but still counted, so the numbers in errors match the file.
    ++line;
    if (text.empty()) continue;
    header = ReplayFormat::parseHeader(parseLine(text, line), line);
    break;
  }
  if (line == 0 || text.empty()) throw ReplayError(line, "the recording is empty");

  if (std::filesystem::exists(options.dataDir / "SaveData.db"))
    throw std::runtime_error("replay needs a data folder without a save: " + options.dataDir.string());
  options.seed = header.seed;
  auto game = GameFactory::make(options);
  if (setup) setup(*game);
  // The dereference relies on parseHeader, which has already refused a clock text that parseUtc
  // cannot read.
  game->wallClock().set(*platform::WallClock::parseUtc(header.clockUtc));
  game->wallClock().setUtcOffset(header.utcOffsetSeconds);
  game->screen().width = header.width;
  game->screen().height = header.height;
  if (header.hasSave) {
    std::string error;
    if (!game->save().replaceFromBytes(header.save, &error))
      throw std::runtime_error("the recorded save could not be restored: " + error);
  }
  game->boot();

  ReplayResult result;
  while (std::getline(in, text)) {
    ++line;
    if (text.empty()) continue;
    const json j = parseLine(text, line);
    try {
      if (j.contains("f")) {
        const float dt = j.at("f").get<float>();
        // Written as a negation so that NaN would be refused as well as negative steps.
        if (!(dt >= 0)) throw ReplayError(line, "negative time step");
        const long count = j.value("n", 1L);
        if (count < 1) throw ReplayError(line, "bad frame count");
        if (j.contains("a")) {
          // Actions belong to one single frame, so they cannot be combined with a repeat count.
          if (count != 1) throw ReplayError(line, "a frame with actions has no count");
          for (const auto& a : j.at("a")) game->input().queue(ReplayFormat::parseAction(a, line));
        }
        // A line {"f":0.016,"n":3} runs three separate steps of 0.016, not one of 0.048, because
        // the recorded game was stepped that way.
        for (long i = 0; i < count; ++i) {
          game->step(dt);
          if (watch) watch(*game);
        }
        result.frames += count;
      } else if (j.contains("size")) {
        const auto& s = j.at("size");
        game->screen().width = s.at(0).get<int>();
        game->screen().height = s.at(1).get<int>();
      } else if (j.contains("away")) {
        game->wallClock().advance(j.at("away").get<double>());
      } else if (j.contains("quit")) {
        game->notifyQuit();
      } else if (j.contains("hash")) {
        result.recordedHash = j.at("hash").get<std::string>();
      } else {
        throw ReplayError(line, "unknown line " + text.substr(0, 40));
      }
    } catch (const json::exception& e) {
      throw ReplayError(line, e.what());
    }
  }
  result.hash = StateDump::hash(*game);
  return result;
}

}  // namespace bc
