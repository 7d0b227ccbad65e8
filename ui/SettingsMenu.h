#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Image;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

// The settings page of the main screen: sound, music and notification
// switches, the three graphics presets and the render scale, the language
// list, the info pages, the outside links, and the desktop's own settings
// (widget size, reduced motion, the reward offers switch).
//
// Every switch saves the moment it changes and is applied at boot and at
// the farm's start, so nothing here needs the page to stay open.
class SettingsMenu : public GameBehaviour {
  BC_COMPONENT(SettingsMenu, "MenuGeneralSettings")
 public:
  // A second press this soon after a toggle only clicks, so one press never
  // toggles twice.
  static constexpr float kDebounce = 0.1f;
  static constexpr float kCloseDelay = 0.25f;
  static constexpr float kSaveScaleDelay = 0.2f;
  // The widget sizes offered, smallest first.
  static constexpr std::array<float, 6> kUiScales = {0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

  // A switch shows one of its two indicators.
  struct Switch {
    platform::GameObject* on = nullptr;
    platform::GameObject* off = nullptr;
  };
  Switch music, effects, notifications, ads, motion;
  std::array<platform::Image*, 3> presetButtons{};  // low, medium, high
  platform::GameObject* graphicsInfo = nullptr;
  platform::Slider* renderScaleSlider = nullptr;
  platform::Text* renderScaleText = nullptr;
  platform::Text* uiScaleText = nullptr;
  platform::GameObject* languageArea = nullptr;
  std::array<platform::GameObject*, 6> languageIcons{};  // by code 1 to 6
  platform::GameObject* privacyPage = nullptr;
  platform::GameObject* cloudInfoPage = nullptr;
  platform::Animator* animator = nullptr;
  // Texts set from the language table each time the page shows.
  std::vector<std::pair<platform::Text*, std::string>> texts;

  // The render scale's line: "Resolution %70" (rounded, so 0.7 is not 69).
  static std::string renderScaleLine(const std::string& label, float scale);
  // The UI scale after one step up or down the offered sizes, from any value.
  static float stepUiScale(float current, int direction);
  // Screen resolution of a preset on a phone of `phone` pixels: low and
  // medium a tenth smaller (integer division first), high as the phone is.
  static std::pair<int, int> presetResolution(std::pair<int, int> phone, int preset);

  void Musica();
  void Effecto();
  void NotifKapa();
  void LowRes() { choosePreset(1); }
  void MidRes() { choosePreset(2); }
  void HighRes() { choosePreset(3); }
  void closeinfografik();
  void Saveit();
  void LangOpen();
  void LangEn() { chooseLanguage(1); }
  void LangSp() { chooseLanguage(2); }
  void LangRu() { chooseLanguage(3); }
  void LangFr() { chooseLanguage(4); }
  void LangTr() { chooseLanguage(5); }
  void LangGr() { chooseLanguage(6); }
  void FaqOpen() { showPage(privacyPage, true); }
  void closefaq() { showPage(privacyPage, false); }
  void infocloudOpen() { showPage(cloudInfoPage, true); }
  void infocloudClose() { showPage(cloudInfoPage, false); }
  void Creditsopen() { click(); }
  void Rateus();
  void SupportOpen();
  void instagramOpen();
  void Closeit();
  // The desktop's own: the reward offers, the widget size, reduced motion.
  void ReklamKapa();
  void ArayuzBuyut() { stepUiScale(+1); }
  void ArayuzKucult() { stepUiScale(-1); }
  void HareketAzalt();

  // The slider's own steps, for a pointer that cannot drag it: a tenth
  // up or down.
  void CozunurlukArtir() { stepRenderScale(0.1f); }
  void CozunurlukAzalt() { stepRenderScale(-0.1f); }
  // The render-scale slider moved.
  void renderScaleChanged(float value);

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void start() override;
  void onEnable() override;
  void update() override;

 private:
  // One debounced toggle of a saved 0-on/1-off switch; returns the new
  // state (true on) or nothing when the press came too soon.
  int toggle(Switch& s, const char* key);
  void showSwitch(const Switch& s, bool on);
  void choosePreset(int preset);
  void highlightPreset(int preset);
  void chooseLanguage(std::int32_t code);
  void refreshLanguageIcons();
  void showPage(platform::GameObject* page, bool shown);
  void stepUiScale(int direction);
  void stepRenderScale(float by);
  void refreshUiScaleText();
  void openAddress(const std::string& url);
  void click();
  void setTexts();
  platform::Task closeLater();
  platform::Task saveScaleLater();

  float sinceToggle_ = 1;
  float sinceLanguageToggle_ = 1;
  bool closing_ = false;
};

}  // namespace bc
