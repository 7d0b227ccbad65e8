/*
 * Assembles a ship out of coloured boxes and prisms in a MeshBuilder, working from the hull up to
 * the flag. Colour is builder state: a setColor call holds for the shapes after it, so the order
 * of the calls decides what is painted how.
 */
#include "frontend/ShipModel.h"

namespace bc::frontend {

void ShipModel::build(MeshBuilder& mb) {
  const Rgb hull = Rgb::hex(0x24457a);
  const Rgb white = Rgb::hex(0xf5f3ee);
  const Rgb glass = Rgb::hex(0x7fc4e6);
  // The hull narrows to the bow.
  mb.setColor(hull);
  mb.box({0, 1.0f, -2.0f}, {3.8f, 1.0f, 9.5f});
  mb.taperedBox({0, 1.0f, 9.5f}, {3.8f, 1.0f, 2.5f}, {3.8f, 1.0f, 2.5f});
  mb.setColor(Rgb::hex(0xc8392f));
  mb.box({0, 0.12f, 0}, {3.85f, 0.12f, 11.6f});
  // Deck and cabins.
  mb.setColor(Rgb::hex(0xb98a5a));
  mb.box({0, 2.05f, 0}, {3.7f, 0.05f, 11.4f});
  mb.setColor(white);
  mb.box({0, 3.0f, -2.0f}, {3.0f, 0.9f, 7.0f});
  mb.box({0, 4.55f, -3.0f}, {2.4f, 0.65f, 4.5f});
  mb.box({0, 5.6f, 0.5f}, {1.8f, 0.4f, 1.4f});  // the bridge
  mb.setColor(glass);
  // The two sides mirror each other through the sign of x. The panes sit at 3.02 with a
  // half-thickness of 0.02, just outside the cabin wall at 3.0, so they are not buried in it.
  for (float side : {-1.0f, 1.0f}) {
    for (int w = 0; w < 7; ++w) mb.box({side * 3.02f, 3.15f, -8.0f + 1.9f * static_cast<float>(w)}, {0.02f, 0.35f, 0.6f});
    for (int w = 0; w < 4; ++w) mb.box({side * 2.42f, 4.6f, -6.5f + 2.0f * static_cast<float>(w)}, {0.02f, 0.3f, 0.7f});
  }
  mb.box({0, 5.65f, 1.92f}, {1.6f, 0.22f, 0.02f});
  // Funnel with its band, and a flag at the stern.
  mb.setColor(Rgb::hex(0xe0523f));
  mb.prism({0, 5.2f, -4.5f}, 0.9f, 0.9f, 2.2f, 12);
  mb.setColor(Rgb::hex(0x2b2a2c));
  mb.prism({0, 7.1f, -4.5f}, 0.92f, 0.92f, 0.3f, 12);
  mb.setColor(Rgb::hex(0x8a8a8a));
  mb.box({0, 3.6f, -11.0f}, {0.05f, 1.6f, 0.05f});
  mb.setColor(Rgb::hex(0xf2c232));
  mb.box({0, 4.8f, -11.5f}, {0.02f, 0.35f, 0.5f});
}

}  // namespace bc::frontend
