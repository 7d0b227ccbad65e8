#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class InputField;
}  // namespace bc::platform

namespace bc {

// The cloud-save page: the whole save kept on the cloud host under an
// identifier and a four-character PIN, and brought back on another install.
//
// Upload sends a snapshot of the save (what loads see, the log included,
// never the file on disk) and reads the copy back: only a reply of 2xx
// whose read-back is byte for byte what was sent says "saved". It never
// writes over the local save. Download replaces the save only with a file
// CloudRestore has checked whole; anything else shows the error notice and
// leaves the local save as it was.
class CloudSavePanel : public GameBehaviour {
  BC_COMPONENT(CloudSavePanel, "OrvelCloudData")
 public:
  static constexpr const char* kFolder = "/BrindlecoveCloud/";
  static constexpr const char* kSaveFileName = "SaveData.db";
  static constexpr float kCloseDelay = 0.25f;
  static constexpr std::size_t kPinLength = 4;

  platform::InputField* idField = nullptr;   // idarea
  platform::InputField* pinField = nullptr;  // pinarea
  platform::Button* saveButton = nullptr;    // savebtn
  platform::Button* loadButton = nullptr;    // loadbtn
  platform::GameObject* savedNotice = nullptr;    // Saved
  platform::GameObject* busyNotice = nullptr;     // loading
  platform::GameObject* errorNotice = nullptr;    // wrong
  platform::Animator* animator = nullptr;
  // Set in the scene: keeps the download button off.
  bool downloadDisabled = false;  // oncedengirilmis
  // The fields were lowered since they last became valid.
  bool checkForLower = false;     // checkforlower

  // The address of the player's copy; both parts are escaped.
  static std::string address(const Settings& settings, const std::string& id, const std::string& pin);
  // Whether both fields allow a transfer: an identifier and a PIN of 4.
  bool entryValid() const;
  bool busy() const { return busy_; }

  void Upld();
  void Downld();
  void Close();

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void onEnable() override;
  void update() override;

 private:
  void showOnly(platform::GameObject* notice);
  void failed(const std::string& what);
  void readBack(std::string url, std::vector<std::uint8_t> sent);
  platform::Task closeSequence();
  bool busy_ = false;
  bool closing_ = false;
};

}  // namespace bc
