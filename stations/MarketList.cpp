/*
 * Shows the owned animal kinds as rows with their market factors and brings the best one to the
 * top. Opening fills the rows, hides them behind a loading sign, and after short pauses orders
 * them, marks the best and shows them. Row positions come from sibling order, so the layout is
 * redone after each change of order. The countdown text is renewed every frame, and closing waits
 * briefly before the panel is released and switched off.
 */
#include "stations/MarketList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "stations/AnimalCatalogue.h"
#include "stations/CapitalLetters.h"

namespace bc {

namespace {

using platform::GameObject;

// Accepts null, so callers can pass optional widgets and missing row parts unchecked, and calls
// setActive only on a real change.
void show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

GameObject* part(GameObject* row, MarketList::RowChild c) { return row ? row->child(static_cast<std::size_t>(c)) : nullptr; }

platform::Text* textOf(GameObject* row, MarketList::RowChild c) {
  GameObject* o = part(row, c);
  return o ? o->getComponent<platform::Text>() : nullptr;
}

}  // namespace

std::string MarketList::timeLeftText(float secondsSinceRoll) {
  // The roll comes when the timer passes the interval, so for a frame it may
  // stand past it: that shows as 00:00, not as a time below zero.
  const float left = std::max(0.0f, AnimalCatalogue::kMarketInterval - secondsSinceRoll);
  // Rounded down to whole seconds: 125.7 s left becomes 125, shown as 02:05.
  const int whole = static_cast<int>(std::floor(left));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
  return buf;
}

std::string MarketList::countdownText() const {
  Game& g = const_cast<MarketList*>(this)->game();
  return g.lang().Get("yenifiyatlar") + " : <sprite index=0 tint=1><color=#FFE036><b>" +
         timeLeftText(AnimalCatalogue::data(g).sinceMarketRoll) + "</b></color>";
}

void MarketList::onEnable() {
  if (ui.anim) ui.anim->setBool("close", false);
  // The running maximum has to start afresh, or the one from the last opening would keep rows with
  // lower or equal factors from moving up.
  lastX = 0;
  fillRows();
  // The rows stay out of sight until they are in order.
  show(ui.rows, false);
  show(ui.loadingSign, true);
  Lang& lang = game().lang();
  if (ui.title) ui.title->text = lang.Get("listemarkettitle");
  if (ui.subtitle) ui.subtitle->text = lang.Get("listemarketsubtitle");
  if (ui.countdown) ui.countdown->text = countdownText();
  startTask(settle());
}

// The order of steps matters: markBest marks whichever row is first, so orderRows must have run
// before it.
platform::Task MarketList::settle() {
  co_await platform::wait(kReorderDelay);
  orderRows();
  co_await platform::wait(kBestDelay);
  markBest();
  show(ui.loadingSign, false);
  show(ui.rows, true);
}

void MarketList::fillRows() {
  if (!ui.rows) return;
  const AnimalCatalogueShared& cat = AnimalCatalogue::data(game());
  const std::size_t n = cat.ownedKinds.size();
  while (ui.rows->childCount() < n && !rowTemplate.empty() && game().resources().has(rowTemplate)) {
    GameObject* made = game().resources().instantiate(game(), rowTemplate, ui.rows);
    // Without a new row the child count would not grow and the loop would not end.
    if (!made) break;
    made->setName("Satir" + std::to_string(ui.rows->childCount()));
  }
  // Fill in catalogue order first: a row moved to the top last time goes
  // back to its kind's place.
  const Lang& lang = game().lang();
  const LangTable table = lang.currentLang();
  const std::string earnings = CapitalLetters::of(lang.Get("Earnings"), table);
  const std::string dot = NumberFormat::forLanguage(game().state().language).decimalSeparator();
  // The loop walks its own copy of the child list, because setSiblingIndex acts on the list
  // itself.
  const std::vector<GameObject*> rows = ui.rows->children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GameObject* row = rows[i];
    row->setSiblingIndex(static_cast<int>(i));
    const bool used = i < n;
    show(row, used);
    if (!used) continue;
    const std::string& kind = cat.ownedKinds[i];
    const float x = AnimalCatalogue::marketFactor(game(), kind);
    if (platform::Text* t = textOf(row, Name)) t->text = CapitalLetters::of(lang.animalName(kind), table) + " " + earnings;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(x));
    std::string factor = buf;
    // The number is printed with a point and then given the language's separator: 1.25 becomes
    // "1,25x" where that is a comma.
    if (auto p = factor.find('.'); p != std::string::npos) factor.replace(p, 1, dot);
    if (platform::Text* t = textOf(row, Factor)) t->text = factor + "x";
    if (GameObject* icon = part(row, Icon))
      if (auto* img = icon->getComponent<platform::Image>()) img->sprite = "Animalicons/" + kind;
    // Only a factor above 1 counts as up, so exactly 1 takes the down sign and colour. Sign and
    // colour are set again on each fill, which also clears the best mark of the last opening.
    const bool up = x > 1;
    show(part(row, UpSign), up);
    show(part(row, DownSign), !up);
    show(part(row, BestSign), false);
    if (auto* img = row->getComponent<platform::Image>()) img->color = up ? kUpColour : kDownColour;
  }
  layoutRows();
}

// This is one pass with a running maximum, not a full sort: each kind that beats all before it
// goes to the top. Factors 0.9, 1.2, 1.1, 1.4 end as 1.4, 1.2, 0.9, 1.1, so only the first row is
// sure to be in its right place.
void MarketList::orderRows() {
  if (!ui.rows) return;
  const AnimalCatalogueShared& cat = AnimalCatalogue::data(game());
  const std::size_t n = std::min(cat.ownedKinds.size(), ui.rows->childCount());
  for (std::size_t i = 0; i < n; ++i) {
    const float x = AnimalCatalogue::marketFactor(game(), cat.ownedKinds[i]);
    // An equal factor does not move its row, so among equals the kind earliest in the catalogue
    // stays ahead.
    if (x <= lastX) continue;
    lastX = x;
    // Rows below i have not moved yet, so the row now at i is kind i's.
    ui.rows->child(i)->setSiblingIndex(0);
  }
  layoutRows();
}

void MarketList::markBest() {
  if (!ui.rows || shownRows() == 0) return;
  GameObject* top = ui.rows->child(0);
  if (auto* img = top->getComponent<platform::Image>()) img->color = kBestColour;
  show(part(top, BestSign), true);
  show(part(top, UpSign), false);
  show(part(top, DownSign), false);
}

std::size_t MarketList::shownRows() const {
  std::size_t n = 0;
  if (ui.rows)
    for (const GameObject* r : ui.rows->children()) n += r->activeSelf() ? 1 : 0;
  return n;
}

void MarketList::layoutRows() {
  if (!ui.rows) return;
  auto* area = ui.rows->getComponent<platform::RectTransform>();
  const float height = area ? area->sizeDelta.y : 1000;
  const std::size_t n = shownRows();
  // Rows close up when there are more kinds than fit, so every one stays in
  // reach: the list has no scrolling.
  const float pitch = n == 0 ? kRowPitch : std::min(kRowPitch, height / static_cast<float>(n));
  // The first row sits half a pitch below the top edge. With height 1000 and ten rows the pitch is
  // 100, so rows run from 450 down to -450; five rows keep the full 116 and start at 442.
  float y = height / 2 - pitch / 2;
  for (GameObject* r : ui.rows->children()) {
    if (!r->activeSelf()) continue;
    if (auto* rt = r->getComponent<platform::RectTransform>()) rt->anchoredPosition = {0, y};
    y -= pitch;
  }
}

void MarketList::update() {
  if (ui.countdown) ui.countdown->text = countdownText();
}

void MarketList::close() {
  if (ui.anim) ui.anim->setBool("close", true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  startTask(closeSequence());
}

// The panel owner is told first, and only then does the object switch itself off.
platform::Task MarketList::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

}  // namespace bc
