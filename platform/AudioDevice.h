#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bc::platform {

// A sound as the game asked for it.
struct AudioEvent {
  enum class Kind { Play, PlayOneShot, Stop };
  Kind kind = Kind::Play;
  std::int64_t frame = 0;
  std::string source;  // path of the audio source's object
  std::string clip;
  float pitch = 1;
  float volume = 1;
  bool loop = false;
};

// Mono float samples at 44.1 kHz, made by the game at start-up.
struct AudioClip {
  std::string name;
  std::vector<float> samples;
  int sampleRate = 44100;
};

// Where sounds go. The headless build records them; the window plays them.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void registerClip(const AudioClip& clip) = 0;
  virtual void submit(const AudioEvent& e) = 0;
};

// Records every request, so tests and scripts can see what played.
class NullAudioDevice : public AudioDevice {
 public:
  void registerClip(const AudioClip& clip) override { clips_.push_back(clip.name); }
  void submit(const AudioEvent& e) override {
    if (events_.size() >= 20000) events_.erase(events_.begin(), events_.begin() + 10000);
    events_.push_back(e);
  }
  const std::vector<AudioEvent>& events() const { return events_; }
  const std::vector<std::string>& clips() const { return clips_; }
  void clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
  std::vector<std::string> clips_;
};

}  // namespace bc::platform
