// The sound player: switches, channels, pitch and the one instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/SaveStore.h"
#include "tests/core/TestGame.h"
#include "core/SoundManager.h"

namespace bc {
namespace {

using platform::AudioEvent;
using testing::TestGame;

constexpr const char* kEffects = "SoundManager/efxSource";
constexpr const char* kCash = "SoundManager/CashSource";
constexpr const char* kMusic = "SoundManager/musicSource";

// An audio event without its pitch and frame, so that expected lists can be compared whole. Tests
// that care about those two read the events themselves.
struct Heard {
  AudioEvent::Kind kind;
  std::string source;
  std::string clip;
  bool operator==(const Heard&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints events as words instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Heard& h) {
  const char* k = h.kind == AudioEvent::Kind::Play ? "play" : h.kind == AudioEvent::Kind::Stop ? "stop" : "oneshot";
  return os << k << " " << h.source << " " << h.clip;
}

// Lists what was recorded since the last clear of the audio device, in order. A test that needs a
// clean start clears the device first.
std::vector<Heard> heard(TestGame& t) {
  std::vector<Heard> out;
  for (const AudioEvent& e : t.audio().events()) out.push_back({e.kind, e.source, e.clip});
  return out;
}

class SoundFixture : public ::testing::Test {
 protected:
  // The assertion is fatal, and a fatal failure in SetUp keeps the test body from running with a
  // null sound.
  void SetUp() override {
    SoundManager::create(t.game());
    sound = t->sound();
    ASSERT_NE(sound, nullptr);
  }
  // Both effect channels playing something, so a stop can be heard.
  void bothChannelsBusy() {
    // PlaySingle reaches both the effects and the cash channel whatever the switches say. Its two
    // Play events are then cleared, so the list holds just what the request under test causes.
    sound->PlaySingle(SoundManager::levelUpClip);
    t.audio().clear();
  }
  TestGame t;
  SoundManager* sound = nullptr;
};

enum class Request { Effect, Cash };

// One request under one setting. The switch is an integer, not a flag: 0 plays, 1 stops the
// channel, and other values such as 2 or -1 leave it alone. An open page silences a cash request
// when the switch is 0, but does not prevent the stop when it is 1.
struct SwitchCase {
  const char* name;
  Request request;
  std::int32_t effectsSwitchValue;
  bool pageOpen;
  std::vector<Heard> expected;
};

class Switches : public SoundFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switches, DecideWhatIsHeard) {
  const SwitchCase& c = GetParam();
  // Comes before the switches are set, so the channels are already playing when the request finds
  // its switch at 1.
  bothChannelsBusy();
  t->state().settings.effectsOff = c.effectsSwitchValue;
  t->state().panelOpen = c.pageOpen;
  if (c.request == Request::Effect) sound->EffectSound(SoundManager::clickClip);
  else sound->CashSound(SoundManager::cashEarnedClip);
  EXPECT_EQ(heard(t), c.expected);
}

const std::string kClick(SoundManager::clickClip);
const std::string kEarn(SoundManager::cashEarnedClip);
const std::string kLevel(SoundManager::levelUpClip);
using K = AudioEvent::Kind;

// The Stop rows name the requested clip, not the level-up clip that was playing: the channel is
// given its new clip before it is stopped. A change that stops first and assigns afterwards would
// fail these rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Switches,
    ::testing::Values(
        SwitchCase{"EffectOnPlays", Request::Effect, 0, false, {{K::Play, kEffects, kClick}}},
        SwitchCase{"EffectPlaysWithAPanelOpen", Request::Effect, 0, true, {{K::Play, kEffects, kClick}}},
        SwitchCase{"EffectOffStopsTheChannel", Request::Effect, 1, false, {{K::Stop, kEffects, kClick}}},
        SwitchCase{"EffectOddSwitchDoesNothing", Request::Effect, 2, false, {}},
        SwitchCase{"CashOnPlays", Request::Cash, 0, false, {{K::Play, kCash, kEarn}}},
        SwitchCase{"CashIsSilentWithAPanelOpen", Request::Cash, 0, true, {}},
        SwitchCase{"CashOffStopsTheChannel", Request::Cash, 1, false, {{K::Stop, kCash, kEarn}}},
        SwitchCase{"CashOffStopsEvenWithAPanelOpen", Request::Cash, 1, true, {{K::Stop, kCash, kEarn}}},
        SwitchCase{"CashOddSwitchDoesNothing", Request::Cash, -1, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The number is the one saved under "Music": 0 plays, 1 stops, and another value such as 3 does
// nothing.
struct MusicCase {
  const char* name;
  std::int32_t music;
  std::vector<Heard> expected;
};

class MusicSwitch : public SoundFixture, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicSwitch, IsReadFromTheSaveAtEveryRequest) {
  const MusicCase& c = GetParam();
  // The music is first started with the switch at 0, so the stop case has something to stop. After
  // the clear, the saved number changes and nothing but the next request tells the player, so a
  // value cached from the first request would fail the "off" and "odd" cases.
  t->save().saveInt("Music", 0);
  sound->BackgroundMusic(SoundManager::farmMusicClip);
  t.audio().clear();
  t->save().saveInt("Music", c.music);
  sound->BackgroundMusic(SoundManager::farmMusicClip);
  EXPECT_EQ(heard(t), c.expected);
  for (const AudioEvent& e : t.audio().events()) EXPECT_EQ(e.pitch, 1.0f) << "music is never pitched";
}

const std::string kTune(SoundManager::farmMusicClip);

INSTANTIATE_TEST_SUITE_P(Cases, MusicSwitch,
                         ::testing::Values(MusicCase{"OnPlays", 0, {{K::Play, kMusic, kTune}}},
                                           MusicCase{"OffStops", 1, {{K::Stop, kMusic, kTune}}},
                                           MusicCase{"OddValueDoesNothing", 3, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, EffectAndCashPitchStaysInRangeAndVaries) {
  // Both start outside the allowed range on the far side, so the first event replaces them: any
  // pitch up to 1.05 is below 2, and any from 0.95 is above 0.
  float lo = 2, hi = 0;
  // Two requests a round give 800 pitches. If they are drawn evenly, a tenth of them fall below
  // 0.96 and a tenth above 1.04, so missing either end by chance is practically impossible.
  for (int i = 0; i < 400; ++i) {
    sound->EffectSound(SoundManager::clickClip);
    sound->CashSound(SoundManager::cashEarnedClip);
  }
  for (const AudioEvent& e : t.audio().events()) {
    ASSERT_EQ(e.kind, K::Play);
    EXPECT_GE(e.pitch, 0.95f);
    EXPECT_LE(e.pitch, 1.05f);
    lo = std::min(lo, e.pitch);
    hi = std::max(hi, e.pitch);
  }
  EXPECT_LT(lo, 0.96f) << "pitch is drawn over the whole range";
  EXPECT_GT(hi, 1.04f);
}

TEST_F(SoundFixture, MusicAfterPitchedEffectsStillPlaysAtOne) {
  sound->musicSource->pitch = 0.97f;  // as if an effect had pitched it
  sound->BackgroundMusic(SoundManager::farmMusicClip);
  // Fatal, because back() on an empty list is undefined.
  ASSERT_FALSE(t.audio().events().empty());
  EXPECT_EQ(t.audio().events().back().pitch, 1.0f);
}

TEST_F(SoundFixture, EveryClipOfAListGetsChosen) {
  const std::string_view clips[] = {SoundManager::boxOpenClip, SoundManager::fanfareClip, SoundManager::crystalCollectClip};
  std::set<std::string> seen;
  // Each request picks one clip from the list. With even picks, the chance that one of three is
  // missed 200 times running is negligible. The set drops repeats, so its size is the number of
  // different clips heard.
  for (int i = 0; i < 200; ++i) sound->EffectSound(clips);
  for (const AudioEvent& e : t.audio().events()) seen.insert(e.clip);
  EXPECT_EQ(seen.size(), 3u);
}

// A channel holds one clip at a time, so the later request wins. Both events are still recorded,
// and they share a frame because the game is not stepped between the calls.
TEST_F(SoundFixture, TheSecondRequestOfAFrameReplacesTheFirst) {
  sound->EffectSound(SoundManager::clickClip);
  sound->EffectSound(SoundManager::closeClip);
  EXPECT_EQ(sound->effectsSource->clip, SoundManager::closeClip);
  EXPECT_TRUE(sound->effectsSource->isPlaying());
  ASSERT_EQ(t.audio().events().size(), 2u);
  EXPECT_EQ(t.audio().events()[0].frame, t.audio().events()[1].frame);
}

TEST_F(SoundFixture, PlaySingleIgnoresSwitchesAndPitch) {
  t->state().settings.effectsOff = 1;
  t->state().panelOpen = true;
  // The two pitches differ, so the checks below show that each channel kept its own: 0.97 on
  // effects and 1.02 on cash. A fresh random pitch, or a reset to 1, would fail them.
  sound->effectsSource->pitch = 0.97f;
  sound->cashSource->pitch = 1.02f;
  sound->PlaySingle(SoundManager::clapClip);
  const std::string clap(SoundManager::clapClip);
  EXPECT_EQ(heard(t), (std::vector<Heard>{{K::Play, kEffects, clap}, {K::Play, kCash, clap}}));
  EXPECT_EQ(t.audio().events()[0].pitch, 0.97f);
  EXPECT_EQ(t.audio().events()[1].pitch, 1.02f);
}

TEST_F(SoundFixture, SettingsStartAndStopTheChannels) {
  sound->BackgroundMusic(SoundManager::farmMusicClip);
  sound->stopMusic();
  EXPECT_FALSE(sound->musicSource->isPlaying());
  sound->startMusic();
  EXPECT_TRUE(sound->musicSource->isPlaying());
  sound->EffectSound(SoundManager::clickClip);
  sound->stopEffects();
  EXPECT_FALSE(sound->effectsSource->isPlaying());
  // No clip is named here. The channel takes up the one it held when stopped, which the last event
  // confirms.
  sound->startEffects();
  EXPECT_TRUE(sound->effectsSource->isPlaying());
  EXPECT_EQ(t.audio().events().back().clip, kClick);
}

// An empty list offers nothing to choose from, so the request must end before it touches a
// channel: not even a Stop may be recorded.
TEST_F(SoundFixture, EmptyRequestsAreIgnored) {
  sound->EffectSound(std::span<const std::string_view>{});
  sound->CashSound(std::span<const std::string_view>{});
  sound->BackgroundMusic(std::span<const std::string_view>{});
  EXPECT_TRUE(t.audio().events().empty());
}

TEST_F(SoundFixture, ScriptsCallRequestsBySlotName) {
  platform::GameObject& obj = sound->gameObject();
  // The two calls name their sound differently: "_kutuac" is a slot and leads to boxOpenClip,
  // while "Music/earncash4" leads to cashEarnedClip. Renaming either breaks scripts that use the
  // text.
  ASSERT_TRUE(t->operations().invoke(obj, "RandomizeSfx", {"_kutuac"}));
  ASSERT_TRUE(t->operations().invoke(obj, "CashSound", {"Music/earncash4"}));
  EXPECT_EQ(heard(t), (std::vector<Heard>{{K::Play, kEffects, std::string(SoundManager::boxOpenClip)},
                                          {K::Play, kCash, kEarn}}));
}

TEST(SoundManagerInstance, ASecondOneDestroysItselfAndTheFirstLivesOn) {
  TestGame t;
  SoundManager::create(t.game());
  SoundManager* first = t->sound();
  SoundManager::create(t.game());
  EXPECT_EQ(t->sound(), first);
  // The surplus object is counted after a frame has passed, to give its destruction time to take
  // effect. The three audio sources are then the effects, cash and music channels of the first
  // player; more would mean that the second left some behind.
  t->step(TestGame::kFrame);
  EXPECT_EQ(t->componentsOfType(SoundManager::kTypeName).size(), 1u);
  EXPECT_EQ(t->componentsOfType(platform::AudioSource::kTypeName).size(), 3u);
  EXPECT_EQ(t.audio().clips().size(), SoundManager::kSlots.size()) << "the clips are made once";
}

TEST(SoundManagerInstance, DetachesFromItsParent) {
  TestGame t;
  platform::GameObject* holder = t->createObject("Holder");
  platform::GameObject* obj = SoundManager::create(t.game(), holder);
  // A holder was passed in, yet the object must end up without a parent, so that its life is not
  // tied to the holder's.
  EXPECT_EQ(obj->parent(), nullptr);
  EXPECT_TRUE(obj->persistent());
}

TEST(SoundManagerInstance, MusicCarriesOnThroughSceneLoadsWithoutARestart) {
  TestGame t;
  t.bootThrough();
  ASSERT_EQ(t->scenes().activeName(), "Languages");
  SoundManager* first = t->sound();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->musicSource->isPlaying());
  // Cleared while the music is playing, so any later event on its channel means the scene load
  // stopped or restarted it. The scene names checked before and after prove that a load really
  // took place.
  t.audio().clear();
  ASSERT_TRUE(t->operations().invoke(*t->findPath("LanguagesCanvas/LanguageChooseStart"), "Eng", {}));
  t.run(0.2);
  ASSERT_EQ(t->scenes().activeName(), "Bolum1");
  EXPECT_EQ(t->sound(), first);
  EXPECT_TRUE(first->musicSource->isPlaying());
  for (const AudioEvent& e : t.audio().events()) EXPECT_NE(e.source, kMusic) << "the music was touched";
  EXPECT_EQ(t->componentsOfType(SoundManager::kTypeName).size(), 1u);
}

TEST(SoundManagerInstance, ANewOneTakesOverOnceTheFirstIsGone) {
  TestGame t;
  platform::GameObject* a = SoundManager::create(t.game());
  t->destroy(a);
  // The destroyed player is gone after this frame, and sound() must then give null rather than a
  // stale pointer. That lets the next create install a new player instead of treating it as a
  // surplus one.
  t->step(TestGame::kFrame);
  EXPECT_EQ(t->sound(), nullptr);
  SoundManager::create(t.game());
  ASSERT_NE(t->sound(), nullptr);
  // The audio device outlives the first player and still has its clips, so the count must equal
  // the number of slots, not twice that.
  EXPECT_EQ(t.audio().clips().size(), SoundManager::kSlots.size()) << "not registered twice";
}

}  // namespace
}  // namespace bc
