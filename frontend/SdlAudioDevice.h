#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

struct Mix_Chunk;

namespace bc::frontend {

// Plays the game's sounds through SDL_mixer. Every audio source (the sound
// manager has three: music, effects and cash) owns one channel for its
// looping and stoppable sounds; one-shots take any free channel so quick
// clicks overlap instead of cutting each other off. Pitch is made by
// resampling the clip once per pitch.
class SdlAudioDevice : public platform::AudioDevice {
 public:
  // nullptr, with the reason, when no audio device can be opened.
  static std::unique_ptr<SdlAudioDevice> open(std::string* error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void registerClip(const platform::AudioClip& clip) override;
  void submit(const platform::AudioEvent& e) override;

 private:
  SdlAudioDevice(int rate, int channels) : rate_(rate), channels_(channels) {}
  struct Sound {
    std::vector<std::int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  struct Clip {
    std::vector<float> samples;
    int rate = 44100;
    std::map<int, std::unique_ptr<Sound>> byPitch;  // pitch in hundredths
  };
  Mix_Chunk* chunkFor(Clip& clip, float pitch);
  int channelOf(const std::string& source);

  int rate_, channels_;
  std::map<std::string, Clip> clips_;
  std::map<std::string, int> sourceChannels_;
  static constexpr int kSourceChannels = 8;
  static constexpr int kAllChannels = 32;
};

}  // namespace bc::frontend
