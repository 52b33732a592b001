/*
 * Owns the drawing services and composes each frame. Install() wires the device, atlas and fonts
 * together and adds an input system and, if asked, a render system to the engine; Reset() undoes
 * this. RenderFrame() draws back to front: backdrop bars, camera background, renderers mixed with
 * world-space canvases, then the remaining canvases. All of it goes through one Batcher, whose
 * clip is shared state, so code that narrows the clip has to put the viewport back.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/art_catalog.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_walker.h"
#include "platform/draw_context.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/layer_cache.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"
#include "platform/sprite_sources.h"

namespace platform {
namespace {

// Painting and packing the art takes a moment; it depends only on whether emoji can be
// rasterized, so it is done once per process for each case.
SpriteAtlas& PaintedArt(GlyphRasterizer* rasterizer) {
  // These statics own the atlases, so g_atlas is a plain pointer that Reset() can null without
  // losing the packed art.
  static std::unique_ptr<SpriteAtlas> withEmoji, plain;
  std::unique_ptr<SpriteAtlas>& slot = rasterizer ? withEmoji : plain;
  if (!slot) {
    slot = std::make_unique<SpriteAtlas>();
    PaintDefaultArt(*slot, rasterizer);
    slot->Pack();
  }
  return *slot;
}

SpriteAtlas* g_atlas = nullptr;
// The engine generation the frame systems were added to.
uint64_t g_installedOn = 0;

std::set<std::string, std::less<>>& WarnedSprites() {
  static std::set<std::string, std::less<>> warned;
  return warned;
}

// Maps a screen rectangle to whole device pixels inside the viewport. The y axis flips on the way,
// so the corners are sorted again with min and max. Edges round outwards to keep partly covered
// pixels: 10.2 to 19.5 becomes 10 to 20, a width of 10. A rectangle outside the viewport ends up
// with zero width or height rather than a negative one.
RectInt ToDeviceRect(const Rect& screen, const Affine2D& screenToDevice, RectInt viewport) {
  Vector2 a = screenToDevice.Apply(screen.min()), b = screenToDevice.Apply(screen.max());
  int x0 = static_cast<int>(std::floor(std::min(a.x, b.x))),
      x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
  int y0 = static_cast<int>(std::floor(std::min(a.y, b.y))),
      y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
  x0 = std::max(x0, viewport.x), y0 = std::max(y0, viewport.y);
  x1 = std::min(x1, viewport.x + viewport.width), y1 = std::min(y1, viewport.y + viewport.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void DrawCanvas(Canvas& canvas, const Affine2D& worldToScreen, const Affine2D& screenToDevice,
                RectInt viewport, Batcher& batcher) {
  DrawContext ctx(batcher, {});
  WalkCanvas(canvas, worldToScreen, [&](const CanvasItem& item) {
    // Items that are practically invisible are dropped before any clip or geometry work.
    if (item.alpha <= 0.001f) return;
    if (item.clip) {
      RectInt clip = ToDeviceRect(*item.clip, screenToDevice, viewport);
      if (clip.empty()) return;
      batcher.SetClip(&clip);
    } else {
      batcher.SetClip(&viewport);
    }
    // Matrices apply right to left: local units go to the screen first, then to the device.
    ctx.SetToDevice(screenToDevice * item.localToScreen);
    ctx.SetAlpha(item.alpha);
    item.graphic->Draw(ctx);
  });
  // The last item may have left a narrower clip, which would otherwise cut off whatever is drawn
  // next.
  batcher.SetClip(&viewport);
}

}  // namespace

void Graphics::Install(std::unique_ptr<RenderDevice> device,
                       std::unique_ptr<GlyphRasterizer> rasterizer, bool drawFrames) {
  // Starting from a reset state keeps a repeated Install() from registering the frame systems and
  // the scene listener twice.
  Reset();
  device_ = std::move(device);
  rasterizer_ = std::move(rasterizer);
  g_atlas = &PaintedArt(rasterizer_.get());
  g_atlas->Upload(*device_);
  fonts_ = std::make_unique<FontCache>(rasterizer_.get(), device_.get());
  LayerCache::Drop();
  viewport_ = {0, 0, device_->outputWidth(), device_->outputHeight()};
  Engine& engine = Engine::Instance();
  // Reset() compares this number with the current generation to tell whether the ids in systems_
  // still belong to the living engine.
  g_installedOn = Engine::Generation();
  systems_.push_back(engine.AddSystem(FramePhase::Input, [] {
    Input::BeginFrame();
    // Layout runs before the events are processed, so pointer hits are tested against up-to-date
    // rectangles.
    Canvas::UpdateAllLayouts();
    EventSystem::current().Process();
  }));
  if (drawFrames) systems_.push_back(engine.AddSystem(FramePhase::Render, [] { RenderFrame(); }));
  GameObject::AddDestroyedObserver(&EventSystem::ForgetInCurrent);
  // Pointer state refers to scene objects; a new scene starts with a fresh one.
  sceneListener_ = engine.scenes().AddSceneLoadedListener([](Scene&) { EventSystem::Reset(); });
}

void Graphics::Reset() {
  // After an engine reset the systems went with their engine; asking for the engine here would
  // only make a new one.
  if (g_installedOn == Engine::Generation()) {
    for (int id : systems_) Engine::Instance().RemoveSystem(id);
    if (sceneListener_) Engine::Instance().scenes().RemoveSceneLoadedListener(sceneListener_);
  }
  systems_.clear();
  sceneListener_ = 0;
  // The font cache was built on raw pointers to the rasterizer and the device, so it goes before
  // either of them is destroyed.
  fonts_.reset();
  LayerCache::Drop();
  device_.reset();
  rasterizer_.reset();
  g_atlas = nullptr;
  viewport_ = {0, 0, 1080, 1920};
  backdropSprite_.clear();
  backdropTint_ = {0, 0, 0, 0};
  WarnedSprites().clear();
  Input::Reset();
  GameObject::RemoveDestroyedObserver(&EventSystem::ForgetInCurrent);
  EventSystem::Reset();
  Screen::Reset();
  SortingLayers::Reset();
}

SpriteAtlas& Graphics::atlas() {
  // Before Install() there is no rasterizer to ask, so callers get the art painted without emoji.
  if (!g_atlas) g_atlas = &PaintedArt(nullptr);
  return *g_atlas;
}

FontCache& Graphics::fonts() {
  if (!fonts_) fonts_ = std::make_unique<FontCache>(rasterizer_.get(), device_.get());
  return *fonts_;
}

const Sprite* Graphics::GetSprite(std::string_view name) {
  if (name.empty()) return nullptr;  // content leaves a sprite out by naming none
  const Sprite* s = atlas().Get(name);
  // insert().second is true only the first time a name is added, so a missing sprite requested
  // every frame logs one warning until Reset() empties the set.
  if (!s && WarnedSprites().insert(std::string(name)).second) {
    const std::string source = SpriteSource(name);
    Log::Warning("no sprite named '" + std::string(name) + "' in the atlas" +
                 (source.empty() ? "" : " (named by " + source + ")"));
  }
  return s;
}

void Graphics::SetViewport(RectInt viewport) {
  viewport_ = viewport;
}

void Graphics::SetBackdrop(const std::string& sprite, Color tint) {
  backdropSprite_ = sprite;
  backdropTint_ = tint;
}

const std::vector<std::string>& Graphics::inlineSprites() {
  // <sprite=0> gold, 1 gems, 2 a star, 3 an ad (the game's currency icons).
  static const std::vector<std::string> kInline = {"coin", "gem", "star", "icon_ad", "icon_cash"};
  return kInline;
}

void Graphics::RenderFrame() {
  if (!device_) return;
  RenderDevice& device = *device_;
  device.SetClip(nullptr);
  // Layer caching needs both the switch and a device that implements LayerTarget. Otherwise the
  // frame is cleared here and drawn directly; with a target, the clear colour is handed to the
  // batcher instead.
  auto* target = LayerCache::enabled() ? dynamic_cast<LayerTarget*>(&device) : nullptr;
  if (!target) device.Clear(clearColor_);
  RectInt vp = viewport_;
  // The lower bound of 1 keeps the divisions below from dividing by zero when the screen has no
  // size.
  float sw = static_cast<float>(std::max(1, Screen::width())),
        sh = static_cast<float>(std::max(1, Screen::height()));
  // Screen y grows upwards and device y downwards, hence the negative scale and the offset to the
  // viewport's lower edge. With a 1080x1920 screen and a viewport of {0, 0, 540, 960}, the scales
  // are 0.5 and -0.5: screen (0, 0) lands on device (0, 960) and screen (0, 1920) on (0, 0).
  Affine2D screenToDevice{vp.width / sw,
                          0,
                          0,
                          -vp.height / sh,
                          static_cast<float>(vp.x),
                          static_cast<float>(vp.y + vp.height)};
  // The input phase laid out too, but event handlers and later phases may have changed the scene
  // since then.
  Canvas::UpdateAllLayouts();
  std::optional<Batcher> frame;
  if (target) {
    frame.emplace(device, *target, LayerCache::ForFrame(), clearColor_);
  } else {
    frame.emplace(device);
  }
  Batcher& batcher = *frame;
  const int dw = device.outputWidth(), dh = device.outputHeight();
  // Skipped when the tint is fully transparent or the viewport fills the output. The quad spans
  // the whole output, so it has to be drawn before the clip shrinks to the viewport below.
  if (backdropTint_.a > 0 && (vp.width < dw || vp.height < dh)) {
    DrawContext bars(batcher, {});
    const Vector2 all[4] = {{0, float(dh)}, {0, 0}, {float(dw), 0}, {float(dw), float(dh)}};
    const Sprite* s = GetSprite(backdropSprite_);
    bars.Quad(s ? s->texture : 0, all, s ? s->uvMin : Vector2{}, s ? s->uvMax : Vector2{},
              backdropTint_);
  }
  batcher.SetClip(&vp);

  Camera* cam = Camera::main();
  // Without a main camera, the background, renderers and world-space canvases are all left out;
  // the canvases after this block are still drawn.
  if (cam) {
    DrawContext bg(batcher, {});
    Vector2 c[4] = {{float(vp.x), float(vp.y + vp.height)},
                    {float(vp.x), float(vp.y)},
                    {float(vp.x + vp.width), float(vp.y)},
                    {float(vp.x + vp.width), float(vp.y + vp.height)}};
    bg.Quad(0, c, {0, 0}, {0, 0}, cam->backgroundColor);

    struct Item {
      int layer, order;
      uint64_t sequence;
      Renderer* renderer;
      Canvas* canvas;
    };
    // Kept between frames so a steady frame allocates nothing.
    static std::vector<Item> items;
    items.clear();
    Rect view = cam->ViewRect();
    for (Renderer* r : Renderer::all()) {
      if (!r->isActiveAndEnabled()) continue;
      Rect b = r->bounds();
      // Strict comparisons keep a renderer whose bounds merely touch the edge of the view.
      if (b.xMax() < view.xMin() || b.xMin() > view.xMax() || b.yMax() < view.yMin() ||
          b.yMin() > view.yMax())
        continue;
      items.push_back({r->sortingLayerIndex(), r->sortingOrder, r->sequence(), r, nullptr});
    }
    // World-space canvases join the renderers' list so that both kinds sort by layer and order
    // together. They are not culled against the view here.
    for (Canvas* c : Canvas::all()) {
      if (c->drawsSeparately() && c->effectiveRenderMode() == RenderMode::WorldSpace) {
        items.push_back({c->sortingLayerIndex(), c->sortingOrder, c->sequence(), nullptr, c});
      }
    }
    // A total order (creation numbers are unique per kind; renderers came first), so the
    // unstable sort, which needs no buffer, gives what a stable one would.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.sequence != b.sequence) return a.sequence < b.sequence;
      return a.renderer && !b.renderer;
    });
    Affine2D worldToScreen = cam->WorldToScreenMatrix();
    Affine2D worldToDevice = screenToDevice * worldToScreen;
    DrawContext ctx(batcher, {});
    for (const Item& it : items) {
      if (it.renderer) {
        // The chain is local to world, world to screen, then screen to device; the last two are
        // multiplied once, ahead of the loop.
        ctx.SetToDevice(worldToDevice * LocalToWorld2D(*it.renderer->transform()));
        it.renderer->Draw(ctx);
      } else {
        DrawCanvas(*it.canvas, worldToScreen, screenToDevice, vp, batcher);
      }
    }
  }

  static std::vector<Canvas*> overlays;
  overlays.clear();
  for (Canvas* c : Canvas::all()) {
    if (c->drawsSeparately() && c->effectiveRenderMode() != RenderMode::WorldSpace)
      overlays.push_back(c);
  }
  // Only sortingOrder counts here, not the sorting layer; equal orders fall back to the sequence
  // number, which keeps the result the same from frame to frame.
  std::sort(overlays.begin(), overlays.end(), [](Canvas* a, Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->sequence() < b->sequence();
  });
  // The default Affine2D is the identity, as no camera takes part in placing these canvases.
  // Coming last puts them above everything in the world.
  for (Canvas* c : overlays) DrawCanvas(*c, {}, screenToDevice, vp, batcher);
  batcher.Finish();
  device.Present();
}

}  // namespace platform
