#pragma once
// RenderDevice on an SDL renderer (a window's, or the software renderer on a memory surface).

#include <unordered_map>

#include <SDL2/SDL.h>

#include "platform/render_device.h"

namespace platform::sdl {

class SdlRenderDevice : public RenderDevice {
 public:
  // Takes ownership of `renderer` (and of `surface`, the offscreen target, when given).
  SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
  ~SdlRenderDevice() override;

  int outputWidth() const override;
  int outputHeight() const override;
  TextureId CreateTexture(int width, int height) override;
  void UpdateTexture(TextureId texture, RectInt area, const uint8_t* rgba, int pitch) override;
  void DestroyTexture(TextureId texture) override;
  void Clear(Color color) override;
  void SetClip(const RectInt* clip) override;
  void DrawTriangles(TextureId texture, const RenderVertex* vertices, int vertexCount,
                     const int* indices, int indexCount) override;
  void Present() override;
  bool ReadPixels(PixelImage& out) override;

 private:
  // The software renderer samples triangles without filtering; axis-aligned quads go through
  // its scaled copy instead, which filters linearly.
  void DrawSoftware(SDL_Texture* texture, const RenderVertex* v, const int* idx, int count);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  TextureId next_ = 1;
};

}  // namespace platform::sdl
