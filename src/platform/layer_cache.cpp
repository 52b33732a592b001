#include "platform/layer_cache.h"

#include <cstring>
#include <memory>

namespace platform {
namespace {
std::unique_ptr<LayerCache> g_current;
bool g_enabled = true;
}  // namespace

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

void LayerCache::Recording::Add(const LayerCommand& head, const RenderVertex* v, const int* idx) {
  LayerCommand c = head;
  c.firstVertex = static_cast<int>(vertices.size());
  c.firstIndex = static_cast<int>(indices.size());
  commands.push_back(c);
  vertices.insert(vertices.end(), v, v + c.vertexCount);
  indices.insert(indices.end(), idx, idx + c.indexCount);
}

bool LayerCache::BeginFrame(Color clear, int width, int height) {
  current_.Reset(clear, width, height);
  const Color& k = last_.clearColor;
  return last_.width == width && last_.height == height && k.r == clear.r && k.g == clear.g &&
         k.b == clear.b && k.a == clear.a;
}

bool LayerCache::RepeatsLast(int i) const {
  if (i >= static_cast<int>(last_.commands.size())) return false;
  const LayerCommand& a = current_.commands[i];
  const LayerCommand& b = last_.commands[i];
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

void LayerCache::EndFrame() {
  std::swap(current_, last_);
}

}  // namespace platform
