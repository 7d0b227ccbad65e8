#pragma once

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the gems page of the station panel's add-on page under `parent`:
//   <parent>/TaslarPage                      the page (GemStonesPage, "MadenTaslarUi")
//     Satirlar/Satir<K>/Sec                  use gem K (0 ruby .. 5 silver)
//     Satirlar/Satir<K>/Kullaniliyor/Sure    the countdown of the gem at work
//     AreUSure/Evet, AreUSure/Hayir          confirm, cancel
// The page works on the station named in UpgradeStationCanvasShared (the
// station whose panel is open) and refreshes the UpgradeStationCanvas it
// finds above it, if any.
platform::GameObject* buildGemStonesPage(Game& game, platform::GameObject* parent);

void registerGemStonesPageOperations(Game& game);

}  // namespace bc
