#include "scenes/ParkingPanelBuilder.h"

#include <string>

#include "core/Game.h"
#include "facilities/ParkingAdHoldButton.h"
#include "facilities/ParkingAdPanel.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "visitors/ParkingBlocks.h"
#include "visitors/ParkingBuilding.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

platform::Text* label(Game& game, GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  return SceneWidgets::text(game, name, parent, at, size, "");
}

// One purchase row: title, subtitle, progress bar, and the buy button with
// its price, which repeats while held.
struct Row {
  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  platform::Slider* slider = nullptr;
  platform::Button* button = nullptr;
  platform::Text* price = nullptr;
};

Row buildRow(Game& game, GameObject* sheet, const std::string& name, float y, const std::string& panelPath,
             const std::string& op, ParkingAdPanel* panel, bool parking) {
  GameObject* row = SceneWidgets::panel(game, name, sheet, {0, y}, {980, 300});
  row->addComponent<platform::Image>()->sprite = "ui/row";
  Row r;
  r.title = label(game, row, "Title", {-190, 100}, {560, 60});
  r.subtitle = label(game, row, "Subtitle", {-190, 30}, {560, 70});
  GameObject* bar = SceneWidgets::panel(game, "Slider", row, {-190, -80}, {540, 40});
  r.slider = bar->addComponent<platform::Slider>();
  r.slider->interactable = false;  // shows progress, the player does not drag it
  r.slider->wholeNumbers = true;
  r.button = SceneWidgets::button(game, "UpgradeBtn", row, {300, -40}, {300, 110},
                                  {panelPath, std::string("ParkveReklamUi::") + op, {}});
  r.price = label(game, &r.button->gameObject(), "Price", {0, 0}, {280, 80});
  auto* hold = r.button->gameObject().addComponent<ParkingAdHoldButton>();
  hold->upgradeButton = r.button;
  hold->panel = panel;
  hold->repeatsParking = parking;
  hold->repeatsAdvertising = !parking;
  return r;
}

}  // namespace

void buildParkingPanel(Game& game, const nlohmann::json& farm, GameObject* root) {
  const nlohmann::json& parking = farm["parking"];
  const nlohmann::json prices = parking.value("panel", nlohmann::json::object());

  // Canvas -> sheet. The canvas is what the building opens and the owner
  // closes; it sits in the farm so it goes with the farm scene.
  GameObject* canvas = SceneWidgets::canvas(game, "ParkReklamCanvas");
  canvas->setParent(root, false);
  canvas->setActive(false);  // hidden before anything is attached, so it wakes when first shown
  // Hangs from just under the top bar, as the desks panel does, and ends
  // below its last row rather than running empty down to the page buttons.
  constexpr float kHeight = 1180, kTop = 710;
  const float top = kHeight / 2;  // the sheet's top edge, from its centre
  GameObject* sheet = SceneWidgets::panel(game, "ParkReklamUi", canvas, {0, kTop - top}, {1040, kHeight});
  sheet->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* panel = sheet->addComponent<ParkingAdPanel>();
  panel->animator = sheet->addComponent<platform::Animator>();
  panel->panelRoot = canvas;
  panel->parkingBasePrice = prices.value("parkbaslangicfiyat", 250.0);
  panel->advertisingBasePrice = prices.value("adsbaslangicfiyat", 60.0);
  panel->advertisingMax = prices.value("advertisingMAX", 95);
  if (GameObject* blocks = root->findChild("ParkyeriSelf")) panel->parkingBlocks = blocks->getComponent<ParkingBlocks>();
  const std::string path = sheet->path();

  panel->titleText = label(game, sheet, "Title", {0, top - 90}, {780, 70});
  panel->subtitleText = label(game, sheet, "Subtitle", {0, top - 175}, {900, 60});
  SceneWidgets::button(game, "CloseBtn", sheet, {450, top - 90}, {100, 100}, {path, "ParkveReklamUi::Closeit", {}})
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";

  // The car park's figures: spaces owned, cars a minute, how full it is.
  GameObject* figures = SceneWidgets::panel(game, "Figures", sheet, {0, top - 350}, {980, 220});
  figures->addComponent<platform::Image>()->sprite = "ui/row";
  panel->spacesLabelText = label(game, figures, "SpacesTitle", {-200, 60}, {520, 55});
  panel->spacesText = label(game, figures, "Spaces", {300, 60}, {300, 55});
  panel->arrivalRateText = label(game, figures, "CarsArriving", {0, 0}, {900, 55});
  panel->occupancyText = label(game, figures, "Occupancy", {0, -60}, {900, 55});

  const Row park = buildRow(game, sheet, "Parking", top - 670, path, "UpgradePark", panel, true);
  panel->parkingTitleText = park.title;
  panel->parkingSubtitleText = park.subtitle;
  panel->parkingSlider = park.slider;
  panel->parkingButton = park.button;
  panel->parkingPriceText = park.price;
  panel->parkingStepText = label(game, sheet->findChild("Parking"), "Step", {300, 75}, {300, 55});

  const Row ads = buildRow(game, sheet, "Advertising", top - 1000, path, "UpgradeAds", panel, false);
  panel->advertisingTitleText = ads.title;
  panel->advertisingSubtitleText = ads.subtitle;
  panel->advertisingSlider = ads.slider;
  panel->advertisingButton = ads.button;
  panel->advertisingPriceText = ads.price;

  // The building opens this panel and points the camera at the car park:
  // high above the building's front, as over a station's pen.
  if (GameObject* building = root->findChild("Parkbina")) {
    if (auto* b = building->getComponent<ParkingBuilding>()) {
      b->parkingPanel = canvas;
      GameObject* point = game.createObject("CameraNoktasi", building);
      point->setPosition(building->position() + Vec3{0, 18, -4});
      b->panelCameraPoint = point;
    }
  }
}

void registerParkingPanelOperations(Game& game) {
  auto& ops = game.operations();
  ops.add<ParkingAdPanel>("UpgradePark", &ParkingAdPanel::upgradeParking);
  ops.add<ParkingAdPanel>("UpgradeAds", &ParkingAdPanel::upgradeAdvertising);
  ops.add<ParkingAdPanel>("Closeit", &ParkingAdPanel::closePanel);
}

}  // namespace bc
