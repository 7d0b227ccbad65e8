/*
 * Shows an entry's kind as icon and name, and passes a tap to the panel once a kind is set.
 */
#include "stations/AnimalChoiceEntry.h"

#include "core/Lang.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalChoicePanel.h"

namespace bc {

void AnimalChoiceEntry::fill() {
  if (icon) icon->sprite = "Animalicons/" + kind;
  if (name) name->text = game().lang().animalName(kind);
}

void AnimalChoiceEntry::pick() {
  if (panel && !kind.empty()) panel->pick(kind);
}

}  // namespace bc
