#pragma once
// RenderDevice on an SDL renderer (a window's, or the software renderer on a memory surface).

#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/layer_cache.h"
#include "platform/render_device.h"

namespace platform::sdl {

class SdlRenderDevice : public RenderDevice, public LayerTarget {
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
  uint32_t textureVersion(TextureId texture) const override;
  bool BeginLayer() override;
  void EndLayer() override;
  bool RestoreLayer() override;
  int framesPresented() const override { return presented_; }
  // Offscreen: the memory surface keeps what was drawn on it.
  bool HoldsLastFrame() const override;
  void BeginPatch(RectInt area, RectInt touched) override;
  void EndPatch() override;
  // The window's render targets were lost (the GPU was reset): the kept picture is gone.
  void ForgetLayer() { layerKept_ = false; }

 private:
  // The software renderer samples triangles without filtering; axis-aligned quads go through
  // its scaled copy instead, which filters linearly.
  void DrawSoftware(SDL_Texture* texture, const RenderVertex* v, const int* idx, int count);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  bool software_;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  std::unordered_map<TextureId, uint32_t> versions_;
  // The kept picture: a copy of the memory surface offscreen, a target texture on a window.
  std::vector<uint8_t> layerPixels_;
  SDL_Texture* layerTexture_ = nullptr;
  int layerWidth_ = 0, layerHeight_ = 0;
  bool layerKept_ = false;
  int presented_ = 0;
  // The clip asked for (a patch narrows it for fills).
  bool clipped_ = false;
  SDL_Rect clip_{};
  bool patching_ = false;
  // The patch in hand: the output's pixels under `patchTouched_` before it.
  RectInt patchArea_, patchTouched_;
  std::vector<uint8_t> patchSaved_;
  TextureId next_ = 1;
};

}  // namespace platform::sdl
