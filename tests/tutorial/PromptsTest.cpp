// The rating prompt's conditions and the follow prompt's one-time reward,
// played on a farm through its buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using testing::ScriptedGame;

// Plays the rating and follow prompts through their buttons and checks what each answer leaves in
// the save. The rating tests share a fixture that restarts with the answer cleared, then set the
// served count directly and let game time run until a check falls due. The follow test needs no
// such wait: it calls the icon's own check after setting the zone count. Both prompts are checked
// again after a restart, because an answer has to outlast the run.
constexpr const char* kRate = "PromptCanvas/RateUs";
constexpr const char* kSocialPanel = "PromptCanvas/InstaPanel";
constexpr const char* kSocialIcon = "CanvasPages/SosyalIkon";

class Prompts : public ::testing::Test {
 protected:
  ScriptedGame play{"bc-prompts", 4};
  // A farm whose player has not been asked to rate yet.
  Prompts() {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "save.set Feedlendi int 0\nrestart\nrun 6\n");
  }
  Game& game() { return play.game(); }
  // A missing object counts as not shown, so a false result alone does not prove that the path
  // exists.
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
};

TEST_F(Prompts, RatingAsksOnlyPastAHundredVisitorsAtTheNextCheck) {
  struct Case {
    int served;
    bool shown;
  };
  // 100 is the edge that must stay silent; one visitor more brings the prompt. Each case runs 101
  // s so that a check falls within it.
  for (const Case c : {Case{100, false}, Case{101, true}}) {
    game().state().servedVisitorCount = c.served;
    play.sh("run 101\n");
    EXPECT_EQ(shown(kRate), c.shown) << c.served << " served";
  }
  EXPECT_TRUE(game().panels().anyOpen()) << "the prompt holds farm taps like a panel";
  EXPECT_EQ(play.text(std::string(kRate) + "/Baslik"), "ENJOYING THE FARM?");
  play.sh(std::string("tap ") + kRate + "/Close2\nrun 0.5\n");
  EXPECT_FALSE(shown(kRate));
  EXPECT_FALSE(game().panels().anyOpen());
  // Declining stores 2 and rating stores 1; either value is an answer.
  EXPECT_EQ(game().save().loadInt(keys::rated), 2);
  play.sh("run 250\n");
  EXPECT_FALSE(shown(kRate)) << "a player who declined is not asked again";
  play.sh("restart\nrun 6\n");
  EXPECT_EQ(game().state().rated, 2);
  // Far past the threshold, so only the saved answer can hold the prompt back.
  game().state().servedVisitorCount = 500;
  play.sh("run 210\n");
  EXPECT_FALSE(shown(kRate)) << "nor after a restart";
}

TEST_F(Prompts, RatingWaitsForAnOpenPanelAndRatingOpensTheStore) {
  game().state().servedVisitorCount = 150;
  // 50 s before the panel opens and 60 s with it open make more than the 101 s used above, so a
  // check comes due while the panel is up.
  play.sh("run 50\npan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 60\n");
  ASSERT_TRUE(game().panels().anyOpen());
  EXPECT_FALSE(shown(kRate)) << "the prompt never comes up over a panel";
  play.sh("tap Farm/KasiyerCanvas/KasiyerUi/CloseBtn\nrun 101\n");
  ASSERT_TRUE(shown(kRate));
  play.sh(std::string("tap ") + kRate + "/Feedbacknow\nrun 0.5\n");
  EXPECT_FALSE(shown(kRate));
  EXPECT_FALSE(game().panels().anyOpen());
  EXPECT_EQ(game().save().loadInt(keys::rated), 1);
  // Stops here on an empty list, since back() on it would be undefined.
  ASSERT_FALSE(game().app().openedUrls().empty());
  EXPECT_NE(game().app().openedUrls().back().find("store"), std::string::npos);
}

// Following pays 50 crystals once; declining pays nothing; either way the
// icon never shows again, on this run or the next.
TEST(FollowPrompt, FollowingPaysOnceAndDecliningForfeits) {
  struct Case {
    const char* answer;
    int crystals;
  };
  // Each answer gets its own farm, because the first one given would close the prompt for the
  // other.
  for (const Case c : {Case{"Feedbacknow", 50}, Case{"Close2", 0}}) {
    SCOPED_TRACE(c.answer);
    ScriptedGame play{"bc-follow", 4};
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    Game& game = play.game();
    // Asks play for the game on each call, so the lambda also serves after the restart below.
    auto shown = [&](const std::string& path) {
      platform::GameObject* o = play.game().findPath(path);
      return o && o->activeInHierarchy();
    };
    game.state().openedStationCount = 1;
    play.sh("call @instagramFollow Openme\nrun 0.2\n");
    EXPECT_FALSE(shown(kSocialIcon)) << "one zone is not enough";
    game.state().openedStationCount = 2;
    play.sh("call @instagramFollow Openme\nrun 0.2\n");
    ASSERT_TRUE(shown(kSocialIcon));
    play.sh(std::string("tap ") + kSocialIcon + "\nrun 0.5\n");
    ASSERT_TRUE(shown(kSocialPanel));
    EXPECT_FALSE(shown(kSocialIcon));
    EXPECT_EQ(play.text(std::string(kSocialPanel) + "/Altyazi"), "And Earn 50 Crystals");
    // Taken before the answer and kept across the restart, so the last check catches both a lost
    // reward and a second one.
    const std::int32_t before = game.state().crystal();
    play.sh(std::string("tap ") + kSocialPanel + "/" + c.answer + "\nrun 0.5\n");
    EXPECT_FALSE(shown(kSocialPanel));
    EXPECT_FALSE(game.panels().anyOpen());
    EXPECT_EQ(game.state().crystal() - before, c.crystals);
    EXPECT_EQ(game.save().loadInt(keys::crystals), game.state().crystal()) << "the crystals are saved";
    EXPECT_TRUE(game.save().exists(keys::socialFollowAnswered));
    play.sh("call @instagramFollow Openme\nrun 0.2\n");
    EXPECT_FALSE(shown(kSocialIcon)) << "an answered prompt never comes back";
    play.sh("restart\nrun 6\n");
    // Set again so that the zone condition is met; otherwise the icon could stay away for want of
    // zones and the check would prove nothing.
    play.game().state().openedStationCount = 2;
    play.sh("call @instagramFollow Openme\nrun 0.2\n");
    EXPECT_FALSE(shown(kSocialIcon)) << "nor after a restart";
    EXPECT_EQ(play.game().state().crystal() - before, c.crystals) << "and pays no more";
  }
}

}  // namespace
}  // namespace bc
