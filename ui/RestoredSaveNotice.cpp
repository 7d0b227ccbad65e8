#include "ui/RestoredSaveNotice.h"

#include <ctime>
#include <filesystem>

#include "core/Lang.h"
#include "core/SoundManager.h"
#include "platform/SaveBackups.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {

void replace(std::string& s, const std::string& what, const std::string& with) {
  if (auto at = s.find(what); at != std::string::npos) s.replace(at, what.size(), with);
}

// "2026-12-22 10:00 UTC": the backups are named in UTC, and a player reads
// the date better without the seconds.
std::string whenText(std::chrono::system_clock::time_point t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
  return buf;
}

}  // namespace

std::string RestoredSaveNotice::message(const Lang& lang, const platform::SaveOpenReport& report) {
  using Outcome = platform::SaveOpenReport::Outcome;
  if (report.outcome == Outcome::NewAfterDamage) return lang.Get(kLostKey);
  if (report.outcome != Outcome::RestoredFromBackup) return {};
  std::string text = lang.Get(kRestoredKey);
  if (const auto name = platform::SaveBackups::readName(report.restoredFrom)) {
    replace(text, "{0}", std::to_string(name->sequence));
    replace(text, "{1}", whenText(name->madeAt));
  } else {
    // A backup under a name of another making: say which file it was.
    replace(text, "{0}", std::filesystem::path(report.restoredFrom).filename().string());
    replace(text, "{1}", "?");
  }
  return text;
}

void RestoredSaveNotice::update() {
  // Only a store that is already open has anything to report; never open one
  // from here. The first frame that finds it open decides.
  if (looked_ || !game().saveOpen()) return;
  looked_ = true;
  auto& told = game().shared<RestoredSaveNoticeShared>().told;
  if (told) return;
  const std::string what = message(game().lang(), game().save().openReport());
  if (what.empty()) return;
  told = true;
  makePanel();
  text->text = what;
}

void RestoredSaveNotice::makePanel() {
  // A canvas of its own above every panel, like the notice of failing saves;
  // only its button takes taps, so the farm around it stays in reach.
  platform::GameObject* canvas = engine().createObject(kCanvasName);
  canvas->addComponent<platform::Canvas>()->sortOrder = kSortOrder;
  canvas->addComponent<platform::RectTransform>()->stretch();
  panel = engine().createObject(kPanelName, canvas);
  auto* rt = panel->addComponent<platform::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 0};
  rt->anchoredPosition = {0, 470};
  rt->sizeDelta = {1000, 270};
  auto* back = panel->addComponent<platform::Image>();
  back->color = 0x1e5aa8f0;
  back->raycastTarget = false;
  platform::GameObject* line = engine().createObject("Text", panel);
  auto* lineRect = line->addComponent<platform::RectTransform>();
  lineRect->stretch();
  lineRect->sizeDelta = {-60, -110};
  lineRect->anchoredPosition = {0, 40};
  text = line->addComponent<platform::Text>();
  text->fontSize = 32;
  text->color = 0xffffffffu;
  text->wrap = true;
  platform::GameObject* ok = engine().createObject("Tamam", panel);
  auto* okRect = ok->addComponent<platform::RectTransform>();
  okRect->anchorMin = okRect->anchorMax = {0.5f, 0};
  okRect->anchoredPosition = {0, 55};
  okRect->sizeDelta = {260, 80};
  ok->addComponent<platform::Image>()->sprite = "ui/button";
  ok->addComponent<platform::Button>()->onClick.push_back(
      {gameObject().path(), std::string(kTypeName) + "::Close", {}});
  platform::GameObject* okLabel = engine().createObject("Text", ok);
  okLabel->addComponent<platform::RectTransform>()->stretch();
  auto* okText = okLabel->addComponent<platform::Text>();
  okText->text = game().lang().Get(kOkKey);
  okText->fontSize = 36;
  okText->color = 0xffffffffu;
}

void RestoredSaveNotice::Close() {
  if (!panel || !panel->activeSelf()) return;
  panel->setActive(false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void RestoredSaveNotice::registerOperations(platform::OperationRegistry& ops) {
  ops.add<RestoredSaveNotice>("Close", &RestoredSaveNotice::Close);
}

}  // namespace bc
