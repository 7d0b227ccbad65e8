/*
 * Sets out the mascots named by the farm layout, each hidden and already carrying its animator,
 * walker and area limits. A layout with no tutorial block gets nothing, not even the row object.
 */
#include "scenes/MascotBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "scenes/SceneObjects.h"
#include "ui/Mascot.h"
#include "ui/MascotRow.h"

namespace bc {

void MascotBuilder::build(Game& g, const nlohmann::json& farm, platform::GameObject* root) {
  if (!farm.contains("tutorial")) return;
  const auto& t = farm["tutorial"];
  const auto& area = t.at("mascotArea");
  const int count = t.value("mascotCount", 0);
  platform::GameObject* row = SceneObjects::child(g, "OwlOpener", root);
  row->addComponent<MascotRow>();
  // The area is listed as min x, min z, max x, max z.
  const float x0 = area[0].get<float>(), z0 = area[1].get<float>(), x1 = area[2].get<float>(),
              z1 = area[3].get<float>();
  for (int i = 0; i < count; ++i) {
    // Standing in a row along the avenue until their chest brings them out.
    const float x = x0 + (x1 - x0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    platform::GameObject* owl = SceneObjects::placed(g, "OwlMan" + std::to_string(i + 1), row, {x, 0, (z0 + z1) * 0.5f});
    SceneObjects::look(owl, platform::Visual::Shape::Animal, {1.2f, 1.6f, 1.2f})->kind = "owl";
    owl->setActive(false);
    owl->addComponent<platform::Animator>();
    auto* nav = owl->addComponent<platform::NavAgent>();
    nav->setSpeed(2.0f);
    nav->setArrivalDistance(0.5f);
    auto* m = owl->addComponent<Mascot>();
    m->minX = x0;
    m->minZ = z0;
    m->maxX = x1;
    m->maxZ = z1;
  }
}

}  // namespace bc
