#include "facilities/AlisverisSepeti.h"
#include "facilities/FarmBuilder.h"
#include "stations/SahilEklentiler.h"

namespace bc {

// Kept apart from the builder: this is the one place the farm calls into the
// stations' code.
void registerFarmOperations(Game& game) {
  registerFarmButtonOperations(game.operations());
  game.shared<AlisverisSepetiShared>().istasyonaYemVer = [](SahilEklentiler& st, std::int32_t n) { st.YemVer(n); };
}

}  // namespace bc
