/*
 * Builds a demonstration scene in code and loads it through the game's scene list. load()
 * registers a callback that first lays out the 3D farm with its moving objects and camera, then
 * puts the main screen and a sample settings page over it. The small helpers at the top create one
 * object each and return the component or object the caller goes on to configure. Movement comes
 * from Showcase behaviours attached here, whose public fields are filled in straight after they
 * are added.
 */
#include "frontend/Showcase.h"

#include <string>

#include "core/Game.h"
#include "ui/CameraHandler.h"
#include "ui/PageButtonLayer.h"
#include "ui/TopCanvas.h"
#include "scenes/MainScreen.h"
#include "frontend/ShowcaseCycle.h"
#include "frontend/ShowcaseEarner.h"
#include "frontend/ShowcasePanel.h"
#include "frontend/ShowcaseWalker.h"
#include "frontend/VisualModels.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"

namespace bc::frontend {

using platform::GameObject;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;
using platform::Visual;
using S = Visual::Shape;

namespace {

constexpr float kX = 102, kZ = 200;  // middle of the farm
constexpr float kProp = 2.5f;          // props and characters at the farm's scale

// Returns the Visual rather than the object, so callers can set kind, label, colour or amount on
// it and still reach the object through gameObject(). The yaw is in degrees about the vertical
// axis.
Visual* put(platform::Engine& e, const std::string& name, S shape, Vec3 at, Vec3 size, float yaw = 0) {
  GameObject* o = e.createObject(name);
  o->setPosition(at);
  o->setRotation(Quat::euler(0, yaw, 0));
  auto* v = o->addComponent<Visual>();
  v->shape = shape;
  v->size = size;
  return v;
}

// A prop at the showcase's scale: its designed box, enlarged.
Vec3 prop(S shape) { return VisualModels::naturalExtent(shape) * kProp; }

// Both anchors get the same point, so the widget does not stretch with its parent and `size` is
// its real size. `pos` is the offset from that anchor.
GameObject* widget(platform::Engine& e, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                   Vec2 size) {
  GameObject* o = e.createObject(name, parent);
  auto* rt = o->addComponent<platform::RectTransform>();
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  return o;
}

// The text lives on a child of its own, stretched over the parent, so the parent's rectangle
// decides where it may run.
platform::Text* label(platform::Engine& e, GameObject* parent, const std::string& text, float fontSize,
                      std::uint32_t color = 0xffffffffu) {
  GameObject* o = e.createObject("Text", parent);
  o->addComponent<platform::RectTransform>()->stretch();
  auto* t = o->addComponent<platform::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

// Image and Button share one object while the caption is a child, which keeps the background and
// the text as separate components.
platform::Button* button(platform::Engine& e, GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                         Vec2 size, std::uint32_t color, const std::string& text) {
  GameObject* o = widget(e, parent, name, anchor, pos, size);
  o->addComponent<platform::Image>()->color = color;
  auto* b = o->addComponent<platform::Button>();
  label(e, o, text, 38);
  return b;
}

void farm(platform::Engine& e) {
  put(e, "Ground", S::Ground, {kX, 0, kZ}, {260, 1, 260});
  put(e, "Road", S::Path, {kX, 0, kZ - 8}, {6, 1, 110});
  put(e, "CrossPath", S::Path, {kX, 0, kZ - 18}, {56, 1, 5});
  auto* pen1 = put(e, "PenCows", S::Pen, {kX - 15, 0, kZ + 4}, {20, 1.8f, 16});
  (void)pen1;
  put(e, "PenSmall", S::Pen, {kX + 15, 0, kZ + 4}, {20, 1.8f, 16});
  put(e, "Fence", S::Fence, {kX, 0, kZ - 44}, {40, 1.6f, 1});
  const char* big[] = {"cow", "horse", "sheepB", "goat"};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row. For i = 3 that is x = 102 - 21 + 10 = 91, z = 200
    // + 1 + 7 = 208 and a yaw of 120 - 60 = 60 degrees.
    auto* a = put(e, big[i], S::Animal, {kX - 21 + static_cast<float>(i % 2) * 10, 0, kZ + 1 + static_cast<float>(i / 2) * 7},
                  {kProp, kProp, kProp}, 40.0f * static_cast<float>(i) - 60);
    a->kind = big[i];
  }
  const char* small[] = {"pig", "chicken", "rabbit", "duck", "giraffe", "elephant"};
  for (int i = 0; i < 6; ++i) {
    // Three columns here instead of two: i = 5 lands in the last column of the second row, at x =
    // 123, z = 208.
    auto* a = put(e, small[i], S::Animal,
                  {kX + 9 + static_cast<float>(i % 3) * 6, 0, kZ + static_cast<float>(i / 3) * 8},
                  {kProp, kProp, kProp}, 30.0f * static_cast<float>(i) - 80);
    a->kind = small[i];
  }
  auto* vet = put(e, "Vet", S::Building, {kX - 16, 0, kZ - 28}, {13, 8, 9}, 8);
  vet->label = "Vet";
  put(e, "VetTable", S::Table, {kX - 24, 0, kZ - 36}, {1.0f, 0.85f, 1.8f}, 8);
  auto* desk = put(e, "CashDesk", S::Building, {kX + 16, 0, kZ - 28}, {12, 7, 8}, -8);
  desk->label = "Cash Desk";
  desk->color = 0x3f7fd6ff;
  // This field keeps a fixed amount of 0.9, while the one below is driven through the whole range
  // by a ShowcaseCycle every 20 seconds.
  put(e, "Field", S::Field, {kX - 16, 0, kZ + 26}, {18, 1, 10})->amount = 0.9f;
  auto* young = put(e, "FieldYoung", S::Field, {kX + 16, 0, kZ + 26}, {18, 1, 10});
  young->gameObject().addComponent<ShowcaseCycle>()->period = 20;
  put(e, "Pond", S::Water, {kX + 30, 0, kZ - 6}, {10, 1, 14});
  for (int i = 0; i < 3; ++i) put(e, "Bale", S::Bale, {kX - 30 + static_cast<float>(i) * 3.2f, 0, kZ + 20}, prop(S::Bale), 90);
  const Vec3 trees[] = {{-34, 0, -30}, {36, 0, -36}, {-38, 0, 10}, {40, 0, 20}, {-30, 0, 42}, {32, 0, 44},
                        {-8, 0, 46},   {10, 0, 50},  {-42, 0, -52}, {44, 0, -58}};
  // The table holds offsets from the middle of the farm, so the trees move along if kX or kZ
  // changes.
  for (Vec3 t : trees) put(e, "Tree", S::Tree, Vec3{kX, 0, kZ} + t, prop(S::Tree));
  auto* coin = put(e, "Coin", S::Coin, {kX + 16, 9, kZ - 34}, prop(S::Coin));
  (void)coin;
  auto* spark = put(e, "Sparkle", S::Effect, {kX - 16, 6, kZ - 35}, prop(S::Effect));
  spark->gameObject().addComponent<ShowcaseCycle>()->period = 2;

  // Visitors walk the paths; a car drives up and down the road.
  const std::uint32_t shirts[] = {0, 0xe2574cff, 0x58b368ff, 0xf0b33cff, 0x9b6bd1ff};
  for (int i = 0; i < 5; ++i) {
    auto* v = put(e, "Visitor", S::Visitor, {kX - 20 + static_cast<float>(i) * 8, 0, kZ - 18}, prop(S::Visitor));
    v->color = shirts[i];
    v->hat = i % 2 == 1;
    auto* w = v->gameObject().addComponent<ShowcaseWalker>();
    // The loop runs along the cross path and down the road. Going out at x + 1.5 and coming back
    // at x - 1.5 keeps the two directions on separate sides.
    w->points = {{kX - 24, 0, kZ - 18}, {kX + 24, 0, kZ - 18}, {kX + 1.5f, 0, kZ - 18}, {kX + 1.5f, 0, kZ - 50},
                 {kX - 1.5f, 0, kZ - 50}, {kX - 1.5f, 0, kZ - 18}};
    // Each visitor starts towards a different point of the loop, and the speeds run from 3.5 to
    // 5.1, so they do not walk as one group. The modulus must match the six points above.
    w->next = static_cast<std::size_t>(i % 6);
    w->speed = 3.5f + 0.4f * static_cast<float>(i);
  }
  auto* car = put(e, "Car", S::Car, {kX + 1.5f, 0, kZ - 56}, prop(S::Car) * 0.8f);
  auto* cw = car->gameObject().addComponent<ShowcaseWalker>();
  // The first point equals the car's starting position, so the first update counts it as reached
  // and sends the car on to the second.
  cw->points = {{kX + 1.5f, 0, kZ - 56}, {kX + 1.5f, 0, kZ - 30}, {kX - 1.5f, 0, kZ - 30}, {kX - 1.5f, 0, kZ - 60}};
  cw->speed = 6;
  auto* parked = put(e, "ParkedCar", S::Car, {kX - 8, 0, kZ - 52}, prop(S::Car) * 0.8f, 90);
  parked->color = 0x3f7fd6ff;

  GameObject* cam = e.createObject("Main Camera");
  cam->setTag("MainCamera");
  // Pitched down 55 degrees from a height of 147, the view meets the ground about 147 / tan(55) =
  // 103 units ahead, near z = 191, close to the middle of the farm.
  cam->setPosition({kX, 147, 88.4f});
  cam->setRotation(Quat::euler(55, 0, 0));
  auto* c = cam->addComponent<platform::Camera>();
  c->fieldOfView = 30;
  c->farClip = 1500;
  auto* handler = cam->addComponent<CameraHandler>();
  // The limits apply to the camera's own position, not to the spot it looks at, which is why the z
  // range of 20 to 180 reaches so far to the front of the farm.
  handler->minX = kX - 60;
  handler->maxX = kX + 60;
  handler->minZ = 20;
  handler->maxZ = kZ - 20;
}

// MainScreen::build has to come first: the TopCanvas looked up next and the page layer used at the
// end are dereferenced without a null check.
void screen(Game& game) {
  platform::GameObject* pagesLayer = MainScreen::build(game);
  // A farm on its way to the next age, so the served bar shows.
  game.findObjectOfType<TopCanvas>()->servedTargetSource = [] { return 150; };
  // Together with the target of 150 this fills the bar to 96 / 150 = 64 percent.
  game.state().servedVisitorCount = 96;
  platform::Engine& e = game;
  GameObject* canvas = e.createObject("ShowcaseCanvas");
  canvas->addComponent<platform::Canvas>()->sortOrder = 3;

  // A settings-like page behind the menu button: every widget kind.
  GameObject* panel = widget(e, canvas, "Panel", {0.5f, 0.5f}, {0, -40}, {860, 760});
  panel->addComponent<platform::Image>()->color = 0xfff6e5ff;
  auto* anim = panel->addComponent<platform::Animator>();
  GameObject* title = widget(e, panel, "Title", {0.5f, 1}, {0, -70}, {760, 90});
  label(e, title, "<b>SETTINGS</b>", 56, 0x4a2f1aff);
  GameObject* sl = widget(e, panel, "Music", {0.5f, 1}, {60, -200}, {520, 70});
  sl->addComponent<platform::Slider>()->setValueWithoutNotify(0.65f);
  GameObject* slText = widget(e, panel, "MusicText", {0, 1}, {120, -200}, {180, 70});
  label(e, slText, "Music", 38, 0x4a2f1aff);
  GameObject* tg = widget(e, panel, "Sound", {0.5f, 1}, {200, -310}, {160, 80});
  auto* toggle = tg->addComponent<platform::Toggle>();
  toggle->setIsOnWithoutNotify(true);
  GameObject* tgText = widget(e, panel, "SoundText", {0, 1}, {200, -310}, {300, 70});
  label(e, tgText, "Sound effects", 38, 0x4a2f1aff);
  GameObject* field = widget(e, panel, "Name", {0.5f, 1}, {0, -430}, {680, 100});
  auto* input = field->addComponent<platform::InputField>();
  input->placeholder = "Name your farm";
  input->characterLimit = 20;
  button(e, panel, "Buy", {0.5f, 0}, {-190, 130}, {320, 120}, 0x5cb85cff, "BUY <sprite index=0 tint=1> 250");
  auto* maxed = button(e, panel, "Maxed", {0.5f, 0}, {190, 130}, {320, 120}, 0xf0a030ff, "MAX");
  // Switched off on purpose, so the disabled look of a button is on show next to an enabled one.
  maxed->interactable = false;
  auto* close = button(e, panel, "Close", {1, 1}, {-50, -50}, {90, 90}, 0xe2574cff, "<b>X</b>");
  Game* g = &game;
  // The listener runs long after this function has returned, so it copies plain pointers instead
  // of capturing locals by reference. The game, panel and animator must outlive the button.
  close->clickListeners.push_back([anim, g, panel] {
    anim->setBool("close", true);
    g->panels().close(panel);
  });
  // The close button merely raises the "close" flag on the animator; this behaviour reads it and
  // deactivates the panel after a short delay.
  panel->addComponent<ShowcasePanel>();
  // Starts the page in the state that closing leaves behind: flag raised, object inactive.
  anim->setBool("close", true);
  panel->setActive(false);
  pagesLayer->getComponent<PageButtonLayer>()->setPage(PageButtonLayer::Page::Menu, panel);

  // Money comes in now and then, with its info line and highlight.
  canvas->addComponent<ShowcaseEarner>();
}

}  // namespace

// The scene must be added before loadImmediate can find it by name. The callback keeps a reference
// to the game, which therefore has to live as long as the scene is registered.
void Showcase::load(Game& game) {
  game.state().guideDone = 1;  // the camera pans and pinches from the start
  game.scenes().add(kScene, [&game](platform::Engine& e) {
    farm(e);
    screen(game);
  });
  game.scenes().loadImmediate(kScene);
}

}  // namespace bc::frontend
