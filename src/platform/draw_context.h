#pragma once
// What a drawable sees while it draws: the map from its local space to device pixels, the
// group alpha it is faded by, and a batcher that merges consecutive geometry sharing a texture
// and clip into one device call.

#include <optional>
#include <vector>

#include "platform/geometry2d.h"
#include "platform/render_device.h"

namespace platform {

class LayerCache;
class LayerTarget;

class Batcher {
 public:
  explicit Batcher(RenderDevice& device);
  // A frame cleared to `clear` whose unchanged bottom `cache` restores from the picture
  // `target` (the device) keeps instead of drawing it; the batcher then clears the device.
  Batcher(RenderDevice& device, LayerTarget& target, LayerCache& cache, Color clear);
  ~Batcher();

  // Null: no clip.
  void SetClip(const RectInt* clip);
  void Add(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
           int indexCount);
  void Flush();
  // The end of the frame: whatever is still held back reaches the device.
  void Finish();
  int drawCalls() const { return drawCalls_; }

 private:
  // Draws through to the device, merging with the batch in hand.
  void Draw(TextureId texture, const std::optional<RectInt>& clip, const RenderVertex* vertices,
            int vertexCount, const int* indices, int indexCount);
  // The frame stops repeating the last one after its first `same` commands.
  void Depart(int same);
  void Replay(int from, int to);
  // Whether the frame that departs after `same` commands can patch the last one on the
  // device instead of drawing again from the kept picture.
  bool CanPatch(int same) const;
  // Draws again only where the frame differs from the last one, or departs after `same`.
  void Patch(int same);

  RenderDevice& device_;
  LayerTarget* target_ = nullptr;
  LayerCache* cache_ = nullptr;
  Color clear_{};
  // Commands are held back (recorded, not drawn) while the frame repeats the last one.
  bool holding_ = false;
  // Commands are recorded until the end, which patches the last frame from `patchFrom_` on.
  bool patching_ = false;
  int patchFrom_ = 0;
  TextureId texture_ = -1;
  std::optional<RectInt> clip_;        // asked for
  std::optional<RectInt> deviceClip_;  // set on the device
  bool deviceClipKnown_ = true;
  // The version of the texture last asked about (consecutive pieces mostly share one).
  TextureId versionOf_ = -1;
  uint32_t version_ = 0;
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

class DrawContext {
 public:
  DrawContext(Batcher& batcher, Affine2D toDevice, float alpha = 1)
      : batcher_(batcher), toDevice_(toDevice), alpha_(alpha) {}

  const Affine2D& toDevice() const { return toDevice_; }
  void SetToDevice(const Affine2D& m) { toDevice_ = m; }
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  // Device pixels per local unit (geometric mean of the two axes).
  float pixelScale() const;
  // Shadows draw the same geometry shifted (local units) in one colour.
  void SetOverride(Vector2 offset, std::optional<Color> color) {
    offset_ = offset, override_ = color;
  }

  // corners: bottom-left, top-left, top-right, bottom-right; uvMin is the sprite's top-left.
  void Quad(TextureId texture, const Vector2 corners[4], Vector2 uvMin, Vector2 uvMax, Color color,
            bool snap = false);
  void Quad(TextureId texture, const Vector2 corners[4], const Vector2 uv[4], Color color,
            bool snap = false);
  // A convex polygon drawn as a fan from its first point.
  void Fan(TextureId texture, const Vector2* points, const Vector2* uv, int count, Color color);

 private:
  Color32 Final(Color c) const;

  Batcher& batcher_;
  Affine2D toDevice_;
  float alpha_;
  Vector2 offset_;
  std::optional<Color> override_;
};

}  // namespace platform
