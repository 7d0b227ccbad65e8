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
  static constexpr std::string_view cashSpendClip = "Music/buy";
  static constexpr std::string_view cashEarnedClip = "Music/earncash4";
  static constexpr std::string_view bubbleClip = "Music/buble";
  static constexpr std::string_view clickClip = "Music/click2";
  static constexpr std::string_view crystalSpendClip = "Music/jetonspend";
  static constexpr std::string_view crystalEarnedClip = "Music/crystalget";
  static constexpr std::string_view levelUpClip = "Music/levelup2";
  static constexpr std::string_view crystalCollectClip = "Music/crystalcollect";
  static constexpr std::string_view closeClip = "Music/clickring";
  static constexpr std::string_view nameRingClip = "Music/clickring2";
  static constexpr std::string_view boxOpenClip = "Music/positive2";
  static constexpr std::string_view fanfareClip = "Music/positive4";
  static constexpr std::string_view farmMusicClip = "Music/farm";
  static constexpr std::string_view clapClip = "Music/farmclap";

  struct Slot {
    std::string_view slot;
    std::string_view asset;
  };
  static constexpr std::array<Slot, 14> kSlots = {{
      {"_cashSpend", cashSpendClip}, {"_cashEarned", cashEarnedClip}, {"_cashEarned2", bubbleClip},
      {"_click", clickClip},         {"_jetonspend", crystalSpendClip}, {"_jetonEarned", crystalEarnedClip},
      {"_levelup", levelUpClip},     {"_bubble", crystalCollectClip},         {"close", closeClip},
      {"_clickring", nameRingClip}, {"_kutuac", boxOpenClip},         {"_leader", fanfareClip},
      {"_beachmusic", farmMusicClip}, {"_clap", clapClip},
  }};
  // The asset of a slot name ("_click"), empty for an unknown name.
  static std::string_view assetOfSlot(std::string_view slot);

  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;

  // The channels are set up by the scene that builds the sound player.
  SoundManager(platform::AudioSource* effectsChannel, platform::AudioSource* music, platform::AudioSource* cash)
      : effectsSource(effectsChannel), musicSource(music), cashSource(cash) {}

  // Builds the sound player object with its three channels.
  static platform::GameObject* create(Game& game, platform::GameObject* parent = nullptr);
  static void registerOperations(platform::OperationRegistry& ops);

  // Requests. Each takes a list of clips and plays one of them at random.
  void EffectSound(std::span<const std::string_view> clips);
  void EffectSound(std::string_view clip) { EffectSound(std::span(&clip, 1)); }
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

  platform::AudioSource* effectsSource;
  platform::AudioSource* musicSource;
  platform::AudioSource* cashSource;

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  std::string_view choose(std::span<const std::string_view> clips);
  float randomPitch();
  void registerClips();
};

}  // namespace bc
