#include "scenes/MainScreen.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "scenes/ExchangeBuilder.h"
#include "scenes/LeadersBuilder.h"
#include "scenes/MarketListBuilder.h"
#include "scenes/OfflineBuilder.h"
#include "scenes/RewardsBuilder.h"
#include "scenes/SettingsBuilder.h"
#include "ui/CanvasEffects.h"
#include "ui/PageButtonLayer.h"
#include "ui/HideTimer.h"
#include "ui/TopCanvas.h"
#include "ui/InfoLine.h"
#include "ui/InfoLineStack.h"
#include "ui/RestoredSaveNotice.h"
#include "ui/SaveFailureNotice.h"
#include "ui/ServedBar.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;

namespace {

GameObject* widget(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                   Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<platform::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

GameObject* filling(platform::Engine& e, const std::string& name, GameObject* parent, Vec2 inset = {}, Vec2 shift = {}) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<platform::RectTransform>();
  rt->stretch();
  rt->sizeDelta = {-inset.x, -inset.y};
  rt->anchoredPosition = shift;
  return o;
}

platform::Image* image(GameObject* o, std::uint32_t color, const std::string& sprite = {}) {
  auto* img = o->addComponent<platform::Image>();
  img->color = color;
  img->sprite = sprite;
  return img;
}

platform::Text* text(platform::Engine& e, const std::string& name, GameObject* parent, float size,
                     std::uint32_t color = 0xffffffffu, Vec2 inset = {}, Vec2 shift = {}) {
  auto* t = filling(e, name, parent, inset, shift)->addComponent<platform::Text>();
  t->fontSize = size;
  t->color = color;
  t->wrap = false;
  return t;
}

GameObject* hiddenFor(GameObject* o, float seconds) {
  auto* s = o->addComponent<HideTimer>();
  s->delaySeconds = seconds;
  s->hidesObject = true;
  o->setActive(false);
  return o;
}

// A balance on the bar: a dark pill with its icon on the left.
GameObject* balance(Game& g, const std::string& name, GameObject* bar, Vec2 anchor, Vec2 pos, float width,
                    const std::string& icon, platform::Text*& out) {
  GameObject* p = widget(g, name, bar, anchor, pos, {width, 92});
  image(p, 0x00000050);
  image(widget(g, "Icon", p, {0, 0.5f}, {50, 0}, {72, 72}), 0xffffffffu, icon);
  out = text(g, "Text", p, 52, 0xffffffffu, {110, 0}, {40, 0});
  out->align = platform::Text::Align::Left;
  return p;
}

GameObject* infoLine(platform::Engine& e, GameObject* parent, std::uint32_t back, std::uint32_t ink) {
  // 40 units tall: the stack's places are about 40 units apart.
  GameObject* line = widget(e, "infobox", parent, {0.5f, 1}, {InfoLine::kX, InfoLine::kPlaces[0].y}, {600, 40},
                            {0.5f, 1});
  // A message, not a button: taps go through it to the panel or farm below
  // (at a large UI scale the lines pass over the panels' close buttons).
  image(line, back)->raycastTarget = false;
  line->addComponent<platform::Animator>();
  line->addComponent<InfoLine>();
  text(e, "Text", line, 30, ink, {24, 0});
  return line;
}

struct PageButton {
  const char* name;
  const char* operation;
  PageButtonLayer::Page page;
  const char* icon;
};

}  // namespace

void MainScreen::registerTemplates(Game& game) {
  struct Style {
    int number;
    std::uint32_t back, ink;
  };
  for (const Style s : {Style{1, 0xfff6e5ee, 0x2e7d32ff}, Style{2, 0xe6f1fbee, 0x1e5aa8ff},
                        Style{3, 0xe2f7faee, 0x00737dff}, Style{5, 0xfff1c4ee, 0x8a5a00ff}})
    game.resources().add(InfoLineStack::kTemplatePrefix + std::to_string(s.number),
                         [s](platform::Engine& e, GameObject* parent) { return infoLine(e, parent, s.back, s.ink); });
}

GameObject* MainScreen::build(Game& game) {
  registerTemplates(game);
  PageButtonLayer::registerOperations(game.operations());
  RestoredSaveNotice::registerOperations(game.operations());
  ExchangeBuilder::registerOperations(game.operations());
  SettingsBuilder::registerOperations(game.operations());
  LeadersBuilder::registerOperations(game.operations());

  GameObject* canvas = game.createObject(kCanvas);
  canvas->addComponent<platform::Canvas>()->sortOrder = 1;
  canvas->addComponent<platform::RectTransform>()->stretch();
  canvas->addComponent<SaveFailureNotice>();
  canvas->addComponent<RestoredSaveNotice>();

  // The top bar.
  GameObject* bar = widget(game, "TopBar", canvas, {0.5f, 1}, {0, -18}, {1044, 196}, {0.5f, 1});
  image(bar, 0x2f6f4ed9);
  auto* top = bar->addComponent<TopCanvas>();
  GameObject* money = balance(game, "Money", bar, {0, 1}, {190, -60}, 340, "ui/coin", top->moneyText);
  GameObject* highlight = filling(game, TopCanvas::kCashHighlightName, money);
  image(highlight, 0xffe27a70);
  hiddenFor(highlight, 0.5f);
  GameObject* crystals = balance(game, "Crystal", bar, {0.5f, 1}, {40, -60}, 240, "ui/crystal", top->crystalText);
  GameObject* people = balance(game, "Visitors", bar, {1, 1}, {-180, -60}, 310, "ui/visitor", top->activeVisitorsText);
  // Progress toward the next age behind the served count; the bar's behaviour
  // sits on the top bar, which stays shown while the bar itself hides.
  GameObject* servedBar = widget(game, "ServedBar", bar, {1, 0}, {-180, 28}, {310, 40});
  image(servedBar, 0x00000050);
  auto* served = bar->addComponent<ServedBar>();
  served->topBar = top;
  served->bar = servedBar;
  served->fill = image(filling(game, "Fill", servedBar), 0x4fb06ae0);
  served->fill->fillAmount = 0;
  servedBar->setActive(false);  // until the farm's served-visitor target is known
  top->servedText = text(game, "Served", widget(game, "ServedLine", bar, {1, 0}, {-180, 28}, {310, 40}), 30, 0xffe27aff);
  top->entranceText = text(game, "FarmName", widget(game, "Entrance", bar, {0.3f, 0}, {0, 28}, {420, 40}), 32);
  GameObject* exit = widget(game, "Exit", bar, {0.3f, 0}, {0, 28}, {420, 40});
  top->exitText = text(game, "ExitText", exit, 28);
  // Hidden: the farm has its entrance gate, but its exit is still a bare point
  // with no gate to carry this text; the exit gate shows it once built.
  exit->setActive(false);
  hiddenFor(widget(game, "CashArrival", money, {0, 0.5f}, {50, 0}, {96, 96}), 0.4f);
  image(money->findChild("CashArrival"), 0xfff3b0a0);
  hiddenFor(widget(game, "CrystalArrival", crystals, {0, 0.5f}, {50, 0}, {96, 96}), 0.4f);
  image(crystals->findChild("CrystalArrival"), 0xd8f7ffa0);
  (void)people;
  // Empty slot for the complaint report's button, between the farm's name and
  // the served count: the report fills it and shows it when a facility has a
  // problem to tell. Until then nothing is drawn or tapped there.
  widget(game, kReportSlot, bar, {0, 0}, {616, 45}, {80, 80})->setActive(false);
  // The bar rewrites a balance only when it changes, so it starts showing 0.
  top->moneyText->text = "0";
  top->crystalText->text = "0";

  // The info lines, under the bar.
  GameObject* infoStack = widget(game, "Infos", canvas, {0.5f, 1}, {0, -226}, {700, 220}, {0.5f, 1});
  infoStack->addComponent<InfoLineStack>()->lineContainer = infoStack;

  // The flying effects.
  GameObject* effects = filling(game, "CanvasEffects", canvas);
  auto* fx = effects->addComponent<CanvasEffects>();
  auto flight = [&](const char* name, const char* sprite, GameObject* target, GameObject* arrival) {
    GameObject* e = widget(game, name, effects, {0, 0}, {0, 0}, {90, 90});
    image(e, 0xffffffffu, sprite);
    e->addComponent<platform::ParticleSystem>();
    hiddenFor(e, 2.5f);
    return CanvasEffects::Flight{e, target, arrival, false};
  };
  fx->cash = flight("CashEffect", "ui/coin", money->findChild("Icon"), money->findChild("CashArrival"));
  fx->crystal = flight("CrystalEffect", "ui/crystal", crystals->findChild("Icon"), crystals->findChild("CrystalArrival"));

  // The page buttons: a row along the bottom and the offer icons on the right.
  GameObject* pagesLayer = game.createObject(PageButtonLayer::kObjectName);
  pagesLayer->addComponent<platform::Canvas>()->sortOrder = 2;
  pagesLayer->addComponent<platform::RectTransform>()->stretch();
  auto* pages = pagesLayer->addComponent<PageButtonLayer>();
  using P = PageButtonLayer::Page;
  const PageButton row[] = {
      {"Permanent", "OpenPermanent", P::Permanent, "icons/permanent"}, {"Quests", "OpenQuests", P::Quests, "icons/quests"},
      {"Exchange", "OpenExchange", P::Exchange, "icons/exchange"},     {"Ages", "OpenAges", P::Ages, "icons/ages"},
      {"Leaders", "OpenLeaders", P::Leaders, "icons/leaders"},         {"Barn", "OpenBarn", P::Barn, "icons/barn"},
      {"Menu", "OpenMenu", P::Menu, "icons/menu"},         {"Market", "OpenMarket", P::Market, "icons/market"},
  };
  const PageButton side[] = {
      {"Spin", "OpenSpin", P::Spin, "icons/spin"},
      {"Ship", "OpenShip", P::Reward, "icons/ship"},
      {"Speed", "OpenSpeedads", P::Reward, "icons/speed"},
      {"Cash", "OpenCashAds", P::Reward, "icons/cash"},
  };
  auto make = [&](const PageButton& b, GameObject* parent, Vec2 anchor, Vec2 pos) {
    GameObject* o = widget(game, b.name, parent, anchor, pos, {128, 128});
    image(o, 0xffffffffu, b.icon);
    auto* button = o->addComponent<platform::Button>();
    button->onClick.push_back({pagesLayer->path(), std::string(PageButtonLayer::kTypeName) + "::" + b.operation, {}});
    return o;
  };
  GameObject* rowObj = widget(game, "Row", pagesLayer, {0.5f, 0}, {0, 100}, {1040, 140});
  for (std::size_t i = 0; i < std::size(row); ++i) {
    const float x = (static_cast<float>(i) - 3) * 146;
    pages->buttons[static_cast<std::size_t>(row[i].page)] = make(row[i], rowObj, {0.5f, 0.5f}, {x, 0})->path();
  }
  GameObject* sideObj = widget(game, "Side", pagesLayer, {1, 0.5f}, {-90, 120}, {140, 600});
  std::string* sidePaths[] = {&pages->spinIcon, &pages->shipIcon, &pages->speedIcon, &pages->cashIcon};
  for (std::size_t i = 0; i < std::size(side); ++i)
    *sidePaths[i] = make(side[i], sideObj, {0.5f, 1}, {0, -70 - static_cast<float>(i) * 146})->path();
  // Empty slot for the social follow icon, at the left edge clear of the
  // row: the social prompt fills it and shows it. Hidden and empty until then.
  widget(game, kSocialSlot, pagesLayer, {0, 0.5f}, {90, 120}, {128, 128})->setActive(false);
  // The farm builds the market list and the farm panel before the main screen.
  if (GameObject* market = game.findPath(MarketListBuilder::kPanel)) pages->setPage(P::Market, market);
  if (GameObject* farmPanel = game.findPath(kFarmPanel)) pages->setPage(P::Barn, farmPanel);
  pages->setPage(P::Exchange, ExchangeBuilder::build(game));
  pages->setPage(P::Menu, SettingsBuilder::build(game));
  pages->setPage(P::Leaders, LeadersBuilder::build(game));
  RewardsBuilder::build(game, *pages);
  OfflineBuilder::build(game);
  pages->refreshButtons();
  return pagesLayer;
}

}  // namespace bc
