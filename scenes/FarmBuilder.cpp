/*
 * Builds the working farm under one root: the barn, its crews and their homes, a grid of wheat
 * fields, a vending machine and a market, then calls the builders of the farm panel and the other
 * areas. The Barn component ties them together: farmers, carriers, plots and the farm panel
 * receive a pointer to it, and it keeps the roots of the piles, crews and fields. The barn
 * therefore comes first, and the farmers' root before the field manager that stores it. A second
 * entry point registers the operations that buttons call by name and adds the barn's figures to
 * the game's state description.
 */
#include "scenes/FarmBuilder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Game.h"
#include "core/Lang.h"
#include "facilities/Barn.h"
#include "facilities/FarmPanel.h"
#include "facilities/WheatPlot.h"
#include "facilities/Farmer.h"
#include "facilities/FarmerAreaClick.h"
#include "facilities/OpenMarket.h"
#include "facilities/VendingMachine.h"
#include "facilities/BarnIconWatcher.h"
#include "facilities/FieldManager.h"
#include "facilities/FeedCarrier.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/ClinicBuilder.h"
#include "scenes/AttractionsBuilder.h"
#include "scenes/FarmPanelBuilder.h"
#include "scenes/GemStonesPageBuilder.h"
#include "scenes/MarketListBuilder.h"
#include "scenes/MascotBuilder.h"
#include "scenes/MineBuilder.h"
#include "scenes/MonumentBuilder.h"
#include "scenes/QuestBuilder.h"
#include "scenes/SceneObjects.h"
#include "scenes/SeasideBuilder.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

// Needs an array of at least three numbers, in the order x, y, z.
Vec3 vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

using SceneObjects::child;
using SceneObjects::look;

// One wheat plot: model (animator), the point a farmer faces, the growth bar.
void buildPlot(Game& g, GameObject* field, Vec3 local, float size, Barn* barn, FieldManager* manager,
               int n) {
  GameObject* plot = child(g, "Bugday" + std::to_string(n), field, local);
  GameObject* model = child(g, "Model", plot);
  model->addComponent<platform::Animator>();
  look(model, Visual::Shape::Field, {size, 0.6f, size});
  child(g, "Bakis", plot, {0, 0, 0.5f});
  GameObject* bar = child(g, "Bar", plot, {0, 2.0f, 0});
  child(g, "Slider", bar)->addComponent<platform::Slider>();
  // Only the barn and the manager are handed over as pointers. The model, the facing point and the
  // bar are reachable just as children of the plot, so keep their names and order.
  auto* b = plot->addComponent<WheatPlot>();
  b->barn = barn;
  b->fieldManager = manager;
}

// Farmers and carriers: people with a path agent, standing at their homes
// (a grid beside the barn) until hired.
GameObject* crewMember(Game& g, const std::string& name, GameObject* parent, GameObject* home, std::uint32_t colour) {
  GameObject* o = child(g, name, parent);
  // Copies the home's position once, so the home must be placed before this call; moving it later
  // does not move the member.
  o->setPosition(home->position());
  o->setActive(false);
  look(o, Visual::Shape::Visitor, {0.6f, 1.8f, 0.6f}, colour)->hat = true;
  o->addComponent<platform::Animator>();
  auto* nav = o->addComponent<platform::NavAgent>();
  nav->setSpeed(3.5f);
  nav->setArrivalDistance(0.5f);
  return o;
}

}  // namespace

void buildFarmArea(Game& g, const nlohmann::json& farm, GameObject* root) {
  // at() throws when a key is missing, so "reserved" with its "fields" and "barn" is required,
  // unlike the optional "farmArea" below.
  const auto& reserved = farm.at("reserved");
  // An absent "farmArea" becomes an empty object, so each later lookup in `area` falls back to its
  // default without a further test.
  const nlohmann::json area = farm.value("farmArea", nlohmann::json::object());
  const auto& fr = reserved.at("fields");
  // The rect is minX, minZ, maxX, maxZ.
  const float fx0 = fr[0].get<float>(), fz0 = fr[1].get<float>(), fx1 = fr[2].get<float>(), fz1 = fr[3].get<float>();
  const Vec3 barnAt = vec(reserved.at("barn"));

  // ---- barn ----
  GameObject* barnObj = child(g, "AlisverisSepeti", root);
  barnObj->setPosition(barnAt);
  // The numbers at the line ends are child indexes under the barn. Add new children after
  // ShowPress, or the indexes of these shift.
  GameObject* model = child(g, "Model", barnObj);                       // 0
  look(model, Visual::Shape::Building, {12, 7, 10})->label = g.lang().Get("tabelaambar");
  GameObject* piles = child(g, "Yiginlar", barnObj, {-7.5f, 0, -7});    // 1
  GameObject* camPoint = child(g, "CameraNoktasi", barnObj, {0, 0, -12});  // 2
  GameObject* drop = child(g, "AtilacakNokta", barnObj, {0, 0, -7});    // 3
  GameObject* label = child(g, "KalanSepet", barnObj, {0, 8, 0});       // 4
  GameObject* tapHint = child(g, "ShowPress", barnObj, {0, 10, 0});   // 5: the tap hint
  look(tapHint, Visual::Shape::Effect, {1.5f, 1.5f, 1.5f});
  tapHint->setActive(false);
  // The box has the size of the model and is raised by half its height, so it spans 0 to 7 above
  // the barn's origin.
  auto* box = barnObj->addComponent<platform::BoxCollider>();
  box->size = {12, 7, 10};
  box->center = {0, 3.5f, 0};
  for (std::size_t i = 0; i < Barn::kPileCount; ++i) {
    // Piles fill ten along -x, then three rows along -z, then a new layer 0.4 higher after every
    // 30. Index 47 is eighth in its row (x -6.3), in the second row (z -0.9) and in the second
    // layer (y 0.4).
    GameObject* p = child(g, "Yigin" + std::to_string(i), piles,
                          {-static_cast<float>(i % 10) * 0.9f, 0.4f * static_cast<float>(i / 30),
                           -static_cast<float>((i / 10) % 3) * 0.9f});
    look(p, Visual::Shape::Bale, {0.8f, 0.8f, 0.8f});
    p->setActive(false);
  }
  auto* barn = barnObj->addComponent<Barn>();
  barn->balePilesRoot = piles;
  barn->panelCameraPoint = camPoint;
  barn->barnAnimator = model->addComponent<platform::Animator>();
  barn->stockText = label->addComponent<platform::Text>();
  barnObj->addComponent<BarnIconWatcher>()->watchedBarn = barn;

  // ---- crews: homes in two grids east of the barn ----
  GameObject* homes = child(g, "CiftlikEvleri", root);
  GameObject* farmers = child(g, "Ciftciler", root);
  GameObject* carriers = child(g, "Tasiyicilar", root);
  // The barn keeps the roots and not lists of people, so the members added in the loop below are
  // found through them.
  barn->farmersRoot = farmers;
  barn->carriersRoot = carriers;
  for (std::size_t i = 0; i < Barn::kCrewSize; ++i) {
    // Homes stand five to a row, 2.5 apart, with each further row 2.5 to the south. For i = 7, dx
    // is 5 and dz is -2.5: the farmer's home is at the barn plus (13, 0, -11.5) and the carrier's
    // 13 further east, at the barn plus (26, 0, -11.5).
    const float dx = 2.5f * static_cast<float>(i % 5), dz = -2.5f * static_cast<float>(i / 5);
    GameObject* fh = child(g, "CiftciEv" + std::to_string(i), homes);
    fh->setPosition(barnAt + Vec3{8 + dx, 0, -9 + dz});
    GameObject* th = child(g, "TasiyiciEv" + std::to_string(i), homes);
    th->setPosition(barnAt + Vec3{21 + dx, 0, -9 + dz});

    GameObject* f = crewMember(g, "Ciftci" + std::to_string(i), farmers, fh, 0x4C8F3AFF);
    GameObject* carried = child(g, "TasinanMal", f, {0, 1.2f, 0.4f});
    look(carried, Visual::Shape::Bale, {0.6f, 0.6f, 0.6f});
    carried->setActive(false);
    auto* c = f->addComponent<Farmer>();
    c->homePoint = fh;
    // All farmers share this one drop point in front of the barn, while each has a home of its
    // own.
    c->dropPoint = drop;
    c->carriedBale = carried;
    c->barn = barn;

    GameObject* t = crewMember(g, "Tasiyici" + std::to_string(i), carriers, th, 0xC9793AFF);
    GameObject* load = child(g, "MalObjects", t, {0, 1.2f, 0.4f});
    for (int k = 0; k < FeedCarrier::kMaxCarriedBales; ++k) {
      // Bales are 0.35 high and 0.35 apart, so they stack without gaps. One hidden bale is made
      // for each unit up to kMaxCarriedBales, so raising that constant makes the stack taller.
      GameObject* bale = child(g, "Mal" + std::to_string(k), load, {0, 0.35f * static_cast<float>(k), 0});
      look(bale, Visual::Shape::Bale, {0.5f, 0.35f, 0.5f});
      bale->setActive(false);
    }
    auto* carrier = t->addComponent<FeedCarrier>();
    carrier->homePoint = th;
    carrier->carriedBales = load;
    carrier->barn = barn;
  }

  // ---- fields: a grid of fields, each a grid of plots ----
  GameObject* managerObj = child(g, "TarlaYoneticisi", root);
  auto* manager = managerObj->addComponent<FieldManager>();
  manager->farmersParent = farmers;
  GameObject* fields = child(g, "Tarlalar", root);
  barn->fieldsRoot = fields;
  // "fieldGrid" is [columns, rows]; without it the area is split into 4 by 3 fields.
  const int cols = area.contains("fieldGrid") ? area["fieldGrid"][0].get<int>() : 4;
  const int rows = area.contains("fieldGrid") ? area["fieldGrid"][1].get<int>() : 3;
  // At least 1, because the field size is divided by this number below.
  const int plotsSide = std::max(1, area.value("plotsPerSide", 2));
  const float fw = (fx1 - fx0) / static_cast<float>(cols), fd = (fz1 - fz0) / static_cast<float>(rows);
  // Runs on across all fields, so plot names do not repeat: with two plots per side the first
  // field holds Bugday0 to Bugday3 and the second Bugday4 to Bugday7.
  int plotNo = 0;
  // Fields open from the one nearest the barn outwards.
  for (int r = 0; r < rows; ++r)
    for (int c = cols - 1; c >= 0; --c) {
      // childCount() is read before the new field is added, so the number in the name equals its
      // child index. Tarla0 is the last column of the first row, and changing the loop order
      // changes which field has which index.
      GameObject* field = child(g, "Tarla" + std::to_string(fields->childCount()), fields);
      field->setPosition({fx0 + fw * (static_cast<float>(c) + 0.5f), 0, fz0 + fd * (static_cast<float>(r) + 0.5f)});
      field->setActive(false);
      // The shorter side sets the cell, so plots are square and a longer field keeps a margin. A
      // 10 by 10 field with two plots per side has cells of 5, plot centres 2.5 either side of the
      // middle and plots 4 wide, which leaves 1 between them.
      const float cell = std::min(fw, fd) / static_cast<float>(plotsSide);
      for (int py = 0; py < plotsSide; ++py)
        for (int px = 0; px < plotsSide; ++px) {
          const Vec3 local{(static_cast<float>(px) - (plotsSide - 1) * 0.5f) * cell, 0,
                           (static_cast<float>(py) - (plotsSide - 1) * 0.5f) * cell};
          buildPlot(g, field, local, cell * 0.8f, barn, manager, plotNo++);
        }
    }

  // The whole field area takes the tap that opens the farm panel.
  GameObject* areaObj = child(g, "FarmerArea", root);
  areaObj->setPosition({(fx0 + fx1) * 0.5f, 0, (fz0 + fz1) * 0.5f});
  auto* areaBox = areaObj->addComponent<platform::BoxCollider>();
  // A thin slab over the whole rect, gaps between plots included, so a tap need not hit a plot.
  areaBox->size = {fx1 - fx0, 0.5f, fz1 - fz0};
  auto* areaClick = areaObj->addComponent<FarmerAreaClick>();

  // ---- vending machine and market building, east of the barn ----
  GameObject* vending = child(g, "OtomatMachine", root);
  vending->setPosition(area.contains("vending") ? vec(area["vending"]) : barnAt + Vec3{9, 0, 3});
  look(vending, Visual::Shape::Building, {1.5f, 2.5f, 1.2f})->label = g.lang().Get("tabelaotomat");
  GameObject* cash = child(g, "ShowCash", vending, {0, 3.5f, 0});
  look(cash, Visual::Shape::Coin, {0.8f, 0.8f, 0.8f});
  auto* vBox = vending->addComponent<platform::BoxCollider>();
  vBox->size = {1.5f, 2.5f, 1.2f};
  vBox->center = {0, 1.25f, 0};
  // Starts disabled, so the machine takes no taps until something enables the collider;
  // VendingMachine gets the pointer below.
  vBox->setEnabled(false);
  auto* machine = vending->addComponent<VendingMachine>();
  machine->cashMarker = cash;
  machine->collider = vBox;
  machine->animator = vending->addComponent<platform::Animator>();
  machine->cashEffect = cash->addComponent<platform::ParticleSystem>();

  GameObject* market = child(g, "OpenMarket", root);
  market->setPosition(area.contains("market") ? vec(area["market"]) : barnAt + Vec3{18, 0, 6});
  look(market, Visual::Shape::Building, {6, 5, 5})->label = g.lang().Get("listemarkettitle");
  auto* mBox = market->addComponent<platform::BoxCollider>();
  mBox->size = {6, 5, 5};
  mBox->center = {0, 2.5f, 0};
  GameObject* hint = child(g, "GuideShow", market, {0, 7, 0});
  look(hint, Visual::Shape::Effect, {1, 1, 1});
  auto* openMarket = market->addComponent<OpenMarket>();
  openMarket->hintMarker = hint;
  openMarket->marketPanel = MarketListBuilder::build(g);

  // ---- the farm panel ----
  areaClick->farmPanelObject = &buildFarmPanel(g, barn, area)->gameObject();
  MineBuilder::build(g, farm, root);
  MascotBuilder::build(g, farm, root);
  buildSeaside(g, farm, root);
  buildClinic(g, farm, root);
  buildAttractions(g, farm, root);
  MonumentBuilder::build(g, farm, root);
  QuestBuilder::build(g, farm, root);
}

// The strings are the names that buttons and scripts refer to, so they must stay exactly as they
// are. The methods behind them can be renamed freely.
void registerFarmOperations(Game& g) {
  platform::OperationRegistry& ops = g.operations();
  ops.add<Barn>("MusaitiGonder", &Barn::sendIdleCarrier);
  ops.add<Barn>("BurayiGoster", &Barn::flyCameraToBarn);
  ops.add<FarmPanel>("SepetyenilemeUPG", &FarmPanel::upgradeIrrigation);
  ops.add<FarmPanel>("SepetsatinalUPG", &FarmPanel::upgradeWarehouse);
  ops.add<FarmPanel>("FarmerHire", &FarmPanel::hireFarmer);
  ops.add<FarmPanel>("CalisanHire", &FarmPanel::hireCarrier);
  ops.add<FarmPanel>("TekSeferdeTasinanYemek", &FarmPanel::buyStrength);
  ops.add<FarmPanel>("KameraDuzelt", &FarmPanel::closePanel);
  ops.add<FarmPanel>("Kaydet", &FarmPanel::savePurchases);
  MineBuilder::registerOperations(g);
  MonumentBuilder::registerOperations(g);
  registerGemStonesPageOperations(g);
  MarketListBuilder::registerOperations(g);
  registerClinicOperations(g);
  registerAttractionOperations(g);
  QuestBuilder::registerOperations(g);

  auto& sh = g.shared<BarnShared>();
  // The describer may be added only once, as a second one would report all seven values twice. The
  // flag lives in the game's shared data, so it holds across repeated calls for the same game.
  if (sh.stateDescriberAdded) return;
  sh.stateDescriberAdded = true;
  // Captures the game by reference and reads the shared values each time a description is made,
  // not when it is registered, so `g` must outlive it.
  g.addStateDescriber([&g](std::vector<std::pair<std::string, std::string>>& out) {
    const auto& s = g.shared<BarnShared>();
    int busy = 0;
    // Without a current barn the busy count stays 0, while the shared totals are still reported.
    if (s.currentBarn)
      for (const FeedCarrier* t : s.currentBarn->feedCarriers) busy += t->onTrip ? 1 : 0;
    out.emplace_back("AktifToplnanMal", std::to_string(s.balesInStock));
    out.emplace_back("MaxToplanabilenMal", std::to_string(s.baleCapacity));
    out.emplace_back("TekSeferdeTasinanYemek", std::to_string(s.balesPerTrip));
    out.emplace_back("TarlaCalisanSayisi", std::to_string(s.carrierCount));
    out.emplace_back("TarlaFarmerSayisi", std::to_string(s.farmerCount));
    out.emplace_back("TarlaSayisi", std::to_string(s.openFieldCount));
    out.emplace_back("tasiyanTasiyici", std::to_string(busy));
  });
}

}  // namespace bc
