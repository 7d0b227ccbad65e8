/*
 * Recomputes the content height on enable: 3 desks give 740.
 */
#include "facilities/CashDeskPanelSizer.h"

namespace bc {

void CashDeskPanelSizer::onEnable() {
  if (contentRect) contentRect->sizeDelta = {0, static_cast<float>(game().state().cashDeskCount * 180 + 200)};
}

}  // namespace bc
