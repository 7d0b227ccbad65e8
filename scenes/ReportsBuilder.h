#pragma once

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// Builds the complaint report and the statistics: the report's button in the
// top bar's report slot, the statistics button on the main screen (left
// edge, under the top bar), the report's panel, the statistics panel with
// its graph, and the recorder of the history.
//
// Objects: MainCanvas/TopBar/RaporButonu (shown while a report waits),
// ReportsCanvas/IstatistikButon, ReportPanelCanvas/RaporPanel (with Tamam),
// StatsCanvas/StaticsMerkez (tabs Binalar/Istatistikler, pages
// BinalarSayfa/IstatistikSayfa, Grafik, GrafikSeri, Kapat), Raporlama.
class ReportsBuilder {
 public:
  static constexpr const char* kButtons = "ReportsCanvas";
  static constexpr const char* kReportButton = "MainCanvas/TopBar/RaporButonu";
  static constexpr const char* kStatsButton = "ReportsCanvas/IstatistikButon";
  static constexpr const char* kReportPanel = "ReportPanelCanvas/RaporPanel";
  static constexpr const char* kStatsPanel = "StatsCanvas/StaticsMerkez";
  static constexpr const char* kReport = "Raporlama";

  static void build(Game& game);
  static void registerOperations(Game& game);
};

}  // namespace bc
