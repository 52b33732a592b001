/*
 * Records a frame's draw commands and compares them with the previous frame's, to tell what
 * repeats and which areas changed. A frame runs from BeginFrame through Recording::Add to
 * EndFrame, which swaps the two recordings, so comparisons belong before that swap. ForFrame
 * creates the one shared cache on demand and Drop destroys it.
 */
#include "platform/layer_cache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace platform {
namespace {
std::unique_ptr<LayerCache> g_current;
bool g_enabled = true;

// Rectangles that only share an edge do not overlap: x 0 to 10 and x 10 to 20 stay separate.
bool Overlap(const RectInt& a, const RectInt& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

RectInt Intersect(const RectInt& a, const RectInt& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width),
            y1 = std::min(a.y + a.height, b.y + b.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a piece of geometry may touch: its vertices' box, a pixel wider each way (the
// device rounds quads to whole pixels and filters at their edges).
RectInt GeometryBounds(const RenderVertex* v, int count, int width, int height) {
  if (count <= 0) return {};
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
  }
  const RectInt all{0, 0, width, height};
  // Outside any sensible range (or not a number): anywhere.
  constexpr float kFar = 1 << 24;
  // Written as a negated range test because comparisons with NaN are false, so a NaN edge also
  // lands here. Casting such values to int would be undefined.
  if (!(x0 > -kFar && x1 < kFar && y0 > -kFar && y1 < kFar)) return all;
  const int ix0 = static_cast<int>(std::floor(x0)) - 1, iy0 = static_cast<int>(std::floor(y0)) - 1;
  const int ix1 = static_cast<int>(std::ceil(x1)) + 1, iy1 = static_cast<int>(std::ceil(y1)) + 1;
  // Both end pixels count, hence the + 1: vertices from x 10 to 20 give 9 to 21, a width of 13.
  return Intersect({ix0, iy0, ix1 - ix0 + 1, iy1 - iy0 + 1}, all);
}

RectInt Union(const RectInt& a, const RectInt& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width),
            y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Adds `r` to `areas`, merging every area it overlaps (and what the merged area then overlaps).
void AddArea(std::vector<RectInt>& areas, RectInt r) {
  // An empty rectangle must not reach Union, which would stretch the result to its corner.
  if (r.empty()) return;
  for (size_t i = 0; i < areas.size();) {
    if (Overlap(areas[i], r)) {
      r = Union(r, areas[i]);
      areas[i] = areas.back();
      areas.pop_back();
      // The grown r may now reach areas already passed, so the scan starts over. With areas 0-10
      // and 20-30 on the same rows, adding 8-22 grows to 0-22, then to 0-30. The list therefore
      // stays free of overlaps, which the sum in ChangedAreas relies on.
      i = 0;
    } else {
      ++i;
    }
  }
  areas.push_back(r);
}
}  // namespace

bool IsQuad(const int* idx) {
  return idx[1] == idx[0] + 1 && idx[2] == idx[0] + 2 && idx[3] == idx[0] && idx[4] == idx[0] + 2 &&
         idx[5] == idx[0] + 3;
}

bool IsAlignedOneColour(const RenderVertex* q) {
  const bool aligned = q[0].position.x == q[1].position.x && q[2].position.x == q[3].position.x &&
                       q[1].position.y == q[2].position.y && q[0].position.y == q[3].position.y &&
                       q[0].uv.x == q[1].uv.x && q[2].uv.x == q[3].uv.x && q[1].uv.y == q[2].uv.y &&
                       q[0].uv.y == q[3].uv.y;
  return aligned && q[0].color == q[1].color && q[0].color == q[2].color &&
         q[0].color == q[3].color;
}

bool RectsOverlap(const RectInt& a, const RectInt& b) {
  return Overlap(a, b);
}

RectInt RectUnion(const RectInt& a, const RectInt& b) {
  return Union(a, b);
}

void LayerCache::SetEnabled(bool on) {
  g_enabled = on;
}

bool LayerCache::enabled() {
  return g_enabled;
}

LayerCache* LayerCache::Current() {
  return g_current.get();
}

LayerCache& LayerCache::ForFrame() {
  if (!g_current) g_current = std::make_unique<LayerCache>();
  return *g_current;
}

// Pointers from Current() dangle after this, and the next ForFrame() starts with no last frame.
// Caching is also switched back on.
void LayerCache::Drop() {
  g_current.reset();
  g_enabled = true;
}

void LayerCache::Recording::Reset(Color clear, int w, int h) {
  clearColor = clear, width = w, height = h;
  commands.clear();
  vertices.clear();
  indices.clear();
}

// Bounds, fillsOnly and the first offsets in `head` are ignored and worked out here.
void LayerCache::Recording::Add(const LayerCommand& head, const RenderVertex* v, const int* idx) {
  LayerCommand c = head;
  c.bounds = GeometryBounds(v, c.vertexCount, width, height);
  if (c.clipped) c.bounds = Intersect(c.bounds, c.clip);
  c.fillsOnly = c.texture == 0 && c.indexCount > 0 && c.indexCount % 6 == 0;
  for (int i = 0; c.fillsOnly && i < c.indexCount; i += 6) {
    // The order matters: the index range is checked before the vertices are read. One failing quad
    // ends the loop and marks the whole command as not fills only.
    c.fillsOnly = IsQuad(idx + i) && idx[i] >= 0 && idx[i] + 3 < c.vertexCount &&
                  IsAlignedOneColour(v + idx[i]);
  }
  // Offsets are taken before the data is appended. The indices are copied unchanged, so they still
  // count from the command's own first vertex.
  c.firstVertex = static_cast<int>(vertices.size());
  c.firstIndex = static_cast<int>(indices.size());
  commands.push_back(c);
  vertices.insert(vertices.end(), v, v + c.vertexCount);
  indices.insert(indices.end(), idx, idx + c.indexCount);
}

bool LayerCache::BeginFrame(Color clear, int width, int height) {
  // The recording restarts whatever the result is.
  current_.Reset(clear, width, height);
  const Color& k = last_.clearColor;
  return last_.width == width && last_.height == height && k.r == clear.r && k.g == clear.g &&
         k.b == clear.b && k.a == clear.a;
}

bool LayerCache::RepeatsLast(int i) const {
  return Same(i, i);
}

bool LayerCache::Same(int i, int j) const {
  // A command past the end of either list has no counterpart and counts as changed.
  if (i >= static_cast<int>(current_.commands.size()) ||
      j >= static_cast<int>(last_.commands.size()))
    return false;
  const LayerCommand& a = current_.commands[i];
  const LayerCommand& b = last_.commands[j];
  // The version catches a texture whose pixels were updated under the same id. Equal counts must
  // be established before memcmp, which reads the same length from both sides.
  if (a.texture != b.texture || a.textureVersion != b.textureVersion || a.clipped != b.clipped ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
    return false;
  if (a.clipped && !(a.clip == b.clip)) return false;
  // RenderVertex is five packed 32-bit fields, so equal geometry is equal bytes.
  return std::memcmp(&current_.vertices[a.firstVertex], &last_.vertices[b.firstVertex],
                     sizeof(RenderVertex) * a.vertexCount) == 0 &&
         std::memcmp(&current_.indices[a.firstIndex], &last_.indices[b.firstIndex],
                     sizeof(int) * a.indexCount) == 0;
}

// Call it once this frame is recorded and before EndFrame. The first `from` commands are taken as
// equal without a check.
bool LayerCache::ChangedAreas(int from, float most, std::vector<RectInt>& areas) const {
  areas.clear();
  const int n = static_cast<int>(current_.commands.size());
  const int m = static_cast<int>(last_.commands.size());
  // How far ahead a match is looked for when the lists part: a figure that changed its place
  // in the drawing order, a few pieces that appeared or went.
  constexpr int kLookAhead = 48;
  int i = from, j = from;
  while (i < n && j < m) {
    if (Same(i, j)) {
      ++i, ++j;
      continue;
    }
    int added = 0, gone = 0;  // commands of this frame, or of the last, before the next match
    for (int d = 1; d <= kLookAhead && i + d < n; ++d) {
      if (Same(i + d, j)) {
        added = d;
        break;
      }
    }
    for (int d = 1; d <= kLookAhead && j + d < m; ++d) {
      if (Same(i, j + d)) {
        gone = d;
        break;
      }
    }
    // The shorter skip wins. If the last frame was A B C and this one is B C A, `gone` is 1 and
    // `added` is 2, so A's old bounds are added, B and C match, and A's new bounds come from the
    // loop after this one.
    if (added > 0 && (gone == 0 || added <= gone)) {
      for (; added > 0; --added) AddArea(areas, current_.commands[i++].bounds);
    } else if (gone > 0) {
      for (; gone > 0; --gone) AddArea(areas, last_.commands[j++].bounds);
    } else {
      // No match nearby: one command replaced another, so both the old and the new pixels are
      // dirty.
      AddArea(areas, current_.commands[i++].bounds);
      AddArea(areas, last_.commands[j++].bounds);
    }
  }
  for (; i < n; ++i) AddArea(areas, current_.commands[i].bounds);
  for (; j < m; ++j) AddArea(areas, last_.commands[j].bounds);
  double covered = 0;
  // Areas do not overlap, so no pixel counts twice; double avoids int overflow in the product.
  for (const RectInt& r : areas) covered += double(r.width) * r.height;
  return covered <= most * double(current_.width) * current_.height;
}

void LayerCache::EndFrame() {
  // Swapping reuses the buffers. current_ then holds the older frame until BeginFrame resets it.
  std::swap(current_, last_);
}

}  // namespace platform
