/*
 * Turns registered clips and play or stop events into SDL_mixer channel calls. registerClip()
 * keeps the float samples; submit() has chunkFor() convert them to 16-bit PCM at the device's rate
 * the first time a pitch is needed, and later events reuse that chunk. channelOf() ties sources to
 * the reserved channels. Each chunk points into its Sound's pcm, so playback must stop and the
 * chunk be freed before that memory goes.
 */
#include "frontend/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

namespace bc::frontend {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 44100, channels = 2;
  Uint16 format = 0;
  // The device may open with another rate or channel count than requested, and chunkFor() has to
  // resample to the real ones.
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kAllChannels);
  // Channels 0 to 7 are kept out of the search that -1 starts, leaving 8 to 31 for one-shots.
  Mix_ReserveChannels(kSourceChannels);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(rate, channels));
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    for (auto& [p, s] : clip.byPitch)
      if (s->chunk) Mix_FreeChunk(s->chunk);
  clips_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::registerClip(const platform::AudioClip& clip) {
  Clip& c = clips_[clip.name];
  for (auto& [p, s] : c.byPitch)
    if (s->chunk) {
      Mix_HaltChannel(-1);  // a chunk being replaced may still be playing
      Mix_FreeChunk(s->chunk);
    }
  c.byPitch.clear();
  c.samples = clip.samples;
  c.rate = clip.sampleRate > 0 ? clip.sampleRate : 44100;
}

Mix_Chunk* SdlAudioDevice::chunkFor(Clip& clip, float pitch) {
  // Pitches are rounded to hundredths, so 1.004 and 1.0 share a chunk; the lower bound of 10 keeps
  // step above zero.
  const int key = std::clamp(static_cast<int>(std::lround(pitch * 100)), 10, 400);
  auto it = clip.byPitch.find(key);
  if (it != clip.byPitch.end()) return it->second->chunk;
  // Resample once to the device rate, faster or slower by the pitch.
  const double step = static_cast<double>(clip.rate) / rate_ * (key / 100.0);
  // A 22050 Hz clip on a 44100 Hz device at pitch 1.5 has a step of 0.75, so 3000 samples become
  // 4000 frames.
  const auto frames = static_cast<std::size_t>(static_cast<double>(clip.samples.size()) / step);
  auto sound = std::make_unique<Sound>();
  sound->pcm.resize(frames * static_cast<std::size_t>(channels_));
  for (std::size_t i = 0; i < frames; ++i) {
    const double src = static_cast<double>(i) * step;
    const auto i0 = static_cast<std::size_t>(src);
    // The last sample has no right-hand neighbour, so it is blended with itself.
    const std::size_t i1 = std::min(i0 + 1, clip.samples.size() - 1);
    const float t = static_cast<float>(src - static_cast<double>(i0));
    const float v = clip.samples[i0] * (1 - t) + clip.samples[i1] * t;
    const auto s = static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    for (int ch = 0; ch < channels_; ++ch) sound->pcm[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] = s;
  }
  if (!sound->pcm.empty())
    sound->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->pcm.data()),
                                     static_cast<Uint32>(sound->pcm.size() * sizeof(std::int16_t)));
  Mix_Chunk* chunk = sound->chunk;
  clip.byPitch.emplace(key, std::move(sound));
  return chunk;
}

int SdlAudioDevice::channelOf(const std::string& source) {
  auto it = sourceChannels_.find(source);
  if (it != sourceChannels_.end()) return it->second;
  const int ch = static_cast<int>(sourceChannels_.size());
  if (ch >= kSourceChannels) return -1;  // more sources than reserved channels share the pool
  sourceChannels_.emplace(source, ch);
  return ch;
}

void SdlAudioDevice::submit(const platform::AudioEvent& e) {
  using K = platform::AudioEvent::Kind;
  if (e.kind == K::Stop) {
    const int ch = channelOf(e.source);
    if (ch >= 0) Mix_HaltChannel(ch);
    return;
  }
  auto it = clips_.find(e.clip);
  if (it == clips_.end() || it->second.samples.empty()) return;
  Mix_Chunk* chunk = chunkFor(it->second, e.pitch);
  if (!chunk) return;
  const int volume = std::clamp(static_cast<int>(std::lround(e.volume * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
  const int ch = e.kind == K::Play ? channelOf(e.source) : -1;
  const int played = Mix_PlayChannel(ch, chunk, e.kind == K::Play && e.loop ? -1 : 0);
  // With -1 the channel is known only once playing has started. The volume is set on every play
  // because a channel keeps the level of its previous sound.
  if (played >= 0) Mix_Volume(played, volume);
}

}  // namespace bc::frontend
