#pragma once

#include <string_view>
#include <vector>

#include "platform/AudioDevice.h"

namespace bc {

// The game's fourteen sounds, each a short recipe of tones, named by the
// sound asset the sound player's slots load ("Music/click2", ...).
class SoundRecipes {
 public:
  static std::vector<platform::AudioClip> makeAll();
  // One clip by asset name; an unknown name gives an empty clip of that name.
  static platform::AudioClip make(std::string_view asset);
};

}  // namespace bc
