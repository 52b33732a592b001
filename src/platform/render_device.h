#pragma once
// What the engine asks of a drawing backend: textures from RGBA pixels and coloured, textured
// triangles in output pixels (top-left origin), clipped to a rectangle. The SDL backend
// implements it on a window or offscreen; NullRenderDevice serves logic tests.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/pixel_image.h"

namespace platform {

// Laid out like the SDL vertex so the backend can hand a batch over without copying.
struct RenderVertex {
  Vector2 position;  // output pixels, y down
  Color32 color;
  Vector2 uv;  // 0..1 over the whole texture
};

// 0 means "no texture": the triangles are filled with their vertex colour.
using TextureId = int;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;

  // A blank (transparent) texture; pixels arrive through UpdateTexture.
  virtual TextureId CreateTexture(int width, int height) = 0;
  // `rgba` holds area.width x area.height pixels, `pitch` bytes a row.
  virtual void UpdateTexture(TextureId texture, RectInt area, const uint8_t* rgba, int pitch) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  virtual void Clear(Color color) = 0;
  // Null clip draws everywhere.
  virtual void SetClip(const RectInt* clip) = 0;
  virtual void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount,
                             const int* indices, int indexCount) = 0;
  virtual void Present() = 0;
  // The current output; false when the backend cannot read it back.
  virtual bool ReadPixels(PixelImage& out) = 0;
};

// Counts what would have been drawn; used where only logic matters.
class NullRenderDevice : public RenderDevice {
 public:
  explicit NullRenderDevice(int width = 1080, int height = 1920) : width_(width), height_(height) {}

  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }
  void SetOutputSize(int width, int height) { width_ = width, height_ = height; }

  TextureId CreateTexture(int, int) override { return ++lastTexture_; }
  void UpdateTexture(TextureId, RectInt, const uint8_t*, int) override {}
  void DestroyTexture(TextureId) override {}
  void Clear(Color) override { triangles_ = drawCalls_ = 0; }
  void SetClip(const RectInt*) override {}
  void DrawTriangles(TextureId, const RenderVertex*, int, const int*, int indexCount) override {
    ++drawCalls_;
    triangles_ += indexCount / 3;
  }
  void Present() override {}
  bool ReadPixels(PixelImage&) override { return false; }

  int drawCalls() const { return drawCalls_; }
  int triangles() const { return triangles_; }

 private:
  int width_, height_;
  TextureId lastTexture_ = 0;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace platform
