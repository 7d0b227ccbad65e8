#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class BarGraph;
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class EarningsSummary;
class StatisticsHistory;

// The farm's statistics: a buildings tab (stations owned, the best earner)
// and a statistics tab with the running totals and a graph of the recent
// history. The values are rewritten every frame while it is shown.
class StatisticsPanel : public GameBehaviour {
  BC_COMPONENT(StatisticsPanel, "StaticsMerkez")
 public:
  static constexpr float kCloseDelay = 0.25f;
  static constexpr float kIdleTabAlpha = 0.5f;
  static constexpr std::size_t kGraphBars = 120;  // the last two hours, a bar a minute
  enum class Tab { Buildings, Statistics };
  enum class Series { Money, Visitors, Reputation };

  struct Widgets {
    platform::Animator* anim = nullptr;  // bool "close"
    platform::Image* buildingsTab = nullptr;
    platform::Image* statisticsTab = nullptr;
    platform::GameObject* buildingsPage = nullptr;
    platform::GameObject* statisticsPage = nullptr;
    platform::Text* title = nullptr;
    platform::Text* buildings = nullptr;
    platform::Text* statistics = nullptr;
    platform::Text* buildingsSub = nullptr;
    platform::Text* topEarner = nullptr;
    platform::Text* ticketsSold = nullptr;
    platform::Text* moneyEarned = nullptr;
    platform::Text* reputation = nullptr;
    platform::Text* visitorsServed = nullptr;
    platform::Text* owned = nullptr;  // "<owned> <sprite> <count>"
    platform::Text* ownedData = nullptr;
    platform::Text* topEarnerData = nullptr;
    platform::Text* ticketsSoldData = nullptr;
    platform::Text* moneyEarnedData = nullptr;
    platform::Text* reputationData = nullptr;
    platform::Text* visitorsServedData = nullptr;
    platform::BarGraph* graph = nullptr;
    platform::Text* graphCaption = nullptr;
  };
  Widgets ui;
  EarningsSummary* earnings = nullptr;        // asked for the best earner when shown
  const StatisticsHistory* history = nullptr;  // the recorder's, drawn in the graph
  Series series = Series::Money;
  Tab tab = Tab::Buildings;

  // The bars of a series: the newest minutes, oldest first.
  static std::vector<float> bars(const StatisticsHistory& history, Series s, std::size_t count);

  void OpenBuilds() { showTab(Tab::Buildings, true); }
  void OpenStats() { showTab(Tab::Statistics, true); }
  // The graph's button: money, visitors, reputation in turn.
  void NextSeries();
  void Closeit();
  // Opens through the panel owner; false when another panel is up.
  bool open();
  void Open() { open(); }
  void refreshValues();
  void refreshGraph();

 protected:
  void onEnable() override;
  void update() override;

 private:
  void showTab(Tab t, bool click);
  void setLabels();
  platform::Task closeSequence();
  bool closing_ = false;
};

}  // namespace bc
