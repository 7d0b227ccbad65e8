/*
 * Shows as many owls as the saved count at start, then follows the total carried by each chest
 * event.
 */
#include "ui/MascotRow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

void MascotRow::start() {
  showFor(game().save().loadInt(keys::dailyQuestDaysDone));
  chestOpened_ = game().events().subscribe<DailyChestOpened>([this](const DailyChestOpened& e) { showFor(e.chestsOpened); });
}

void MascotRow::showFor(std::int32_t chestsOpened) {
  // With 5 children, a count of 7 shows 5 and a negative count shows none.
  const std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(chestsOpened, 0, gameObject().childCount()));
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    if (platform::GameObject* owl = gameObject().child(i)) owl->setActive(i < n);
}

}  // namespace bc
