#include "scenes/LanguagesScene.h"

#include <array>

#include "core/Game.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "scenes/ConsentBuilder.h"
#include "scenes/SceneWidgets.h"
#include "ui/StartLanguageChoice.h"

namespace bc {

namespace {

struct Choice {
  const char* operation;  // also the button's name
  const char* label;      // each language by its own name
  const char* flag;
};
constexpr std::array<Choice, 6> kChoices = {{
    {"Eng", "English", "flags/en"},
    {"SP", "Español", "flags/sp"},
    {"RU", "Русский", "flags/ru"},
    {"FR", "Français", "flags/fr"},
    {"TR", "Türkçe", "flags/tr"},
    {"GR", "Deutsch", "flags/gr"},
}};

}  // namespace

void LanguagesScene::build(Game& game) {
  // Sound players of later scenes give way to the one from boot.
  SoundManager::create(game);
  platform::GameObject* canvas = SceneWidgets::canvas(game, "LanguagesCanvas");
  platform::GameObject* loading = SceneWidgets::panel(game, "LoadingScreen", canvas, {0, 0}, {1080, 1920});
  loading->addComponent<platform::Image>()->sprite = "ui/loading";
  loading->setActive(false);

  platform::GameObject* chooser = SceneWidgets::panel(game, "LanguageChooseStart", canvas, {0, 0}, {1080, 1400});
  chooser->addComponent<StartLanguageChoice>(loading);
  // Two columns of three.
  for (std::size_t i = 0; i < kChoices.size(); ++i) {
    const Choice& c = kChoices[i];
    const float x = i % 2 == 0 ? -250.0f : 250.0f;
    const float y = 400.0f - static_cast<float>(i / 2) * 400.0f;
    platform::OperationBinding bind{chooser->path(), std::string(StartLanguageChoice::kTypeName) + "::" + c.operation,
                                    {}};
    platform::Button* b = SceneWidgets::button(game, c.operation, chooser, {x, y}, {400, 320}, bind);
    b->gameObject().getComponent<platform::Image>()->sprite = c.flag;
    SceneWidgets::text(game, "Label", &b->gameObject(), {0, -120}, {380, 60}, c.label);
  }
  ConsentBuilder::build(game, canvas);
  // Drawn over the buttons once a language is chosen.
  loading->setSiblingIndex(static_cast<int>(canvas->childCount()) - 1);
}

}  // namespace bc
