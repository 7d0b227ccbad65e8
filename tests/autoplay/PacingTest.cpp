// The pacing files a designer reads: the CSV carries every sample as it was
// taken, and the picture keeps every curve inside its frame whatever the
// range of the values.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "app/lib/PacingLog.h"
#include "app/lib/PacingPlot.h"

namespace bc {
namespace {

// Values follow the order of the CSV header, minute first and upgrades last. The balance peaks in
// the middle sample, 1500.25 against 62 at the end, so a curve scaled by its last value would
// leave the picture.
PacingLog threeSamples() {
  PacingLog log;
  log.add({0.5, 20, 0, 0, 0, 1, 1, 0});
  log.add({30, 1500.25, 26000, 1700, 110, 5, 1, 228});
  log.add({120, 62, 4.1e8, 2.5e6, 499, 3, 3, 1082});
  log.mark({51.2, 2, 16000});
  return log;
}

TEST(Pacing, CsvHasOneLinePerSampleUnderItsHeader) {
  std::ostringstream out;
  threeSamples().writeCsv(out);
  // Amounts keep two decimals and no exponent, so 4.1e8 becomes 410000000.00, while counts are
  // whole numbers. The station mark adds no row.
  EXPECT_EQ(out.str(),
            "minute,money,earned,income_per_minute,served,on_farm,stations,upgrades\n"
            "0.50,20.00,0.00,0.00,0,1,1,0\n"
            "30.00,1500.25,26000.00,1700.00,110,5,1,228\n"
            "120.00,62.00,410000000.00,2500000.00,499,3,3,1082\n");
}

TEST(Pacing, PlotDrawsEachCurveInsideThePictureAndMarksEveryStation) {
  std::ostringstream out;
  PacingPlot::writeSvg(threeSamples(), out);
  const std::string svg = out.str();
  ASSERT_EQ(svg.rfind("<svg", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("station 2"), std::string::npos);
  for (const char* legend : {"money earned (top 410 M)", "balance (top 1500)", "income per minute (top 2.5 M)",
                             "visitors served (top 499)"})
    EXPECT_NE(svg.find(legend), std::string::npos) << legend;

  const std::regex polyline(R"re(<polyline[^>]*points="([^"]*)")re");
  // The minus sign is in the class so that a negative coordinate is read as negative and fails the
  // range check below.
  const std::regex point(R"(([-0-9.]+),([-0-9.]+))");
  int curves = 0;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    ++curves;
    // A named copy, because the point iterators refer into this string for the whole inner loop.
    const std::string points = (*it)[1];
    int n = 0;
    for (auto p = std::sregex_iterator(points.begin(), points.end(), point); p != std::sregex_iterator(); ++p, ++n) {
      const double x = std::stod((*p)[1]), y = std::stod((*p)[2]);
      EXPECT_GE(x, 0);
      EXPECT_LE(x, PacingPlot::kWidth);
      EXPECT_GE(y, 0);
      EXPECT_LE(y, PacingPlot::kHeight);
    }
    EXPECT_EQ(n, 3) << "one point per sample";
  }
  // Without this count a picture with no polyline would pass, since the loop would have checked
  // nothing.
  EXPECT_EQ(curves, 4);
}

}  // namespace
}  // namespace bc
