// Rich text, rect layout, input fields, clocks and random draws.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {
namespace {

// Checks text parsing, layout arithmetic, text limits, the clock and random draws by feeding in
// small inputs and comparing results worked out by hand. Each test builds its own objects, so they
// share no state and can run in any order. The layout and input tests need an Engine to create
// objects, but they read results straight back without stepping a frame.
TEST(RichText, ParsesTheGamesTags) {
  struct Case {
    const char* raw;
    const char* plain;
    std::size_t runs;
  };
  // A run is a stretch of one style, and a sprite is a run of its own, shown as $ in plain text.
  // So "<b>Wait</b> time" gives two runs, while a colour around the whole text gives one.
  const Case cases[] = {
      {"<sprite index=0 tint=1>1.5K", "$1.5K", 2},
      {"<sprite=0> 250", "$ 250", 2},
      {"<color=#FF0000>MAX</color>", "MAX", 1},
      {"<b>Wait</b> time", "Wait time", 2},
      {"a < b", "a < b", 1},                 // not a tag
      {"<colour=#FF0000>x", "<colour=#FF0000>x", 1},  // unknown tags stay visible
      {"", "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RichText::plain(c.raw), c.plain) << c.raw;
    EXPECT_EQ(RichText::parse(c.raw).size(), c.runs) << c.raw;
  }
  auto runs = RichText::parse("<color=#00FF0080><b>+9</b></color><sprite index=0 tint=1>");
  // Stops the test here if the count is wrong, since the checks below index both runs.
  ASSERT_EQ(runs.size(), 2u);
  // Colours are packed as red, green, blue, alpha from the high byte down, so the trailing 80 is
  // the alpha.
  EXPECT_EQ(runs[0].color, 0x00ff0080u);
  EXPECT_TRUE(runs[0].bold);
  EXPECT_EQ(runs[1].sprite, 0);
  EXPECT_TRUE(runs[1].spriteTinted);
  // The short forms, as the desks panel writes its labels.
  struct Short {
    const char* raw;
    const char* plain;
    std::uint32_t color;
  };
  // In the short forms each digit is doubled and a missing alpha becomes ff: #f008 reads as ff 00
  // 00 88.
  for (const Short& c : {Short{"<color=#fff>Process</color>", "Process", 0xffffffffu},
                         Short{"<color=#f008>x</color>", "x", 0xff000088u}}) {
    EXPECT_EQ(RichText::plain(c.raw), c.plain) << c.raw;
    ASSERT_EQ(RichText::parse(c.raw).size(), 1u) << c.raw;
    EXPECT_EQ(RichText::parse(c.raw)[0].color, c.color) << c.raw;
  }
}

TEST(Layout, AnchorsPivotsAndScale) {
  Engine e;
  e.screen().width = 540;
  e.screen().height = 960;  // canvas is 1080 x 1920
  GameObject* canvas = e.createObject("Canvas");
  canvas->addComponent<Canvas>();
  GameObject* bar = e.createObject("TopBar", canvas);
  auto* rt = bar->addComponent<RectTransform>();
  // The x anchors span the canvas, so sizeDelta.x is added to its width: 1080 + 0. The y anchors
  // meet at the top, so sizeDelta.y is the height itself, and the pivot at 1 hangs the bar down
  // from 1920 to 1770.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {0, 150};
  Rect r = rt->canvasRect();
  EXPECT_FLOAT_EQ(r.x, 0);
  EXPECT_FLOAT_EQ(r.w, 1080);
  EXPECT_FLOAT_EQ(r.y, 1920 - 150);
  GameObject* icon = e.createObject("Icon", bar);
  auto* irt = icon->addComponent<RectTransform>();
  // The anchor is the middle of the bar's left edge, (0, 1845). The pivot is left at the centre,
  // so half of the 80 comes off each way: x is 100 - 40 and y is 1845 - 40.
  irt->anchorMin = irt->anchorMax = {0, 0.5f};
  irt->anchoredPosition = {100, 0};
  irt->sizeDelta = {80, 80};
  Rect ir = irt->canvasRect();
  EXPECT_FLOAT_EQ(ir.x, 60);
  EXPECT_FLOAT_EQ(ir.y, 1920 - 75 - 40);
  icon->setLocalScale({0.5f, 0.5f, 1});
  EXPECT_FLOAT_EQ(irt->canvasRect().w, 40);
  EXPECT_FLOAT_EQ(irt->canvasRect().x, 80) << "scaled about its pivot";
  auto* c = canvas->getComponent<Canvas>();
  // Screen y runs down and canvas y runs up, so the top of the screen maps to 1920; x doubles with
  // the canvas scale.
  Vec2 p = c->screenToCanvas({270, 0});
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 1920);
}

TEST(InputField, LimitsCountSixteenBitUnits) {
  Engine e;
  auto* f = e.createObject("Name")->addComponent<InputField>();
  f->characterLimit = 5;
  std::string ended;
  f->endEditListeners.push_back([&](const std::string& t) { ended = t; });
  f->submit("Çiftlik");           // 7 letters, two of them two bytes
  EXPECT_EQ(f->text(), "Çiftl");
  EXPECT_EQ(ended, "Çiftl");
  // Two letters, two units for the emoji and one for x fill the limit of five; counting bytes
  // would have cut sooner.
  f->submit("ab\xF0\x9F\x90\x84xyz");  // the cow emoji is a surrogate pair
  EXPECT_EQ(f->text(), "ab\xF0\x9F\x90\x84x");
  EXPECT_EQ(InputField::utf16Length(f->text()), 5u);
}

TEST(WallClock, ParsesAndAdvancesWithoutDrift) {
  WallClock c;
  auto t = WallClock::parseUtc("2026-12-22T10:00:00Z");
  ASSERT_TRUE(t);
  c.set(*t);
  // One hour in 216000 steps. Cutting each step to 16 whole milliseconds would leave the clock 144
  // seconds behind.
  for (int i = 0; i < 3600 * 60; ++i) c.advance(1.0 / 60);
  EXPECT_EQ(WallClock::formatUtc(c.nowUtc()), "2026-12-22T11:00:00Z");
  c.advance(86400.0 * 10);
  EXPECT_EQ(WallClock::formatUtc(c.nowUtc()), "2027-01-01T11:00:00Z");
  for (const char* bad : {"2026-02-31T00:00:00Z", "2026-12-22 10:00:00", "2026-12-22T10:00:00", "yesterday",
                          "2026-12-22T25:00:00Z", "2026-12-22T10:00:00Zjunk", "2026-12-22T10:-5:00Z",
                          "2026-12-22T10:00:-1Z", "2026-12-22T10:00:60Z", "2026-12-22T10:00:00.Z", " 2026-12-22T10:00:00Z",
                          "+2026-12-22T10:00:00Z", "0000-01-01T00:00:00Z", "9999-12-31T00:00:00Z",
                          "-999-01-01T00:00:00Z", "1969-12-31T23:59:59Z", "2201-01-01T00:00:00Z"})
    EXPECT_FALSE(WallClock::parseUtc(bad)) << bad;
  // The first and last moments a clock may be set to, and a fraction of a second.
  EXPECT_EQ(WallClock::formatUtc(*WallClock::parseUtc("1970-01-01T00:00:00Z")), "1970-01-01T00:00:00Z");
  EXPECT_EQ(WallClock::formatUtc(*WallClock::parseUtc("2200-12-31T23:59:59Z")), "2200-12-31T23:59:59Z");
  EXPECT_EQ(*WallClock::parseUtc("2026-12-22T10:00:00.25Z") - *t, std::chrono::milliseconds(250));
  c.setUtcOffset(3 * 3600);
  // The local time is already shifted by the offset, so the formatter prints 14:00 with its usual
  // Z.
  EXPECT_EQ(WallClock::formatUtc(c.nowLocal()), "2027-01-01T14:00:00Z");
}

TEST(Random, RangesAndDeterminism) {
  Random r(42);
  bool sawLo = false, sawTop = false;
  for (int i = 0; i < 20000; ++i) {
    int v = r.range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7) << "integer ranges leave out the top";
    sawLo |= v == 3;
    sawTop |= v == 6;
    float f = r.range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawLo && sawTop);
  EXPECT_EQ(r.range(5, 5), 5);
  // Seed 0 must work too, and a range one wide has a single possible result.
  EXPECT_EQ(Random(0).range(1, 2), 1);
  Random a(9), b(9), c(10);
  int same = 0, diff = 0;
  for (int i = 0; i < 100; ++i) {
    // Drawn once per round and compared twice, which keeps the three generators in step.
    int x = a.range(0, 1 << 30);
    same += x == b.range(0, 1 << 30);
    diff += x != c.range(0, 1 << 30);
  }
  EXPECT_EQ(same, 100);
  EXPECT_GT(diff, 90);
}

}  // namespace
}  // namespace bc::platform
