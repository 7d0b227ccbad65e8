/*
 * Draws pacing logs as SVG text, with money in an upper pane and visitors served in a lower one
 * over a shared time axis. writeSvg plots one run, scaling each curve to its own peak and marking
 * station purchases. writeFarmsSvg overlays several runs on common scales, one colour per farm.
 * Both take the last sample's minute as the axis end, so samples must be in time order. Heights
 * are flipped with 1 - value / top because SVG's y grows downwards.
 */
#include "app/lib/PacingPlot.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/lib/PacingLog.h"

namespace bc {

namespace {

// The upper pane spans y 40 to 370; the lower one starts at 40 + 330 + 50 = 420 and ends at 560.
constexpr double kLeft = 70, kRight = 20, kTop = 40;
constexpr double kUpperHeight = 330, kGap = 50, kLowerHeight = 140;
constexpr const char* kColours[] = {"#d62", "#36c", "#2a7", "#a3a", "#c90", "#0aa", "#555", "#e48"};

// A curve to draw: its label, its colour and how to read its value from a sample, so one drawing
// routine serves different fields.
struct Series {
  const char* name;
  const char* colour;
  std::function<double(const PacingSample&)> value;
};

// Short label text: 2345678 becomes "2.35 M", and 1234.6 becomes "1235".
std::string num(double v) {
  char buf[64];
  if (v >= 1e6)
    std::snprintf(buf, sizeof buf, "%.3g M", v / 1e6);
  else
    std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

// The result is used as a divisor, so a log that is empty or has no value above zero gives 1.
double peak(const PacingLog& log, const Series& s) {
  double m = 0;
  for (const auto& x : log.samples()) m = std::max(m, s.value(x));
  return m > 0 ? m : 1;
}

// Each curve fills the full height at its own peak, so heights of two curves in a pane do not
// compare; the legend's "top" figures give the scales.
void polyline(std::ostream& out, const PacingLog& log, const Series& s, double lastMinute, double top, double height) {
  const double width = PacingPlot::kWidth - kLeft - kRight;
  const double top1 = peak(log, s);
  out << "<polyline fill=\"none\" stroke-width=\"2\" stroke=\"" << s.colour << "\" points=\"";
  char pt[64];
  for (const auto& x : log.samples()) {
    // In the upper pane, a sample at half of lastMinute with half the peak value lands midway
    // across, at y = 40 + 330 * 0.5 = 205.
    std::snprintf(pt, sizeof pt, "%.1f,%.1f ", kLeft + width * x.minute / lastMinute,
                  top + height * (1 - s.value(x) / top1));
    out << pt;
  }
  out << "\"/>\n";
}

void pane(std::ostream& out, double top, double height) {
  out << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << PacingPlot::kWidth - kLeft - kRight
      << "\" height=\"" << height << "\" fill=\"none\" stroke=\"#999\"/>\n";
}

void timeAxis(std::ostream& out, double lastMinute, double y) {
  const double width = PacingPlot::kWidth - kLeft - kRight;
  // Wider steps keep labels apart on long runs: 90 minutes gives a tick every 15, 60 gives every
  // 5, and 20 gives every 1.
  const double tick = lastMinute > 60 ? 15 : lastMinute > 20 ? 5 : 1;
  // The small margin keeps the last tick when rounding leaves lastMinute a hair below it.
  for (double m = 0; m <= lastMinute + 1e-9; m += tick)
    out << "<text x=\"" << kLeft + width * m / lastMinute << "\" y=\"" << y << "\" text-anchor=\"middle\">"
        << num(m) << "</text>\n";
  out << "<text x=\"" << kLeft + width / 2 << "\" y=\"" << PacingPlot::kHeight - 8
      << "\" text-anchor=\"middle\">simulated minutes</text>\n";
}

}  // namespace

void PacingPlot::writeFarmsSvg(const std::vector<Farm>& farms, std::ostream& out) {
  // The longest run sets the axis and shorter ones end early. Starting from 1 avoids dividing by
  // zero when no farm has samples. Each farm's log pointer must be set, as it is followed
  // unchecked.
  double lastMinute = 1;
  for (const Farm& f : farms)
    if (!f.log->samples().empty()) lastMinute = std::max(lastMinute, f.log->samples().back().minute);
  // The colour is left empty because here it belongs to the farm, not to the series.
  const Series earned{"money earned", "", [](const PacingSample& s) { return s.earned; }};
  const Series served{"visitors served", "", [](const PacingSample& s) { return static_cast<double>(s.served); }};
  // One scale for all farms, or the lines would not compare.
  double topEarned = 1, topServed = 1;
  for (const Farm& f : farms) {
    topEarned = std::max(topEarned, peak(*f.log, earned));
    topServed = std::max(topServed, peak(*f.log, served));
  }
  const double width = kWidth - kLeft - kRight;
  const double lowerTop = kTop + kUpperHeight + kGap;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"15\">Pacing of " << farms.size() << " farms over "
      << num(lastMinute) << " simulated minutes</text>\n";
  pane(out, kTop, kUpperHeight);
  pane(out, lowerTop, kLowerHeight);
  timeAxis(out, lastMinute, lowerTop + kLowerHeight + 16);
  out << "<text x=\"" << kLeft + 8 << "\" y=\"" << kTop + 16 << "\">money earned (top " << num(topEarned)
      << ")</text>\n<text x=\"" << kLeft + 8 << "\" y=\"" << lowerTop + 16 << "\">visitors served (top "
      << num(topServed) << ")</text>\n";
  char pt[64];
  for (std::size_t i = 0; i < farms.size(); ++i) {
    // Colours repeat after eight farms: the ninth gets the first one again.
    const char* colour = kColours[i % std::size(kColours)];
    // The same loop draws both panes, each with its series, shared top and position. The two
    // tuples must have the same type for the braced list to compile.
    for (const auto& [series, top, paneTop, height] :
         {std::tuple{&earned, topEarned, kTop, kUpperHeight}, std::tuple{&served, topServed, lowerTop, kLowerHeight}}) {
      out << "<polyline fill=\"none\" stroke-width=\"1.5\" stroke=\"" << colour << "\" points=\"";
      for (const auto& x : farms[i].log->samples()) {
        // Divides by the shared top, not this farm's peak: 500 earned against a best of 1000
        // reaches half the pane.
        std::snprintf(pt, sizeof pt, "%.1f,%.1f ", kLeft + width * x.minute / lastMinute,
                      paneTop + height * (1 - series->value(x) / top));
        out << pt;
      }
      out << "\"/>\n";
    }
    // The seeds stack down the right edge, 14 units apart: y 56 for the first farm, 84 for the
    // third.
    out << "<text x=\"" << kWidth - kRight - 8 << "\" y=\"" << kTop + 16 + 14 * static_cast<double>(i)
        << "\" text-anchor=\"end\" fill=\"" << colour << "\">seed " << farms[i].seed << "</text>\n";
  }
  out << "</svg>\n";
}

void PacingPlot::writeSvg(const PacingLog& log, std::ostream& out) {
  // At least one minute, so an empty log still gets a valid axis and no division by zero.
  const double lastMinute = log.samples().empty() ? 1 : std::max(1.0, log.samples().back().minute);
  const double width = kWidth - kLeft - kRight;
  const double lowerTop = kTop + kUpperHeight + kGap;
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << kLeft << "\" y=\"20\" font-size=\"15\">Pacing over " << num(lastMinute)
      << " simulated minutes</text>\n";
  // Frames and the time axis.
  for (double top : {kTop, lowerTop}) {
    // Comparing doubles exactly works here, since top is an unchanged copy of kTop or lowerTop.
    const double h = top == kTop ? kUpperHeight : kLowerHeight;
    out << "<rect x=\"" << kLeft << "\" y=\"" << top << "\" width=\"" << width << "\" height=\"" << h
        << "\" fill=\"none\" stroke=\"#999\"/>\n";
  }
  const double tick = lastMinute > 60 ? 15 : lastMinute > 20 ? 5 : 1;
  for (double m = 0; m <= lastMinute + 1e-9; m += tick) {
    const double x = kLeft + width * m / lastMinute;
    out << "<text x=\"" << x << "\" y=\"" << lowerTop + kLowerHeight + 16 << "\" text-anchor=\"middle\">"
        << num(m) << "</text>\n";
  }
  out << "<text x=\"" << kLeft + width / 2 << "\" y=\"" << kHeight - 8
      << "\" text-anchor=\"middle\">simulated minutes</text>\n";

  // Each station bought: a dashed line across both panes with its number.
  for (const PacingMark& m : log.marks()) {
    // Uses the same minute-to-x mapping as the curves, so the line crosses them at the moment of
    // purchase.
    const double x = kLeft + width * m.minute / lastMinute;
    out << "<line x1=\"" << x << "\" y1=\"" << kTop << "\" x2=\"" << x << "\" y2=\"" << lowerTop + kLowerHeight
        << "\" stroke=\"#2a7\" stroke-dasharray=\"4 3\"/>\n"
        << "<text x=\"" << x + 3 << "\" y=\"" << kTop + 12 << "\" fill=\"#2a7\">station " << m.station << "</text>\n";
  }

  // The order here is both the legend's and the drawing order, so a later curve covers an earlier
  // one where they meet.
  const Series upper[] = {
      {"money earned", "#d62", [](const PacingSample& s) { return s.earned; }},
      {"balance", "#36c", [](const PacingSample& s) { return s.money; }},
      {"income per minute", "#a3a", [](const PacingSample& s) { return s.incomePerMinute; }},
  };
  // Starts below the station labels at y 52; the three entries sit at y 70, 86 and 102.
  double legendY = kTop + 30;
  for (const Series& s : upper) {
    polyline(out, log, s, lastMinute, kTop, kUpperHeight);
    out << "<text x=\"" << kLeft + 8 << "\" y=\"" << legendY << "\" fill=\"" << s.colour << "\">" << s.name
        << " (top " << num(peak(log, s)) << ")</text>\n";
    legendY += 16;
  }
  // Visitor counts get the lower pane, with a scale of their own.
  const Series served{"visitors served", "#555", [](const PacingSample& s) { return static_cast<double>(s.served); }};
  polyline(out, log, served, lastMinute, lowerTop, kLowerHeight);
  out << "<text x=\"" << kLeft + 8 << "\" y=\"" << lowerTop + 16 << "\" fill=\"#555\">" << served.name << " (top "
      << num(peak(log, served)) << ")</text>\n";
  out << "</svg>\n";
}

}  // namespace bc
