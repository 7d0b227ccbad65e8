/*
 * Plays sounds on three separate channels and registers itself as the game's sound player. A
 * request picks one clip from its list, then the matching switch decides: 0 plays it, 1 loads it
 * but stops the channel, and other values leave the channel alone. Scripts reach the same methods
 * through registered operations, which first turn slot names into asset names. The clips
 * themselves are made once per game, when the first player wakes.
 */
#include "core/SoundManager.h"

#include "core/SaveKeys.h"
#include "core/SoundRecipes.h"
#include "platform/AudioSource.h"
#include "platform/SaveStore.h"

namespace bc {

std::string_view SoundManager::assetOfSlot(std::string_view slot) {
  for (const Slot& s : kSlots)
    if (s.slot == slot) return s.asset;
  return {};
}

// The channels are built as children first, because the component takes their pointers in its
// constructor.
platform::GameObject* SoundManager::create(Game& game, platform::GameObject* parent) {
  platform::GameObject* root = game.createObject("SoundManager", parent);
  auto channel = [&](const char* name, bool loop) {
    auto* source = game.createObject(name, root)->addComponent<platform::AudioSource>();
    source->loop = loop;
    return source;
  };
  platform::AudioSource* effectsChannel = channel("efxSource", false);
  platform::AudioSource* music = channel("musicSource", true);
  platform::AudioSource* cash = channel("CashSource", false);
  root->addComponent<SoundManager>(effectsChannel, music, cash);
  return root;
}

void SoundManager::awake() {
  // Detached from its parent so that the object does not depend on a scene object when it is asked
  // to survive scene loads.
  gameObject().setParent(nullptr, true);
  if (game().sound_ && game().sound_ != this) {
    // The first sound player carries on; this one, built by a later scene, goes.
    engine().destroy(&gameObject());
    return;
  }
  registerClips();
  game().sound_ = this;
  engine().dontDestroyOnLoad(&gameObject());
}

// A duplicate destroyed by awake also ends up here; the check keeps it from clearing the pointer
// to the player that carries on.
void SoundManager::onDestroy() {
  if (game().sound_ == this) game().sound_ = nullptr;
}

void SoundManager::registerClips() {
  // The flag belongs to the game, not to this object, so a later sound player does not synthesize
  // the clips again.
  if (game().soundClipsRegistered_) return;
  for (const platform::AudioClip& clip : SoundRecipes::makeAll()) engine().audio().registerClip(clip);
  game().soundClipsRegistered_ = true;
}

std::string_view SoundManager::choose(std::span<const std::string_view> clips) {
  if (clips.empty()) return {};
  return clips[static_cast<std::size_t>(game().random().range(0, static_cast<int>(clips.size())))];
}

float SoundManager::randomPitch() { return game().random().range(lowPitchRange, highPitchRange); }

void SoundManager::EffectSound(std::span<const std::string_view> clips) {
  if (clips.empty() || !effectsSource) return;
  const std::int32_t effects = game().state().settings.effectsOff;
  if (effects == 0) {
    const std::string_view clip = choose(clips);
    effectsSource->pitch = randomPitch();
    effectsSource->clip = std::string(clip);
    effectsSource->play();
  } else if (effects == 1) {
    // While muted, the channel still receives the clip, so a later startEffects plays the latest
    // request and not an older one.
    effectsSource->clip = std::string(choose(clips));
    effectsSource->stop();
  }
}

void SoundManager::CashSound(std::span<const std::string_view> clips) {
  if (clips.empty() || !cashSource) return;
  const std::int32_t effects = game().state().settings.effectsOff;
  // An open panel holds back new cash sounds without stopping one that is already playing: with
  // effects at 0, neither branch runs.
  if (effects == 0 && !game().state().panelOpen) {
    const std::string_view clip = choose(clips);
    cashSource->pitch = randomPitch();
    cashSource->clip = std::string(clip);
    cashSource->play();
  } else if (effects == 1) {
    cashSource->clip = std::string(choose(clips));
    cashSource->stop();
  }
}

void SoundManager::BackgroundMusic(std::span<const std::string_view> clips) {
  if (clips.empty() || !musicSource) return;
  // The music switch is read from the save on each request, while the effect switches come from
  // the game state.
  const std::int32_t music = game().save().loadInt(keys::musicOff);
  if (music == 0) {
    const std::string_view clip = choose(clips);
    // Music keeps its normal pitch; only effect and cash requests vary theirs.
    musicSource->pitch = 1;
    musicSource->clip = std::string(clip);
    musicSource->play();
  } else if (music == 1) {
    musicSource->clip = std::string(choose(clips));
    musicSource->stop();
  }
}

// The pitch is not set here, so each channel keeps the one its last request gave it.
void SoundManager::PlaySingle(std::string_view clip) {
  if (effectsSource) {
    effectsSource->clip = std::string(clip);
    effectsSource->play();
  }
  if (cashSource) {
    cashSource->clip = std::string(clip);
    cashSource->play();
  }
}

void SoundManager::startMusic() {
  if (musicSource) musicSource->play();
}

void SoundManager::stopMusic() {
  if (musicSource) musicSource->stop();
}

void SoundManager::startEffects() {
  if (effectsSource) effectsSource->play();
}

void SoundManager::stopEffects() {
  if (effectsSource) effectsSource->stop();
}

void SoundManager::registerOperations(platform::OperationRegistry& ops) {
  // Scripts name clips by slot ("_click") or by asset ("Music/click2").
  using Args = platform::OperationRegistry::Args;
  auto assets = [](const Args& args) {
    std::vector<std::string_view> out;
    for (const std::string& a : args) {
      const std::string_view asset = assetOfSlot(a);
      // A name that matches no slot is taken as an asset name. The views point into args, so they
      // must not outlive the call; the channels keep their own string copies.
      out.push_back(asset.empty() ? std::string_view(a) : asset);
    }
    return out;
  };
  auto request = [assets](void (SoundManager::*fn)(std::span<const std::string_view>)) {
    // Both captures are by value, since the returned handler is called after this function has
    // ended.
    return [assets, fn](platform::Component& c, const Args& args) {
      const std::vector<std::string_view> clips = assets(args);
      (static_cast<SoundManager&>(c).*fn)(clips);
    };
  };
  // Scripts use the name RandomizeSfx for EffectSound; renaming it here would break them.
  ops.add(kTypeName, "RandomizeSfx", request(&SoundManager::EffectSound));
  ops.add(kTypeName, "CashSound", request(&SoundManager::CashSound));
  ops.add(kTypeName, "BackgroundMusic", request(&SoundManager::BackgroundMusic));
  ops.add(kTypeName, "PlaySingle", [assets](platform::Component& c, const Args& args) {
    // Several names are played one after another on the same channels, so the last one is the clip
    // that stays loaded.
    for (std::string_view clip : assets(args)) static_cast<SoundManager&>(c).PlaySingle(clip);
  });
  ops.add<SoundManager>("startMusic", &SoundManager::startMusic);
  ops.add<SoundManager>("stopMusic", &SoundManager::stopMusic);
  ops.add<SoundManager>("startEffects", &SoundManager::startEffects);
  ops.add<SoundManager>("stopEffects", &SoundManager::stopEffects);
}

}  // namespace bc
