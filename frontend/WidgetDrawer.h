#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "frontend/PanelAnimations.h"
#include "frontend/RichTextPainter.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SpriteArt.h"
#include "platform/Vec.h"

namespace bc::platform {
class Engine;
class GameObject;
class Canvas;
struct WidgetVisit;
}  // namespace bc::platform

namespace bc::frontend {

class FontSet;

// What the pointer and the keyboard are doing, for hover and editing looks.
struct PointerState {
  platform::Vec2 position{-1, -1};
  bool held = false;
  std::string editingPath;  // the input field being typed into, if any
  std::string editingText;
  bool caretVisible = false;
};

// Draws every canvas's widget tree with ImGui draw lists, in the engine's
// widget walk (the order taps are tested in), from the 1080-unit reference
// frame scaled to the window.
class WidgetDrawer {
 public:
  explicit WidgetDrawer(const FontSet& fonts) : fonts_(fonts), text_(fonts), art_(fonts) {}

  // A sky with hills, for scenes without a camera (boot, language choice).
  void drawBackdrop(ImDrawList* dl, float width, float height, double seconds) const;
  // uiScale: pixels per reference unit (window width / 1080).
  void drawSigns(ImDrawList* dl, const std::vector<SignLabel>& labels, float uiScale) const;
  void draw(ImDrawList* dl, platform::Engine& engine, const PointerState& pointer, double seconds);

 private:
  struct Ctx {
    ImVec2 offset{0, 0};
    float scale = 1;
    float alpha = 1;
    bool disabled = false;
    float backLuminance = 0;  // of the panel drawn under this widget, 0 for the farm
    ImVec2 apply(ImVec2 p) const { return ImVec2(p.x * scale + offset.x, p.y * scale + offset.y); }
    Ctx around(ImVec2 centre, float s) const;
  };
  class Painter;
  // Draws one widget; ctx becomes the look its children inherit. Returns
  // whether it pushed a clip rect (a scrolling list) for its children.
  bool drawWidget(ImDrawList* dl, const platform::WidgetVisit& v, Ctx& ctx);
  // Returns the luminance of what it painted, or -1 when it painted nothing solid.
  float drawImage(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k);
  void drawSparkles(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx);
  void drawSlider(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx);
  void drawBarGraph(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx);
  void drawToggle(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx);
  void drawInputField(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k);
  void drawText(ImDrawList* dl, const platform::GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k);

  const FontSet& fonts_;
  RichTextPainter text_;
  SpriteArt art_;
  double seconds_ = 0;
  PanelAnimations panels_;
  PointerState pointer_;
  float canvasHeightPx_ = 0;
  float canvasWidthPx_ = 0;
};

}  // namespace bc::frontend
