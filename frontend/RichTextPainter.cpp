/*
 * Turns marked-up text into positioned glyphs, icons and shadows on an ImGui draw list. pieces()
 * cuts the runs into words, blanks, line breaks and sprites and measures each; layout() packs them
 * into lines; draw() repeats both at a smaller scale until the text fits, then paints line by
 * line. The scale is applied before measuring, so widths and line heights stay true to what is
 * drawn.
 */
#include "frontend/RichTextPainter.h"

#include <algorithm>
#include <cfloat>

#include "frontend/FontSet.h"
#include "frontend/IconPainter.h"
#include "platform/ui/RichText.h"

namespace bc::frontend {

namespace {

ImU32 fromRgba(std::uint32_t rgba, float alpha) {
  // The low byte is the colour's own alpha, scaled by the widget's: 0x80 at alpha 0.5 becomes 64.
  const auto a = static_cast<int>(static_cast<float>(rgba & 0xff) * alpha);
  return IM_COL32((rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, a);
}

float luminance(ImU32 c) {
  const float r = static_cast<float>((c >> IM_COL32_R_SHIFT) & 0xff), g = static_cast<float>((c >> IM_COL32_G_SHIFT) & 0xff),
              b = static_cast<float>((c >> IM_COL32_B_SHIFT) & 0xff);
  return (0.299f * r + 0.587f * g + 0.114f * b) / 255.0f;
}

// Bytes of one UTF-8 character starting at s[i].
std::size_t charLength(const std::string& s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte tells the length, so 0xC3 means two bytes. Unexpected bytes count as one, which
  // keeps the caller's loop moving, and the next line stops a cut-off character from reading past
  // the end.
  const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - i);
}

}  // namespace

std::vector<RichTextPainter::Piece> RichTextPainter::pieces(const std::string& raw, const TextStyle& style,
                                                           float k) const {
  std::vector<Piece> out;
  for (const auto& run : platform::RichText::runs(raw, style.rich)) {
    // A size from the text is in reference units and is converted by unit; otherwise the widget's
    // pixel size applies. Both shrink with k.
    const float px = (run.size > 0 ? run.size * style.unit : style.pixels) * k;
    const ImU32 col = run.color != 0 ? fromRgba(run.color, style.alpha)
                                     : IconPainter::multiply(style.color, IM_COL32(255, 255, 255, 255 * style.alpha));
    if (run.sprite >= 0) {
      Piece p;
      p.sprite = run.sprite;
      p.tinted = run.spriteTinted;
      p.px = px;
      p.color = col;
      p.width = px * 1.05f;
      out.push_back(p);
      continue;
    }
    ImFont* font = fonts_.pick(run.bold, px);
    std::size_t i = 0;
    const std::string& t = run.text;
    while (i < t.size()) {
      Piece p;
      p.font = font;
      p.px = px;
      p.color = col;
      if (t[i] == '\n') {
        p.newline = true;
        ++i;
      } else if (t[i] == ' ' || t[i] == '\t') {
        p.space = true;
        p.text = " ";
        ++i;
      } else {
        std::size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\t' && t[j] != '\n') j += charLength(t, j);
        // A word whose style changes midway arrives as several runs, so it becomes several pieces
        // and may wrap between them.
        p.text = t.substr(i, j - i);
        i = j;
      }
      if (!p.newline) p.width = font->CalcTextSizeA(px, FLT_MAX, 0, p.text.c_str(), p.text.c_str() + p.text.size()).x;
      out.push_back(std::move(p));
    }
  }
  return out;
}

std::vector<RichTextPainter::Line> RichTextPainter::layout(const std::vector<Piece>& pieces, float maxWidth,
                                                          bool wrap) {
  // Starting with one line keeps back() valid from the first piece on.
  std::vector<Line> lines(1);
  for (const auto& p : pieces) {
    Line* line = &lines.back();
    if (p.newline) {
      // The break itself gives height to its line, so blank lines take up room: 20 pixels make
      // 23.6.
      line->height = std::max(line->height, p.px * 1.18f);
      lines.emplace_back();
      continue;
    }
    // A word too wide for the box stays on its line if that line is empty; draw() then shrinks the
    // text instead.
    if (wrap && !p.space && !line->pieces.empty() && line->width + p.width > maxWidth) {
      // Blanks at the break are removed with their width, or centred and right-aligned lines would
      // sit too far left.
      while (!line->pieces.empty() && line->pieces.back().space) {
        line->width -= line->pieces.back().width;
        line->pieces.pop_back();
      }
      lines.emplace_back();
      // Adding a line may move the vector's storage, so the pointer is fetched again.
      line = &lines.back();
    }
    if (p.space && line->pieces.empty() && lines.size() > 1) continue;  // no leading blank after a wrap
    line->pieces.push_back(p);
    line->width += p.width;
    line->height = std::max(line->height, p.px * 1.18f);
  }
  for (auto& l : lines)
    if (l.height == 0) l.height = pieces.empty() ? 0 : pieces.front().px * 1.18f;
  return lines;
}

void RichTextPainter::draw(ImDrawList* dl, const std::string& raw, ImVec2 min, ImVec2 max,
                           const TextStyle& style) const {
  if (raw.empty() || style.alpha <= 0.01f) return;
  const float boxW = std::max(1.0f, max.x - min.x), boxH = std::max(1.0f, max.y - min.y);
  float k = 1;
  std::vector<Line> lines;
  // Each try wraps afresh, because smaller text may need fewer lines. A step shrinks by at most 15
  // percent to avoid overshooting: 1, 0.85, 0.72, 0.61, then the floor of 0.6.
  for (int attempt = 0; attempt < 6; ++attempt) {
    lines = layout(pieces(raw, style, k), boxW, style.wrap);
    float w = 0, h = 0;
    for (const auto& l : lines) {
      w = std::max(w, l.width);
      h += l.height;
    }
    const float fit = std::min(boxH / std::max(h, 1.0f), boxW / std::max(w, 1.0f));
    if (fit >= 0.999f || k <= 0.6f) break;
    k = std::max(0.6f, k * std::max(fit, 0.85f));
  }
  float total = 0;
  for (const auto& l : lines) total += l.height;
  // Text still taller than the box makes this offset negative and spills equally above and below.
  float y = min.y + (boxH - total) / 2;
  for (const auto& l : lines) {
    float x = min.x;
    if (style.align == platform::Text::Align::Center) x += (boxW - l.width) / 2;
    if (style.align == platform::Text::Align::Right) x += boxW - l.width;
    for (const auto& p : l.pieces) {
      // Smaller pieces are centred within the line's height, so mixed sizes share a middle rather
      // than a baseline.
      const float top = y + (l.height - p.px * 1.18f) / 2 + p.px * 0.05f;
      if (p.sprite >= 0) {
        const ImVec2 c(x + p.width / 2, top + p.px * 0.55f);
        // An untinted sprite keeps its own colours and takes just the alpha.
        const ImU32 tint = p.tinted ? p.color : IM_COL32(255, 255, 255, (p.color >> IM_COL32_A_SHIFT) & 0xff);
        if (p.sprite == 1)
          IconPainter::crystal(dl, c, p.px * 0.45f, tint);
        else
          IconPainter::coin(dl, c, p.px * 0.45f, tint);
      } else if (!p.space) {
        const auto a = static_cast<int>((p.color >> IM_COL32_A_SHIFT) & 0xff);
        if (style.outline != 0) {
          const float o = std::max(1.0f, p.px * 0.07f);
          // The rim's own alpha is replaced by nine tenths of the text's, so both fade together.
          const ImU32 rim = (style.outline & ~IM_COL32_A_MASK) | (static_cast<ImU32>(a * 9 / 10) << IM_COL32_A_SHIFT);
          // Eight offset copies form the rim; they must come before the text itself, which covers
          // their middle.
          for (const ImVec2 d : {ImVec2(-o, 0), ImVec2(o, 0), ImVec2(0, -o), ImVec2(0, o), ImVec2(-o * 0.7f, -o * 0.7f),
                                 ImVec2(o * 0.7f, o * 0.7f), ImVec2(-o * 0.7f, o * 0.7f), ImVec2(o * 0.7f, -o * 0.7f)})
            dl->AddText(p.font, p.px, ImVec2(x + d.x, top + d.y), rim, p.text.c_str(), p.text.c_str() + p.text.size());
        } else if (luminance(p.color) > 0.6f) {
          const float off = std::max(1.0f, p.px * 0.06f);
          dl->AddText(p.font, p.px, ImVec2(x + off * 0.5f, top + off), IM_COL32(40, 30, 20, a * 45 / 100),
                      p.text.c_str(), p.text.c_str() + p.text.size());
        }
        dl->AddText(p.font, p.px, ImVec2(x, top), p.color, p.text.c_str(), p.text.c_str() + p.text.size());
      }
      x += p.width;
    }
    y += l.height;
  }
}

}  // namespace bc::frontend
