#include "progression/CloudRestore.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "core/FirstRunDefaults.h"
#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveBatch.h"
#include "platform/SaveFiles.h"
#include "platform/SaveStore.h"
#include "progression/AgeTransition.h"

namespace bc {

namespace {

using Kind = FirstRunDefaults::Kind;
using platform::SaveType;

bool typeFits(Kind kind, SaveType type) {
  switch (kind) {
    case Kind::Int:
    case Kind::PlayerId: return type == SaveType::Int;
    case Kind::Float: return type == SaveType::Float;
    case Kind::Bool: return type == SaveType::Bool;
    case Kind::Text:
    case Kind::NowUtc: return type == SaveType::Text;
    case Kind::List: return true;  // a list, not an entry: checked apart
  }
  return false;
}

// The incoming file is opened by a save store of its own, in a folder of its
// own beside the live save, and the folder goes again whatever it found.
class Inspection {
 public:
  explicit Inspection(const std::filesystem::path& dataDir) : dir_(dataDir / "cloud-incoming") { clear(); }
  ~Inspection() { clear(); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  void clear() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

}  // namespace

std::string CloudRestore::check(Game& game, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return "the reply was empty";
  Inspection place(game.options().dataDir);
  std::error_code ec;
  std::filesystem::create_directories(place.dir(), ec);
  std::string why;
  if (ec || !platform::SaveFiles::writeFileDurably(place.dir() / "SaveData.db", bytes, &why))
    return "could not look at the download: " + (ec ? ec.message() : why);
  try {
    platform::SaveStoreOptions o;
    o.dataDir = place.dir();
    platform::SaveStore incoming(std::move(o));
    if (incoming.openReport().outcome != platform::SaveOpenReport::Outcome::Opened)
      return "not a save of this game";
    if (!incoming.exists(keys::firstStartDone)) return "a save with no game in it";
    std::map<std::string, Kind, std::less<>> kinds;
    for (const FirstRunDefaults::Key& k : FirstRunDefaults::keys()) kinds.emplace(std::string(k.key), k.kind);
    for (const auto& [key, value] : incoming.entries()) {
      auto it = kinds.find(key);
      if (it != kinds.end() && !typeFits(it->second, value.type))
        return "the key " + key + " holds " + value.describe() + ", not the type the game reads";
    }
  } catch (const std::exception& e) {
    return std::string("not a save of this game: ") + e.what();
  }
  return {};
}

void CloudRestore::hold(std::vector<std::uint8_t> bytes, std::string cloudId) {
  bytes_ = std::move(bytes);
  cloudId_ = std::move(cloudId);
}

bool CloudRestore::apply(Game& game) {
  std::vector<std::uint8_t> bytes = std::move(bytes_);
  bytes_.clear();
  std::string why;
  platform::SaveStore& save = game.save();
  const bool swapped = !bytes.empty() && save.replaceFromBytes(bytes, &why);
  if (swapped) {
    platform::SaveBatch batch(save);
    save.saveText(keys::cloudId, cloudId_);
    save.saveInt(keys::cloudTransferDone, 1);
  } else {
    game.log().info("Cloud: the downloaded save was not put in place: " + (bytes.empty() ? "nothing held" : why));
  }
  // The balances' second stores and the farm's shared records belong to the
  // farm that was just unloaded; they start again from whichever save is live.
  AgeTransition::reloadState(game);
  return swapped;
}

}  // namespace bc
