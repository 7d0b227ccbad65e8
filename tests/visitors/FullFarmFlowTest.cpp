// A full first farm (every station and desk, the whole car park, the best
// advertising) under its heaviest crowd: visitors must keep flowing through
// the pens and the desks for minutes on end. A crowd that jams in the queues
// or at the gates (too little avoidance, too short a reach to give way in time)
// shows here as a served count far below what the desks manage and as
// visitors piling up on the farm.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

TEST(FullFarmFlow, TenMinutesOfTheHeaviestCrowdKeepServing) {
  testing::ScriptedGame g("bc-full-flow", 99);
  std::string setup = "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 2\n";
  for (int i = 0; i < 8; ++i) setup += "call @SahilEklentiler#" + std::to_string(i) + " OpenStation\n";
  setup += "save.set KasaSayisi int 5\nsave.set parkyerisayisi int 60\nsave.set parkupgkac int 12\n";
  // Pens stocked for the whole run: nobody feeds them here.
  for (int n = 2; n <= 9; ++n) setup += "save.set MaxBolgeHp" + std::to_string(n) + " int 3000\n";
  setup += "save.set reklamyuzdesi float 6\nsave.set adsupgkac int 95\nrestart\nrun 180\n";
  g.sh(setup);
  const int served0 = g.game().state().servedVisitorCount;
  ASSERT_GT(g.game().state().activeVisitorCount, 50) << "the farm never filled up";

  int mostOnFarm = 0;
  for (int minute = 0; minute < 10; ++minute) {
    g.sh("run 60\n");
    mostOnFarm = std::max(mostOnFarm, g.game().state().activeVisitorCount);
  }
  // A car every 2 s brings 1-2 visitors, but the 60 spaces and the pens'
  // pace hold the farm at about 270 paid in ten minutes.
  EXPECT_GE(g.game().state().servedVisitorCount - served0, 240);
  // Arrivals are capped by the car park: more than about 90 on foot means
  // visitors that stopped getting anywhere.
  EXPECT_LE(mostOnFarm, 100);
}

}  // namespace
}  // namespace bc
