/*
 * Builds the veterinary clinic from the layout's "clinic" object and makes its panel and its
 * figures reachable by name. The layout is checked first; then come the office, the treatment
 * floor with queue and tables, the clinic component, and last the panel, after which clinic, floor
 * and panel are linked by pointers. The panel's buttons hold only a path and an operation name, so
 * they depend on registerClinicOperations registering the very same names. That function also adds
 * a describer that reports the clinic's state as text pairs.
 */
#include "scenes/ClinicBuilder.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/VetClinic.h"
#include "facilities/VetClinicHoldButton.h"
#include "facilities/VetClinicPanel.h"
#include "facilities/VetTreatmentFloor.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneObjects.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;

namespace {

constexpr std::uint32_t kVetCoat = 0xF4F7FAFF;

// Lives in the game's shared store, so the flag is kept per game and not per process.
struct ClinicDescriber {
  bool added = false;
};

// Sets the world position after parenting, so the layout's coordinates hold even for points nested
// under the office or a table.
GameObject* pointAt(Game& game, GameObject* parent, const std::string& name, Vec3 p) {
  GameObject* o = game.createObject(name, parent);
  o->setPosition(p);
  return o;
}

using SceneObjects::look;

// One table: the visitor stands at the table object; its five children are
// the bed, where the animal is put down, the vet's working point, the vet's
// seat and the progress bar. A visitor seated here is the sixth child.
void buildTable(Game& game, const nlohmann::json& t, GameObject* floor, int k, VetTreatmentFloor::Table& out) {
  GameObject* table = pointAt(game, floor, "Masa" + std::to_string(k), FarmLayout::vec(t["spot"]));
  const Vec3 bed = FarmLayout::vec(t["bed"]);
  Visual* v = look(table, Visual::Shape::Table, {1.0f, 0.85f, 1.8f});
  // The table object marks where the visitor stands, so its visual is shifted over to the bed: a
  // spot at x = 10 and a bed at x = 12 give an offset of 2. The height is not shifted.
  v->offset = {bed.x - table->position().x, 0, bed.z - table->position().z};
  out.table = table;
  // Keep the order of the five children from here to the bar, and add no other child among them.
  // Components may be added freely, since they do not count as children.
  out.animalBed = pointAt(game, table, "Yatak", bed);
  out.animalExit = pointAt(game, table, "Cikis", FarmLayout::vec(t["exit"]));
  out.vetWorkPoint = pointAt(game, table, "VeterinerNokta", FarmLayout::vec(t["vetWork"]));
  out.vetSeat = pointAt(game, table, "Koltuk", FarmLayout::vec(t["vetSeat"]));
  look(out.vetSeat, Visual::Shape::Bale, {0.6f, 0.5f, 0.6f}, 0x6E8FB5FF);
  // Floats 1.6 above the bed, where the animal lies, and not above the visitor's spot.
  GameObject* bar = pointAt(game, table, "Slider", bed + Vec3{0, 1.6f, 0});
  bar->addComponent<platform::Slider>();
  out.progressBar = bar;
  // Put on the bed as a component, so the table does not gain a sixth child.
  out.cashEffect = out.animalBed->addComponent<platform::ParticleSystem>();

  // Vets stand beside the tables, not under them: a table counts only its own
  // five children.
  GameObject* vet = pointAt(game, floor, "Veteriner" + std::to_string(k), out.vetSeat->position());
  vet->setActive(false);  // shown once employed
  look(vet, Visual::Shape::Visitor, {0.6f, 1.8f, 0.6f}, kVetCoat);
  out.vet = vet;
  out.vetAnimator = vet->addComponent<platform::Animator>();
  out.vetNav = vet->addComponent<platform::NavAgent>();
  out.vetNav->setSpeed(3.0f);
  // Tighter than a rough approach, so the vet ends up within 0.3 of the point it is sent to.
  out.vetNav->setArrivalDistance(0.3f);
}

// The text starts empty and nothing in this builder fills it; the caller stores the pointer in the
// panel component.
platform::Text* label(Game& game, GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  return SceneWidgets::text(game, name, parent, at, size, "");
}

// Binds a button to an operation of the panel: "Closeit" becomes the panel's type name, two colons
// and "Closeit". The target is an object path, and no arguments are passed.
platform::OperationBinding call(const std::string& target, const std::string& op) {
  return {target, std::string(VetClinicPanel::kTypeName) + "::" + op, {}};
}

VetClinicPanel* buildPanel(Game& game, GameObject* root, const nlohmann::json& c) {
  GameObject* canvas = SceneWidgets::canvas(game, "RestoranCanvas");
  canvas->setParent(root, false);
  // Between the top bar and the page buttons, as the farm panel is.
  GameObject* panel = SceneWidgets::panel(game, "RestoranUi", canvas, {0, -20}, {1000, 1500});
  panel->setActive(false);  // hidden until the office is tapped
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<VetClinicPanel>();
  ui->animator = panel->addComponent<platform::Animator>();
  ui->milestoneMax = c.value("MilestoneMax", 50);
  // Read only after the canvas has been hung under root, because the buttons keep this path as
  // text. Renaming or moving the panel later would leave them pointing at the old place.
  const std::string path = panel->path();

  ui->headerTitle = label(game, panel, "HeaderTitle", {0, 700}, {760, 70});
  // Narrower than the panel, so it keeps clear of the close button.
  ui->headerSubtitle = label(game, panel, "HeaderSubtitle", {-20, 625}, {760, 70});
  ui->processText = label(game, panel, "Process", {-240, 545}, {460, 42});
  ui->vetsText = label(game, panel, "Chef", {240, 545}, {460, 42});
  ui->earningsText = label(game, panel, "Price", {-240, 500}, {460, 42});
  ui->queueText = label(game, panel, "Sira", {240, 500}, {460, 42});

  // One upgrade line: its slot in the panel, the name of its row, the operation its button calls
  // and whether holding the button repeats care or speed. The operation must be spelled as in
  // registerClinicOperations.
  struct LinePlan {
    VetClinicPanel::Line line;
    const char* name;
    const char* op;
    bool care, speed;
  };
  const LinePlan plans[] = {
      {VetClinicPanel::CareLine, "Cesitlilik", "RestoranCesitlilikUpgYap", true, false},
      {VetClinicPanel::SpeedLine, "Hiz", "RestoranProccessUpgYap", false, true},
      {VetClinicPanel::QueueLine, "SiraUzat", "RestoranSiraUpgYap", false, false},
      {VetClinicPanel::VetLine, "Veteriner", "RestoranChefUpgYap", false, false},
  };
  // Rows are 180 high and step down by 195, which leaves gaps of 15: their centres lie at 340,
  // 145, -50 and -245.
  float y = 340;
  for (const LinePlan& s : plans) {
    GameObject* row = SceneWidgets::panel(game, s.name, panel, {0, y}, {940, 180});
    row->addComponent<platform::Image>()->sprite = "ui/row";
    // The slot comes from the plan and not from the loop's position, so rows can change places on
    // screen without mixing up their data.
    auto& w = ui->lines[s.line];
    // The level has its own column left of the texts, which must not touch it.
    w.level = label(game, row, "Level", {-410, 0}, {90, 70});
    // Spans x from -350 to 130, between the level column, which ends at -365, and the button,
    // which begins at 190. Check both sides when changing a width.
    w.title = label(game, row, "Title", {-110, 60}, {480, 46});
    w.subtitle = label(game, row, "Subtitle", {-110, 12}, {480, 46});
    w.step = label(game, row, "UpgradeText", {-110, -44}, {480, 36});
    GameObject* bar = SceneWidgets::panel(game, "Slider", row, {-110, -76}, {460, 16});
    w.slider = bar->addComponent<platform::Slider>();
    w.button = SceneWidgets::button(game, "UpgradeBtn", row, {320, 0}, {260, 120}, call(path, s.op));
    w.price = label(game, &w.button->gameObject(), "UpgradePrice", {0, 0}, {240, 100});
    // Only care and speed can be bought by holding the button; the queue and vet buttons get no
    // hold component.
    if (s.care || s.speed) {
      auto* hold = w.button->gameObject().addComponent<VetClinicHoldButton>();
      hold->upgradeButton = w.button;
      hold->repeatsCare = s.care;
      hold->repeatsSpeed = s.speed;
      hold->panel = ui;
    }
    y -= 195;
  }

  GameObject* mega = SceneWidgets::panel(game, "Milestone", panel, {0, -480}, {800, 50});
  ui->milestoneSlider = mega->addComponent<platform::Slider>();
  ui->milestoneText = label(game, mega, "TotalUpgrade", {0, 0}, {300, 45});
  ui->headerLevels = label(game, panel, "HeaderUpg", {-430, -480}, {100, 60});
  ui->milestoneReward = label(game, panel, "ExtraPara", {0, -550}, {500, 50});
  // Lies over the milestone bar at the same centre and is 20 larger each way, so it shows around
  // the edge.
  GameObject* effect = SceneWidgets::panel(game, "EffectSlider", panel, {0, -480}, {820, 70});
  effect->addComponent<platform::ParticleSystem>()->play();
  effect->setActive(false);
  ui->purchaseEffect = effect;
  // Relies on the button coming with an image of its own, whose sprite is replaced here.
  SceneWidgets::button(game, "Kapat", panel, {430, 690}, {100, 100}, call(path, "Closeit"))
      ->gameObject()
      .getComponent<platform::Image>()
      ->sprite = "ui/close";
  return ui;
}

}  // namespace

void buildClinic(Game& game, const nlohmann::json& farm, GameObject* root) {
  if (!farm.contains("clinic")) return;
  const auto& c = farm["clinic"];
  // The queue line sells up to 30 places and the vets line five vets: a
  // layout with fewer would sell places and tables that are not there.
  if (!c.contains("queue") || c["queue"].size() < static_cast<std::size_t>(VetClinic::kQueueLimit) ||
      !c.contains("tables") || c["tables"].size() != VetTreatmentFloor::kTables)
    throw std::runtime_error(farm.value("name", std::string("farm")) +
                             ": the clinic needs 30 queue places and five tables");

  // ---- the office: the clinic's building, tapped for its panel ----
  GameObject* office = pointAt(game, root, "Restoran", FarmLayout::vec(c["office"]));
  const Vec3 size = FarmLayout::vec(c["officeSize"]);
  look(office, Visual::Shape::Building, size)->label = game.lang().Get("tabelaveteriner");
  auto* box = office->addComponent<platform::BoxCollider>();
  box->size = size;
  box->center = {0, size.y / 2, 0};  // on the ground, so a click on its roof counts
  GameObject* camPoint = pointAt(game, office, "CameraNoktasi", FarmLayout::vec(c["cameraPoint"]));

  // ---- the treatment floor ----
  GameObject* floorObj = pointAt(game, office, "RestoranCalistir", FarmLayout::vec(c["floor"]));
  // Holds nothing but the queue places, so a child's index is its index in the layout's list. The
  // names count from 0 as well, unlike those of the tables.
  GameObject* places = game.createObject("Siralar", floorObj);
  int i = 0;
  for (const auto& q : c["queue"]) {
    GameObject* p = pointAt(game, places, "Sira" + std::to_string(i++), FarmLayout::vec(q));
    look(p, Visual::Shape::Path, {0.8f, 0, 0.8f}, 0xE9D9B0FF);
    p->setActive(false);  // shown while the queue has room for it
  }
  auto* floor = floorObj->addComponent<VetTreatmentFloor>();
  floor->queuePlacesParent = places;
  // Looked up and not built here, so the object must already exist at this moment; otherwise the
  // pointer is null.
  floor->arrivalPoint = game.find("VetGelinenNokta");
  int k = 1;
  for (const auto& t : c["tables"]) {
    if (k > static_cast<int>(VetTreatmentFloor::kTables)) break;
    // Names count from 1 and the array from 0: Masa1 fills tables[0].
    buildTable(game, t, floorObj, k, floor->tables[static_cast<std::size_t>(k - 1)]);
    ++k;
  }

  // Placeholders stand at the seats of vets not employed yet.
  GameObject* placeholders = game.createObject("SatinAlmadanOnce", office);
  for (std::size_t n = 0; n < VetTreatmentFloor::kTables; ++n) {
    GameObject* p = game.createObject("VeterinerYeri" + std::to_string(n + 1), placeholders);
    // Needs the tables built above, since it reads their seats. The placeholder stands 0.8 along z
    // from the seat, so the two do not overlap at one point.
    if (GameObject* seat = floor->tables[n].vetSeat) p->setPosition(seat->position() + Vec3{0, 0, 0.8f});
    look(p, Visual::Shape::Fence, {1.2f, 0.5f, 0.2f});
  }

  auto* clinic = office->addComponent<VetClinic>();
  clinic->earningsPerCareLevel = c.value("kazandirdigi_ilkPara", 5.0);
  clinic->careBasePrice = c.value("careBase", 60.0);
  clinic->speedBasePrice = c.value("speedBase", 80.0);
  clinic->queueBasePrice = c.value("queueBase", 100.0);
  clinic->vetBasePrice = c.value("vetBase", 40.0);
  // Clinic and floor point to the same vets under the same index, so index n means one vet in
  // both.
  for (std::size_t n = 0; n < VetTreatmentFloor::kTables; ++n) clinic->vets[n] = floor->tables[n].vet;
  clinic->vetPlaceholders = placeholders;
  clinic->queueMarkers = places;
  clinic->panelCameraPoint = camPoint;
  floor->clinic = clinic;

  // The panel comes after the clinic and the floor because it is given pointers to both. The links
  // run both ways, and each has to be set here by hand.
  VetClinicPanel* panel = buildPanel(game, root, c);
  panel->clinic = clinic;
  panel->floor = floor;
  clinic->panel = panel;
  clinic->panelObject = &panel->gameObject();

}

void registerClinicOperations(Game& game) {
  platform::OperationRegistry& ops = game.operations();
  // Wraps purchase methods that return a bool, which the operation drops. The method pointer is
  // copied into the stored lambda because the parameter is gone once buyOp returns; ops is used
  // only during the call, so a reference will do.
  auto buyOp = [&ops](const char* name, bool (VetClinicPanel::*fn)()) {
    ops.add(VetClinicPanel::kTypeName, name, [fn](platform::Component& c, const platform::OperationRegistry::Args&) {
      (static_cast<VetClinicPanel&>(c).*fn)();
    });
  };
  ops.add<VetClinicPanel>("RestoranCesitlilikUpgYap", &VetClinicPanel::clickCare);
  ops.add<VetClinicPanel>("RestoranProccessUpgYap", &VetClinicPanel::clickSpeed);
  buyOp("RestoranSiraUpgYap", &VetClinicPanel::buyQueue);
  buyOp("RestoranChefUpgYap", &VetClinicPanel::buyVet);
  // Both release names lead to the same method, so it cannot tell from the call which line was let
  // go.
  ops.add<VetClinicPanel>("CesitlilikSave", &VetClinicPanel::lineReleased);
  ops.add<VetClinicPanel>("ProccessSave", &VetClinicPanel::lineReleased);
  ops.add<VetClinicPanel>("Closeit", &VetClinicPanel::closePanel);

  // Allows this function to run more than once in a game: a second describer would report each
  // pair twice.
  auto& d = game.shared<ClinicDescriber>();
  if (d.added) return;
  d.added = true;
  // Searches for the clinic at each call instead of keeping a pointer, so it follows a rebuilt
  // farm and adds nothing while there is no clinic. The game is held by reference and must outlive
  // the describer.
  game.addStateDescriber([&game](std::vector<std::pair<std::string, std::string>>& out) {
    auto* clinic = game.findObjectOfType<VetClinic>();
    if (!clinic) return;
    char buf[32];
    out.emplace_back("Restoran_Cesitlilik", std::to_string(clinic->careLevel));
    out.emplace_back("Restoran_Proccess", std::to_string(clinic->speedLevel));
    out.emplace_back("Restoran_SiraSayisi", std::to_string(clinic->queueCapacity()));
    out.emplace_back("Restoran_CalisanSayisi", std::to_string(clinic->vetCount));
    // Nine significant digits are enough to read a float back exactly. The double below gets
    // fifteen, which keeps a value such as 0.1 free of stray digits.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(clinic->baseTreatmentSeconds));
    out.emplace_back("Restoran_proccessTime", buf);
    std::snprintf(buf, sizeof buf, "%.15g", clinic->milestoneEarnings);
    out.emplace_back("RestoranMegaUpgradeEklenenPara", buf);
    // Unlike the values above, the current queue length comes from the shared state and not from
    // the clinic component.
    out.emplace_back("RestoranAktifSira", std::to_string(game.shared<VetClinicShared>().queueLength));
  });
}

}  // namespace bc
