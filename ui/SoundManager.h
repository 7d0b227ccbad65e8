#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace bc::platform {
class AudioSource;
}

namespace bc {

// The game's one sound player: three channels (effects, cash, music), the
// fourteen clip slots, and the switches that decide whether a request is
// heard. It wakes in the boot scene and lives through every scene load; a
// sound player built by a later scene destroys itself.
class SoundManager : public GameBehaviour {
  BC_COMPONENT(SoundManager)
 public:
  // Clip slots, by the sound asset each one loads.
  static constexpr std::string_view _cashSpend = "Music/buy";
  static constexpr std::string_view _cashEarned = "Music/earncash4";
  static constexpr std::string_view _cashEarned2 = "Music/buble";
  static constexpr std::string_view _click = "Music/click2";
  static constexpr std::string_view _jetonspend = "Music/jetonspend";
  static constexpr std::string_view _jetonEarned = "Music/crystalget";
  static constexpr std::string_view _levelup = "Music/levelup2";
  static constexpr std::string_view _bubble = "Music/crystalcollect";
  static constexpr std::string_view close = "Music/clickring";
  static constexpr std::string_view _clickring = "Music/clickring2";
  static constexpr std::string_view _kutuac = "Music/positive2";
  static constexpr std::string_view _leader = "Music/positive4";
  static constexpr std::string_view _beachmusic = "Music/farm";
  static constexpr std::string_view _clap = "Music/farmclap";

  struct Slot {
    std::string_view slot;
    std::string_view asset;
  };
  static constexpr std::array<Slot, 14> kSlots = {{
      {"_cashSpend", _cashSpend}, {"_cashEarned", _cashEarned}, {"_cashEarned2", _cashEarned2},
      {"_click", _click},         {"_jetonspend", _jetonspend}, {"_jetonEarned", _jetonEarned},
      {"_levelup", _levelup},     {"_bubble", _bubble},         {"close", close},
      {"_clickring", _clickring}, {"_kutuac", _kutuac},         {"_leader", _leader},
      {"_beachmusic", _beachmusic}, {"_clap", _clap},
  }};
  // The asset of a slot name ("_click"), empty for an unknown name.
  static std::string_view assetOfSlot(std::string_view slot);

  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  // The channels are set up by the scene that builds the sound player.
  SoundManager(platform::AudioSource* efx, platform::AudioSource* music, platform::AudioSource* cash)
      : efxSource(efx), musicSource(music), CashSource(cash) {}

  // Builds the sound player object with its three channels.
  static platform::GameObject* create(Game& game, platform::GameObject* parent = nullptr);
  static void registerOperations(platform::OperationRegistry& ops);

  // Requests. Each takes a list of clips and plays one of them at random.
  void RandomizeSfx(std::span<const std::string_view> clips);
  void RandomizeSfx(std::string_view clip) { RandomizeSfx(std::span(&clip, 1)); }
  void CashSound(std::span<const std::string_view> clips);
  void CashSound(std::string_view clip) { CashSound(std::span(&clip, 1)); }
  void BackgroundMusic(std::span<const std::string_view> clips);
  void BackgroundMusic(std::string_view clip) { BackgroundMusic(std::span(&clip, 1)); }
  // On the effects and the cash channel, whatever the switches say.
  void PlaySingle(std::string_view clip);

  // Direct channel control for the settings screen.
  void startMusic();
  void stopMusic();
  void startEffects();
  void stopEffects();

  platform::AudioSource* efxSource;
  platform::AudioSource* musicSource;
  platform::AudioSource* CashSource;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  std::string_view choose(std::span<const std::string_view> clips);
  float randomPitch();
  void registerClips();
};

}  // namespace bc
