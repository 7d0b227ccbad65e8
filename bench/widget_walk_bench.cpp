// What keeping panels on the screen costs the widget walk (the window's
// drawing pass and every tap's hit test): 20 open panels of 60 widgets each,
// walked at UI scale 2, where every panel is shrunk to fit, against the same
// screen at 1x in the same run, where none is.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace bc::platform;

class Sum : public WidgetWalk::Visitor {
 public:
  float total = 0;
  void enter(const WidgetVisit& v) override { total += v.area.x + v.zoom; }
};

void build(Engine& e) {
  for (int p = 0; p < 20; ++p) {
    GameObject* canvas = e.createObject("Canvas");
    canvas->addComponent<Canvas>()->sortOrder = p;
    GameObject* panel = e.createObject("Panel", canvas);
    auto* rt = panel->addComponent<RectTransform>();
    rt->sizeDelta = {1000, 1400};
    for (int r = 0; r < 12; ++r) {
      GameObject* row = e.createObject("Row", panel);
      auto* rrt = row->addComponent<RectTransform>();
      rrt->anchorMin = rrt->anchorMax = {0.5f, 1};
      rrt->anchoredPosition = {0, -80.0f - 110.0f * static_cast<float>(r)};
      rrt->sizeDelta = {940, 100};
      for (int w = 0; w < 4; ++w) {
        auto* wrt = e.createObject("W", row)->addComponent<RectTransform>();
        wrt->anchorMin = wrt->anchorMax = {0, 0.5f};
        wrt->anchoredPosition = {120.0f + 220.0f * static_cast<float>(w), 0};
        wrt->sizeDelta = {200, 80};
      }
    }
  }
}

void walkAt(benchmark::State& state, float uiScale) {
  Engine e;
  e.screen().uiScale = uiScale;
  build(e);
  Sum sum;
  for (auto _ : state) {
    WidgetWalk::walk(e, sum);
    benchmark::DoNotOptimize(sum.total);
  }
}

void BM_Walk_1200Widgets_Shrunk(benchmark::State& state) { walkAt(state, 2); }
void BM_Baseline_Walk_1200Widgets_At1x(benchmark::State& state) { walkAt(state, 1); }

BENCHMARK(BM_Walk_1200Widgets_Shrunk);
BENCHMARK(BM_Baseline_Walk_1200Widgets_At1x);

}  // namespace

BENCHMARK_MAIN();
