#pragma once

#include <string>

#include "core/Game.h"

namespace bc::platform {
class Text;
}

namespace bc {

// Kept by the main screen's canvas: the notice that the game cannot save, shown
// from the first failed write until everything kept in memory is written,
// with the reason the disk gave. Its panel is made the first time it is
// needed, so a game whose saves never fail holds no extra objects.
class SaveFailureNotice : public GameBehaviour {
  BC_COMPONENT(SaveFailureNotice)
 public:
  static constexpr const char* kTextKey = "kayityapilamiyor";
  static constexpr const char* kCanvasName = "SaveNoticeCanvas";
  static constexpr const char* kPanelName = "SaveNotice";
  static constexpr int kSortOrder = 100;  // above the panels' canvases

  platform::GameObject* panel = nullptr;  // made on the first failure
  platform::Text* text = nullptr;

 protected:
  void update() override;

 private:
  void makePanel();
  bool shown_ = false;
  std::string problem_;
};

}  // namespace bc
