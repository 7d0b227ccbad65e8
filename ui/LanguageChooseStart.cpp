#include "ui/LanguageChooseStart.h"

#include "platform/SaveStore.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

void LanguageChooseStart::registerOperations(platform::OperationRegistry& ops) {
  ops.add<LanguageChooseStart>("Eng", &LanguageChooseStart::Eng);
  ops.add<LanguageChooseStart>("SP", &LanguageChooseStart::SP);
  ops.add<LanguageChooseStart>("RU", &LanguageChooseStart::RU);
  ops.add<LanguageChooseStart>("FR", &LanguageChooseStart::FR);
  ops.add<LanguageChooseStart>("TR", &LanguageChooseStart::TR);
  ops.add<LanguageChooseStart>("GR", &LanguageChooseStart::GR);
}

void LanguageChooseStart::choose(std::int32_t code) {
  // One choice per start: a second press while the farm loads would only
  // restart the load.
  if (load_) return;
  Game& g = game();
  platform::SaveStore& save = g.save();
  save.saveInt("Dilimiz", code);
  g.state().Language = code;
  g.lang().select(code);
  if (SoundManager* sound = g.sound()) sound->RandomizeSfx(SoundManager::_click);

  // The first-play tutorial is not in the game yet: count it as finished so
  // a new player's camera, pens and offers work. The tutorial takes this
  // over when it arrives.
  save.saveInt("AllGuidesDone", 1);
  g.state().GuideDone = 1;

  load_ = g.scenes().loadAsync("Bolum1");
  if (loading_) loading_->setActive(true);
}

}  // namespace bc
