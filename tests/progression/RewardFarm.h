#pragma once

#include <string>

#include "platform/ui/Widgets.h"
#include "tests/support/ScriptedGame.h"

namespace bc::testing {

// A farm with its first zone open and nothing bought: no visitor pays, so
// every change of money or crystals is a payout or a grant under test. The
// tutorial counts as done (a zone is open).
class RewardFarm {
 public:
  static constexpr const char* kOffline = "OfflineEarnings/OfflineUi";
  static constexpr const char* kReward = "RewardAdsCanvas/RewardUi";

  explicit RewardFarm(const std::string& name, bool zoneOpen = true) : play(name, 31) {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    if (zoneOpen) play.sh("save.set AcilanToplamBolge int 1\n");
    play.sh("restart\nrun 8\n");
  }

  // The game goes to the background, the clock moves to `back` (UTC text),
  // and it comes back `awaySeconds` after the farm last saw itself run, with
  // `secondlyCash` as its last money per second.
  void returnAfter(const std::string& leftAt, const std::string& back, const std::string& secondlyCash) {
    play.sh("pause\nsave.set timesaved text " + leftAt + "\nsave.set SecondlyCash text " + secondlyCash + "\nclock " +
            back + "\nresume\nrun 1\n");
  }

  // Plays on until the object shows, up to maxSeconds.
  bool waitFor(const std::string& path, int maxSeconds = 200) {
    for (int s = 0; s < maxSeconds && !shown(path); ++s) play.sh("run 1\n");
    return shown(path);
  }

  Game& game() { return play.game(); }
  double money() { return game().state().money(); }
  std::int32_t crystals() { return game().state().crystal(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // The newest info line's text.
  std::string newestInfo() {
    platform::GameObject* stack = game().findPath("MainCanvas/Infos");
    if (!stack) return "";
    for (platform::GameObject* line : stack->children())
      if (line->siblingIndex() == 0)
        if (auto* t = line->getComponentInChildren<platform::Text>(true)) return t->text;
    return "";
  }

  ScriptedGame play;
};

}  // namespace bc::testing
