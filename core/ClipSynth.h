#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/AudioDevice.h"

namespace bc {

// Turns a handful of tones into a mono clip. Sounds are made at start-up
// rather than shipped as files, so every tone is a small description.
class ClipSynth {
 public:
  enum class Wave : std::uint8_t {
    Sine,
    Triangle,
    SoftSquare,  // a few odd harmonics: hollow, never harsh
    Bell,        // a sine with a fast-fading inharmonic partial, for coins and glass
    Noise,       // filtered noise, for claps and clicks
  };

  struct Tone {
    float start;        // seconds from the clip's start
    float length;       // seconds until the release begins
    float frequency;    // Hz (noise: the filter's centre)
    float glideTo = 0;  // Hz reached at the end of the tone; 0 keeps the pitch
    float gain = 1;
    Wave wave = Wave::Sine;
    float decay = 0;    // seconds for the level to fall to ~37 %; 0 holds it
  };

  static constexpr int kSampleRate = 44100;
  static constexpr float kAttack = 0.004f;   // seconds; softens every onset
  static constexpr float kRelease = 0.012f;  // seconds; no clicks at note ends

  // Sums the tones into `seconds` of sound, scaled so the loudest sample is
  // `peak`. `noiseSeed` makes the noise of a clip the same on every start.
  static platform::AudioClip render(std::string name, float seconds, std::span<const Tone> tones, float peak,
                                    std::uint32_t noiseSeed = 1);

  static float midiToHz(float note);
};

}  // namespace bc
