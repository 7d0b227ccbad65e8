/*
 * Copies the saved bonus percentages and one switch from the save store into the shared GameState,
 * replacing what those fields held and writing nothing back.
 */
#include "core/PermanentsLoader.h"

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

void PermanentsLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  // Only the percent keys are read; each bonus's level and price have keys of their own.
  s.permanentSpeed = save.loadFloat(keys::permanentSpeedPercent);
  s.permanentEarnings = save.loadFloat(keys::permanentEarningsPercent);
  s.permanentReputation = save.loadFloat(keys::permanentReputationPercent);
  s.permanentAdvertising = save.loadFloat(keys::permanentAdvertisingPercent);
  s.permanentVisitorSpeed = save.loadFloat(keys::permanentVisitorSpeedPercent);
  s.permanentWorkerSpeed = save.loadFloat(keys::permanentWorkerSpeedPercent);
  s.settings.effectsOff = save.loadInt(keys::effectsOff);
}

}  // namespace bc
