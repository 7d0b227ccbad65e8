#pragma once

#include <string>

#include "platform/Component.h"

namespace bc::platform {

// A place sounds come from. Requests go to the engine's audio device, which
// records them headless and plays them in the window.
class AudioSource : public Component {
  BC_COMPONENT(AudioSource)
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;

  void play();
  void playOneShot(const std::string& clipName, float volumeScale = 1);
  void stop();
  bool isPlaying() const { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace bc::platform
