/*
 * Paints the user interface into an ImGui draw list, with shapes and text in place of image files.
 * draw stores the frame's pointer, time and window size, then walks the widgets; for each visit
 * Painter copies the parent's context and drawWidget alters that copy before painting. Scale,
 * fade, the disabled look and the brightness behind text thus pass down to children but not across
 * to siblings. The painters for images, sliders, graphs, toggles, fields and text return early
 * when the object lacks their component or it is inactive.
 */
#include "frontend/WidgetDrawer.h"

#include <algorithm>
#include <cmath>

#include "frontend/Backdrop.h"
#include "frontend/FontSet.h"
#include "frontend/IconPainter.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/ui/WidgetWalk.h"
#include "platform/ui/Widgets.h"

namespace bc::frontend {

using platform::GameObject;

namespace {

struct Rgba {
  float r, g, b, a;
};

// Widget colours are 0xRRGGBBAA, with alpha in the lowest byte.
Rgba unpack(std::uint32_t c) {
  return {static_cast<float>((c >> 24) & 0xff) / 255.0f, static_cast<float>((c >> 16) & 0xff) / 255.0f,
          static_cast<float>((c >> 8) & 0xff) / 255.0f, static_cast<float>(c & 0xff) / 255.0f};
}

ImU32 pack(Rgba c) {
  // Clamping keeps a channel from spilling into its neighbour's bits, and the added half rounds to
  // nearest: 0.5 becomes 128.
  auto q = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return IM_COL32(q(c.r), q(c.g), q(c.b), q(c.a));
}

Rgba shade(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Rgba lighten(Rgba c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }
// Moves each channel toward the colour's own brightness, so a greyed colour stays about as light
// as it was.
Rgba grey(Rgba c, float t) {
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return {c.r + (l - c.r) * t, c.g + (l - c.g) * t, c.b + (l - c.b) * t, c.a};
}

// The look of a widget colour in this context: faded with its panel, and
// greyed out when its button cannot be pressed.
Rgba styled(std::uint32_t color, float alpha, bool disabled) {
  Rgba c = unpack(color);
  if (disabled) c = grey(c, 0.75f);
  // Fades multiply: an opaque colour in a half-open panel with a disabled button ends at 0.5 * 0.7
  // = 0.35.
  c.a *= alpha * (disabled ? 0.7f : 1.0f);
  return c;
}

}  // namespace

WidgetDrawer::Ctx WidgetDrawer::Ctx::around(ImVec2 c, float s) const {
  Ctx n = *this;
  n.scale = scale * s;
  // Moves the offset toward c by the same factor as the scale, so whatever was drawn at c stays
  // there. With scale 1, offset 0, c = 100 and s = 0.5 the offset becomes 50, and 100 * 0.5 + 50
  // is 100 again.
  n.offset = ImVec2((offset.x - c.x) * s + c.x, (offset.y - c.y) * s + c.y);
  return n;
}

void WidgetDrawer::drawBackdrop(ImDrawList* dl, float w, float h, double seconds) const {
  Backdrop::draw(dl, ImVec2(0, 0), ImVec2(w, h), seconds);
}

void WidgetDrawer::drawSigns(ImDrawList* dl, const std::vector<SignLabel>& labels, float uiScale) const {
  // A sign is written on a name plate over its board, never smaller than a
  // caption: from the usual height the board itself is only a few pixels.
  for (const auto& l : labels) {
    TextStyle st;
    // At a UI scale of 1, a board 20 pixels high asks for 12.4 and gets 26; one 100 high asks for
    // 62 and gets 44.
    st.pixels = std::clamp(l.pixelHeight * 0.62f, 26 * uiScale, 44 * uiScale);
    st.unit = 1;
    st.color = IM_COL32(88, 54, 26, 255);
    st.wrap = false;
    const std::string text = "<b>" + l.text + "</b>";
    ImFont* font = fonts_.pick(true, st.pixels);
    // Measured without the bold tags, which would otherwise count as letters and widen the plate.
    const float tw = font->CalcTextSizeA(st.pixels, 1e9f, 0, l.text.c_str()).x;
    // The plate covers at least the board, and grows past it when the text with its margin needs
    // more room.
    const float hw = std::max(l.pixelWidth * 0.5f, tw * 0.5f + st.pixels * 0.6f);
    const float hh = std::max(l.pixelHeight * 0.5f, st.pixels * 0.8f);
    const ImVec2 a(l.screen.x - hw, l.screen.y - hh), b(l.screen.x + hw, l.screen.y + hh);
    const float round = hh * 0.5f;
    dl->AddRectFilled(ImVec2(a.x, a.y + 3 * uiScale), ImVec2(b.x, b.y + 3 * uiScale), IM_COL32(40, 30, 20, 60), round);
    dl->AddRectFilled(a, b, IM_COL32(246, 233, 200, 245), round);
    dl->AddRect(a, b, IM_COL32(142, 95, 54, 255), round, 0, std::max(1.5f, 3 * uiScale));
    text_.draw(dl, text, a, b, st);
  }
}

// Paints each widget as the engine's walk meets it, so the window draws
// exactly the order the hit test takes taps in. The looks a panel passes to
// what it holds (its open animation, a disabled button's grey) ride on a
// stack that follows the walk.
class WidgetDrawer::Painter : public platform::WidgetWalk::Visitor {
 public:
  Painter(WidgetDrawer& d, ImDrawList* dl) : d_(d), dl_(dl) {}

  // Pushes a level even when nothing is painted, since leave pops one for every visit. drawWidget
  // changes level.ctx in place, so the level must be pushed after it for children to inherit the
  // result.
  void enter(const platform::WidgetVisit& v) override {
    Level level{stack_.empty() ? Ctx{} : stack_.back().ctx, false};
    if (v.rect && !v.object->getComponent<platform::Canvas>()) level.clipped = d_.drawWidget(dl_, v, level.ctx);
    stack_.push_back(level);
  }
  void leave(const platform::WidgetVisit&) override {
    // Only a level that pushed a clip may pop one, or the clip of an outer list would be lost.
    if (stack_.back().clipped) dl_->PopClipRect();
    stack_.pop_back();
  }

 private:
  struct Level {
    Ctx ctx;
    bool clipped;
  };
  WidgetDrawer& d_;
  ImDrawList* dl_;
  std::vector<Level> stack_;
};

void WidgetDrawer::draw(ImDrawList* dl, platform::Engine& engine, const PointerState& pointer, double seconds) {
  pointer_ = pointer;
  seconds_ = seconds;
  // The panel animations are looked up during the walk, so the walk has to run between beginFrame
  // and endFrame.
  panels_.beginFrame(seconds);
  canvasHeightPx_ = static_cast<float>(engine.screen().height);
  canvasWidthPx_ = static_cast<float>(engine.screen().width);
  Painter painter(*this, dl);
  platform::WidgetWalk::walk(engine, painter);
  panels_.endFrame();
}

// Paints one widget and leaves in ctx what its children inherit. Animation and button state go
// into ctx before the corners are mapped, so they move and fade the widget itself as well. Returns
// true when it pushed a clip rectangle, which the caller must pop.
bool WidgetDrawer::drawWidget(ImDrawList* dl, const platform::WidgetVisit& v, Ctx& ctx) {
  const GameObject& o = *v.object;
  const platform::Canvas& canvas = *v.canvas;
  const platform::Rect r = v.area;
  const float kc = canvas.scale();
  // Pixels per unit of what the widget holds: a panel shrunk to fit the
  // screen shrinks its text and lines with it.
  const float k = kc * v.zoom;
  // Canvas y runs upward and screen y downward, so the rectangle's top edge is r.y + r.h.
  const platform::Vec2 tl = canvas.canvasToScreen({r.x, r.y + r.h});
  ImVec2 a(tl.x, tl.y), b(tl.x + r.w * kc, tl.y + r.h * kc);
  if (auto* anim = o.getComponent<platform::Animator>(); anim && anim->isActiveAndEnabled()) {
    const auto look = panels_.look(o, *anim, canvas.engine().screen().reduceMotion);
    // The middle is mapped through the parent's context first, so a panel inside a scaled panel
    // grows about the place where it really appears.
    const ImVec2 c = ctx.apply(ImVec2((a.x + b.x) / 2, (a.y + b.y) / 2));
    ctx = ctx.around(c, look.scale);
    ctx.alpha *= look.alpha;
  }
  auto* button = o.getComponent<platform::Button>();
  if (button && button->isActiveAndEnabled()) {
    // Set but not cleared further down, so everything inside a disabled button is greyed too.
    if (!button->interactable) ctx.disabled = true;
    // A pressed button sinks by 3 units, and its label sinks with it because the offset is
    // inherited.
    if (button->pressed() && button->interactable) ctx.offset.y += 3 * k;
  }
  a = ctx.apply(a);
  b = ctx.apply(b);
  const float ks = k * ctx.scale;
  // A faded-out widget skips its painting but still reaches the clip below, so its children are
  // treated as usual.
  if (ctx.alpha > 0.01f) {
    const float lum = drawImage(dl, o, a, b, ctx, ks);
    // A negative result means the image says nothing about the background, and the brightness
    // found further up stays in force. This has to come before drawText, which reads it.
    if (lum >= 0) ctx.backLuminance = lum;
    drawSlider(dl, o, a, b, ctx);
    drawBarGraph(dl, o, a, b, ctx);
    drawToggle(dl, o, a, b, ctx);
    drawInputField(dl, o, a, b, ctx, ks);
    drawText(dl, o, a, b, ctx, ks);
    if (auto* ps = o.getComponent<platform::ParticleSystem>(); ps && ps->isPlaying()) drawSparkles(dl, o, a, b, ctx);
  }
  // A scrolling list clips what it holds; the walk has moved its content.
  if (!o.getComponent<platform::ScrollRect>()) return false;
  dl->PushClipRect(a, b, true);
  return true;
}

// Paints the widget's image and returns the brightness that text on it will have behind it, or -1
// to keep the one from further up.
float WidgetDrawer::drawImage(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k) {
  auto* img = o.getComponent<platform::Image>();
  if (!img || !img->isActiveAndEnabled()) return -1;
  // The sprite's own colour, tinted by the widget's.
  Rgba c = unpack(img->color);
  // baseColor gives 0xRRGGBB, so it is shifted up to make room for a full alpha byte. The two
  // colours multiply, and a white widget leaves the sprite's colour as it is.
  const Rgba base = unpack((SpriteArt::baseColor(img->sprite) << 8) | 0xff);
  c = {c.r * base.r, c.g * base.g, c.b * base.b, c.a};
  if (ctx.disabled) c = grey(c, 0.75f);
  c.a *= ctx.alpha * (ctx.disabled ? 0.7f : 1.0f);
  // About one step of an 8-bit alpha; anything fainter would not be seen.
  if (c.a <= 0.004f) return -1;
  auto* button = o.getComponent<platform::Button>();
  if (button && button->isActiveAndEnabled() && button->interactable) {
    const bool over = pointer_.position.x >= a.x && pointer_.position.x <= b.x && pointer_.position.y >= a.y &&
                      pointer_.position.y <= b.y;
    if (button->pressed())
      c = shade(c, 0.82f);
    else if (over)
      c = lighten(c, 0.08f);
  }
  const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  // A drawn picture brings its own colours, so it gets the widget's colour without the base, and
  // without the hover and press shading. Flags report a middling 0.4, which keeps text on them
  // from being outlined.
  if (!img->sprite.empty() && art_.draw(dl, img->sprite, a, b, pack(styled(img->color, ctx.alpha, ctx.disabled)), k, seconds_))
    return img->sprite.rfind("flags/", 0) == 0 ? 0.4f : -1;
  const float w = b.x - a.x, h = b.y - a.y;
  if (img->fillAmount < 1) {
    // A vertical fill rises from the bottom: 100 high at 0.25 leaves the lowest 25. w and h keep
    // the full size, so the corner radius and the tests below do not change as a bar fills.
    const float f = std::clamp(img->fillAmount, 0.0f, 1.0f);
    if (img->fillHorizontal)
      b.x = a.x + w * f;
    else
      a.y = b.y - h * f;
  }
  // Whole-screen images are backdrops and dimmers: square and flat. Judged
  // against the window, not the canvas units: at a large UI scale the canvas
  // has fewer units across.
  const bool backdrop = w >= canvasWidthPx_ * (1050.0f / 1080.0f) * ctx.scale && h >= canvasHeightPx_ * 0.8f;
  const float round = backdrop ? 0 : std::min(std::min(w, h) * 0.22f, 30 * k);
  // No shadow under see-through images, as it would show through them, nor under thin strips.
  if (!backdrop && c.a > 0.6f && h > 24 * k)
    dl->AddRectFilled(ImVec2(a.x, a.y + 4 * k), ImVec2(b.x, b.y + 5 * k), pack({0.1f, 0.08f, 0.05f, 0.22f * c.a}),
                      round);
  dl->AddRectFilled(a, b, pack(c), round);
  if (!backdrop && h > 16 * k) {
    // A soft light band on the top half gives buttons and panels some body.
    dl->AddRectFilled(a, ImVec2(b.x, a.y + h * 0.45f), pack({1, 1, 1, 0.1f * c.a}), round,
                      ImDrawFlags_RoundCornersTop);
    dl->AddRect(a, b, pack({0, 0, 0, 0.12f * c.a}), round, 0, std::max(1.0f, 1.5f * k));
  }
  // A see-through image does not settle what lies behind the text, so it leaves the earlier
  // brightness alone.
  return c.a > 0.6f ? lum : -1;
}

void WidgetDrawer::drawSparkles(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx) {
  // An emitting effect trails a ring of little glints round its picture.
  const ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  const float r = std::max(b.x - a.x, b.y - a.y) * 0.75f;
  // The id shifts the phase, so effects side by side need not turn in step.
  const float spin = static_cast<float>(seconds_) * 5 + static_cast<float>(o.id() % 7);
  for (int i = 0; i < 6; ++i) {
    // 1.0471976 is a sixth of a full turn, which spaces the six glints evenly.
    const float ang = spin + static_cast<float>(i) * 1.0471976f;
    const float wobble = 0.75f + 0.25f * std::sin(spin * 1.7f + static_cast<float>(i));
    const ImVec2 p(c.x + std::cos(ang) * r * wobble, c.y + std::sin(ang) * r * wobble);
    const float s = r * (0.1f + 0.04f * static_cast<float>(i % 3));
    const ImU32 col = pack({1, 0.93f, 0.55f, 0.9f * ctx.alpha});
    // Two triangles sharing a short middle line make one narrow diamond.
    dl->AddTriangleFilled(ImVec2(p.x, p.y - s), ImVec2(p.x + s * 0.35f, p.y), ImVec2(p.x - s * 0.35f, p.y), col);
    dl->AddTriangleFilled(ImVec2(p.x, p.y + s), ImVec2(p.x - s * 0.35f, p.y), ImVec2(p.x + s * 0.35f, p.y), col);
  }
}

void WidgetDrawer::drawSlider(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx) {
  auto* s = o.getComponent<platform::Slider>();
  if (!s || !s->isActiveAndEnabled()) return;
  const bool off = ctx.disabled || !s->interactable;
  const float span = s->maxValue - s->minValue;
  // A range that is empty or reversed puts the knob at the left end instead of dividing by zero.
  // With a range of 0 to 10, a value of 4 gives 0.4.
  const float t = span > 0 ? std::clamp((s->value() - s->minValue) / span, 0.0f, 1.0f) : 0;
  const float h = b.y - a.y, cy = (a.y + b.y) / 2, th = std::max(4.0f, h * 0.28f);
  const float r = std::max(6.0f, h * 0.42f);
  // The track is shortened by the knob's radius at both ends, so the knob stays inside the widget
  // at 0 and at 1.
  const float x0 = a.x + r, x1 = b.x - r, hx = x0 + (x1 - x0) * t;
  dl->AddRectFilled(ImVec2(x0, cy - th / 2), ImVec2(x1, cy + th / 2), pack(styled(0xd9d2c4ff, ctx.alpha, off)), th);
  dl->AddRectFilled(ImVec2(x0, cy - th / 2), ImVec2(hx, cy + th / 2), pack(styled(0x5cb85cff, ctx.alpha, off)), th);
  dl->AddCircleFilled(ImVec2(hx, cy + 2), r, pack({0, 0, 0, 0.2f * ctx.alpha}), 24);
  dl->AddCircleFilled(ImVec2(hx, cy), r, pack(styled(0xffffffff, ctx.alpha, off)), 24);
  dl->AddCircle(ImVec2(hx, cy), r, pack(styled(0x4a9a4aff, ctx.alpha, off)), 24, std::max(1.5f, r * 0.12f));
}

void WidgetDrawer::drawBarGraph(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx) {
  auto* g = o.getComponent<platform::BarGraph>();
  if (!g || !g->isActiveAndEnabled()) return;
  dl->AddRectFilled(a, b, pack(styled(g->backColor, ctx.alpha, ctx.disabled)), 6);
  if (g->values.empty()) return;
  // Bars are scaled to the largest value: 2, 5 and 10 stand at 0.2, 0.5 and 1 of the height.
  // Starting from 0 means a graph with nothing above zero stops at the check below, before the
  // division, and shows only its background.
  float top = 0;
  for (float v : g->values) top = std::max(top, v);
  if (!(top > 0)) return;
  const float w = (b.x - a.x) / static_cast<float>(g->values.size());
  const float h = b.y - a.y;
  const ImU32 fill = pack(styled(g->color, ctx.alpha, ctx.disabled));
  for (std::size_t i = 0; i < g->values.size(); ++i) {
    const float v = std::clamp(g->values[i] / top, 0.0f, 1.0f);
    // Zero and negative values keep their slot but get no bar.
    if (v <= 0) continue;
    const float x0 = a.x + w * static_cast<float>(i);
    // Thin bars touch; wide ones keep a gap so each reads as a bar.
    const float gap = w > 4 ? w * 0.15f : 0;
    dl->AddRectFilled(ImVec2(x0 + gap, b.y - h * v), ImVec2(x0 + w - gap, b.y), fill);
  }
}

void WidgetDrawer::drawToggle(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx) {
  auto* t = o.getComponent<platform::Toggle>();
  if (!t || !t->isActiveAndEnabled()) return;
  const bool off = ctx.disabled || !t->interactable;
  // The largest pill 1.8 times as wide as high that fits, then cut to 80 percent: a box of 180 by
  // 60 gives min(60, 100) * 0.8 = 48 high and 86.4 wide.
  const float h = std::min(b.y - a.y, (b.x - a.x) / 1.8f) * 0.8f;
  const float w = h * 1.8f;
  const ImVec2 p0(a.x + (b.x - a.x - w) / 2, (a.y + b.y - h) / 2), p1(p0.x + w, p0.y + h);
  dl->AddRectFilled(p0, p1, pack(styled(t->isOn() ? 0x5cb85cff : 0xb9b4aaff, ctx.alpha, off)), h / 2);
  const float knob = h * 0.4f;
  // The knob's centre sits half the height from the end, which leaves a rim of a tenth of the
  // height round it.
  const float kx = t->isOn() ? p1.x - h / 2 : p0.x + h / 2;
  dl->AddCircleFilled(ImVec2(kx, p0.y + h / 2 + 1.5f), knob, pack({0, 0, 0, 0.2f * ctx.alpha}), 20);
  dl->AddCircleFilled(ImVec2(kx, p0.y + h / 2), knob, pack(styled(0xffffffff, ctx.alpha, off)), 20);
}

void WidgetDrawer::drawInputField(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k) {
  auto* f = o.getComponent<platform::InputField>();
  if (!f || !f->isActiveAndEnabled()) return;
  // The field being typed in is found by its object path; an empty editing path means no field is.
  const bool editing = !pointer_.editingPath.empty() && pointer_.editingPath == o.path();
  const float round = std::min((b.y - a.y) * 0.25f, 18 * k);
  dl->AddRectFilled(a, b, pack(styled(0xfffdf8ff, ctx.alpha, ctx.disabled)), round);
  dl->AddRect(a, b, pack(styled(editing ? 0x4f9be0ff : 0xc9c1b2ff, ctx.alpha, ctx.disabled)), round, 0,
              std::max(1.0f, (editing ? 3.0f : 2.0f) * k));
  // While editing, the text comes from the pointer state and not from the field's own text.
  const std::string& shown = editing ? pointer_.editingText : f->text();
  TextStyle st;
  st.pixels = (b.y - a.y) * 0.5f;
  st.unit = k;
  st.alpha = ctx.alpha;
  st.align = platform::Text::Align::Left;
  st.wrap = false;
  const float pad = 18 * k;
  // The placeholder goes away as soon as editing starts, even before a letter is typed.
  if (shown.empty() && !editing) {
    st.color = IM_COL32(150, 142, 130, 255);
    text_.draw(dl, f->placeholder, ImVec2(a.x + pad, a.y), ImVec2(b.x - pad, b.y), st);
  } else {
    // Drawn as typed, without rich-text tags: a name may hold a '<'.
    ImFont* font = fonts_.pick(false, st.pixels);
    const int alpha = static_cast<int>(255 * ctx.alpha);
    // The clip is intersected with the one in force, so long text stays inside the field and a
    // field inside a scrolling list stays inside the list.
    dl->PushClipRect(a, b, true);
    dl->AddText(font, st.pixels, ImVec2(a.x + pad, (a.y + b.y - st.pixels * 1.15f) / 2), IM_COL32(60, 48, 36, alpha),
                shown.c_str(), shown.c_str() + shown.size());
    dl->PopClipRect();
    if (editing && pointer_.caretVisible) {
      const float tw = font->CalcTextSizeA(st.pixels, 1e9f, 0, shown.c_str()).x;
      // The caret follows the end of the text but stops at the right padding when the text is
      // longer than the field.
      const float x = std::min(a.x + pad + tw + 2, b.x - pad);
      dl->AddLine(ImVec2(x, a.y + (b.y - a.y) * 0.22f), ImVec2(x, b.y - (b.y - a.y) * 0.22f),
                  IM_COL32(60, 48, 36, 255), std::max(1.5f, 2.5f * k));
    }
  }
}

void WidgetDrawer::drawText(ImDrawList* dl, const GameObject& o, ImVec2 a, ImVec2 b, const Ctx& ctx, float k) {
  auto* t = o.getComponent<platform::Text>();
  if (!t || !t->isActiveAndEnabled() || t->text.empty()) return;
  TextStyle st;
  st.pixels = t->fontSize * k;
  st.unit = k;
  // The panel's fade travels in st.alpha, so styled gets 1 here and the fade is not put into the
  // colour as well.
  const Rgba c = styled(t->color, 1, ctx.disabled);
  st.color = pack(c);
  st.alpha = ctx.alpha;
  st.align = t->align;
  st.wrap = t->wrap;
  st.rich = t->richText;
  // Light text on a light background gets a dark brown outline so that it can be read: white has
  // brightness 1, over the 0.7 limit, and a background above 0.72 does the rest.
  if (ctx.backLuminance > 0.72f && 0.299f * c.r + 0.587f * c.g + 0.114f * c.b > 0.7f) st.outline = IM_COL32(74, 47, 26, 255);
  text_.draw(dl, t->text, a, b, st);
}

}  // namespace bc::frontend
