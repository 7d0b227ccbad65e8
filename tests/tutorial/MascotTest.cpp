// The owl mascots: one per grand chest opened, never more than the row
// holds, walking their area and dancing when they stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/GameEvents.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "tests/support/ScriptedGame.h"
#include "ui/Mascot.h"

namespace bc {
namespace {

using testing::ScriptedGame;

// Runs a scripted farm and reads its scene objects to check how many owls are active for a given
// chest count, and that one owl keeps to its area and dances exactly when it stands. Both tests
// start past the language choice, since the owls belong to the farm scene. The count helper gives
// -1 for a missing row, so a lost row cannot pass for one that shows no owls.
int shownOwls(Game& g) {
  platform::GameObject* row = g.findPath("Farm/OwlOpener");
  if (!row) return -1;
  int n = 0;
  for (platform::GameObject* owl : row->children()) n += owl->activeSelf() ? 1 : 0;
  return n;
}

TEST(Mascots, OneOwlPerChestUpToTheRowAndMoreWithEachChestOpened) {
  ScriptedGame play{"bc-mascots", 6};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  Game& g = play.game();
  platform::GameObject* row = g.findPath("Farm/OwlOpener");
  ASSERT_TRUE(row);
  const int holds = static_cast<int>(row->childCount());
  ASSERT_GT(holds, 0);
  EXPECT_EQ(shownOwls(g), 0) << "a new farm has opened no chest";

  struct Case {
    int chests;
    int owls;
  };
  // The cases run in turn on one farm, and the event carries a total, not an increase: 3 after 1
  // must show 3 owls, not 4.
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{holds, holds}, Case{12, holds}}) {
    g.events().publish(DailyChestOpened{c.chests});
    play.sh("run 0.1\n");
    EXPECT_EQ(shownOwls(g), c.owls) << c.chests << " chests";
  }
  // The lifetime count in the save brings them back on the next start.
  play.sh("save.set gunlukgorevkackereyapildi int 2\nrestart\nrun 6\n");
  // Two owls after a full row shows that the saved count decides, not what was on screen before
  // the restart.
  EXPECT_EQ(shownOwls(play.game()), 2);
}

TEST(Mascots, AnOwlWalksItsAreaAndDancesOnlyWhileItStands) {
  ScriptedGame play{"bc-mascot-walk", 7};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "save.set gunlukgorevkackereyapildi int 1\nrestart\nrun 6\n");
  Game& g = play.game();
  platform::GameObject* owl = g.findPath("Farm/OwlOpener/OwlMan1");
  ASSERT_TRUE(owl && owl->activeInHierarchy());
  auto* m = owl->getComponent<Mascot>();
  auto* nav = owl->getComponent<platform::NavAgent>();
  auto* anim = owl->getComponent<platform::Animator>();
  ASSERT_TRUE(m && nav && anim);
  bool walked = false, stood = false;
  platform::Vec3 start = owl->position();
  for (int s = 0; s < 4 * 75; ++s) {
    play.sh("run 0.25\n");
    const platform::Vec3 v = nav->velocity();
    const bool standing = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) <= Mascot::kStandingSpeed;
    // Checked in both directions at every quarter second: no dancing on the move, and no standing
    // without the dance.
    EXPECT_EQ(anim->getBool("dans"), standing) << "at " << s * 0.25 << " s";
    walked = walked || !standing;
    stood = stood || standing;
    const platform::Vec3 p = owl->position();
    // One unit of slack is allowed on each side of the area.
    EXPECT_GE(p.x, m->minX - 1);
    EXPECT_LE(p.x, m->maxX + 1);
    EXPECT_GE(p.z, m->minZ - 1);
    EXPECT_LE(p.z, m->maxZ + 1);
  }
  EXPECT_TRUE(walked) << "the owl never walked";
  EXPECT_TRUE(stood) << "the owl never stood to dance in 75 s";
  // Only the last position is compared with the first, and height is left out.
  const platform::Vec3 d = owl->position() - start;
  EXPECT_GT(std::sqrt(d.x * d.x + d.z * d.z), 1.0f) << "it left where it stood";
}

}  // namespace
}  // namespace bc
