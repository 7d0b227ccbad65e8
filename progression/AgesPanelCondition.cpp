/*
 * Decides whether a farm is finished by holding its targets against the player's progress; met()
 * asks for a next age and all three counts together.
 */
#include "progression/AgesPanelCondition.h"

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

bool AgesPanelCondition::monumentsOpen(std::int32_t monumentCount, std::int32_t openedMonuments) {
  // With 3 monuments a count of 2 fails and 3 passes.
  return monumentCount <= 0 || openedMonuments >= monumentCount;
}

std::int32_t AgesPanelCondition::openedMonuments(const platform::SaveStore& save) {
  return save.exists(keys::openedMonumentCount) ? save.loadInt(keys::openedMonumentCount) : 0;
}

bool AgesPanelCondition::met(const Farm& farm, const Progress& p) {
  return farm.hasNextAge && servedEnough(farm, p) && stationsOpen(farm, p) &&
         monumentsOpen(farm.monumentCount, p.openedMonuments);
}

}  // namespace bc
