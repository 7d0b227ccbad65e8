// The animal market list: one row per owned kind with its factor, up or down
// sign and colour, the best kind on top once the rows settle, the re-roll
// countdown, and names in capitals in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Widgets.h"
#include "stations/CapitalLetters.h"
#include "tests/stations/ChoiceFarm.h"

namespace bc {
namespace {

using testing::ChoiceFarm;
using platform::GameObject;

// A copy of what one row shows, taken by value, so it still holds the old state after the list
// reorders or rewrites its widgets.
struct Row {
  std::string name, factor;
  bool up, down, best;
  std::uint32_t colour;
};

// Finds the widgets by their RowChild index, so the order of a row's children must match that
// enum. The signs are read with activeSelf, which ignores the parents: a row reads correctly even
// while the whole list is still hidden.
Row read(GameObject* row) {
  auto shown = [&](MarketList::RowChild c) { return row->child(static_cast<std::size_t>(c))->activeSelf(); };
  return {row->child(MarketList::Name)->getComponent<platform::Text>()->text,
          row->child(MarketList::Factor)->getComponent<platform::Text>()->text,
          shown(MarketList::UpSign),
          shown(MarketList::DownSign),
          shown(MarketList::BestSign),
          row->getComponent<platform::Image>()->color};
}

// A farm whose catalogue owns three kinds at the given factors, with the list open.
class MarketFarm {
 public:
  // The two catalogue lists pair up by index, so factors must hold three values, for chicken,
  // rabbit and cow in that order. They are set before the panel opens, because the rows are filled
  // from them. The panel owner is asked first and its answer kept in opened, then the object is
  // switched on and given one frame.
  explicit MarketFarm(std::vector<float> factors) : farm({.farm = 1, .crystals = 0, .beforeBuild = {}}) {
    auto& cat = AnimalCatalogue::data(farm.game());
    cat.ownedKinds = {"chicken", "rabbit", "cow"};
    cat.marketFactors = std::move(factors);
    opened = farm->panels().open(farm.market());
    farm.market()->setActive(true);
    farm.frame();
  }
  // Rows come back in child order, which is the order on screen from the top. Inactive rows are
  // spares and are skipped.
  std::vector<Row> rows() {
    std::vector<Row> out;
    for (GameObject* r : farm.marketList().ui.rows->children())
      if (r->activeSelf()) out.push_back(read(r));
    return out;
  }
  ChoiceFarm farm;
  bool opened = false;
};

// Looks at the list one frame after opening, before the reorder delay has passed, so the rows
// still stand in catalogue order and none carries the best sign.
TEST(MarketList, RowsShowEachFactorWithItsSignAndColourUntilTheyAreOrdered) {
  MarketFarm m({1.0f, 1.25f, 0.8f});
  ASSERT_TRUE(m.opened);
  MarketList& list = m.farm.marketList();
  EXPECT_FALSE(list.ui.rows->activeSelf()) << "hidden while they settle";
  EXPECT_TRUE(list.ui.loadingSign->activeSelf());
  const std::vector<Row> rows = m.rows();
  ASSERT_EQ(rows.size(), 3u);
  // Exactly 1 is not a gain: it shows the down sign.
  EXPECT_EQ(rows[0].name, "CHICKEN EARNINGS");
  EXPECT_EQ(rows[0].factor, "1.00x");
  EXPECT_TRUE(rows[0].down);
  EXPECT_FALSE(rows[0].up);
  EXPECT_EQ(rows[0].colour, MarketList::kDownColour);
  EXPECT_EQ(rows[1].factor, "1.25x");
  EXPECT_TRUE(rows[1].up);
  EXPECT_FALSE(rows[1].down);
  EXPECT_EQ(rows[1].colour, MarketList::kUpColour);
  EXPECT_EQ(rows[2].factor, "0.80x");
  EXPECT_TRUE(rows[2].down);
  for (const Row& r : rows) EXPECT_FALSE(r.best);
  EXPECT_EQ(list.ui.title->text, "ANIMAL MARKET");
}

TEST(MarketList, TheBestKindEndsOnTopWithTheBestSignAndTheListShows) {
  struct Case {
    std::vector<float> factors;
    std::string top;
  };
  // The winner sits in each of the three places once. 1.5 against 1.49 checks that close factors
  // are still told apart, and three equal factors need a strict comparison, so that a later equal
  // kind does not replace the first.
  const Case cases[] = {
      {{1.0f, 1.25f, 0.8f}, "RABBIT EARNINGS"},
      {{0.8f, 1.2f, 1.4f}, "COW EARNINGS"},
      {{1.5f, 0.7f, 1.49f}, "CHICKEN EARNINGS"},
      {{1.0f, 1.0f, 1.0f}, "CHICKEN EARNINGS"},  // a tie keeps the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    MarketFarm m(c.factors);
    // The two delays run one after the other, so both must pass; the extra 0.05 s covers frame
    // rounding.
    m.farm.run(MarketList::kReorderDelay + MarketList::kBestDelay + 0.05);
    const std::vector<Row> rows = m.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, c.top);
    EXPECT_TRUE(rows[0].best);
    // The best sign replaces the up or down sign. With all factors at 1.0 the winner would
    // otherwise show the down sign, with 1.25 the up sign.
    EXPECT_FALSE(rows[0].up);
    EXPECT_FALSE(rows[0].down);
    EXPECT_EQ(rows[0].colour, MarketList::kBestColour);
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_FALSE(rows[i].best);
    EXPECT_TRUE(m.farm.marketList().ui.rows->activeSelf());
    EXPECT_FALSE(m.farm.marketList().ui.loadingSign->activeSelf());
    // The rows are laid out in their new order, top first.
    const auto& kids = m.farm.marketList().ui.rows->children();
    // Y grows upwards, so the higher row has the larger value.
    EXPECT_GT(kids[0]->getComponent<platform::RectTransform>()->anchoredPosition.y,
              kids[1]->getComponent<platform::RectTransform>()->anchoredPosition.y);
  }
}

TEST(MarketList, MoreKindsThanRowsGetRowsOfTheirOwn) {
  ChoiceFarm farm({.farm = 1, .crystals = 0, .beforeBuild = {}});
  auto& cat = AnimalCatalogue::data(farm.game());
  // Both lists are emptied together to keep them paired by index. The eleven equal factors that
  // follow make a tie.
  cat.ownedKinds.clear();
  cat.marketFactors.clear();
  for (const char* k : {"chicken", "rabbit", "sheepB", "goat", "pig", "cow", "donkey", "horse", "duck", "cat", "dog"}) {
    cat.ownedKinds.push_back(k);
    cat.marketFactors.push_back(0.9f);
  }
  ASSERT_TRUE(farm->panels().open(farm.market()));
  farm.market()->setActive(true);
  farm.run(1);
  std::size_t shown = 0;
  for (GameObject* r : farm.marketList().ui.rows->children()) shown += r->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 11u);
  const auto& kids = farm.marketList().ui.rows->children();
  const float bottom = kids[10]->getComponent<platform::RectTransform>()->anchoredPosition.y;
  // Half the list's height below its centre is the bottom edge, so the eleventh row's position
  // must stay above minus that value.
  const float half = farm.marketList().ui.rows->getComponent<platform::RectTransform>()->sizeDelta.y / 2;
  EXPECT_GT(bottom, -half) << "the last row stays inside the list";
}

TEST(MarketList, TheCountdownShowsMinutesAndSecondsAndNeverATimeBelowZero) {
  struct Case {
    float sinceRoll;
    const char* shown;
  };
  // The prices change every 600 s and the part seconds are dropped: 535 leaves 65 s, shown as
  // 01:05, and 60.5 leaves 539.5 s, shown as 08:59. From 600 s on the difference is negative and
  // is held at 00:00.
  for (const Case c : {Case{535, "01:05"}, Case{0, "10:00"}, Case{599.5f, "00:00"}, Case{600.01f, "00:00"},
                       Case{640, "00:00"}, Case{60.5f, "08:59"}}) {
    SCOPED_TRACE(c.sinceRoll);
    EXPECT_EQ(MarketList::timeLeftText(c.sinceRoll), c.shown);
  }
  MarketFarm m({1, 1, 1});
  // The catalogue's timer moves first in the frame, then the list reads it.
  AnimalCatalogue::data(m.farm.game()).sinceMarketRoll = 534.99f - 1.0f / 60;
  // This frame brings the timer to about 534.99, leaving 65.01 s. The spare hundredth keeps float
  // rounding from tipping the text to 01:04.
  m.farm.frame();
  EXPECT_EQ(m.farm.marketList().ui.countdown->text,
            "New prices in : <sprite index=0 tint=1><color=#FFE036><b>01:05</b></color>");
}

TEST(MarketList, ClosingGivesTheFarmBackThroughThePanelOwner) {
  MarketFarm m({1, 1, 1});
  ASSERT_TRUE(m.farm->state().panelOpen);
  // Closing takes kCloseDelay to finish, so the state is checked only after that time. By then the
  // panel owner must have released the farm and have no broken invariants to report.
  m.farm.marketList().close();
  m.farm.run(MarketList::kCloseDelay + 0.05);
  EXPECT_FALSE(m.farm->state().panelOpen);
  EXPECT_FALSE(m.farm.market()->activeSelf());
  EXPECT_TRUE(m.farm->panels().invariantBreaks().empty());
}

TEST(MarketList, NamesAreInCapitalsInEachLanguage) {
  struct Case {
    const char* text;
    LangTable lang;
    const char* capitals;
  };
  // The language matters for the letter i: Turkish turns i into İ and ı into I, while English
  // turns i into I. The other rows cover accented, joined and Cyrillic letters, which take several
  // bytes in UTF-8, and ß, which stays as it is.
  const Case cases[] = {
      {"Kazanç", LangTable::Turkish, "KAZANÇ"},
      {"Yeşil ığdır inek", LangTable::Turkish, "YEŞİL IĞDIR İNEK"},
      {"chicken earnings", LangTable::English, "CHICKEN EARNINGS"},
      {"Élan gêné", LangTable::French, "ÉLAN GÊNÉ"},
      {"Bär Straße", LangTable::German, "BÄR STRAßE"},
      {"Ñandú", LangTable::Spanish, "ÑANDÚ"},
      {"cœur", LangTable::French, "CŒUR"},
      {"Горный козёл", LangTable::Russian, "ГОРНЫЙ КОЗЁЛ"},
  };
  for (const Case& c : cases) EXPECT_EQ(CapitalLetters::of(c.text, c.lang), c.capitals) << c.text;
}

}  // namespace
}  // namespace bc
