// What the window paints for the first farm's panels, checked without a
// window: every image is a picture or carries something to read (no blank
// tiles: close buttons, the buy button, check and question marks, the
// barn's hint), every label says something, no text runs over a sibling
// (icons included), and each animal's badge has a face of its own, not the
// same face in another colour.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "frontend/FontSet.h"
#include "frontend/IconPainter.h"
#include "frontend/SpriteArt.h"
#include "platform/ui/Widgets.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc::frontend {
namespace {

using platform::GameObject;

// Each test gets its own ImGui context and its own scripted game, already past the language
// choice. Scripts move the game to a panel, then the helpers walk its object tree and collect
// faults as text, so one run can report several.
class WidgetArt : public ::testing::Test {
 protected:
  // The order matters: the context must exist before GetIO, and the display size, time step and
  // font atlas must be ready before NewFrame. The null IniFilename stops ImGui from reading or
  // saving a settings file.
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1080, 1920);
    io.DeltaTime = 1.0f / 60;
    fonts.prepare(1.0f);
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Asking for the pixels makes ImGui build the atlas; the pixels themselves are not used, as
    // nothing is uploaded to a GPU.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    ImGui::NewFrame();
    dl = ImGui::GetBackgroundDrawList();
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  }
  // The frame is ended without being rendered, since the tests read only the vertices. The
  // fixture's members are destroyed after this, when the context is already gone.
  void TearDown() override {
    ImGui::EndFrame();
    ImGui::DestroyContext();
  }
  // Whether the sprite is painted as a picture of its own (not a plain tile).
  bool picture(const std::string& sprite) {
    // The list keeps growing throughout a test, so only the increase counts. A draw that returns
    // true but adds no vertices is not a picture.
    const int before = dl->VtxBuffer.Size;
    const bool drawn = art.draw(dl, sprite, ImVec2(0, 0), ImVec2(100, 100), IM_COL32_WHITE, 1, 0);
    return drawn && dl->VtxBuffer.Size > before;
  }
  // An inactive object rules out its whole branch; otherwise a non-empty text at any depth is
  // enough.
  static bool showsText(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    if (auto* t = o.getComponent<platform::Text>(); t && !t->text.empty()) return true;
    for (const GameObject* c : o.children())
      if (showsText(*c)) return true;
    return false;
  }
  // Looks one level down only, and any active child counts, with or without text.
  static bool hasShownChildren(const GameObject& o) {
    for (const GameObject* c : o.children())
      if (c->activeInHierarchy()) return true;
    return false;
  }
  static bool overlaps(const GameObject& a, const GameObject& b) {
    auto* ra = a.getComponent<platform::RectTransform>();
    auto* rb = b.getComponent<platform::RectTransform>();
    if (!ra || !rb) return false;
    const platform::Rect p = ra->canvasRect(), q = rb->canvasRect();
    // The width or height is negative when the rectangles are apart. Up to 4 units of contact is
    // tolerated on either axis: spans 0 to 100 and 97 to 150 share 3 and pass, while 90 to 150
    // shares 10 and counts if the heights also share more than 4.
    const float w = std::min(p.x + p.w, q.x + q.w) - std::max(p.x, q.x);
    const float h = std::min(p.y + p.h, q.y + q.h) - std::max(p.y, q.y);
    return w > 4 && h > 4;
  }
  // A later sibling's text drawn over the tile (a price over its button).
  static bool coveredByText(const GameObject& o) {
    const GameObject* parent = o.parent();
    if (!parent) return false;
    // Turns true at the tile itself, so siblings listed before it are ignored.
    bool after = false;
    for (const GameObject* s : parent->children()) {
      if (s == &o) after = true;
      else if (after && showsText(*s) && overlaps(o, *s)) return true;
    }
    return false;
  }
  static bool isTitle(const std::string& name) {
    return name == "Baslik" || name == "Isim" || name.find("Title") != std::string::npos;
  }
  // Faults of the shown widgets under `root`.
  void look(const GameObject& o, std::vector<std::string>& faults) {
    if (!o.activeInHierarchy()) return;
    if (auto* img = o.getComponent<platform::Image>(); img && img->isActiveAndEnabled())
      if (!picture(img->sprite) && !showsText(o) && !hasShownChildren(o) && !coveredByText(o))
        faults.push_back(o.path() + ": a blank '" + img->sprite + "' tile");
    if (auto* t = o.getComponent<platform::Text>(); t && t->isActiveAndEnabled() && t->text.empty() && isTitle(o.name()))
      faults.push_back(o.path() + ": an empty title");
    // Texts and pictures that sit side by side must not run into each other.
    const auto& kids = o.children();
    // Ordered pairs are needed because kids[i] must be the text, while a picture may stand before
    // or after it. Two texts would then meet twice, so i < j keeps one report: texts at 0 and 2
    // are reported as (0, 2) but not as (2, 0).
    for (std::size_t i = 0; i < kids.size(); ++i)
      for (std::size_t j = 0; j < kids.size(); ++j) {
        if (i == j || !kids[i]->activeInHierarchy() || !kids[j]->activeInHierarchy()) continue;
        auto* t = kids[i]->getComponent<platform::Text>();
        if (!t || t->text.empty()) continue;
        auto* otherText = kids[j]->getComponent<platform::Text>();
        auto* otherImg = kids[j]->getComponent<platform::Image>();
        // A sibling with an image is judged only as a picture, even if it also has text. If its
        // sprite paints nothing of its own, it is a plain background and text may lie on it.
        const bool otherIsText = otherText && !otherText->text.empty() && !otherImg;
        const bool otherIsPicture = otherImg && !otherImg->sprite.empty() && picture(otherImg->sprite);
        if (!(otherIsText && i < j) && !otherIsPicture) continue;
        if (overlaps(*kids[i], *kids[j])) faults.push_back(kids[i]->path() + " runs over " + kids[j]->path());
      }
    for (const GameObject* c : o.children()) look(*c, faults);
  }
  std::vector<std::string> faultsOf(const std::string& path) {
    std::vector<std::string> faults;
    GameObject* o = play.game().findPath(path);
    // EXPECT is used because ASSERT cannot return from a function that gives back a value. A
    // missing path therefore fails the test and yields an empty list.
    EXPECT_NE(o, nullptr) << path;
    if (o) look(*o, faults);
    return faults;
  }

  FontSet fonts;
  // Built from `fonts`, which must stay declared above it because members are initialised in
  // declaration order.
  SpriteArt art{fonts};
  ImDrawList* dl = nullptr;
  testing::ScriptedGame play{"bc-widgetart", 3};
};

TEST_F(WidgetArt, EveryShownPanelIsPaintedAndReadable) {
  const std::string list = UpgradeBuilder::kList;
  struct Visit {
    const char* what;
    std::string open, panel, close;
  };
  // The visits share one game and run in this order, so each starts from the state the previous
  // one left, and its close step comes before the next one opens.
  const Visit visits[] = {
      {"purchase list", "tap Farm/MerkezUpgrades", list, "press " + list + "/Kapat"},
      {"purchase list with a station bought",
       "tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl", list,
       "press " + list + "/Kapat"},
      {"station panel", "tap Farm/Istasyonlar/Istasyon1", UpgradeBuilder::kPanel,
       std::string("press ") + UpgradeBuilder::kPanel + "/Kapat"},
      {"sales offices", "pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici", "Farm/KasiyerCanvas/KasiyerUi",
       "press Farm/KasiyerCanvas/KasiyerUi/CloseBtn"},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.what);
    play.sh(v.open + "\nrun 1\n");
    // If the panel did not open, this leaves the whole test, so later visits do not run on top of
    // a wrong state.
    ASSERT_TRUE(play.game().findPath(v.panel)->activeInHierarchy());
    for (const std::string& f : faultsOf(v.panel)) ADD_FAILURE() << f;
    play.sh(v.close + "\nrun 2\n");
  }
}

TEST_F(WidgetArt, TheFarmPanelIsPaintedAndReadable) {
  play.sh("tap Farm/FarmerArea\nrun 1\n");
  ASSERT_TRUE(play.game().findPath("TarlaCanvas/FarmPanel")->activeInHierarchy());
  for (const std::string& f : faultsOf("TarlaCanvas/FarmPanel")) ADD_FAILURE() << f;
}

TEST_F(WidgetArt, TheBarnsHintIsAPicture) {
  GameObject* icon = play.game().findPath("UcuncuCanvas/Kenar/BarnIcon");
  ASSERT_NE(icon, nullptr);
  // Asks for a picture directly: the text, children or covering label that would excuse a tile in
  // look() do not help here.
  EXPECT_TRUE(picture(icon->getComponent<platform::Image>()->sprite));
}

// The positions of a badge's shapes, without their colours: two kinds that
// differ only in colour draw the same geometry.
std::vector<float> shapeOf(const std::string& kind) {
  // A separate list starts with no vertices, and the centre and size are fixed, so results can be
  // compared between kinds. It borrows the shared data of the current ImGui context, and the reset
  // gives it the first draw command that shapes are added to.
  ImDrawList list(ImGui::GetDrawListSharedData());
  list._ResetForNewFrame();
  list.PushClipRectFullScreen();
  IconPainter::animal(&list, ImVec2(100, 100), 60, kind, 1);
  std::vector<float> out;
  for (const ImDrawVert& v : list.VtxBuffer) out.insert(out.end(), {v.pos.x, v.pos.y});
  return out;
}

TEST_F(WidgetArt, EachAnimalOfTheFarmHasAFaceOfItsOwn) {
  play.sh("tap Farm/MerkezUpgrades\nrun 1\n");
  std::vector<std::string> kinds;
  GameObject* rows = play.game().findPath(std::string(UpgradeBuilder::kList) + "/Satirlar");
  ASSERT_NE(rows, nullptr);
  for (GameObject* row : rows->children())
    if (GameObject* icon = row->findChild("Ikon")) {
      const std::string sprite = icon->getComponent<platform::Image>()->sprite;
      // The prefix is 12 characters long, so "Animalicons/Cow" would give "Cow". Icons from
      // elsewhere are passed over.
      if (sprite.rfind("Animalicons/", 0) == 0) kinds.push_back(sprite.substr(12));
    }
  // Without a minimum, an empty or nearly empty list would let the comparison below pass without
  // proving anything.
  ASSERT_GE(kinds.size(), 6u) << "the first farm's stations are listed with their animals";
  std::map<std::vector<float>, std::string> faces;
  for (const std::string& k : kinds) {
    // The full list of positions is the key, so emplace refuses an identical face and returns the
    // earlier entry, which lets the message name both kinds.
    const auto [it, fresh] = faces.emplace(shapeOf(k), k);
    EXPECT_TRUE(fresh) << k << " has the same face as " << it->second;
  }
}

}  // namespace
}  // namespace bc::frontend
