/*
 * Renders a list of tones into one buffer of samples. Each tone is generated sample by sample, as
 * a wave read from a running phase or as filtered noise, shaped by the envelope and added at its
 * start position. Tones may overlap, since the buffer is scaled to the requested peak once all of
 * them are in.
 */
#include "core/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bc {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Small deterministic noise source, one per rendered clip.
class NoiseSource {
 public:
  // Zero is replaced because shifts and XORs of zero stay zero, which would give a constant
  // instead of noise.
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to about -1 to 1: 3221225472 / 2147483648 - 1 is 0.5.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// The phase is kept unwrapped in double: the bell's partial is not a whole
// multiple of the pitch, so wrapping would make it jump.
float waveAt(ClipSynth::Wave wave, double phase, float t) {
  switch (wave) {
    case ClipSynth::Wave::Sine: return static_cast<float>(std::sin(phase));
    case ClipSynth::Wave::Triangle: {
      // x counts cycles, and the distance to the nearest whole cycle makes the triangle: -1 at x =
      // 0, 0 at 0.25, 1 at 0.5.
      const double x = phase / (2 * std::numbers::pi);
      return static_cast<float>(4.0 * std::abs(x - std::floor(x + 0.5)) - 1.0);
    }
    case ClipSynth::Wave::SoftSquare:
      return static_cast<float>((std::sin(phase) + std::sin(3 * phase) / 3.0 + std::sin(5 * phase) / 5.0) * 0.8);
    case ClipSynth::Wave::Bell:
      return static_cast<float>(std::sin(phase) + 0.45 * std::sin(2.76 * phase) * std::exp(-t * 18.0));
    case ClipSynth::Wave::Noise: return 0;  // rendered separately
  }
  return 0;
}

float envelope(const ClipSynth::Tone& tone, float t) {
  float level = 1;
  if (t < ClipSynth::kAttack) level = t / ClipSynth::kAttack;
  if (tone.decay > 0) level *= std::exp(-t / tone.decay);
  if (t > tone.length) level *= std::max(0.0f, 1.0f - (t - tone.length) / ClipSynth::kRelease);
  return level;
}

}  // namespace

// Twelve notes double the pitch: note 69 is 440 Hz and note 81 is 880 Hz.
float ClipSynth::midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

platform::AudioClip ClipSynth::render(std::string name, float seconds, std::span<const Tone> tones, float peak,
                                      std::uint32_t noiseSeed) {
  platform::AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = kSampleRate;
  const auto total = static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate);
  clip.samples.assign(total, 0.0f);
  NoiseSource noise(noiseSeed);
  const float dt = 1.0f / kSampleRate;

  for (const Tone& tone : tones) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, tone.start) * kSampleRate);
    // The release comes after the tone's length, so it needs samples of its own.
    const float span = tone.length + kRelease;
    const auto count = static_cast<std::size_t>(span * kSampleRate);
    double phase = 0;
    // Noise goes through a two-pole resonator centred on the tone's frequency.
    float y1 = 0, y2 = 0;
    const float r = 0.92f;
    const float c = 2.0f * r * std::cos(kTwoPi * tone.frequency * dt);
    for (std::size_t i = 0; i < count && first + i < total; ++i) {
      const float t = static_cast<float>(i) * dt;
      const float progress = span > 0 ? t / span : 0;
      // The glide is even in pitch, not in Hz: from 400 to 100 Hz it passes 200 Hz halfway.
      const float freq =
          tone.glideTo > 0 ? tone.frequency * std::pow(tone.glideTo / tone.frequency, progress) : tone.frequency;
      float v;
      if (tone.wave == Wave::Noise) {
        const float y = noise.next() * (1 - r) + c * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        v = y * 4.0f;
      } else {
        v = waveAt(tone.wave, phase, t);
        // Adding up small steps keeps the wave continuous while freq glides; computing freq * t
        // afresh would bend the pitch.
        phase += 2 * std::numbers::pi * static_cast<double>(freq) * dt;
      }
      clip.samples[first + i] += v * tone.gain * envelope(tone, t);
    }
  }

  float loudest = 0;
  for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip is left alone, as scaling it would divide by zero.
  if (loudest > 0)
    for (float& s : clip.samples) s *= peak / loudest;
  return clip;
}

}  // namespace bc
