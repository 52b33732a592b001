#include "platform/draw_context.h"

#include <algorithm>
#include <cmath>

#include "platform/layer_cache.h"

namespace platform {

namespace {
// One batcher draws each frame: its buffers outlive it, so a steady frame allocates nothing.
std::vector<RenderVertex> g_spareVertices;
std::vector<int> g_spareIndices;
std::vector<RectInt> g_areas;

// A kept picture still holds when the frame repeats all of it. When the frame repeats much
// more than it, keeping a larger one pays back within a few frames.
bool KeptPictureHolds(int kept, int same) {
  return kept > 0 && same >= kept && same < kept + std::max(8, kept / 8);
}
}  // namespace

Batcher::Batcher(RenderDevice& device) : device_(device) {
  vertices_.swap(g_spareVertices);
  indices_.swap(g_spareIndices);
}

Batcher::Batcher(RenderDevice& device, LayerTarget& target, LayerCache& cache, Color clear)
    : Batcher(device) {
  target_ = &target;
  cache_ = &cache;
  clear_ = clear;
  holding_ = cache.BeginFrame(clear, device.outputWidth(), device.outputHeight());
  if (!holding_) Depart(0);
}

Batcher::~Batcher() {
  Finish();
  if (g_spareVertices.capacity() < vertices_.capacity()) {
    vertices_.swap(g_spareVertices);
    indices_.swap(g_spareIndices);
  }
}

void Batcher::SetClip(const RectInt* clip) {
  clip_ = clip ? std::optional<RectInt>(*clip) : std::nullopt;
}

void Batcher::Add(TextureId texture, const RenderVertex* v, int vc, const int* idx, int ic) {
  if (cache_) {
    if (texture != versionOf_) versionOf_ = texture, version_ = target_->textureVersion(texture);
    LayerCache::Recording& rec = cache_->current();
    rec.Add({texture, version_, clip_.has_value(), clip_.value_or(RectInt{}), 0, vc, 0, ic}, v,
            idx);
    if (patching_) return;
    if (holding_) {
      const int i = static_cast<int>(rec.commands.size()) - 1;
      if (cache_->RepeatsLast(i)) return;
      if (CanPatch(i)) {
        holding_ = false, patching_ = true, patchFrom_ = i;
      } else {
        Depart(i);
      }
      return;
    }
  }
  Draw(texture, clip_, v, vc, idx, ic);
}

void Batcher::Draw(TextureId texture, const std::optional<RectInt>& clip, const RenderVertex* v,
                   int vc, const int* idx, int ic) {
  if (!deviceClipKnown_ || clip != deviceClip_) {
    Flush();
    deviceClip_ = clip;
    deviceClipKnown_ = true;
    device_.SetClip(clip ? &*deviceClip_ : nullptr);
  }
  if (texture != texture_ || vertices_.size() + static_cast<size_t>(vc) > 65000) {
    Flush();
    texture_ = texture;
  }
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), v, v + vc);
  for (int i = 0; i < ic; ++i) indices_.push_back(base + idx[i]);
}

void Batcher::Replay(int from, int to) {
  const LayerCache::Recording& rec = cache_->current();
  for (int i = from; i < to; ++i) {
    const LayerCommand& c = rec.commands[i];
    Draw(c.texture, c.clipped ? std::optional<RectInt>(c.clip) : std::nullopt,
         &rec.vertices[c.firstVertex], c.vertexCount, &rec.indices[c.firstIndex], c.indexCount);
  }
}

void Batcher::Depart(int same) {
  holding_ = false;
  LayerCache& cache = *cache_;
  const int recorded = static_cast<int>(cache.current().commands.size());
  const int kept = cache.keptCount();
  int from = 0;
  if (KeptPictureHolds(kept, same) && target_->RestoreLayer()) {
    from = kept;
    ++cache.stats().framesRestored;
  } else {
    device_.SetClip(nullptr);
    if (same > 0 && target_->BeginLayer()) {
      device_.SetClip(nullptr);
      device_.Clear(clear_);
      deviceClip_.reset();
      deviceClipKnown_ = true;
      Replay(0, same);
      Flush();
      target_->EndLayer();
      cache.SetKept(same);
      ++cache.stats().layersKept;
      from = same;
    } else {
      device_.Clear(clear_);
      cache.SetKept(0);
    }
  }
  // Switching pictures may leave the device's clip anywhere.
  deviceClipKnown_ = false;
  texture_ = -1;
  Replay(from, recorded);
}

bool Batcher::CanPatch(int same) const {
  // Only when the device shows what this cache drew last: one frame presented since.
  return target_->HoldsLastFrame() && cache_->lastPresented() >= 0 &&
         target_->framesPresented() == cache_->lastPresented() + 1 &&
         KeptPictureHolds(cache_->keptCount(), same);
}

void Batcher::Patch(int same) {
  LayerCache& cache = *cache_;
  // Past half the output, drawing the top of the frame once is cheaper than pieces of it.
  if (!cache.ChangedAreas(same, 0.5f, g_areas)) {
    Depart(same);
    return;
  }
  const LayerCache::Recording& rec = cache.current();
  const int kept = cache.keptCount(), recorded = static_cast<int>(rec.commands.size());
  // Each area puts back and redraws whole every piece over it that is not a plain fill, so
  // many small areas under one big textured piece (a window's rows popping in one after
  // another under its panel) can cost more than the frame: then the frame is drawn from the
  // kept picture instead (the pixels are the same either way).
  auto pixels = [](const RectInt& r) { return double(r.width) * double(r.height); };
  // Copying a pixel of the kept picture costs about a tenth of drawing one.
  constexpr double kCopyCost = 0.1;
  double whole = kCopyCost * rec.width * rec.height, patched = 0;
  for (int i = kept; i < recorded; ++i) whole += pixels(rec.commands[i].bounds);
  for (const RectInt& area : g_areas) {
    RectInt touched = area;
    double drawn = 0;
    for (int i = kept; i < recorded; ++i) {
      const LayerCommand& c = rec.commands[i];
      if (!RectsOverlap(c.bounds, area)) continue;
      if (c.fillsOnly) {
        drawn += std::min(pixels(c.bounds), pixels(area));
      } else {
        touched = RectUnion(touched, c.bounds);
        drawn += pixels(c.bounds);
      }
    }
    patched += 2 * kCopyCost * pixels(touched) + drawn;
    if (patched >= whole) break;
  }
  if (patched >= whole) {
    Depart(same);
    return;
  }
  ++cache.stats().framesPatched;
  for (const RectInt& area : g_areas) {
    RectInt touched = area;
    // Fills are clipped to the area on the device; anything else is drawn whole.
    for (int i = kept; i < recorded; ++i) {
      const LayerCommand& c = rec.commands[i];
      if (!c.fillsOnly && RectsOverlap(c.bounds, area)) touched = RectUnion(touched, c.bounds);
    }
    target_->BeginPatch(area, touched);
    deviceClipKnown_ = false;
    texture_ = -1;
    for (int i = kept; i < recorded; ++i) {
      if (RectsOverlap(rec.commands[i].bounds, area)) Replay(i, i + 1);
    }
    Flush();
    target_->EndPatch();
  }
  deviceClipKnown_ = false;
  texture_ = -1;
}

void Batcher::Flush() {
  if (!indices_.empty()) {
    device_.DrawTriangles(texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                          indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

void Batcher::Finish() {
  if (holding_) {
    holding_ = false;
    const int recorded = static_cast<int>(cache_->current().commands.size());
    if (CanPatch(recorded)) {
      Patch(recorded);
    } else {
      Depart(recorded);
    }
  } else if (patching_) {
    patching_ = false;
    Patch(patchFrom_);
  }
  Flush();
  if (cache_) {
    cache_->SetLastPresented(target_->framesPresented());
    cache_->EndFrame();
    cache_ = nullptr;
  }
}

float DrawContext::pixelScale() const {
  return std::sqrt(std::fabs(toDevice_.Determinant()));
}

Color32 DrawContext::Final(Color c) const {
  if (override_) c = {override_->r, override_->g, override_->b, override_->a * c.a};
  c.a *= alpha_;
  return Color32::From(c);
}

void DrawContext::Quad(TextureId texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax,
                       Color color, bool snap) {
  Vector2 uv[4] = {{uvMin.x, uvMax.y}, {uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}};
  Quad(texture, corners, uv, color, snap);
}

void DrawContext::Quad(TextureId texture, const Vector2 corners[4], const Vector2 uv[4],
                       Color color, bool snap) {
  Color32 c = Final(color);
  if (c.a == 0) return;
  RenderVertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {toDevice_.Apply(corners[i] + offset_), c, uv[i]};
  if (snap && toDevice_.b == 0 && toDevice_.c == 0) {
    // Whole device pixels keep glyphs sharp on an unrotated canvas.
    float dx = std::round(v[1].position.x) - v[1].position.x;
    float dy = std::round(v[1].position.y) - v[1].position.y;
    for (auto& vert : v) vert.position = {vert.position.x + dx, vert.position.y + dy};
  }
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  batcher_.Add(texture, v, 4, kIdx, 6);
}

void DrawContext::Fan(TextureId texture, const Vector2* points, const Vector2* uv, int count,
                      Color color) {
  if (count < 3) return;
  Color32 c = Final(color);
  if (c.a == 0) return;
  static std::vector<RenderVertex> v;
  static std::vector<int> idx;
  v.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) v[i] = {toDevice_.Apply(points[i] + offset_), c, uv[i]};
  idx.clear();
  for (int i = 1; i + 1 < count; ++i) idx.insert(idx.end(), {0, i, i + 1});
  batcher_.Add(texture, v.data(), count, idx.data(), static_cast<int>(idx.size()));
}

}  // namespace platform
