/*
 * Opens one parking block for every five spaces owned and hides its closed look.
 */
#include "visitors/ParkyeriSelf.h"

namespace bc {

void ParkyeriSelf::start() { Parkyeriayarla(); }

void ParkyeriSelf::Parkyeriayarla() {
  // Integer division, so 19 spaces open 3 blocks and the other 4 wait for a twentieth.
  acilacakParksayisi = game().state().parkyerisayisi / 5;
  for (std::int32_t i = 0; i < acilacakParksayisi; ++i) {
    platform::GameObject* block = gameObject().child(static_cast<std::size_t>(i));
    if (!block) break;
    if (auto* open = block->child(0)) open->setActive(true);
    if (auto* closed = block->child(1)) closed->setActive(false);
  }
}

}  // namespace bc
