#include "scenes/FarmLayout.h"

#include <fstream>
#include <stdexcept>

#include "core/Game.h"
#include "platform/Camera.h"

namespace bc {

using nlohmann::json;
using platform::GameObject;
using platform::NavAreaKind;
using platform::Vec3;

namespace {

std::filesystem::path farmFile(const std::filesystem::path& assetDir, std::int32_t age) {
  return assetDir / "scenes" / ("Bolum" + std::to_string(age) + ".json");
}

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
bool isRect(const json& v) {
  return v.is_array() && v.size() == 4 && v[0].is_number() && v[2].get<double>() > v[0].get<double>() &&
         v[3].get<double>() > v[1].get<double>();
}

}  // namespace

json FarmLayout::load(const std::filesystem::path& assetDir, std::int32_t age) {
  const auto path = farmFile(assetDir, age);
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the farm layout");
  json farm = json::parse(in, nullptr, false);
  if (farm.is_discarded()) throw std::runtime_error(path.string() + ": not valid JSON");
  validate(farm, path.string());
  return farm;
}

void FarmLayout::validate(const json& farm, const std::string& f) {
  require(farm.is_object(), f, "the layout must be a JSON object");
  for (const char* key : {"name", "walk", "obstacles", "points", "stations", "animalKinds", "parking", "desks"})
    require(farm.contains(key), f, std::string("missing \"") + key + "\"");
  for (const auto& w : farm["walk"]) {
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
  require(parking.value("carPoolSize", 0) >= static_cast<int>(parking["blocks"].size()) * 5, f,
          "the car pool must hold a car for every space");
  const auto& desks = farm["desks"];
  require(desks.contains("desks") && desks["desks"].size() == 5, f, "a farm has five cash desks");
  for (const auto& d : desks["desks"]) require(d.contains("queue") && d["queue"].size() >= 17, f, "a desk needs 17 queue places");
}

Vec3 FarmLayout::vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

platform::NavLayout FarmLayout::navLayout(const json& farm) {
  platform::NavLayout layout;
  for (const auto& w : farm["walk"]) {
    const auto& r = w["rect"];
    layout.addRect(areaKind(w["kind"].get<std::string>(), farm.value("name", "farm")), r[0].get<float>(),
                   r[1].get<float>(), r[2].get<float>(), r[3].get<float>());
  }
  for (const auto& o : farm["obstacles"])
    layout.addObstacleRect(o[0].get<float>(), o[1].get<float>(), o[2].get<float>(), o[3].get<float>());
  return layout;
}

void FarmLayout::buildPoints(Game& game, const json& farm, GameObject* root) {
  const auto& pts = farm["points"];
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
  point("HavuzGelinenNokta", well);

  GameObject* zones = game.createObject("BolgelerTransform", root);
  int k = 1;
  for (const auto& s : farm["stations"]) {
    GameObject* p = game.createObject("Bolge" + std::to_string(k++), zones);
    p->setPosition(vec(s["zoneArrival"]));
  }

  for (const auto& kind : farm["animalKinds"]) {
    const std::string name = kind.get<std::string>() + "Pool";
    if (!game.find(name)) game.createObject(name, root);
  }

  GameObject* cam = game.createObject("Main Camera", root);
  cam->setTag("MainCamera");
  auto* c = cam->addComponent<platform::Camera>();
  c->fieldOfView = 40;
  const Vec3 home = pts.contains("CameraHome") ? vec(pts["CameraHome"]) : Vec3{0, 55, -75};
  cam->setPosition(home);
  cam->setLocalRotation(platform::Quat::lookRotation(Vec3{0, 0, 5} - home));
}

}  // namespace bc
