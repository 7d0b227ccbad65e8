// The synthesised clips: one per slot, clean, distinct and shaped as meant.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "core/SoundManager.h"
#include "core/SoundRecipes.h"

namespace bc {
namespace {

using platform::AudioClip;

// Checks the synthesised sound clips by measuring their samples, with nothing played. The fixture
// synthesises the whole set again before each of its tests and files it by clip name, so tests
// look clips up by the asset names that SoundManager holds. Length, peak and zero crossing rate
// stand in for how a clip sounds. The last test needs no fixture, as it asks for an asset without
// a recipe.
float seconds(const AudioClip& c) { return static_cast<float>(c.samples.size()) / static_cast<float>(c.sampleRate); }

// Zero crossings per second over [from, to) of the clip: a rough pitch.
double crossingRate(const AudioClip& c, double from, double to) {
  const auto a = static_cast<std::size_t>(from * static_cast<double>(c.samples.size()));
  const auto b = static_cast<std::size_t>(to * static_cast<double>(c.samples.size()));
  int n = 0;
  // Starts at a + 1 because each step looks back one sample; the 1e-4 floor keeps ripple around
  // silence from counting as pitch.
  for (std::size_t i = a + 1; i < b; ++i)
    if ((c.samples[i - 1] < 0) != (c.samples[i] < 0) && std::abs(c.samples[i]) > 1e-4f) ++n;
  // A tone crosses zero twice per cycle: 440 crossings in a window of 22050 samples at 44100 Hz
  // give 880, a 440 Hz tone. The window must not be empty, or this divides by zero.
  return n / (static_cast<double>(b - a) / c.sampleRate);
}

class Clips : public ::testing::Test {
 protected:
  void SetUp() override {
    // emplace keeps the first clip of a name and drops a later one, so a duplicate name shows up
    // as a short count in the first test.
    for (AudioClip& c : SoundRecipes::makeAll()) clips_.emplace(c.name, std::move(c));
  }
  const AudioClip& clip(std::string_view asset) const { return clips_.at(std::string(asset)); }
  std::map<std::string, AudioClip> clips_;
};

TEST_F(Clips, OneForEverySlotAndAllClean) {
  ASSERT_EQ(clips_.size(), SoundManager::kSlots.size());
  for (const auto& slot : SoundManager::kSlots) {
    // Checked before clip() is called, because at() throws on a missing name.
    ASSERT_TRUE(clips_.count(std::string(slot.asset))) << slot.slot;
    const AudioClip& c = clip(slot.asset);
    ASSERT_FALSE(c.samples.empty()) << slot.asset;
    EXPECT_EQ(c.sampleRate, 44100);
    float peak = 0;
    for (float s : c.samples) {
      ASSERT_TRUE(std::isfinite(s)) << slot.asset;
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_LE(peak, 0.8f) << slot.asset << " leaves headroom";
    EXPECT_GT(peak, 0.3f) << slot.asset << " is audible";
    // No click at either end, which matters most for the looping tune.
    EXPECT_LT(std::abs(c.samples.front()), 0.01f) << slot.asset;
    EXPECT_LT(std::abs(c.samples.back()), 0.01f) << slot.asset;
  }
}

TEST_F(Clips, NoTwoSoundAlike) {
  // The set compares clips sample by sample, so two clips merge here only if they are identical.
  std::set<std::vector<float>> distinct;
  for (const auto& [name, c] : clips_) distinct.insert(c.samples);
  EXPECT_EQ(distinct.size(), clips_.size());
}

TEST_F(Clips, LengthsSuitTheirUse) {
  EXPECT_LT(seconds(clip(SoundManager::clickClip)), 0.1f) << "a click is a tick";
  EXPECT_LT(seconds(clip(SoundManager::closeClip)), 0.2f);
  const float tune = seconds(clip(SoundManager::farmMusicClip));
  EXPECT_GE(tune, 6.0f) << "the music loops, it must not be a jingle";
  for (const auto& [name, c] : clips_)
    if (name != SoundManager::farmMusicClip) {
      EXPECT_LT(seconds(c), tune) << name;
      EXPECT_LE(seconds(c), 1.5f) << name << " is an effect";
    }
}

TEST_F(Clips, LevelUpRisesAndCrystalSpendFalls) {
  const AudioClip& up = clip(SoundManager::levelUpClip);
  EXPECT_GT(crossingRate(up, 0.45, 0.6), crossingRate(up, 0.0, 0.12) * 1.5) << "an arpeggio upwards";
  const AudioClip& down = clip(SoundManager::crystalSpendClip);
  EXPECT_LT(crossingRate(down, 0.4, 0.5), crossingRate(down, 0.0, 0.15)) << "glass falling";
  const AudioClip& bubble = clip(SoundManager::bubbleClip);
  EXPECT_GT(crossingRate(bubble, 0.5, 0.7), crossingRate(bubble, 0.0, 0.2)) << "a bubble swoops up";
}

TEST_F(Clips, TheSameOnEveryStart) {
  // SetUp has already made this clip once, so a recipe that draws from a generator carried over
  // between calls would differ here.
  const AudioClip again = SoundRecipes::make(SoundManager::clapClip);
  EXPECT_EQ(again.samples, clip(SoundManager::clapClip).samples);
}

TEST(SoundRecipes, AnUnknownAssetIsSilent) {
  const AudioClip none = SoundRecipes::make("Music/none");
  EXPECT_EQ(none.name, "Music/none");
  EXPECT_TRUE(none.samples.empty());
}

}  // namespace
}  // namespace bc
