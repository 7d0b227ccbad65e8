#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bc {

class Game;

// A save downloaded from the cloud, from its check to its swap.
//
// A download is taken only if it is wholly a save of this game: a file the
// save store opens as it is (its application id and schema, a full
// integrity check, nothing moved aside or made new), written by a first
// start, and every new-game key it holds of the type the game reads it as.
// An HTML error page, an empty or cut-off body and another program's
// database are all refused, and the local save is not touched.
//
// The swap waits for the farm to unload (the CloudRestore scene), so that
// nothing of the old farm saves its balances into the restored file; the
// old save is backed up first, and the game then boots from the new one.
class CloudRestore {
 public:
  static constexpr const char* kScene = "CloudRestore";

  // Why `bytes` is not a save this game can play on; empty when it is.
  static std::string check(Game& game, const std::vector<std::uint8_t>& bytes);

  // Held until the CloudRestore scene puts it in place.
  void hold(std::vector<std::uint8_t> bytes, std::string cloudId);
  bool holding() const { return !bytes_.empty(); }
  // Swaps the held save in (backing up the old one), writes the identifier
  // and the transfer flag into it and reloads the shared state from it.
  // False, with the old save still in place, if the swap failed.
  bool apply(Game& game);

 private:
  std::vector<std::uint8_t> bytes_;
  std::string cloudId_;
};

}  // namespace bc
