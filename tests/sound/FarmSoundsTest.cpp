// The sounds a player hears around the cash desks, in the farm the game
// builds: each action plays its own clip on its own channel, and every clip
// asked for is one the sound player made at start. A request naming a slot
// ("_click") instead of its clip finds nothing to play and is silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/Balances.h"
#include "core/SoundManager.h"
#include "platform/AudioDevice.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

constexpr const char* kEffects = "SoundManager/efxSource";
constexpr const char* kCash = "SoundManager/CashSource";
const std::string kDesks = "Farm/KasiyerCanvas/KasiyerUi";

struct Step {
  const char* what;
  std::string script;
  std::string_view clip;  // what the step must play
  const char* channel;
};

TEST(FarmSounds, EveryDeskActionPlaysARealClip) {
  testing::ScriptedGame play{"bc-farmsounds", 3};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Kapat\nrun 2\n");
  Game& game = play.game();
  game.balances().earnMoney(1e6, Income::Counted);  // enough for a desk and its training
  auto* audio = dynamic_cast<platform::NullAudioDevice*>(&game.audio());
  ASSERT_NE(audio, nullptr);
  const std::set<std::string> made(audio->clips().begin(), audio->clips().end());
  ASSERT_EQ(made.size(), SoundManager::kSlots.size());

  const Step steps[] = {
      {"tapping the desks", "pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.5\n", SoundManager::clickClip, kEffects},
      {"buying a desk", "press " + kDesks + "/Content/KasiyerSatinal/SatinalBtn\nrun 0.2\n", SoundManager::cashSpendClip,
       kEffects},
      {"training a cashier", "press " + kDesks + "/Content/Kasiyer1/UpgradeBtn\nrun 0.2\n", SoundManager::cashSpendClip,
       kEffects},
      {"closing the panel", "press " + kDesks + "/CloseBtn\nrun 2\n", SoundManager::closeClip, kEffects},
      {"a visitor paying", "run 90\n", SoundManager::cashEarnedClip, kCash},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    audio->clear();
    play.sh(s.script);
    bool heard = false;
    for (const platform::AudioEvent& e : audio->events()) {
      EXPECT_TRUE(made.count(e.clip)) << "'" << e.clip << "' on " << e.source << " is no clip the game made";
      if (e.clip == s.clip && e.source == s.channel && e.kind == platform::AudioEvent::Kind::Play) heard = true;
    }
    EXPECT_TRUE(heard) << s.clip << " never played on " << s.channel;
  }
  EXPECT_EQ(game.state().cashDeskCount, 2);
}

}  // namespace
}  // namespace bc
