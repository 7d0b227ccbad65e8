#include "progression/Leaderboard.h"

#include "core/Lang.h"
#include "core/NameRules.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Ref.h"
#include "platform/SaveStore.h"
#include "progression/LeaderList.h"
#include "progression/ScoreQuery.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

std::string why(const platform::WebReply& r) {
  return r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error;
}

}  // namespace

bool Leaderboard::reachable() const {
  // No server in the settings file is no leaderboard, as for a phone offline.
  return engine().app().reachability() != platform::Reachability::NotReachable &&
         !game().settings().leaderboardHost.empty();
}

void Leaderboard::onEnable() {
  const bool named = game().save().exists(keys::playerName);
  if (!started_) {
    started_ = true;
    show(nameArea, !named);
    show(leaderArea, named);
    if (!named) return;
    if (!reachable()) {
      show(noConnection, true);
      return;
    }
    // The first list of a run is fetched before the post lands; a second
    // fetch shortly after brings the player's new score, as on every later
    // opening.
    refresh();
    return;
  }
  if (!named) return;
  Startla();
}

void Leaderboard::Startla() {
  show(nameArea, false);
  show(leaderArea, true);
  if (reachable()) refresh();
  else show(noConnection, true);
  if (list) list->showPlayer();
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void Leaderboard::refresh() {
  if (!skipFetch) fetch();
  post();
  show(noConnection, false);
  startTask(fetchLater());
}

platform::Task Leaderboard::fetchLater() {
  co_await platform::wait(kRefetchDelay);
  if (!skipFetch && reachable()) fetch();
}

void Leaderboard::post() {
  Game& g = game();
  ScoreQuery::Score s;
  s.uniqueId = std::to_string(g.save().loadInt(keys::playerId));
  s.name = g.save().loadText(keys::playerName);
  const double score = g.state().reputation();
  s.scoreText = ScoreQuery::scoreText(score);
  s.scoreString = ShortScaleText::formatAmount(score, 2, 1000000, g.lang().numberFormat());
  // A name saved before names were checked could pass for another row or
  // carry tags into other players' lists: it is not sent.
  if (NameRules::check(s.name, NameRules::kPlayerNameMaxChars) != NameRefusal::None) {
    g.log().info(std::string(kPostFailed) + "the player name is not one the leaderboard takes");
    return;
  }
  platform::WebRequest request;
  request.url = ScoreQuery::postUrl(g.settings().leaderboardHost, s, g.settings().leaderboardSecret);
  platform::Log* log = &g.log();
  g.web().send(std::move(request), [log](const platform::WebReply& r) {
    if (!r.ok()) log->info(std::string(kPostFailed) + why(r));
  });
}

void Leaderboard::fetch() {
  Game& g = game();
  if (list) list->loading = true;
  platform::WebRequest request;
  request.url = ScoreQuery::fetchUrl(g.settings().leaderboardHost, std::to_string(g.save().loadInt(keys::playerId)));
  platform::Ref<Leaderboard> self(this);
  g.web().send(std::move(request), [self](const platform::WebReply& r) {
    Leaderboard* board = self.get();
    if (!board) return;  // the page went with its scene
    if (r.ok()) board->onlineHighscore = ScoreQuery::split(r.body);
    if (board->list) {
      board->list->loading = false;
      board->list->rebuild(board->onlineHighscore);
    }
  });
}

}  // namespace bc
