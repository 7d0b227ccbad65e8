/*
 * Sets the height on enabling to 180 per KasaSayisi plus 200, so 3 gives 740.
 */
#include "facilities/KasiyerContenter.h"

namespace bc {

void KasiyerContenter::onEnable() {
  if (_this) _this->sizeDelta = {0, static_cast<float>(game().state().KasaSayisi * 180 + 200)};
}

}  // namespace bc
