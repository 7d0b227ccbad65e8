/*
 * Builds and runs the ranked list on the leaderboard page. registerTemplate describes one row, and
 * rebuild clears the container and makes a copy of that row for each record ScoreQuery::rows finds
 * in the reply. The template has to be registered before the first rebuild, which stops at a row
 * it cannot create. The loading flag is set from outside and update carries it to the sign.
 * Closing is a short sequence guarded by closing_, which onEnable clears for the next opening.
 */
#include "progression/LeaderList.h"

#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/ScoreQuery.h"

namespace bc {

using platform::GameObject;

namespace {

// Makes one text field of fixed height, placed by its horizontal offset in the parent. The text is
// returned so that the caller can change single settings, as the rank number does with richText.
platform::Text* rowText(platform::Engine& e, const std::string& name, GameObject* parent, float x, float width,
                        float size, platform::Text::Align align) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<platform::RectTransform>();
  rt->anchoredPosition = {x, 0};
  rt->sizeDelta = {width, 80};
  auto* t = o->addComponent<platform::Text>();
  t->fontSize = size;
  t->color = 0x3a2610ff;
  t->align = align;
  t->wrap = false;
  // Every field of a row comes from the server, typed by other players.
  t->richText = false;
  return t;
}

// Accepts null, so rebuild can pass on a child lookup that found nothing and test only the
// resulting text.
platform::Text* textOf(GameObject* o) { return o ? o->getComponent<platform::Text>() : nullptr; }

}  // namespace

// The order of creation matters: rebuild takes the rank from child 1, the reputation from child 4,
// and the crown and rank number from children 0 and 1 of the rank. A new child goes at the end, or
// those indexes must change too.
void LeaderList::registerTemplate(Game& game) {
  game.resources().add(kRowTemplate, [](platform::Engine& e, GameObject* parent) {
    GameObject* row = e.createObject("ScoreEntry", parent);
    auto* rt = row->addComponent<platform::RectTransform>();
    rt->sizeDelta = {860, 88};
    GameObject* back = e.createObject("Back", row);  // 0
    back->addComponent<platform::RectTransform>()->stretch();
    back->addComponent<platform::Image>()->color = 0xfff6e5ff;
    GameObject* rank = e.createObject("Rank", row);  // 1: crown and rank number
    auto* rrt = rank->addComponent<platform::RectTransform>();
    rrt->anchoredPosition = {-370, 0};
    rrt->sizeDelta = {90, 80};
    GameObject* crown = e.createObject("Crown", rank);
    crown->addComponent<platform::RectTransform>()->stretch();
    crown->addComponent<platform::Image>()->sprite = "icons/leaders";
    crown->setActive(false);
    rowText(e, "RankText", rank, 0, 90, 40, platform::Text::Align::Center)->richText = true;
    rowText(e, "ScoreText", row, -90, 420, 38, platform::Text::Align::Left);      // 2: field 1
    // 3: field 3, which the server fills with its own-row mark (9999 or 0):
    // kept on the row for what reads it, not shown, as it means nothing to a player.
    rowText(e, "RepKac", row, 370, 100, 26, platform::Text::Align::Right)->gameObject().setActive(false);
    rowText(e, "Reputation", row, 290, 240, 38, platform::Text::Align::Right);    // 4: field 2
    return row;
  });
}

void LeaderList::awake() {
  const Lang& lang = game().lang();
  auto set = [&](platform::Text* t, const char* key) {
    if (t) t->text = lang.Get(key);
  };
  set(nameLabel, "leaderboardname");
  set(doneLabel, "namebutondone");
  set(cannotChangeLabel, "youcantchange");
  set(titleLabel, "leaderboardtitle");
  set(subtitleLabel, "reputationsubtitle");
  if (game().save().exists(keys::playerName)) showPlayer();
}

void LeaderList::onEnable() {
  // Close leaves closing_ set; without this reset a page shown again would ignore both its close
  // and its cloud button.
  closing_ = false;
  showPlayer();
  if (animator) animator->setBool("close", false);
}

void LeaderList::update() {
  // The sign is switched only when it differs from the flag, so setActive is not called every
  // frame.
  if (loadingText && loadingText->activeSelf() != loading) loadingText->setActive(loading);
}

void LeaderList::showPlayer() {
  if (myName) {
    myName->richText = false;
    myName->text = game().save().loadText(keys::playerName);
  }
  if (myReputation)
    myReputation->text =
        ShortScaleText::formatAmount(game().state().reputation(), 2, 1000000, game().lang().numberFormat());
}

void LeaderList::rebuild(const std::vector<std::string>& pieces) {
  if (!rowContainer) return;
  for (std::size_t i = 0; i < rowContainer->childCount(); ++i) engine().destroy(rowContainer->child(i));
  // The old crown goes with its row, so the pointer is cleared before new rows exist. The position
  // stays 0 unless a row below carries the own-row mark.
  king = nullptr;
  yourPosition = 0;
  // Each row needs at least three fields: the name at 0, the reputation at 1 and the own-row mark
  // at 2.
  const auto rows = ScoreQuery::rows(pieces);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    GameObject* row = engine().resources().instantiate(engine(), kRowTemplate, rowContainer);
    if (!row) return;
    if (auto* rt = row->getComponent<platform::RectTransform>()) {
      // Rows hang from the container's top edge, each 96 below the one before: the third row (i =
      // 2) sits at -192. With a row height of 88 this leaves a gap of 8.
      rt->anchorMin = rt->anchorMax = {0.5f, 1};
      rt->pivot = {0.5f, 1};
      rt->anchoredPosition = {0, -static_cast<float>(i) * kRowPitch};
    }
    GameObject* rank = row->child(1);
    GameObject* crown = rank ? rank->child(0) : nullptr;
    platform::Text* rankText = rank ? textOf(rank->child(1)) : nullptr;
    platform::Text* name = textOf(row->findChild("ScoreText"));
    if (rankText) rankText->text = std::to_string(k);
    if (crown) crown->setActive(k == 1);
    king = crown;
    if (k == 1 && rankText) rankText->color = kLeaderRankColour;
    if (name) name->text = rows[i][0];
    if (platform::Text* rep = textOf(row->child(4))) rep->text = rows[i][1];
    if (platform::Text* mark = textOf(row->findChild("RepKac"))) mark->text = rows[i][2];
    // This comes after the leader's colour on purpose of order: a player in first place gets the
    // own-row red on the rank number instead of the leader's white.
    if (rows[i][2] == ScoreQuery::kOwnRowMark) {
      if (name) name->color = kOwnRowColour;
      if (rankText) rankText->color = kOwnRowColour;
      yourPosition = k;
    }
  }
  // The container grows with its rows, so ten records make it 960 high and an empty reply makes it
  // 0.
  if (auto* rt = rowContainer->getComponent<platform::RectTransform>())
    rt->sizeDelta.y = static_cast<float>(rows.size()) * kRowPitch;
}

void LeaderList::Close() {
  // A second press during the closing delay would otherwise play the sound again and start a
  // second closeSequence.
  if (closing_) return;
  closing_ = true;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closeSequence());
}

// The page stays active for 0.25 seconds after the animator's close flag is set, since
// deactivating it at once would cut the animation off.
platform::Task LeaderList::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

// Does nothing while the page is already closing or when no cloud page is set, so this page is not
// hidden with nothing to replace it.
void LeaderList::OpenCloud() {
  if (closing_ || !cloudPage) return;
  // One page at a time: this one goes at once and the cloud page takes its place.
  game().panels().close(&gameObject());
  gameObject().setActive(false);
  if (!game().panels().open(cloudPage)) return;
  cloudPage->setActive(true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void LeaderList::registerOperations(platform::OperationRegistry& ops) {
  ops.add<LeaderList>("Close", &LeaderList::Close);
  ops.add<LeaderList>("OpenCloud", &LeaderList::OpenCloud);
}

}  // namespace bc
