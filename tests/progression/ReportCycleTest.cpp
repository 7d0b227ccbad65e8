// The complaint report: the latest problem a zone, desk, clinic or car park
// raised, offered on the main screen every two minutes once the tutorial is
// over, read in its panel and cleared by its OK button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "progression/ComplaintReport.h"
#include "scenes/ReportsBuilder.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"
#include "visitors/ComplaintReportShared.h"

namespace bc {
namespace {

const std::string kButton = ReportsBuilder::kReportButton;
const std::string kPanel = ReportsBuilder::kReportPanel;

class Report : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-report", 11};

  Report() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "call @SahilEklentiler#0 OpenStation\nsave.set Para text \"100000\"\nrestart\nrun 7\n");
  }
  Game& game() { return play.game(); }
  ComplaintReport& report() { return *game().findPath(ReportsBuilder::kReport)->getComponent<ComplaintReport>(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  // Plays until the report's cycle has just started over.
  void toCycleStart() {
    for (int i = 0; i < 200 && report().timer > 0.5f; ++i) play.sh("run 1\n");
  }
  // A problem's picture is set to show, whether or not the panel is up.
  bool picture(int k) { return game().findPath(kPanel + "/Sorun" + std::to_string(k))->activeSelf(); }
  // Plays until the cycle's timer has passed `t` (or started over, for a
  // small t).
  void untilTimer(float t) {
    for (int i = 0; i < 3000; ++i) {
      const float before = report().timer;
      play.sh("run 0.1\n");
      if (report().timer >= t && before < t) return;
      if (t < 1 && report().timer < before) return;
    }
  }
  void raiseZone(const std::string& name) { game().events().publish(ZoneTurnedVisitorAway{2, name}); }
};

TEST_F(Report, ARealTurnAwayIsOfferedWithTheStationsNameWithinTheCycle) {
  // A crowded farm: many cars, one worker at the only pen. The car park has
  // room for them all, or its own complaint, being later, would be the one
  // offered.
  play.sh("save.set parkyerisayisi int 60\nrestart\nrun 7\n");
  int turnedAway = 0;
  std::string name;
  auto heard = game().events().subscribe<ZoneTurnedVisitorAway>([&](const ZoneTurnedVisitorAway& e) {
    ++turnedAway;
    name = e.stationName;
  });
  for (int s = 0; s < 1800 && turnedAway == 0; s += 10) play.sh("run 10\n");
  ASSERT_GT(turnedAway, 0) << "no zone turned anyone away in half an hour";
  EXPECT_EQ(game().shared<ComplaintReportShared>().problemCode, 1);
  for (int s = 0; s < 125 && !shown(kButton); ++s) play.sh("run 1\n");
  ASSERT_TRUE(shown(kButton)) << "offered within one cycle";
  play.sh("press " + kButton + "\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel));
  EXPECT_FALSE(shown(kButton));
  EXPECT_FALSE(shown(ReportsBuilder::kStatsButton)) << "the side buttons step aside while a panel is up";
  EXPECT_EQ(play.text(kPanel + "/Baslik"), name + " is too crowded");
  EXPECT_FALSE(play.text(kPanel + "/Metin").empty());
  EXPECT_TRUE(picture(1));
  play.sh("press " + kPanel + "/Tamam\nrun 0.5\n");
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(game().state().panelOpen);
  EXPECT_TRUE(shown(ReportsBuilder::kStatsButton));
  EXPECT_FALSE(shown(kButton)) << "read, so not offered again";
}

// The farm raises problems of its own as it plays, so the ones raised here
// come in the last seconds of a cycle.
TEST_F(Report, OnlyTheLatestProblemOfACycleIsOfferedAndANewerOneReplacesItNextCycle) {
  toCycleStart();
  untilTimer(115);
  raiseZone("Goat");
  play.sh("run 2\n");
  game().events().publish(ClinicTurnedVisitorAway{});
  for (int s = 0; s < 10 && !shown(kButton); ++s) play.sh("run 1\n");
  ASSERT_TRUE(shown(kButton));
  EXPECT_EQ(play.text(kPanel + "/Baslik"), game().lang().Get("restoransikayetitle"));
  EXPECT_TRUE(picture(4));
  // Offered but not read: a newer problem takes its place at the next offer.
  untilTimer(118);
  raiseZone("Goat");
  EXPECT_EQ(play.text(kPanel + "/Baslik"), game().lang().Get("restoransikayetitle")) << "not before the cycle ends";
  untilTimer(0.5f);
  EXPECT_EQ(play.text(kPanel + "/Baslik"), "Goat " + game().lang().Get("mekansikayetitle"));
  EXPECT_TRUE(shown(kButton)) << "the button stays up";
  EXPECT_TRUE(picture(1));
  EXPECT_FALSE(picture(4));
}

TEST_F(Report, WithNothingPendingTheButtonNeverShows) {
  game().shared<ComplaintReportShared>().problemCode = 0;
  // Nothing on this farm raises problems in these minutes but what we raise.
  auto quiet = [&] { game().shared<ComplaintReportShared>().problemCode = 0; };
  for (int s = 0; s < 400; ++s) {
    quiet();
    play.sh("run 1\n");
    ASSERT_FALSE(shown(kButton)) << "at " << s << " s";
  }
}

TEST_F(Report, DuringTheTutorialTheOfferWaitsAndComesOnTheFirstFrameAfter) {
  toCycleStart();
  game().state().guideDone = 0;
  raiseZone("Goat");
  play.sh("run 200\n");
  EXPECT_FALSE(shown(kButton));
  EXPECT_GT(report().timer, ComplaintReport::kCycle) << "the timer keeps running";
  raiseZone("Goat");
  game().state().guideDone = 1;
  play.sh("run 0.05\n");
  EXPECT_TRUE(shown(kButton));
  EXPECT_LT(report().timer, 1.0f);
}

TEST_F(Report, ClosingClearsTheProblemSoTheNextCycleOffersNothing) {
  toCycleStart();
  raiseZone("Goat");
  for (int s = 0; s < 125 && !shown(kButton); ++s) play.sh("run 1\n");
  play.sh("press " + kButton + "\nrun 0.5\npress " + kPanel + "/Tamam\nrun 0.5\n");
  EXPECT_EQ(game().shared<ComplaintReportShared>().problemCode, 0);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(picture(k));
  game().shared<ComplaintReportShared>().problemCode = 0;
  for (int s = 0; s < 125; ++s) {
    game().shared<ComplaintReportShared>().problemCode = 0;
    play.sh("run 1\n");
  }
  EXPECT_FALSE(shown(kButton));
}

// Every problem has a title and three different texts in every language;
// a misspelt key would show the key itself.
TEST_F(Report, EveryProblemHasATitleAndThreeTextsInEveryLanguage) {
  for (LangTable table : {LangTable::English, LangTable::Spanish, LangTable::French, LangTable::Turkish,
                          LangTable::German}) {
    game().lang().select(table);
    for (std::int32_t p = 1; p <= ComplaintReport::kProblems; ++p) {
      SCOPED_TRACE("problem " + std::to_string(p));
      const std::string title = ComplaintReport::titleFor(game(), p, "Goat");
      EXPECT_EQ(title.find("sikayet"), std::string::npos) << title;
      EXPECT_EQ(title.rfind("Goat ", 0) == 0, p == 1);
      std::set<std::string> texts;
      for (std::int32_t v = 1; v <= 3; ++v) {
        const std::string t = ComplaintReport::textFor(game(), p, v);
        EXPECT_EQ(t.find("sikayet"), std::string::npos) << t;
        texts.insert(t);
      }
      EXPECT_EQ(texts.size(), 3u);
    }
  }
  game().lang().select(LangTable::English);
  EXPECT_EQ(ComplaintReport::titleFor(game(), 0, "Goat"), "");
  EXPECT_EQ(ComplaintReport::textFor(game(), 6, 1), "");
}

}  // namespace
}  // namespace bc
