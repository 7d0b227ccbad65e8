#include "scenes/TutorialBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneObjects.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UpgradeBuilder.h"
#include "ui/FirstPlayTutorial.h"
#include "ui/HideTimer.h"
#include "ui/PageButtonLayer.h"

namespace bc {

using platform::GameObject;

namespace {

constexpr const char* kTutorialPath = "GuideManager2";
constexpr const char* kOps[5] = {"1_BolgeAnlatimKapandi", "5_MusteriGeldiKapandi", "6_TarlaYazisiKapandi",
                                 "10_CiftlikYazisiKapat", "11_SonAnlatim"};

// A pointing hand laid over a button: it lets the tap through to the button.
GameObject* hand(Game& g, const std::string& buttonPath) {
  GameObject* button = g.findPath(buttonPath);
  if (!button) return nullptr;
  // Below and right of the button's centre, its tip on the button.
  GameObject* h = SceneWidgets::panel(g, "TutorialHand", button, {70, -60}, {120, 120});
  auto* img = h->addComponent<platform::Image>();
  img->sprite = "ui/hand";
  img->raycastTarget = false;
  h->setActive(false);
  return h;
}

// A big spinning coin over a farm object, so the eye finds it from afar;
// the object itself takes the tap.
GameObject* pointer(Game& g, GameObject* over, float height) {
  if (!over) return nullptr;
  GameObject* p = SceneObjects::child(g, "TutorialPointer", over, {0, height, 0});
  SceneObjects::look(p, platform::Visual::Shape::Coin, {4, 4, 4}, 0xffd23cffu);
  p->setActive(false);
  return p;
}

// A pointer the last step leaves over a building for a few seconds, after
// the tutorial itself is gone: what to look at next.
GameObject* endHand(Game& g, GameObject* over) {
  GameObject* p = pointer(g, over, 10);
  if (!p) return nullptr;
  p->setName("TutorialEndPointer");
  auto* timer = p->addComponent<HideTimer>();
  timer->delaySeconds = 8;
  timer->destroy = true;
  timer->hidesObject = false;
  return p;
}

}  // namespace

void TutorialBuilder::build(Game& g, const nlohmann::json& farm) {
  if (!FirstPlayTutorial::due(g)) return;  // nothing to build for a farm past it
  GameObject* root = g.createObject(kTutorialPath);
  auto* t = root->addComponent<FirstPlayTutorial>();

  // Drawn over every panel: the texts must show over the station list.
  GameObject* canvas = SceneWidgets::canvas(g, "GuideCanvas");
  canvas->getComponent<platform::Canvas>()->sortOrder = 40;
  GameObject* area = SceneWidgets::panel(g, "GuideArea", canvas, {0, 0}, {1080, 1920});
  area->getComponent<platform::RectTransform>()->stretch();
  // A see-through shade over the farm takes every tap: the farm below shows
  // (the camera moves to what the text speaks of) but waits for the text.
  auto* shade = area->addComponent<platform::Image>();
  shade->sprite.clear();
  shade->color = 0x1e140a59u;
  GameObject* box = SceneWidgets::panel(g, "Kutu", area, {0, -560}, {1000, 560});
  box->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* who = SceneWidgets::text(g, "Asistan", box, {-300, 220}, {360, 70}, g.lang().Get("asistan"));
  who->fontSize = 44;
  for (int i = 0; i < 5; ++i) {
    const std::string key = "guidetext" + std::to_string(i + 1);
    GameObject* text = SceneWidgets::panel(g, "GuideText" + std::to_string(i + 1), box, {0, 0}, {1000, 560});
    auto* words = SceneWidgets::text(g, "Yazi", text, {0, 30}, {900, 300}, g.lang().Get(key));
    words->fontSize = 40;
    platform::OperationBinding next{std::string(kTutorialPath), std::string(FirstPlayTutorial::kTypeName) + "::" + kOps[i], {}};
    platform::Button* ok = SceneWidgets::button(g, "Tamam", text, {300, -200}, {300, 110}, next);
    SceneWidgets::text(g, "Label", &ok->gameObject(), {0, 0}, {280, 100}, g.lang().Get("sonraki"))->fontSize = 40;
    text->setActive(false);
    t->guideTexts[static_cast<std::size_t>(i)] = text;
  }
  area->setActive(false);
  t->guideArea = area;

  GameObject* farmRoot = g.find("Farm");
  t->centralPointer = pointer(g, farmRoot ? farmRoot->findChild("MerkezUpgrades") : nullptr, 9);
  t->fieldPointer = pointer(g, farmRoot ? farmRoot->findChild("FarmerArea") : nullptr, 6);
  const std::string list = UpgradeBuilder::kList;
  t->buyHand = hand(g, list + "/Satirlar/Satir1/SatinAl");
  t->buyCloseButton = g.findPath(list + "/Kapat");
  t->buyCloseHand = hand(g, list + "/Kapat");
  t->capacityHand = hand(g, "TarlaCanvas/FarmPanel/Satinal/Button");
  t->farmCloseButton = g.findPath("TarlaCanvas/FarmPanel/Close");
  t->farmCloseHand = hand(g, "TarlaCanvas/FarmPanel/Close");
  // The cow barn (the first barn on a farm without cows), the parking and the vet.
  std::size_t cowBarn = 0;
  if (farm.contains("animalKinds"))
    for (std::size_t i = 0; i < farm["animalKinds"].size(); ++i)
      if (farm["animalKinds"][i] == "cow") cowBarn = i;
  GameObject* stations = farmRoot ? farmRoot->findChild("Istasyonlar") : nullptr;
  t->endHands = {endHand(g, stations ? stations->child(cowBarn) : nullptr),
                 endHand(g, farmRoot ? farmRoot->findChild("Parkbina") : nullptr),
                 endHand(g, farmRoot ? farmRoot->findChild("Restoran") : nullptr)};
  t->topBar = g.findPath("MainCanvas/TopBar");
  t->bottomBar = g.find(PageButtonLayer::kObjectName);

  const auto& points = farm.at("tutorial").at("cameraPoints");
  for (std::size_t i = 0; i < t->cameraPoints.size(); ++i) t->cameraPoints[i] = FarmLayout::vec(points.at(i));
}

void TutorialBuilder::registerOperations(Game& g) { FirstPlayTutorial::registerOperations(g.operations()); }

}  // namespace bc
