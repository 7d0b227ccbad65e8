/*
 * Runs the settings page: a press changes the save, the live game or screen state and the
 * indicators together. onEnable rebuilds what the page shows from the save and the screen settings
 * each time it appears, while start connects the render-scale slider. The switches share toggle()
 * and one debounce timer; the language list has its own. Closeit and chooseLanguage both set
 * closing_, which blocks further closing until onEnable clears it.
 */
#include "ui/SettingsMenu.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "ui/PageButtonLayer.h"

namespace bc {

namespace {

// grafikresolution is written with the preset and read by nobody; its
// values are part of the save format.
constexpr std::int32_t kResolutionCodes[] = {15, 12, 1};

// Alpha is the lowest byte of the color, so the mask keeps the other three; 0.5 becomes 128 after
// rounding.
void setAlpha(platform::Image* image, float alpha) {
  if (!image) return;
  const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  image->color = (image->color & 0xffffff00u) | a;
}

}  // namespace

std::string SettingsMenu::renderScaleLine(const std::string& label, float scale) {
  return label + " %" + std::to_string(std::lround(static_cast<double>(scale) * 100));
}

float SettingsMenu::stepUiScale(float current, int direction) {
  // The nearest offered size, then one step along.
  std::size_t at = 0;
  // Finds the closest offered size. The strict comparison keeps the smaller one on a tie, so 1.125
  // counts as 1.0.
  for (std::size_t i = 1; i < kUiScales.size(); ++i)
    if (std::fabs(kUiScales[i] - current) < std::fabs(kUiScales[at] - current)) at = i;
  // At either end the size stays put. From 1.1 the nearest is 1.0, so a step up gives 1.25 and a
  // step down 0.75.
  if (direction > 0 && at + 1 < kUiScales.size()) ++at;
  if (direction < 0 && at > 0) --at;
  return kUiScales[at];
}

std::pair<int, int> SettingsMenu::presetResolution(std::pair<int, int> phone, int preset) {
  // With 11, a side of 1080 gives 98 * 10 = 980; with 10, 1080 stays 1080 and 1085 drops to 1080.
  const int keep = preset == 3 ? 10 : 11;  // integer division before the multiplication
  return {phone.first / keep * 10, phone.second / keep * 10};
}

void SettingsMenu::start() {
  if (!renderScaleSlider) return;  // no render settings: the slider stays unconnected
  renderScaleSlider->minValue = 0.5f;
  renderScaleSlider->maxValue = 1.0f;
  // Set without notifying, and before the listener is added, so connecting the slider does not
  // itself trigger a save.
  renderScaleSlider->setValueWithoutNotify(game().screen().renderScale);
  renderScaleSlider->listeners.push_back([this](float v) { renderScaleChanged(v); });
  if (renderScaleText) renderScaleText->text = renderScaleLine(game().lang().Get("cozunurluk"), game().screen().renderScale);
}

void SettingsMenu::onEnable() {
  // Both ways of closing leave this set, so without the reset a reopened page would ignore Closeit
  // and the language buttons.
  closing_ = false;
  Game& g = game();
  platform::SaveStore& save = g.save();
  refreshLanguageIcons();
  // The saved keys are off flags, so 0 lights the on indicator. Motion is read from the live
  // screen setting instead.
  showSwitch(music, save.loadInt(keys::musicOff) == 0);
  showSwitch(effects, save.loadInt(keys::effectsOff) == 0);
  showSwitch(notifications, save.loadInt(keys::notificationsOff) == 0);
  showSwitch(ads, save.loadInt(keys::adsHidden) == 0);
  showSwitch(motion, !g.screen().reduceMotion);
  setTexts();
  highlightPreset(save.loadInt(keys::graphicsPreset));
  refreshUiScaleText();
  if (renderScaleText) renderScaleText->text = renderScaleLine(g.lang().Get("cozunurluk"), g.screen().renderScale);
  if (animator) animator->setBool("close", false);
}

void SettingsMenu::update() {
  // Both timers start at 1, well above kDebounce, so the very first press is accepted.
  sinceToggle_ += time().deltaTime;
  sinceLanguageToggle_ += time().deltaTime;
}

void SettingsMenu::setTexts() {
  const Lang& lang = game().lang();
  for (auto& [text, key] : texts)
    if (text) text->text = lang.Get(key);
}

void SettingsMenu::showSwitch(const Switch& s, bool on) {
  if (s.on) s.on->setActive(on);
  if (s.off) s.off->setActive(!on);
}

// Returns 1 when the switch is now on, 0 when it is now off and -1 when the press was ignored.
// Callers must rule out -1 before touching live state.
int SettingsMenu::toggle(Switch& s, const char* key) {
  if (sinceToggle_ <= kDebounce) return -1;
  // The visible indicator decides the current state, with the save as fallback when there is none.
  // A lit switch saves 1, shows off and returns 0.
  const bool wasOn = s.on ? s.on->activeSelf() : game().save().loadInt(key) == 0;
  game().save().saveInt(key, wasOn ? 1 : 0);
  showSwitch(s, !wasOn);
  sinceToggle_ = 0;
  return wasOn ? 0 : 1;
}

void SettingsMenu::click() {
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void SettingsMenu::Musica() {
  // An ignored press returns -1, which matches neither branch below, so the music is left alone
  // and only the click is heard.
  const int on = toggle(music, keys::musicOff);
  SoundManager* sound = game().sound();
  if (sound && on == 1) {
    sound->startMusic();
    sound->BackgroundMusic(SoundManager::farmMusicClip);
  } else if (sound && on == 0) {
    sound->stopMusic();
  }
  click();
}

void SettingsMenu::Effecto() {
  const int on = toggle(effects, keys::effectsOff);
  SoundManager* sound = game().sound();
  // The state holds the inverse of the switch: on = 1 stores effectsOff = 0.
  if (on >= 0) game().state().settings.effectsOff = on == 1 ? 0 : 1;
  if (sound && on == 1) sound->startEffects();
  if (sound && on == 0) sound->stopEffects();
  click();
}

void SettingsMenu::NotifKapa() {
  const int on = toggle(notifications, keys::notificationsOff);
  if (on >= 0) game().state().settings.notificationsOff = on == 1 ? 0 : 1;
  click();
}

void SettingsMenu::ReklamKapa() {
  // On shows the reward offers and the VIP visitor; off saves Adsclose = 1.
  toggle(ads, keys::adsHidden);
  click();
}

void SettingsMenu::HareketAzalt() {
  // The indicator shows motion on; the key saves 1 when it is reduced.
  const int on = toggle(motion, keys::reduceMotion);
  // Inverted as well: motion switched off (0) makes reduceMotion true.
  if (on >= 0) game().screen().reduceMotion = on == 0;
  click();
}

void SettingsMenu::stepUiScale(int direction) {
  Game& g = game();
  // Picks the static two-argument overload, which only computes the size; this one applies and
  // saves it.
  const float next = stepUiScale(g.screen().uiScale, direction);
  g.screen().uiScale = next;
  g.save().saveFloat(keys::uiScale, next);
  // The page buttons fit their row to the new width.
  if (auto* pages = g.findObjectOfType<PageButtonLayer>()) pages->refreshButtons();
  refreshUiScaleText();
  click();
}

void SettingsMenu::refreshUiScaleText() {
  if (!uiScaleText) return;
  const float s = game().screen().uiScale;
  uiScaleText->text = std::to_string(std::lround(static_cast<double>(s) * 100)) + " %";
}

void SettingsMenu::choosePreset(int preset) {
  Game& g = game();
  // Runs before the block below, so for preset 3 the resolution set there is the last one
  // requested.
  GameManager::applyPreset(g, preset);
  if (preset == 3) {
    // The menu's high preset asks for the phone's resolution in whole tens.
    const platform::Vec2 phone = g.state().deviceResolution;
    const auto [w, h] = presetResolution({static_cast<int>(phone.x), static_cast<int>(phone.y)}, 3);
    g.screen().setResolution(w, h, true);
  }
  // The index needs a preset from 1 to 3: 1 stores 15, 2 stores 12 and 3 stores 1.
  g.save().saveInt(keys::graphicsResolution, kResolutionCodes[preset - 1]);
  g.save().saveInt(keys::graphicsPreset, preset);
  highlightPreset(preset);
  if (preset == 3 && graphicsInfo) graphicsInfo->setActive(true);
  click();
}

void SettingsMenu::highlightPreset(int preset) {
  // A saved value outside 1 to 3 leaves the buttons' alphas as they were.
  if (preset < 1 || preset > 3) return;
  for (std::size_t i = 0; i < presetButtons.size(); ++i)
    setAlpha(presetButtons[i], static_cast<int>(i) + 1 == preset ? 1.0f : 0.5f);
}

void SettingsMenu::closeinfografik() {
  if (graphicsInfo) graphicsInfo->setActive(false);
}

void SettingsMenu::renderScaleChanged(float value) {
  // The new scale takes effect at once; only the write to the save is delayed, through Saveit.
  game().screen().renderScale = value;
  if (renderScaleText) renderScaleText->text = renderScaleLine(game().lang().Get("cozunurluk"), value);
  Saveit();
}

void SettingsMenu::stepRenderScale(float by) {
  click();
  if (!renderScaleSlider) return;
  // Rounded to the tenth, so repeated steps land on 0.7 and not 0.6999.
  const float next = std::round((renderScaleSlider->value() + by) * 10.0f) / 10.0f;
  // Goes through the slider rather than setting the scale directly, so the listener added in start
  // applies and saves the step.
  renderScaleSlider->setValue(next);
}

void SettingsMenu::Saveit() { startTask(saveScaleLater()); }

platform::Task SettingsMenu::saveScaleLater() {
  co_await platform::wait(kSaveScaleDelay);
  // Reads the scale after the wait, not when the task was started. If the slider passes 0.6 and
  // rests at 0.8 within the delay, both tasks write 0.8.
  game().save().saveFloat(keys::renderScale, game().screen().renderScale);
}

void SettingsMenu::LangOpen() {
  // Unlike the switches, a press that comes too soon returns without even a click.
  if (sinceLanguageToggle_ <= kDebounce || !languageArea) return;
  languageArea->setActive(!languageArea->activeSelf());
  sinceLanguageToggle_ = 0;
  click();
}

void SettingsMenu::refreshLanguageIcons() {
  // With no language saved, the icons keep whatever state they have.
  if (!game().save().exists(keys::language)) return;
  const std::int32_t code = game().save().loadInt(keys::language);
  for (std::size_t i = 0; i < languageIcons.size(); ++i)
    if (languageIcons[i]) languageIcons[i]->setActive(static_cast<std::int32_t>(i) + 1 == code);
}

void SettingsMenu::chooseLanguage(std::int32_t code) {
  if (closing_) return;
  Game& g = game();
  g.save().saveInt(keys::language, code);
  // The page's own texts are not rewritten here; setTexts does that when the page is next enabled.
  g.lang().select(code);
  g.state().language = code;
  refreshLanguageIcons();
  if (languageArea) languageArea->setActive(false);
  click();
  // This path hides the page immediately, with no closing animation or delay.
  closing_ = true;
  g.panels().close(&gameObject());
  gameObject().setActive(false);
}

void SettingsMenu::showPage(platform::GameObject* page, bool shown) {
  if (page) page->setActive(shown);
  click();
}

void SettingsMenu::openAddress(const std::string& url) {
  if (!url.empty()) engine().app().openUrl(url);
}

void SettingsMenu::Rateus() { openAddress(game().settings().storePage); }

void SettingsMenu::SupportOpen() {
  openAddress(game().settings().supportPage);
  click();
}

void SettingsMenu::instagramOpen() {
  openAddress(game().settings().socialPage);
  click();
}

void SettingsMenu::Closeit() {
  if (closing_) return;
  // Set before the wait, so a second press cannot start another closeLater and a language choice
  // cannot close the page in between.
  closing_ = true;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closeLater());
}

platform::Task SettingsMenu::closeLater() {
  // Gives the animation started by the "close" flag time to play before the object is hidden.
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void SettingsMenu::registerOperations(platform::OperationRegistry& ops) {
  using M = SettingsMenu;
  // Buttons refer to operations by these strings, so a string has to stay as it is even if its
  // method is renamed.
  ops.add<M>("Musica", &M::Musica);
  ops.add<M>("Effecto", &M::Effecto);
  ops.add<M>("NotifKapa", &M::NotifKapa);
  ops.add<M>("LowRes", &M::LowRes);
  ops.add<M>("MidRes", &M::MidRes);
  ops.add<M>("HighRes", &M::HighRes);
  ops.add<M>("closeinfografik", &M::closeinfografik);
  ops.add<M>("Saveit", &M::Saveit);
  ops.add<M>("LangOpen", &M::LangOpen);
  ops.add<M>("LangEn", &M::LangEn);
  ops.add<M>("LangSp", &M::LangSp);
  ops.add<M>("LangRu", &M::LangRu);
  ops.add<M>("LangFr", &M::LangFr);
  ops.add<M>("LangTr", &M::LangTr);
  ops.add<M>("LangGr", &M::LangGr);
  ops.add<M>("FaqOpen", &M::FaqOpen);
  ops.add<M>("closefaq", &M::closefaq);
  ops.add<M>("infocloudOpen", &M::infocloudOpen);
  ops.add<M>("infocloudClose", &M::infocloudClose);
  ops.add<M>("Creditsopen", &M::Creditsopen);
  ops.add<M>("Rateus", &M::Rateus);
  ops.add<M>("SupportOpen", &M::SupportOpen);
  ops.add<M>("instagramOpen", &M::instagramOpen);
  ops.add<M>("Closeit", &M::Closeit);
  ops.add<M>("ReklamKapa", &M::ReklamKapa);
  ops.add<M>("ArayuzBuyut", &M::ArayuzBuyut);
  ops.add<M>("ArayuzKucult", &M::ArayuzKucult);
  ops.add<M>("HareketAzalt", &M::HareketAzalt);
  ops.add<M>("CozunurlukArtir", &M::CozunurlukArtir);
  ops.add<M>("CozunurlukAzalt", &M::CozunurlukAzalt);
}

}  // namespace bc
