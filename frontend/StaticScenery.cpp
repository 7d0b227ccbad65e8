/*
 * Sorts a frame's standing pieces into squares of the ground and tells, by a running hash per
 * square, whether the square's mesh still matches them. begin empties the piece lists, add files
 * pieces and extends the hashes, and squares or nearFirst then hand out the occupied squares. For
 * a stale one the renderer uploads the result of bake and calls baked, which records the hash that
 * mesh was made from.
 */
#include "frontend/StaticScenery.h"

#include <algorithm>
#include <cmath>

#include "frontend/Instance.h"

namespace bc::frontend {

using platform::Vec3;

namespace {

std::uint64_t mixIn(std::uint64_t h, const void* data, std::size_t n) {
  // FNV-1a: the signature only has to tell one frame's pieces from another's.
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
  return h;
}

}  // namespace

void StaticScenery::begin() {
  for (auto& [cell, s] : squares_) {
    s.pieces.clear();
    s.signature = 0xcbf29ce484222325ULL;
  }
}

void StaticScenery::add(const Piece& p) {
  const Vec3 at = p.model.transformPoint({0, 0, 0});
  // floor keeps the squares even across zero: x = -1 gives -1, where a plain cast would give 0 and
  // lump it with x = 1.
  const std::pair<int, int> cell{static_cast<int>(std::floor(at.x / kSquare)), static_cast<int>(std::floor(at.z / kSquare))};
  auto [it, fresh] = squares_.try_emplace(cell);
  Square& s = it->second;
  if (fresh) s.signature = 0xcbf29ce484222325ULL;
  s.pieces.push_back(p);
  // The vertex list counts by its address, not its contents, so a list edited in place leaves the
  // signature unchanged. Order counts too: the same pieces added in another order make the square
  // stale.
  std::uint64_t h = s.signature;
  h = mixIn(h, &p.vertices, sizeof p.vertices);
  h = mixIn(h, p.model.m, sizeof p.model.m);
  h = mixIn(h, &p.tint, sizeof p.tint);
  h = mixIn(h, &p.tintOn, sizeof p.tintOn);
  s.signature = h;
}

std::map<std::pair<int, int>, StaticScenery::Square>& StaticScenery::squares() {
  // Erasing a square frees its mesh, so a pointer from nearFirst lasts only until a call here
  // finds that square empty.
  std::erase_if(squares_, [](const auto& kv) { return kv.second.pieces.empty(); });
  return squares_;
}

void StaticScenery::baked(Square& s) {
  s.bakedSignature = s.signature;
  s.baked = true;
}

std::vector<MeshVertex> StaticScenery::bake(const std::vector<Piece>& pieces) {
  std::vector<MeshVertex> out;
  std::size_t n = 0;
  for (const auto& p : pieces) n += p.vertices->size();
  out.reserve(n);
  for (const auto& p : pieces) {
    // The same normal matrix the instanced path uses.
    const Instance in = Instance::make(p.model, p.tint, p.tintOn, 1, 0);
    const float* nm = in.normal;
    for (MeshVertex v : *p.vertices) {
      const Vec3 w = p.model.transformPoint({v.px, v.py, v.pz});
      const Vec3 n = Vec3{nm[0] * v.nx + nm[4] * v.ny + nm[8] * v.nz, nm[1] * v.nx + nm[5] * v.ny + nm[9] * v.nz,
                          nm[2] * v.nx + nm[6] * v.ny + nm[10] * v.nz}
                         .normalized();
      // The tint is mixed in here: red 0.2 with tint red 0.8 and k = 0.5 becomes 0.5. The vertex's
      // tint then goes to 0, so it is not applied twice.
      const float k = v.tint * p.tintOn;
      v.px = w.x;
      v.py = w.y;
      v.pz = w.z;
      v.nx = n.x;
      v.ny = n.y;
      v.nz = n.z;
      v.r += (p.tint.r - v.r) * k;
      v.g += (p.tint.g - v.g) * k;
      v.b += (p.tint.b - v.b) * k;
      v.tint = 0;
      v.part = 0;
      out.push_back(v);
    }
  }
  return out;
}

std::vector<StaticScenery::Square*> StaticScenery::nearFirst(Vec3 eye) {
  std::vector<std::pair<float, Square*>> seen;
  for (auto& [cell, square] : squares()) {
    const Vec3 middle{(static_cast<float>(cell.first) + 0.5f) * kSquare, 0,
                      (static_cast<float>(cell.second) + 0.5f) * kSquare};
    seen.emplace_back((middle - eye).length(), &square);
  }
  std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Square*> out;
  out.reserve(seen.size());
  for (const auto& entry : seen) out.push_back(entry.second);
  return out;
}

}  // namespace bc::frontend
