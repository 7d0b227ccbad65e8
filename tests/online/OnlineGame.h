#pragma once

#include <memory>
#include <string>

#include "platform/AppServices.h"
#include "tests/online/FakeServer.h"
#include "tests/support/ScriptedGame.h"

namespace bc::testing {

// A game whose settings name the test's servers and whose web client talks
// to the shared fake server, played through the screen from its first farm.
struct OnlineGame {
  static constexpr const char* kBoard = "LeadersCanvas/Leaders";
  static constexpr const char* kCloud = "CloudCanvas/CloudSave";

  static Settings settings(const FakeServer& server) {
    Settings s;
    s.leaderboardHost = "scores.test";
    s.leaderboardSecret = server.secret;
    s.cloudHost = "cloud.test";
    s.cloudScript = "save.php";
    return s;
  }

  OnlineGame(const std::string& prefix, std::shared_ptr<FakeServer> server, std::uint32_t seed = 3)
      : play(prefix, seed, settings(*server),
             [server](Game& g) {
               g.setWebClient(std::make_unique<FakeWebClient>(server));
               // The test's hosts are made up; the fake answers for them.
               g.app().setReachability(platform::Reachability::ViaLocalArea);
             }) {}

  // The first start as a player makes it, up to the first farm.
  void startFarm() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  }
  Game& game() { return play.game(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  platform::GameObject* at(const std::string& path) { return game().findPath(path); }

  ScriptedGame play;
};

}  // namespace bc::testing
