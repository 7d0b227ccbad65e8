// The statistics panel after some play: opened from its main-screen button,
// its figures follow the game's totals, its graph shows the minutes the
// recorder kept, and the history outlives a restart.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/StatisticsPanel.h"
#include "progression/StatisticsRecorder.h"
#include "scenes/ReportsBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

const std::string kPanel = ReportsBuilder::kStatsPanel;

class StatisticsPlay : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-stats", 13};

  StatisticsPlay() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "call @SahilEklentiler#0 OpenStation\nsave.set Para text \"100000\"\nrestart\nrun 7\n");
  }
  Game& game() { return play.game(); }
  StatisticsRecorder& recorder() {
    return *game().findPath(ReportsBuilder::kReport)->getComponent<StatisticsRecorder>();
  }
  StatisticsPanel& panel() { return *game().findPath(kPanel)->getComponent<StatisticsPanel>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // Plays on until the recorder has just closed its `n`th minute from now.
  void minutes(int n) {
    const std::int64_t target = recorder().history.minutesPlayed() + n;
    while (recorder().history.minutesPlayed() < target) play.sh("run 0.5\n");
  }
};

TEST_F(StatisticsPlay, AfterSomePlayThePanelShowsTheTotalsAndAGraphOfTheMinutes) {
  const double earnedAtStart = game().state().totalMoneyEarned;
  const std::int32_t servedAtStart = game().state().servedVisitorCount;
  minutes(8);
  const auto& kept = recorder().history.minutes();
  ASSERT_EQ(kept.size(), 8u);
  // What the minutes add up to is what the game's totals grew by (the last
  // half second after the minute's end aside).
  const double earned = std::accumulate(kept.begin(), kept.end(), 0.0,
                                        [](double a, const StatisticsHistory::Sample& s) { return a + s.moneyEarned; });
  const std::int32_t served = std::accumulate(
      kept.begin(), kept.end(), 0, [](std::int32_t a, const StatisticsHistory::Sample& s) { return a + s.visitorsServed; });
  EXPECT_GT(earned, 0);
  EXPECT_GT(served, 0);
  EXPECT_LE(earned, game().state().totalMoneyEarned - earnedAtStart);
  EXPECT_GE(earned, (game().state().totalMoneyEarned - earnedAtStart) * 0.9);
  EXPECT_LE(served, game().state().servedVisitorCount - servedAtStart);
  EXPECT_GT(kept.back().reputation, kept.front().reputation) << "visitors kept choosing and paying";
  EXPECT_LE(kept.back().reputation, game().state().reputation());

  play.sh("press " + std::string(ReportsBuilder::kStatsButton) + "\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel));
  EXPECT_TRUE(shown(kPanel + "/BinalarSayfa")) << "opens on the buildings tab";
  EXPECT_FALSE(shown(kPanel + "/IstatistikSayfa"));
  EXPECT_EQ(play.text(kPanel + "/Baslik"), game().lang().Get("merkeztitle"));
  EXPECT_NE(play.text(kPanel + "/BinalarSayfa/SahipOlunan").find("<b>1</b>"), std::string::npos);
  EXPECT_FALSE(play.text(kPanel + "/BinalarSayfa/EnCokKazandiranDeger").empty()) << "the best earner is named";

  play.sh("press " + kPanel + "/Istatistikler\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel + "/IstatistikSayfa"));
  EXPECT_EQ(panel().ui.statisticsTab->color, 0xffffffffu);
  EXPECT_EQ(panel().ui.buildingsTab->color & 0xffu, 0x80u) << "the idle tab is half transparent";
  const GameState& s = game().state();
  EXPECT_EQ(play.text(kPanel + "/IstatistikSayfa/Bilet/Deger"), std::to_string(s.issuedTicketCount));
  EXPECT_EQ(play.text(kPanel + "/IstatistikSayfa/Hizmet/Deger"), std::to_string(s.servedVisitorCount));
  EXPECT_EQ(play.text(kPanel + "/IstatistikSayfa/Para/Deger").rfind("$", 0), 0u);
  // The graph: a bar a minute, money first, then visitors, then reputation.
  const auto* graph = game().findPath(kPanel + "/IstatistikSayfa/Grafik")->getComponent<platform::BarGraph>();
  ASSERT_EQ(graph->values.size(), 8u);
  EXPECT_FLOAT_EQ(graph->values.back(), static_cast<float>(kept.back().moneyEarned));
  play.sh("press " + kPanel + "/IstatistikSayfa/GrafikSeri\nrun 0.2\n");
  EXPECT_FLOAT_EQ(graph->values.back(), static_cast<float>(kept.back().visitorsServed));
  EXPECT_NE(play.text(kPanel + "/IstatistikSayfa/GrafikSeri/Yazi").find(game().lang().Get("statsgraphvisitors")),
            std::string::npos);
  play.sh("press " + kPanel + "/IstatistikSayfa/GrafikSeri\nrun 0.2\n");
  EXPECT_FLOAT_EQ(graph->values.back(), static_cast<float>(kept.back().reputation));

  play.sh("press " + kPanel + "/Kapat\nrun 0.5\n");
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(game().state().panelOpen);

  // The history is in the save and comes back after a restart.
  const std::string saved = game().save().loadText(keys::statisticsHistory);
  play.sh("restart\nrun 7\n");
  EXPECT_EQ(recorder().history.minutesPlayed(), 8);
  EXPECT_EQ(recorder().history.toText(), saved);
  minutes(1);
  EXPECT_EQ(recorder().history.minutes().size(), 9u);
}

}  // namespace
}  // namespace bc
