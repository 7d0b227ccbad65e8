/*
 * Builds the gems page: a grid with one cell for each kind of gem, and a confirmation box over it.
 * A tap on a gem runs its choose operation on the GemStonesPage component, and the box then leads
 * to confirm or cancel. Buttons find these methods by page path and operation name, so the names
 * bound while building must equal those registered at the end. The order of children within a cell
 * matters as well.
 */
#include "scenes/GemStonesPageBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/GemStonesPage.h"
#include "facilities/MineGems.h"
#include "facilities/MinePanel.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using W = SceneWidgets;

namespace {

// Indexed by gem kind, so the order must follow MineGems. A new kind needs an entry here, since a
// missing one would be a null pointer when the binding's name is put together.
constexpr const char* kChooseOps[MineGems::kKinds] = {"YakutKullan", "BronzKullan", "DemirKullan",
                                                      "BakirKullan", "AltinKullan", "GumusKullan"};

}  // namespace

GameObject* buildGemStonesPage(Game& g, GameObject* parent) {
  // Sized for the add-on page's gems tab (1000 x 900).
  GameObject* page = W::panel(g, "TaslarPage", parent, {0, 0}, {980, 880});
  // Hidden while it is put together, so it wakes when first shown.
  const bool wasActive = page->activeSelf();
  page->setActive(false);
  auto* ui = page->addComponent<GemStonesPage>();
  const std::string path = page->path();
  // Names and effects are looked up while the page is built; nothing here reads them again if the
  // language changes later.
  Lang& lang = g.lang();

  GameObject* rows = W::panel(g, "Satirlar", page, {0, 0}, {980, 880});  // first child: the rows
  for (int k = 0; k < MineGems::kKinds; ++k) {
    const float x = k % 2 == 0 ? -245.0f : 245.0f;
    // Two columns, with k / 2 as the line: k = 3 sits at (245, 0), k = 5 at (245, -290). Cells are
    // 275 high, which leaves 15 between lines.
    const float y = 290.0f - 290.0f * static_cast<float>(k / 2);
    GameObject* row = W::panel(g, "Satir" + std::to_string(k), rows, {x, y}, {470, 275});
    row->addComponent<platform::Image>()->color = 0xf6ead0ffu;
    // 0: the gem, a button that chooses it.
    platform::Button* pick = W::button(g, "Sec", row, {0, 40}, {150, 150},
                                       {path, std::string("MadenTaslarUi::") + kChooseOps[k], {}});
    pick->gameObject().getComponent<platform::Image>()->sprite = MineGems::icon(k);
    // 1: how many are owned.
    auto* count = W::text(g, "Kac", row, {170, 90}, {110, 70}, "0");
    count->fontSize = 48;
    ui->countTexts[static_cast<std::size_t>(k)] = count;
    // 2: the in-use overlay; its third child is the countdown.
    GameObject* overlay = W::panel(g, "Kullaniliyor", row, {0, 0}, {470, 275});
    overlay->addComponent<platform::Image>()->color = 0x1e3b2ad0u;
    // The name and the effect go in before the countdown, which makes the countdown the third
    // child.
    W::text(g, "Ad", overlay, {0, 75}, {440, 60}, lang.Get(MineGems::kind(k).name))->color = 0xffffffffu;
    W::text(g, "Etki", overlay, {0, 20}, {440, 55}, MinePanel::effectLine(g, k))->color = 0xffffffffu;
    auto* left = W::text(g, "Sure", overlay, {0, -60}, {300, 80}, "10:00");
    left->fontSize = 60;
    left->color = 0xfff3c0ffu;
    overlay->setActive(false);
    // 3, 4: the gem's name and effect.
    W::text(g, "Ad", row, {0, -65}, {440, 50}, lang.Get(MineGems::kind(k).name));
    W::text(g, "Etki", row, {0, -108}, {440, 45}, MinePanel::effectLine(g, k))->fontSize = 32;
  }

  // Made after the rows, so as a later sibling it is drawn over them.
  GameObject* sure = W::panel(g, "AreUSure", page, {0, 0}, {900, 700});
  sure->addComponent<platform::Image>()->sprite = "ui/panel";
  W::text(g, "Soru", sure, {0, 220}, {820, 140}, lang.Get("taseklemeareusure"));
  // No picture is set here; the page reaches this image through confirmImage.
  auto* gem = W::panel(g, "Tas", sure, {0, 20}, {200, 200})->addComponent<platform::Image>();
  ui->confirmImage = gem;
  platform::Button* yes = W::button(g, "Evet", sure, {-180, -220}, {300, 120}, {path, "MadenTaslarUi::AmSure", {}});
  W::text(g, "Yazi", &yes->gameObject(), {0, 0}, {280, 100}, lang.Get("yes"));
  platform::Button* no =
      W::button(g, "Hayir", sure, {180, -220}, {300, 120}, {path, "MadenTaslarUi::CloseAreUsure", {}});
  no->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  sure->setActive(false);
  ui->confirmPage = sure;

  // Done last, once the rows, the box and the component's pointers are all in place.
  page->setActive(wasActive);
  return page;
}

// The bindings add "MadenTaslarUi::" in front of these names. Both sides are plain strings, so a
// name changed on one side only still compiles.
void registerGemStonesPageOperations(Game& g) {
  platform::OperationRegistry& ops = g.operations();
  ops.add<GemStonesPage>("YakutKullan", &GemStonesPage::chooseRuby);
  ops.add<GemStonesPage>("BronzKullan", &GemStonesPage::chooseBronze);
  ops.add<GemStonesPage>("DemirKullan", &GemStonesPage::chooseIron);
  ops.add<GemStonesPage>("BakirKullan", &GemStonesPage::chooseCopper);
  ops.add<GemStonesPage>("AltinKullan", &GemStonesPage::chooseGold);
  ops.add<GemStonesPage>("GumusKullan", &GemStonesPage::chooseSilver);
  ops.add<GemStonesPage>("AmSure", &GemStonesPage::confirm);
  ops.add<GemStonesPage>("CloseAreUsure", &GemStonesPage::cancel);
}

}  // namespace bc
