#include "core/SoundRecipes.h"

#include <array>
#include <string>

#include "core/ClipSynth.h"
#include "core/SoundManager.h"

namespace bc {

namespace {

using Tone = ClipSynth::Tone;
using W = ClipSynth::Wave;

float hz(float midi) { return ClipSynth::midiToHz(midi); }

// A rising or falling run of notes, each starting `step` seconds after the last.
std::vector<Tone> run(std::initializer_list<float> notes, float step, float length, float decay, W wave,
                      float gain = 1, float start = 0) {
  std::vector<Tone> out;
  float t = start;
  for (float n : notes) {
    out.push_back({t, length, hz(n), 0, gain, wave, decay});
    t += step;
  }
  return out;
}

platform::AudioClip click() {
  // A dry tick: a burst of bright noise over a very short high blip.
  const Tone tones[] = {{0, 0.006f, 3800, 0, 0.5f, W::Noise, 0.006f}, {0, 0.03f, 1500, 1100, 1, W::Sine, 0.012f}};
  return ClipSynth::render(std::string(SoundManager::clickClip), 0.06f, tones, 0.7f, 11);
}

platform::AudioClip closeRing() {
  // Lower and rounder than the click: a panel settling shut.
  const Tone tones[] = {{0, 0.01f, 2200, 0, 0.3f, W::Noise, 0.008f}, {0, 0.09f, 760, 520, 1, W::Bell, 0.05f}};
  return ClipSynth::render(std::string(SoundManager::closeClip), 0.14f, tones, 0.65f, 12);
}

platform::AudioClip nameRing() {
  // Two bright rings a fifth apart, to say a name was taken.
  const Tone tones[] = {{0, 0.08f, hz(81), 0, 1, W::Bell, 0.07f}, {0.07f, 0.12f, hz(88), 0, 0.9f, W::Bell, 0.09f}};
  return ClipSynth::render(std::string(SoundManager::nameRingClip), 0.24f, tones, 0.65f);
}

platform::AudioClip cashSpend() {
  // "Ka-ching" downwards: money leaving.
  std::vector<Tone> t = {{0, 0.01f, 5200, 0, 0.25f, W::Noise, 0.01f}};
  auto notes = run({88, 83}, 0.07f, 0.1f, 0.09f, W::Bell);
  t.insert(t.end(), notes.begin(), notes.end());
  return ClipSynth::render(std::string(SoundManager::cashSpendClip), 0.3f, t, 0.7f, 13);
}

platform::AudioClip cashEarned() {
  // A quick upward coin jingle.
  auto t = run({84, 88, 91, 96}, 0.055f, 0.08f, 0.12f, W::Bell);
  t.push_back({0.17f, 0.15f, hz(96), 0, 0.5f, W::Sine, 0.1f});
  return ClipSynth::render(std::string(SoundManager::cashEarnedClip), 0.42f, t, 0.7f);
}

platform::AudioClip bubble() {
  // A bubble: a sine that swoops up.
  const Tone tones[] = {{0, 0.11f, 320, 980, 1, W::Sine, 0.06f}};
  return ClipSynth::render(std::string(SoundManager::bubbleClip), 0.16f, tones, 0.7f);
}

platform::AudioClip crystalSpend() {
  // Glass falling: a triangle run downwards.
  auto t = run({93, 88, 84}, 0.06f, 0.09f, 0.08f, W::Triangle);
  return ClipSynth::render(std::string(SoundManager::crystalSpendClip), 0.32f, t, 0.65f);
}

platform::AudioClip crystalGet() {
  // Sparkle: a fast rising major run with a shimmering top note.
  auto t = run({88, 92, 95, 100}, 0.05f, 0.07f, 0.1f, W::Bell);
  t.push_back({0.2f, 0.22f, hz(100), hz(100.3f), 0.6f, W::Sine, 0.15f});
  return ClipSynth::render(std::string(SoundManager::crystalEarnedClip), 0.48f, t, 0.7f);
}

platform::AudioClip crystalCollect() {
  // A quick glide with a bell on top: picking something shiny up.
  const Tone tones[] = {{0, 0.08f, 700, 1700, 0.8f, W::Sine, 0.05f}, {0.06f, 0.1f, hz(96), 0, 0.7f, W::Bell, 0.08f}};
  return ClipSynth::render(std::string(SoundManager::crystalCollectClip), 0.22f, tones, 0.7f);
}

platform::AudioClip levelUp() {
  // C major arpeggio up to the octave, the last note held.
  auto t = run({72, 76, 79}, 0.09f, 0.1f, 0.2f, W::SoftSquare, 0.8f);
  t.push_back({0.27f, 0.3f, hz(84), 0, 0.9f, W::SoftSquare, 0.35f});
  t.push_back({0.27f, 0.3f, hz(72), 0, 0.4f, W::Triangle, 0.35f});
  return ClipSynth::render(std::string(SoundManager::levelUpClip), 0.65f, t, 0.7f);
}

platform::AudioClip boxOpen() {
  // A warm G major chord swelling open.
  std::vector<Tone> t;
  for (float n : {67.0f, 71.0f, 74.0f, 79.0f}) t.push_back({0, 0.4f, hz(n), 0, 0.5f, W::Triangle, 0.35f});
  t.push_back({0.02f, 0.2f, hz(86), 0, 0.4f, W::Bell, 0.15f});
  return ClipSynth::render(std::string(SoundManager::boxOpenClip), 0.5f, t, 0.65f);
}

platform::AudioClip fanfare() {
  // A small fanfare: C, G, then the octave held.
  auto t = run({72, 79}, 0.1f, 0.09f, 0.2f, W::SoftSquare, 0.8f);
  t.push_back({0.2f, 0.3f, hz(84), 0, 1, W::SoftSquare, 0.4f});
  t.push_back({0.2f, 0.3f, hz(76), 0, 0.5f, W::Triangle, 0.4f});
  return ClipSynth::render(std::string(SoundManager::fanfareClip), 0.58f, t, 0.7f);
}

platform::AudioClip clap() {
  // Applause: many short claps from a small crowd, scattered in time.
  std::vector<Tone> t;
  std::uint32_t x = 2463534242u;
  for (int i = 0; i < 28; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    const float when = static_cast<float>(x % 1000u) / 1000.0f * 1.05f;
    const float centre = 900.0f + static_cast<float>((x >> 10) % 1400u);
    t.push_back({when, 0.015f, centre, 0, 0.6f + static_cast<float>((x >> 20) % 40u) / 100.0f, W::Noise, 0.02f});
  }
  return ClipSynth::render(std::string(SoundManager::clapClip), 1.2f, t, 0.7f, 14);
}

// The farm tune: four bars in C at 120 beats a minute, melody over a plucked
// bass and soft off-beat chords. Every note ends before the clip does, so the
// loop joins without a click.
platform::AudioClip farmTune() {
  constexpr float kEighth = 0.25f;
  struct N {
    int at, len;  // in eighths
    float note;
  };
  constexpr N melody[] = {
      {0, 1, 76},  {1, 1, 79},  {2, 2, 81},  {4, 1, 79},  {5, 1, 76},  {6, 2, 72},   // C
      {8, 1, 74},  {9, 1, 76},  {10, 2, 77}, {12, 1, 76}, {13, 1, 74}, {14, 2, 67},  // F G
      {16, 1, 76}, {17, 1, 79}, {18, 2, 84}, {20, 1, 83}, {21, 1, 81}, {22, 2, 79},  // C Am
      {24, 1, 81}, {25, 1, 79}, {26, 1, 76}, {27, 1, 74}, {28, 3, 72},               // F G C
  };
  constexpr N bass[] = {{0, 2, 48},  {4, 2, 43},  {8, 2, 41},  {12, 2, 43},
                        {16, 2, 48}, {20, 2, 45}, {24, 2, 41}, {28, 2, 48}};
  // Off-beat chords, one per half bar: root of each, as a triad.
  constexpr float chordRoots[] = {60, 60, 65, 67, 60, 57, 65, 60};
  std::vector<Tone> t;
  for (const N& n : melody)
    t.push_back({n.at * kEighth, n.len * kEighth * 0.85f, hz(n.note), 0, 0.55f, W::Triangle, 0.5f});
  for (const N& n : bass) t.push_back({n.at * kEighth, n.len * kEighth * 0.8f, hz(n.note), 0, 0.7f, W::Sine, 0.4f});
  for (int half = 0; half < 8; ++half) {
    const float root = chordRoots[half];
    const bool minor = root == 57;
    for (int beat : {1, 3}) {
      const float at = (half * 4 + beat) * kEighth;
      for (float n : {root, root + (minor ? 3.0f : 4.0f), root + 7}) {
        t.push_back({at, kEighth * 0.4f, hz(n), 0, 0.12f, W::SoftSquare, 0.08f});
      }
    }
  }
  // A soft hen-like cluck on the last off-beat, for the farm.
  t.push_back({30 * kEighth, 0.05f, 1100, 700, 0.25f, W::Triangle, 0.03f});
  return ClipSynth::render(std::string(SoundManager::farmMusicClip), 32 * kEighth, t, 0.5f);
}

}  // namespace

std::vector<platform::AudioClip> SoundRecipes::makeAll() {
  std::vector<platform::AudioClip> out;
  out.reserve(SoundManager::kSlots.size());
  for (const auto& slot : SoundManager::kSlots) out.push_back(make(slot.asset));
  return out;
}

platform::AudioClip SoundRecipes::make(std::string_view asset) {
  if (asset == SoundManager::cashSpendClip) return cashSpend();
  if (asset == SoundManager::cashEarnedClip) return cashEarned();
  if (asset == SoundManager::bubbleClip) return bubble();
  if (asset == SoundManager::clickClip) return click();
  if (asset == SoundManager::crystalSpendClip) return crystalSpend();
  if (asset == SoundManager::crystalEarnedClip) return crystalGet();
  if (asset == SoundManager::levelUpClip) return levelUp();
  if (asset == SoundManager::crystalCollectClip) return crystalCollect();
  if (asset == SoundManager::closeClip) return closeRing();
  if (asset == SoundManager::nameRingClip) return nameRing();
  if (asset == SoundManager::boxOpenClip) return boxOpen();
  if (asset == SoundManager::fanfareClip) return fanfare();
  if (asset == SoundManager::farmMusicClip) return farmTune();
  if (asset == SoundManager::clapClip) return clap();
  platform::AudioClip none;
  none.name = std::string(asset);
  return none;
}

}  // namespace bc
