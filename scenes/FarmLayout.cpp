/*
 * Reads a farm's layout from its JSON file, checks it, and turns it into a walk map, named points,
 * flat ground shapes and a camera. load runs validate before it returns, so the functions after it
 * read the required keys without testing them again. Optional keys such as "ground", "paths" and
 * "CameraHome" are tested where they are used. buildPoints creates the camera object that
 * addCameraHandler looks up, so it has to run first.
 */
#include "scenes/FarmLayout.h"

#include <fstream>
#include <stdexcept>

#include "core/Game.h"
#include "platform/Camera.h"
#include "platform/Visual.h"
#include "ui/CameraHandler.h"

namespace bc {

using nlohmann::json;
using platform::GameObject;
using platform::NavAreaKind;
using platform::Vec3;

namespace {

// Age 3 gives scenes/Bolum3.json under the asset directory.
std::filesystem::path farmFile(const std::filesystem::path& assetDir, std::int32_t age) {
  return assetDir / "scenes" / ("Bolum" + std::to_string(age) + ".json");
}

// Throws on a name it does not know; `file` only goes into the message. validate calls it for that
// check alone and drops the result, so a misspelt kind is caught while loading and not when the
// walk map is built.
NavAreaKind areaKind(const std::string& name, const std::string& file) {
  if (name == "Footpath") return NavAreaKind::Footpath;
  if (name == "Zone") return NavAreaKind::Zone;
  if (name == "Road") return NavAreaKind::Road;
  if (name == "Parking") return NavAreaKind::Parking;
  if (name == "Crossing") return NavAreaKind::Crossing;
  throw std::runtime_error(file + ": unknown walk area kind '" + name + "'");
}

void require(bool ok, const std::string& file, const std::string& what) {
  if (!ok) throw std::runtime_error(file + ": " + what);
}

bool isVec(const json& v) { return v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number(); }
// The order is minX, minZ, maxX, maxZ. The comparisons are strict, so a rect without width or
// depth fails: [0, 0, 10, 0] is rejected.
bool isRect(const json& v) {
  return v.is_array() && v.size() == 4 && v[0].is_number() && v[2].get<double>() > v[0].get<double>() &&
         v[3].get<double>() > v[1].get<double>();
}

}  // namespace

json FarmLayout::load(const std::filesystem::path& assetDir, std::int32_t age) {
  const auto path = farmFile(assetDir, age);
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the farm layout");
  // The last argument turns parse exceptions off. Bad syntax then yields a discarded value, and
  // the error thrown below can name the file.
  json farm = json::parse(in, nullptr, false);
  if (farm.is_discarded()) throw std::runtime_error(path.string() + ": not valid JSON");
  validate(farm, path.string());
  return farm;
}

// Throws at the first rule that fails, with `f` in front of the message. Code that relies on fixed
// sizes, such as the five desks, depends on the counts checked here, so change both together.
void FarmLayout::validate(const json& farm, const std::string& f) {
  require(farm.is_object(), f, "the layout must be a JSON object");
  for (const char* key : {"name", "walk", "obstacles", "points", "stations", "animalKinds", "parking", "desks"})
    require(farm.contains(key), f, std::string("missing \"") + key + "\"");
  for (const auto& w : farm["walk"]) {
    // The order of the tests matters: the json is const, so "rect" may only be read once
    // contains() has found it.
    require(w.contains("kind") && w.contains("rect") && isRect(w["rect"]), f, "a walk area needs a kind and a rect");
    areaKind(w["kind"].get<std::string>(), f);
  }
  for (const auto& o : farm["obstacles"]) require(isRect(o), f, "an obstacle must be [minX, minZ, maxX, maxZ]");
  for (const char* p : {"Start", "CikisKapisi", "GirisAlani", "ArabaSpawn", "ArabaCikis", "VetGelinenNokta", "Havuz",
                        "HavuzGelinenNokta", "TemizlikGelinenNokta"})
    require(farm["points"].contains(p) && isVec(farm["points"][p]), f, std::string("point \"") + p + "\" is missing");
  require(farm["stations"].is_array() && farm["stations"].size() == 8, f, "a farm has eight stations");
  for (const auto& s : farm["stations"]) {
    for (const char* key : {"position", "zone", "zoneArrival", "motherArea", "cameraFocus", "feedDrop"})
      require(s.contains(key) && isVec(s[key]), f, std::string("a station needs \"") + key + "\"");
    require(s.contains("workerHomes") && s["workerHomes"].size() == 3, f, "a station has three worker homes");
    require(s.contains("eggs") && s["eggs"].size() == 3, f, "a station has three eggs");
    require(s.contains("startKind") && s["startKind"].is_string(), f, "a station needs a starting kind");
    require(s.contains("pen") && isRect(s["pen"]), f, "a station needs its pen rect");
  }
  const auto& parking = farm["parking"];
  require(parking.contains("blocks") && !parking["blocks"].empty(), f, "the car park needs blocks");
  for (const auto& b : parking["blocks"]) require(b["spaces"].size() == 5, f, "a parking block has five spaces");
  // Two blocks need a pool of at least 10 cars. A missing "carPoolSize" counts as 0 and fails,
  // because there is at least one block.
  require(parking.value("carPoolSize", 0) >= static_cast<int>(parking["blocks"].size()) * 5, f,
          "the car pool must hold a car for every space");
  const auto& desks = farm["desks"];
  require(desks.contains("desks") && desks["desks"].size() == 5, f, "a farm has five cash desks");
  // 17 is a minimum; a longer queue passes and all of its places are built.
  for (const auto& d : desks["desks"]) require(d.contains("queue") && d["queue"].size() >= 17, f, "a desk needs 17 queue places");
}

Vec3 FarmLayout::vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

platform::NavLayout FarmLayout::navLayout(const json& farm) {
  platform::NavLayout layout;
  for (const auto& w : farm["walk"]) {
    const auto& r = w["rect"];
    // The file path is not known here, so the farm's name stands in for it in a possible error
    // message.
    layout.addRect(areaKind(w["kind"].get<std::string>(), farm.value("name", "farm")), r[0].get<float>(),
                   r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
  }
  for (const auto& o : farm["obstacles"])
    layout.addObstacleRect(o[0].get<float>(), o[1].get<float>(), o[2].get<float>(), o[3].get<float>());
  return layout;
}

void FarmLayout::addCameraHandler(Game& game, const json& farm) {
  // Finds the camera only if buildPoints ran with a root named Farm; otherwise nothing is added
  // and no error is raised.
  GameObject* cam = game.findPath("Farm/Main Camera");
  if (!cam) return;
  // Drag, glide and pinch over the farm; the camera looks north at 45
  // degrees, so it stands about its height south of what it shows.
  const auto& g = farm.contains("ground") ? farm["ground"] : json::array({-85, -85, 85, 95});
  auto* handler = cam->addComponent<CameraHandler>();
  // With the default ground, x may run from -65 to 65 and z from -125 to 25. The z range is
  // shifted south because the camera stands south of what it shows.
  handler->minX = g[0].get<float>() + 20;
  handler->maxX = g[2].get<float>() - 20;
  handler->minZ = g[1].get<float>() - 40;
  handler->maxZ = g[3].get<float>() - 70;
  // Target and saved position both start where the camera already is, so no move is pending at the
  // start.
  handler->targetPosition = handler->savedPosition = cam->position();
}

void FarmLayout::buildPoints(Game& game, const json& farm, GameObject* root) {
  const auto& pts = farm["points"];
  // The name serves as both the key in "points" and the object's name, so the two cannot differ.
  auto point = [&](const std::string& name, GameObject* parent) {
    GameObject* o = game.createObject(name, parent);
    o->setPosition(vec(pts[name]));
    return o;
  };
  for (const char* name : {"Start", "CikisKapisi", "GirisAlani", "ArabaSpawn", "ArabaCikis", "VetGelinenNokta",
                           "TemizlikGelinenNokta"})
    point(name, root);
  // The visitor throwing a coin faces the well, the arrival point's parent.
  GameObject* well = point("Havuz", root);
  // Placed in world coordinates, so it keeps its layout position although its parent is the well.
  point("HavuzGelinenNokta", well);

  GameObject* zones = game.createObject("BolgelerTransform", root);
  int k = 1;
  for (const auto& s : farm["stations"]) {
    // Numbered from 1 in the order of the stations, so station index 0 belongs to Bolge1.
    GameObject* p = game.createObject("Bolge" + std::to_string(k++), zones);
    p->setPosition(vec(s["zoneArrival"]));
  }

  for (const auto& kind : farm["animalKinds"]) {
    const std::string name = kind.get<std::string>() + "Pool";
    // A pool that already exists is kept, so a kind listed twice still gets a single pool.
    if (!game.find(name)) game.createObject(name, root);
  }

  // The land: grass under everything, sandy paths where people walk, the
  // road and the car park darker.
  const auto& g = farm.contains("ground") ? farm["ground"] : json::array({-85, -85, 85, 95});
  // Turns a corner rect into a centre and a size: [-85, -85, 85, 95] becomes centre (0, 0, 5) and
  // size 170 by 180, at height 0.
  auto flat = [&](const std::string& name, const json& r, platform::Visual::Shape shape, std::uint32_t color) {
    GameObject* o = game.createObject(name, root);
    const float x0 = r[0].get<float>(), z0 = r[1].get<float>(), x1 = r[2].get<float>(), z1 = r[3].get<float>();
    o->setPosition({(x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f});
    auto* v = o->addComponent<platform::Visual>();
    v->shape = shape;
    v->size = {x1 - x0, 0, z1 - z0};
    v->color = color;
  };
  flat("Zemin", g, platform::Visual::Shape::Ground, 0);
  for (const auto& w : farm["walk"]) {
    const std::string kind = w["kind"].get<std::string>();
    // Only roads and car parks are drawn from the walk areas. The other kinds get no shape here,
    // and sandy paths come from the optional "paths" list.
    if (kind == "Road") flat("Yol", w["rect"], platform::Visual::Shape::Path, 0x6d6a66ffu);
    if (kind == "Parking") flat("Otopark", w["rect"], platform::Visual::Shape::Path, 0x9a968fffu);
  }
  if (farm.contains("paths"))
    for (const auto& r : farm["paths"]) flat("Patika", r, platform::Visual::Shape::Path, 0);

  GameObject* cam = game.createObject("Main Camera", root);
  cam->setTag("MainCamera");
  auto* c = cam->addComponent<platform::Camera>();
  c->fieldOfView = 40;
  const Vec3 home = pts.contains("CameraHome") ? vec(pts["CameraHome"]) : Vec3{0, 72, -62};
  cam->setPosition(home);
  // Aims at the ground point as far north of the camera as the camera is high, which gives 45
  // degrees down for any home position above the ground. The default (0, 72, -62) looks at (0, 0,
  // 10).
  cam->setLocalRotation(platform::Quat::lookRotation(Vec3{home.x, 0, home.z + home.y} - home));
}

}  // namespace bc
