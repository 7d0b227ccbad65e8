/*
 * Builds the objects for two separate helps: the one-off guides, made when OneOffGuides::due says
 * so, and the second-zone hint, made until its save key exists. Both follow one pattern: a
 * component on an object that stays active, driving children that start hidden. Hands are attached
 * to buttons found by path, and the barn and mine by search, so the panels and the farm must
 * already be there.
 */
#include "scenes/OneOffGuidesBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/Barn.h"
#include "facilities/MineEntrance.h"
#include "facilities/OneOffGuides.h"
#include "platform/SaveStore.h"
#include "core/SaveKeys.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/MineBuilder.h"
#include "scenes/SceneObjects.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UpgradeBuilder.h"
#include "ui/SecondZoneHint.h"

namespace bc {

using platform::GameObject;

namespace {

constexpr const char* kGuidesPath = "TekliGuides";
// This list and kOps run in parallel by text index. Index 2, for example, shows "guidetext8" in
// the object "Yazi8", and its button runs "MadenKullanildi". Reordering one list alone would make
// a text finish the wrong guide step.
constexpr const char* kTextKeys[OneOffGuides::kTexts] = {"guidetext6", "guidetext7", "guidetext8", "guidetext9"};
constexpr const char* kOps[OneOffGuides::kTexts] = {"YemGuideGosterildi", "MadenilkYaziTamamlandi",
                                                    "MadenKullanildi", "TasKullanildi"};

// A pointing hand over a button; the tap goes through to the button.
GameObject* hand(Game& g, const std::string& buttonPath) {
  GameObject* button = g.findPath(buttonPath);
  // A button that has not been built yields a null hand, which is stored as it is. The build order
  // therefore decides whether a hand exists.
  if (!button) return nullptr;
  GameObject* h = SceneWidgets::panel(g, "GuideHand", button, {70, -60}, {120, 120});
  auto* img = h->addComponent<platform::Image>();
  img->sprite = "ui/hand";
  img->raycastTarget = false;
  h->setActive(false);
  return h;
}

void buildGuides(Game& g, const nlohmann::json& farm) {
  GameObject* root = g.createObject(kGuidesPath);
  auto* guides = root->addComponent<OneOffGuides>();

  // Over every panel but the first-play tutorial's, which never shows at the
  // same time.
  GameObject* canvas = SceneWidgets::canvas(g, "TekliGuideCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 39;
  GameObject* area = SceneWidgets::panel(g, "GuidePanel", canvas, {0, 0}, {1080, 1920});
  area->getComponent<platform::RectTransform>()->stretch();
  // See-through: the farm shows where the camera flies, and waits.
  auto* shade = area->addComponent<platform::Image>();
  shade->sprite.clear();
  shade->color = 0x1e140a59u;
  Lang& lang = g.lang();
  for (int i = 0; i < OneOffGuides::kTexts; ++i) {
    GameObject* text = SceneWidgets::panel(g, "Yazi" + std::to_string(i + 6), area, {0, -560}, {1000, 560});
    text->addComponent<platform::Image>()->sprite = "ui/panel";
    SceneWidgets::text(g, "Asistan", text, {-300, 220}, {360, 70}, lang.Get("asistan"))->fontSize = 44;
    SceneWidgets::text(g, "Metin", text, {0, 30}, {900, 300}, lang.Get(kTextKeys[i]))->fontSize = 40;
    // The operation is addressed to the guides' root object, not to the text or its canvas,
    // because OneOffGuides is attached there.
    platform::OperationBinding next{std::string(kGuidesPath), std::string(OneOffGuides::kTypeName) + "::" + kOps[i], {}};
    platform::Button* ok = SceneWidgets::button(g, "Tamam", text, {300, -200}, {300, 110}, next);
    SceneWidgets::text(g, "Label", &ok->gameObject(), {0, 0}, {280, 100}, lang.Get("sonraki"))->fontSize = 40;
    // Each text is hidden by itself as well as through the area, so showing the area alone brings
    // up just the shade until one text is switched on.
    text->setActive(false);
    guides->texts[static_cast<std::size_t>(i)] = text;
  }

  const std::string panel = UpgradeBuilder::kPanel;
  const std::string gems = panel + "/EklentiSayfa/TasSecim/TaslarPage";
  // The hands are kept by position and follow the path of taps through the pen panel: the tab, the
  // stone tab, the first row's choice, the confirmation and finally the close button.
  guides->stoneHands = {hand(g, panel + "/SekmeEklenti"), hand(g, panel + "/EklentiSayfa/TasSekme"),
                        hand(g, gems + "/Satirlar/Satir0/Sec"), hand(g, gems + "/AreUSure/Evet"),
                        hand(g, panel + "/Kapat")};
  guides->mineCloseHand = hand(g, std::string(MineBuilder::kPanel) + "/Kapat");

  GameObject* farmRoot = g.find("Farm");
  guides->barn = g.findObjectOfType<Barn>();
  guides->mine = g.findObjectOfType<MineEntrance>();
  // Moved over the pen the gem is for when the guide gets there.
  GameObject* pointer = SceneObjects::child(g, "GuidePointer", farmRoot ? farmRoot : root, {0, 9, 0});
  SceneObjects::look(pointer, platform::Visual::Shape::Coin, {4, 4, 4}, 0xffd23cffu);
  pointer->setActive(false);
  guides->cowAreaPointer = pointer;
  // Turns the kind's place in the list into an index: "cow" in second place gives 1. If it appears
  // more than once the last one counts, and if it is absent cowStation keeps its default.
  if (farm.contains("animalKinds"))
    for (std::size_t i = 0; i < farm["animalKinds"].size(); ++i)
      if (farm["animalKinds"][i] == "cow") guides->cowStation = i;

  // The camera views are required. A layout lacking "guides" or one of the three views throws
  // here, but just while the guides are due.
  const auto& views = farm.at("guides");
  guides->carrierView = FarmLayout::vec(views.at("carrierView"));
  guides->mineView = FarmLayout::vec(views.at("mineView"));
  guides->cowAreaView = FarmLayout::vec(views.at("cowAreaView"));
  area->setActive(false);
  guides->guidePanel = area;
}

void buildHint(Game& g) {
  // Once the hint has been dealt with, neither its canvas nor its component is created.
  if (g.save().exists(keys::secondZoneHintDone)) return;
  GameObject* canvas = SceneWidgets::canvas(g, "IpucuCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 2;
  auto* hint = canvas->addComponent<SecondZoneHint>();
  // Just above the bottom bar.
  platform::OperationBinding close{canvas->path(), std::string(SecondZoneHint::kTypeName) + "::Kapat", {}};
  // The whole bubble is the button, so a tap anywhere on it closes the hint.
  platform::Button* b = SceneWidgets::button(g, "ikincibolumguide", canvas, {0, -640}, {820, 130}, close);
  SceneWidgets::text(g, "Yazi", &b->gameObject(), {0, 0}, {780, 110}, g.lang().Get("ikincibolumguidetext"))->fontSize =
      36;
  b->gameObject().setActive(false);
  hint->bubble = &b->gameObject();
}

}  // namespace

void OneOffGuidesBuilder::build(Game& g, const nlohmann::json& farm) {
  if (OneOffGuides::due(g)) buildGuides(g, farm);
  buildHint(g);
}

void OneOffGuidesBuilder::registerOperations(Game& g) {
  // Both sets are registered whether or not their objects were built, so the operation names exist
  // in either case.
  OneOffGuides::registerOperations(g.operations());
  SecondZoneHint::registerOperations(g.operations());
}

}  // namespace bc
