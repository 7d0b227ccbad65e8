#pragma once

#include <string>

#include "core/Game.h"

namespace bc::platform {
class Text;
struct SaveOpenReport;
}  // namespace bc::platform

namespace bc {

class Lang;

// One run of the game tells the player about a damaged save once, however
// many farms it loads.
struct RestoredSaveNoticeShared {
  bool told = false;
};

// Kept by the main screen's canvas: when the save file was found damaged at
// start, tells the player what the game did about it - which backup it
// restored and when that backup was made, or that none could be read and a
// new farm began. Shown once, until the player taps it away; the next start
// finds a sound file and says nothing. Its panel is made only when there is
// something to tell.
class RestoredSaveNotice : public GameBehaviour {
  BC_COMPONENT(RestoredSaveNotice)
 public:
  static constexpr const char* kRestoredKey = "kayitgeriyuklendi";
  static constexpr const char* kLostKey = "kayitkurtarilamadi";
  static constexpr const char* kOkKey = "done";
  static constexpr const char* kCanvasName = "RestoredSaveCanvas";
  static constexpr const char* kPanelName = "RestoredSave";
  static constexpr int kSortOrder = 100;  // above the panels' canvases

  platform::GameObject* panel = nullptr;  // made when there is something to tell
  platform::Text* text = nullptr;

  // What to tell for what the save store found when it opened the file;
  // empty when the file was sound. The restored backup's number and time
  // replace {0} and {1} of the text.
  static std::string message(const Lang& lang, const platform::SaveOpenReport& report);

  void Close();
  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void update() override;

 private:
  void makePanel();
  bool looked_ = false;
};

}  // namespace bc
