/*
 * Turns sound calls into AudioEvents stamped with the current frame and object path, and submits
 * them to the engine's audio device.
 */
#include "platform/AudioSource.h"

#include "platform/Engine.h"

namespace bc::platform {

void AudioSource::play() {
  // Set before the mute check, so a muted source still counts as playing and stop() still submits
  // a Stop.
  playing_ = true;
  if (mute || clip.empty()) return;
  engine().audio().submit({AudioEvent::Kind::Play, engine().time().frameCount, gameObject().path(), clip, pitch,
                           volume, loop});
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  if (mute || clipName.empty()) return;
  engine().audio().submit({AudioEvent::Kind::PlayOneShot, engine().time().frameCount, gameObject().path(), clipName,
                           pitch, volume * volumeScale, false});
}

void AudioSource::stop() {
  if (!playing_) return;
  playing_ = false;
  engine().audio().submit({AudioEvent::Kind::Stop, engine().time().frameCount, gameObject().path(), clip, pitch,
                           volume, loop});
}

}  // namespace bc::platform
