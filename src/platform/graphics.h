#pragma once
// The process-wide drawing services: the current device, the glyph rasterizer, the sprite
// atlas and the glyph cache, and the rectangle of the device the game screen occupies.
// Install() sets them up and plugs layout, input and drawing into the engine's frame; Reset()
// drops them (tests). The painted art is kept across resets: it only depends on the fonts.

#include <memory>
#include <string>
#include <string_view>

#include "platform/font_cache.h"
#include "platform/render_device.h"
#include "platform/sprite_atlas.h"

namespace platform {

class Graphics {
 public:
  // `rasterizer` may be null (placeholder emoji, model font metrics). Without `drawFrames` the
  // frame only lays out and handles input (headless play that nobody watches).
  static void Install(std::unique_ptr<RenderDevice> device,
                      std::unique_ptr<GlyphRasterizer> rasterizer, bool drawFrames = true);
  static bool installed() { return device_ != nullptr; }
  static void Reset();

  static RenderDevice* device() { return device_.get(); }
  static GlyphRasterizer* rasterizer() { return rasterizer_.get(); }
  static SpriteAtlas& atlas();
  static FontCache& fonts();
  // Null (and a warning once per name) when the atlas has no such sprite.
  static const Sprite* GetSprite(std::string_view name);

  // Where the game screen sits on the device output (letterbox bars around it).
  static RectInt viewport() { return viewport_; }
  static void SetViewport(RectInt viewport);
  // The colour of the bars and of the screen where nothing is drawn.
  static Color clearColor() { return clearColor_; }
  static void SetClearColor(Color c) { clearColor_ = c; }
  // What dresses the bars beside the screen: `sprite` stretched over the whole output, tinted
  // (no sprite: the tint alone). Scenes set it to their ground; Reset() clears it.
  static void SetBackdrop(const std::string& sprite, Color tint);
  static const std::string& backdropSprite() { return backdropSprite_; }

  // The sprites that `<sprite=N>` in texts shows, by index.
  static const std::vector<std::string>& inlineSprites();

  // Draws one frame now (the engine does this in its render phase once installed).
  static void RenderFrame();

 private:
  static inline std::unique_ptr<RenderDevice> device_;
  static inline std::unique_ptr<GlyphRasterizer> rasterizer_;
  static inline std::unique_ptr<SpriteAtlas> atlas_;
  static inline std::unique_ptr<FontCache> fonts_;
  static inline RectInt viewport_{0, 0, 1080, 1920};
  static inline Color clearColor_{0.2f, 0.16f, 0.14f, 1};
  static inline std::string backdropSprite_;
  static inline Color backdropTint_{0, 0, 0, 0};
  static inline std::vector<int> systems_;
  static inline int sceneListener_ = 0;
};

}  // namespace platform
