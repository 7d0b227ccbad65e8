// Panels at every UI scale: one too big for the canvas is shrunk whole about
// its anchor to the largest size that fits, with its contents and its taps;
// one that fits, the canvas-filling backgrounds and the stretched bars are
// left as laid out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/PanelFit.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"

namespace bc::platform {
namespace {

constexpr float kM = PanelFit::kMargin;

struct Screen {
  Engine e;
  GameObject* canvasObject;
  Canvas* canvas;
  explicit Screen(float ui, int width = 1080, int height = 1920) {
    e.screen().width = width;
    e.screen().height = height;
    e.screen().uiScale = ui;
    canvasObject = e.createObject("Canvas");
    canvas = canvasObject->addComponent<Canvas>();
  }
  RectTransform* widget(const std::string& name, GameObject* parent, Vec2 size, Vec2 anchor = {0.5f, 0.5f},
                        Vec2 pivot = {0.5f, 0.5f}, Vec2 at = {}) {
    GameObject* o = e.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    o->addComponent<Image>();
    return rt;
  }
};

bool inside(Rect r, Rect c, float margin) {
  const float eps = 0.01f;
  return r.x >= c.x + margin - eps && r.y >= c.y + margin - eps && r.x + r.w <= c.x + c.w - margin + eps &&
         r.y + r.h <= c.y + c.h - margin + eps;
}

TEST(PanelFit, EveryPanelSizeStaysOnScreenAtEveryScale) {
  struct Case {
    const char* what;
    Vec2 size;
    Vec2 anchor, pivot, at;
  };
  const Case cases[] = {
      {"wide list", {1000, 1400}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
      {"small dialog", {600, 500}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
      {"tall page", {1000, 1800}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}},
      {"hung from the top", {1000, 1200}, {0.5f, 1}, {0.5f, 1}, {0, -150}},
      {"pushed off centre", {900, 900}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 400}},
      {"wider than the frame", {1300, 700}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
      {"just inside the frame", {1060, 200}, {0.5f, 1}, {0.5f, 1}, {0, -18}},
  };
  for (float ui : {0.75f, 1.0f, 1.5f, 2.0f}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(ui));
      Screen s(ui);
      RectTransform* panel = s.widget("Panel", s.canvasObject, c.size, c.anchor, c.pivot, c.at);
      // The close button in the top right corner, 100 units square.
      RectTransform* close = s.widget("Close", &panel->gameObject(), {100, 100}, {1, 1}, {1, 1}, {-10, -10});
      const Rect canvas = s.canvas->canvasRect();
      const Rect laidOut{canvas.w * c.anchor.x + c.at.x - c.size.x * c.pivot.x,
                         canvas.h * c.anchor.y + c.at.y - c.size.y * c.pivot.y, c.size.x, c.size.y};
      const RectTransform::Placement got = panel->placement();
      if (c.size.x <= canvas.w && c.size.y <= canvas.h) {
        // No larger than the canvas: exactly as laid out, even within the
        // margins or where its offset leaves it partly off (a panel sliding
        // in is not pulled back).
        EXPECT_FLOAT_EQ(got.zoom, 1);
        EXPECT_FLOAT_EQ(got.rect.x, laidOut.x);
        EXPECT_FLOAT_EQ(got.rect.y, laidOut.y);
        EXPECT_FLOAT_EQ(got.rect.w, laidOut.w);
        EXPECT_FLOAT_EQ(got.rect.h, laidOut.h);
        continue;
      }
      EXPECT_LT(got.zoom, 1);
      EXPECT_TRUE(inside(got.rect, canvas, kM))
          << got.rect.x << "," << got.rect.y << " " << got.rect.w << "x" << got.rect.h << " in " << canvas.w << "x"
          << canvas.h;
      // As large as fits: it meets the margins along its tighter axis.
      EXPECT_TRUE(std::abs(got.rect.w - (canvas.w - 2 * kM)) < 0.01f || std::abs(got.rect.h - (canvas.h - 2 * kM)) < 0.01f);
      EXPECT_NEAR(got.rect.w / got.rect.h, c.size.x / c.size.y, 1e-3f) << "shrunk uniformly";
      // What it holds shrinks with it and keeps its place in the corner.
      const Rect cr = close->canvasRect();
      EXPECT_FLOAT_EQ(close->placement().zoom, got.zoom);
      EXPECT_NEAR(cr.w, 100 * got.zoom, 1e-3f);
      EXPECT_NEAR(got.rect.x + got.rect.w - (cr.x + cr.w), 10 * got.zoom, 1e-3f);
      EXPECT_NEAR(got.rect.y + got.rect.h - (cr.y + cr.h), 10 * got.zoom, 1e-3f);
      // A click where the button is drawn lands on it, and the walk the window
      // draws in reports the same place and shrink.
      const Vec2 centre = s.canvas->canvasToScreen({cr.x + cr.w / 2, cr.y + cr.h / 2});
      EXPECT_EQ(UiHitTest::topmost(s.e, centre), &close->gameObject());
      const auto drawn = WidgetWalk::find(s.e, close->gameObject());
      ASSERT_TRUE(drawn);
      EXPECT_FLOAT_EQ(drawn->area.x, cr.x);
      EXPECT_FLOAT_EQ(drawn->zoom, got.zoom);
    }
  }
}

TEST(PanelFit, CanvasFillersAreNotPanelsButThePanelsInsideThemAre) {
  Screen s(2);  // the canvas is 540 x 960
  // A dim background stretched over the canvas, and a screen-sized blocker.
  RectTransform* dim = s.widget("Dim", s.canvasObject, {0, 0});
  dim->stretch();
  RectTransform* blocker = s.widget("Blocker", s.canvasObject, {1080, 1920});
  RectTransform* inDim = s.widget("Panel", &dim->gameObject(), {1000, 1400});
  RectTransform* inBlocker = s.widget("Panel", &blocker->gameObject(), {1000, 1400});
  // A bar stretched across the top sets only its height: that fits.
  RectTransform* bar = s.widget("Bar", s.canvasObject, {0, 150}, {0, 1}, {0.5f, 1});
  bar->anchorMax = {1, 1};
  RectTransform* icon = s.widget("Icon", &bar->gameObject(), {80, 80}, {0, 0.5f}, {0.5f, 0.5f}, {60, 0});

  EXPECT_FLOAT_EQ(dim->canvasRect().w, 540);
  EXPECT_FLOAT_EQ(blocker->canvasRect().w, 1080);
  EXPECT_FLOAT_EQ(blocker->placement().zoom, 1);
  for (RectTransform* p : {inDim, inBlocker}) {
    EXPECT_LT(p->placement().zoom, 1) << p->gameObject().path();
    EXPECT_TRUE(inside(p->canvasRect(), s.canvas->canvasRect(), kM)) << p->gameObject().path();
  }
  EXPECT_FLOAT_EQ(bar->canvasRect().w, 540);
  EXPECT_FLOAT_EQ(bar->canvasRect().h, 150);
  EXPECT_FLOAT_EQ(icon->placement().zoom, 1);
  EXPECT_FLOAT_EQ(icon->canvasRect().x, 20);
}

TEST(PanelFit, APanelTooTallForALandscapeWindowFitsItsHeight) {
  Screen s(1, 1920, 1080);  // 1080 x 607.5 canvas units
  RectTransform* panel = s.widget("Panel", s.canvasObject, {1000, 1400});
  const Rect r = panel->canvasRect();
  EXPECT_NEAR(r.h, s.canvas->canvasRect().h - 2 * kM, 0.01f);
  EXPECT_TRUE(inside(r, s.canvas->canvasRect(), kM));
}

TEST(PanelFit, ACanvasTooSmallForItsMarginsStillHoldsThePanel) {
  const PanelFit::Result r = PanelFit::fit({-500, -700, 1000, 1400}, {0, 0}, {-30, -30, 60, 60}, true, true);
  EXPECT_NEAR(r.rect.h, 60, 1e-3f);
  EXPECT_GE(r.rect.x, -30.01f);
  EXPECT_LE(r.rect.x + r.rect.w, 30.01f);
  // Nothing to fit against: left alone rather than shrunk to nothing.
  EXPECT_FLOAT_EQ(PanelFit::fit({0, 0, 100, 100}, {0, 0}, {0, 0, 0, 0}, true, true).factor, 1);
}

}  // namespace
}  // namespace bc::platform
