#pragma once

#include "platform/ui/RectTransform.h"

namespace bc::platform {

// Keeps a panel on the screen whatever UI scale the player picks. Panels are
// laid out about 1000 units wide for the 1080-unit frame; at 2x the canvas is
// only 540 wide, so a panel that would not fit is shrunk uniformly about its
// anchor (everything in it with it: offsets, sizes, text) to the largest size
// that leaves a margin, then nudged inside if its offset still pushes it
// out. A panel no larger than the canvas is left exactly as laid out (the
// top bar is 1044 units wide and stays so at 1x), so at 1x nothing moves.
//
// What counts as a panel (RectTransform::placement applies the rule):
// the outermost widget under a canvas that sets its own size on at least one
// axis. Widgets that fill the canvas (anchors stretched over both axes, or a
// fixed size at least as large as the whole screen at 1x: dim backgrounds
// and tap blockers) are not panels; the widgets inside them are looked at
// instead. Only the axes a panel sizes itself count: a stretched axis follows
// the canvas and never asks for a shrink.
struct PanelFit {
  static constexpr float kMargin = 20;  // canvas units left free at each edge
  struct Result {
    Rect rect;
    float factor = 1;  // 1: untouched
  };
  // panel: as laid out; anchor: the point it shrinks about.
  static Result fit(Rect panel, Vec2 anchor, Rect canvas, bool fixedX, bool fixedY);
};

}  // namespace bc::platform
