#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// The quest giver on the farm and its panel.
//
// Objects: Farm/GunlukGorev (the giver: a tap opens the panel), its marker
// .../Bildirim; GunlukGorevCanvas/GunlukGorevUi (the panel) with Baslik,
// Altyazi, Kapat, Gorev1 .. Gorev5 (each with Ikon, Isim, Ilerleme, Tik and
// the reward button Odul), Sandik (the chest display, its button Ac, the
// heads row Kafalar and the two-state Sayac), Gorev (the mission text),
// Tamam (the all-done check), Sayim (the reset countdown) and OdulGoster
// (the reward display, closed by its Tamam).
class QuestBuilder {
 public:
  static constexpr const char* kPanel = "GunlukGorevCanvas/GunlukGorevUi";
  static constexpr const char* kGiver = "Farm/GunlukGorev";

  static void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  static void registerOperations(Game& game);
};

}  // namespace bc
