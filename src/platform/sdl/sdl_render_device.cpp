/*
 * Draws the game's triangles through an SDL renderer and can keep a finished picture, the layer,
 * to start later frames from. On an accelerated renderer triangles go straight to SDL; on the
 * software one DrawSoftware picks out quads and draws them as fills and copies where it can. The
 * layer is a target texture for a window and a byte copy of the surface offscreen. BeginLayer and
 * EndLayer record it and RestoreLayer puts it back. Offscreen, BeginPatch and EndPatch redraw just
 * one area on top of the last frame. The clip is mirrored in members so that patched fills can
 * narrow and restore it.
 */
#include "platform/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/log.h"

namespace platform::sdl {

// Vertices are handed to SDL by reinterpret_cast, so size and field positions must match exactly;
// a change to either struct stops the build here.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex), "RenderVertex must match SDL_Vertex");
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : renderer_(renderer), surface_(surface), software_(software) {
  // Blending is the resting state of the renderer. Code that switches it off, such as the opaque
  // fills in DrawSoftware, has to switch it back on.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
  // The order matters: textures belong to the renderer, and the software renderer writes into the
  // surface, so the surface goes last.
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
  if (layerTexture_) SDL_DestroyTexture(layerTexture_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderDevice::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderDevice::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

TextureId SdlRenderDevice::CreateTexture(int width, int height) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    Log::Error(std::string("texture creation failed: ") + SDL_GetError());
    // Zero doubles as the failure value and as "no texture" in DrawTriangles, so drawing with a
    // failed id gives plain coloured shapes.
    return 0;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // A new static texture has undefined contents; clearing it to transparent keeps stray pixels out
  // of parts that are never uploaded.
  std::vector<uint8_t> blank(static_cast<size_t>(width) * height * 4, 0);
  SDL_UpdateTexture(t, nullptr, blank.data(), width * 4);
  TextureId id = next_++;
  textures_[id] = t;
  return id;
}

void SdlRenderDevice::UpdateTexture(TextureId id, RectInt a, const uint8_t* rgba, int pitch) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_Rect r{a.x, a.y, a.width, a.height};
  SDL_UpdateTexture(it->second, &r, rgba, pitch);
  // Counts the uploads to this texture, so a change in its pixels can be noticed from outside. A
  // texture never updated since its creation reports version 0.
  ++versions_[id];
}

uint32_t SdlRenderDevice::textureVersion(TextureId id) const {
  auto it = versions_.find(id);
  return it == versions_.end() ? 0 : it->second;
}

void SdlRenderDevice::DestroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
  versions_.erase(id);
}

void SdlRenderDevice::Clear(Color c) {
  Color32 k = Color32::From(c);
  SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderDevice::SetClip(const RectInt* clip) {
  clipped_ = clip != nullptr;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // A copy is kept because a patched fill sets a narrower clip for a moment and needs this one to
  // go back to.
  clip_ = {clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlRenderDevice::DrawTriangles(TextureId id, const RenderVertex* v, int vc, const int* idx,
                                    int ic) {
  SDL_Texture* tex = nullptr;
  if (id != 0) {
    auto it = textures_.find(id);
    // An unknown or destroyed id draws nothing; it does not fall back to untextured drawing.
    if (it == textures_.end()) return;
    tex = it->second;
  }
  if (software_) {
    DrawSoftware(tex, v, idx, ic);
    return;
  }
  SDL_RenderGeometry(renderer_, tex, reinterpret_cast<const SDL_Vertex*>(v), vc, idx, ic);
}

// Walks the indices once and sorts them into three routes: upright quads of one colour become
// fills or copies, large slanted textured quads become a grid, and the remainder is gathered in
// rest and sent as triangles.
void SdlRenderDevice::DrawSoftware(SDL_Texture* tex, const RenderVertex* v, const int* idx,
                                   int count) {
  std::vector<SDL_Vertex> rest;
  std::vector<int> restIdx;
  int texW = 1, texH = 1;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
  // Gathered triangles must be sent before a quad is drawn directly. Otherwise they would land on
  // top of shapes that come after them in the list.
  auto flushRest = [&] {
    if (restIdx.empty()) return;
    SDL_RenderGeometry(renderer_, tex, rest.data(), static_cast<int>(rest.size()), restIdx.data(),
                       static_cast<int>(restIdx.size()));
    rest.clear();
    restIdx.clear();
  };
  int i = 0;
  while (i < count) {
    // Quads arrive as (a, a+1, a+2, a, a+2, a+3) with corners bottom-left, top-left,
    // top-right, bottom-right.
    bool quad = i + 6 <= count && idx[i + 1] == idx[i] + 1 && idx[i + 2] == idx[i] + 2 &&
                idx[i + 3] == idx[i] && idx[i + 4] == idx[i] + 2 && idx[i + 5] == idx[i] + 3;
    if (quad) {
      const RenderVertex* q = v + idx[i];
      // Holds when the sides are level and upright and the texture is not turned. Mirrored quads
      // still pass; a rotated one, even by 90 degrees, does not.
      bool aligned = q[0].position.x == q[1].position.x && q[2].position.x == q[3].position.x &&
                     q[1].position.y == q[2].position.y && q[0].position.y == q[3].position.y &&
                     q[0].uv.x == q[1].uv.x && q[2].uv.x == q[3].uv.x && q[1].uv.y == q[2].uv.y &&
                     q[0].uv.y == q[3].uv.y;
      bool oneColor =
          q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
      if (aligned && oneColor) {
        flushRest();
        float x0 = std::min(q[1].position.x, q[2].position.x),
              x1 = std::max(q[1].position.x, q[2].position.x);
        float y0 = std::min(q[1].position.y, q[0].position.y),
              y1 = std::max(q[1].position.y, q[0].position.y);
        // Whole pixels: neighbouring quads (9-slice pieces, spotlight panels) then meet exactly
        // instead of leaving a seam where the software renderer rounds each one its own way.
        x0 = std::round(x0), x1 = std::round(x1), y0 = std::round(y0), y1 = std::round(y1);
        // The edges are rounded first and the size taken from them: 10.4 to 20.6 becomes 10 to 21,
        // width 11, and a neighbour starting at 20.6 also starts at 21.
        SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
        Color32 c = q[0].color;
        if (!tex) {
          // An opaque fill needs no blending, and the software blend is the slow part.
          SDL_SetRenderDrawBlendMode(renderer_,
                                     c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
          if (patching_) {
            // A fill is the same pixels however it is clipped: only the patch's are drawn.
            const SDL_Rect area{patchArea_.x, patchArea_.y, patchArea_.width, patchArea_.height};
            SDL_Rect narrowed;
            if (!clipped_) narrowed = area;
            // With a clip set, the fill is limited to where clip and patch overlap, and skipped
            // when they don't. The caller's clip is then put back, or none if there was none.
            if (!clipped_ || SDL_IntersectRect(&clip_, &area, &narrowed)) {
              SDL_RenderSetClipRect(renderer_, &narrowed);
              SDL_RenderFillRectF(renderer_, &dst);
              SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
            }
          } else {
            SDL_RenderFillRectF(renderer_, &dst);
          }
          SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        } else {
          // uv of the top-left (corner 1) and bottom-right (corner 3); flips swap them.
          float u0 = q[1].uv.x * texW, v0 = q[1].uv.y * texH, u1 = q[3].uv.x * texW,
                v1 = q[3].uv.y * texH;
          int flip = SDL_FLIP_NONE;
          // The source rectangle needs a positive size, so reversed coordinates are swapped and
          // noted as a flip. On a 1024 wide texture, u from 0.5 to 0.25 gives 512 and 256, which
          // becomes 256 to 512, flipped.
          if (u1 < u0) std::swap(u0, u1), flip |= SDL_FLIP_HORIZONTAL;
          if (v1 < v0) std::swap(v0, v1), flip |= SDL_FLIP_VERTICAL;
          // Mirrored positions toggle the flip instead of setting it, so a quad mirrored in both
          // position and texture comes out the right way round.
          if (q[2].position.x < q[1].position.x) flip ^= SDL_FLIP_HORIZONTAL;
          if (q[0].position.y < q[1].position.y) flip ^= SDL_FLIP_VERTICAL;
          SDL_Rect src{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                       static_cast<int>(std::lround(u1 - u0)),
                       static_cast<int>(std::lround(v1 - v0))};
          // A quad covering less than half a texel or half a pixel can round to zero size, and is
          // then skipped.
          if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) {
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            if (flip == SDL_FLIP_NONE) {
              SDL_RenderCopyF(renderer_, tex, &src, &dst);
            } else {
              SDL_RenderCopyExF(renderer_, tex, &src, &dst, 0, nullptr,
                                static_cast<SDL_RendererFlip>(flip));
            }
            // Tint and alpha stay with the texture in SDL, so they go back to neutral before
            // anything else draws with it.
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
          }
        }
        i += 6;
        continue;
      }
    }
    if (quad && tex) {
      // The software renderer's textured triangles go wrong when a triangle is large (its edge
      // sums overflow on a 2048 atlas): a big rotated quad is drawn as a grid of small ones.
      // Quads are parallelograms here, so interpolating corners is exact.
      const RenderVertex* q = v + idx[i];
      auto span = [](Vector2 a, Vector2 b) {
        return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
      };
      const float side =
          std::max(span(q[0].position, q[3].position), span(q[0].position, q[1].position));
      // A side of 300 pixels gives ceil(3.125) = 4 cells each way, so 16 small quads. Up to 96
      // pixels it stays one cell and takes the ordinary route below; the cap of 32 bounds the
      // vertex count, with cells growing past 96 beyond 3072 pixels.
      const int cells = std::clamp(static_cast<int>(std::ceil(side / 96.f)), 1, 32);
      if (cells > 1) {
        auto at = [&](float s, float t) {
          // s along bottom-left -> bottom-right, t along bottom-left -> top-left.
          auto mix = [&](auto a, auto b, auto c) { return a + (b - a) * s + (c - a) * t; };
          SDL_Vertex out;
          Vector2 p = mix(q[0].position, q[3].position, q[1].position);
          Vector2 uv = mix(q[0].uv, q[3].uv, q[1].uv);
          out.position = {p.x, p.y};
          out.tex_coord = {uv.x, uv.y};
          out.color = reinterpret_cast<const SDL_Color&>(q[0].color);
          return out;
        };
        const bool oneColor =
            q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
        // The grid points all take corner 0's colour, so a quad with a gradient is not split and
        // goes on as two triangles.
        if (oneColor) {
          const float step = 1.f / static_cast<float>(cells);
          for (int a = 0; a < cells; ++a) {
            for (int b = 0; b < cells; ++b) {
              const int base = static_cast<int>(rest.size());
              const float s0 = a * step, s1 = (a + 1) * step, t0 = b * step, t1 = (b + 1) * step;
              // Each cell repeats the corner order of the incoming quads: bottom-left, top-left,
              // top-right, bottom-right. Cells share no vertices, which keeps the indices a simple
              // offset from base.
              rest.push_back(at(s0, t0));
              rest.push_back(at(s0, t1));
              rest.push_back(at(s1, t1));
              rest.push_back(at(s1, t0));
              for (int k : {0, 1, 2, 0, 2, 3}) restIdx.push_back(base + k);
            }
          }
          i += 6;
          continue;
        }
      }
    }
    // When the six indices are no quad, just one triangle is taken, so the quad test starts again
    // at the next triangle. Vertices are copied per index, and the second loop condition keeps a
    // short tail from reading past count.
    int n = quad ? 6 : 3;
    for (int k = 0; k < n && i + k < count; ++k) {
      restIdx.push_back(static_cast<int>(rest.size()));
      rest.push_back(reinterpret_cast<const SDL_Vertex&>(v[idx[i + k]]));
    }
    i += n;
  }
  flushRest();
}

bool SdlRenderDevice::BeginLayer() {
  // The old picture counts as lost from here until EndLayer, so a layer that was begun but not
  // finished cannot be restored.
  layerKept_ = false;
  const int w = outputWidth(), h = outputHeight();
  // Offscreen the draws land on the memory surface and EndLayer copies them.
  if (surface_) return true;
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  // The texture is reused while the output keeps its size; a resized window gets a new one. False
  // means that no layer could be started.
  if (!layerTexture_ || layerWidth_ != w || layerHeight_ != h) {
    if (layerTexture_) SDL_DestroyTexture(layerTexture_);
    layerTexture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layerTexture_) return false;
    // Copied over the output as it is: the picture already holds the cleared background.
    SDL_SetTextureBlendMode(layerTexture_, SDL_BLENDMODE_NONE);
    layerWidth_ = w, layerHeight_ = h;
  }
  return SDL_SetRenderTarget(renderer_, layerTexture_) == 0;
}

void SdlRenderDevice::EndLayer() {
  if (surface_) {
    // SDL queues draws, so the surface may lag behind until a flush. Copying without it would miss
    // the latest shapes.
    SDL_RenderFlush(renderer_);
    // The padding at the row ends is copied too, so one byte offset means the same pixel in the
    // surface and in layerPixels_. BeginPatch relies on that.
    const size_t bytes = static_cast<size_t>(surface_->pitch) * surface_->h;
    layerPixels_.resize(bytes);
    std::memcpy(layerPixels_.data(), surface_->pixels, bytes);
    layerWidth_ = surface_->w, layerHeight_ = surface_->h;
    layerKept_ = true;
    return;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  // Set before the call below, which refuses to copy a layer that is not marked as kept. That call
  // puts the picture on the real output, since the draws went to the texture.
  layerKept_ = true;
  RestoreLayer();
}

bool SdlRenderDevice::RestoreLayer() {
  // A layer of another size does not fit the output, so after a resize this reports false and the
  // picture has to be drawn anew.
  if (!layerKept_ || layerWidth_ != outputWidth() || layerHeight_ != outputHeight()) return false;
  if (surface_) {
    // Draws still queued would otherwise run after the copy and show up on top of the restored
    // picture.
    SDL_RenderFlush(renderer_);
    std::memcpy(surface_->pixels, layerPixels_.data(), layerPixels_.size());
    return true;
  }
  // The copy obeys the clip, so it is lifted to cover the whole output, and it stays lifted
  // afterwards.
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return SDL_RenderCopy(renderer_, layerTexture_, nullptr, nullptr) == 0;
}

bool SdlRenderDevice::HoldsLastFrame() const {
  // Only the memory surface qualifies: a window's back buffer is undefined after presenting.
  return surface_ && layerKept_ && layerWidth_ == surface_->w && layerHeight_ == surface_->h;
}

// Starts a partial redraw on the memory surface. It needs a kept layer of the surface's size, as
// HoldsLastFrame reports, and both rectangles must lie inside the surface, with area inside
// touched. Touched is where draws may land; area is the part that will be kept.
void SdlRenderDevice::BeginPatch(RectInt area, RectInt touched) {
  SDL_RenderFlush(renderer_);
  patchArea_ = area, patchTouched_ = touched;
  patching_ = true;
  const int pitch = surface_->pitch;
  auto* pixels = static_cast<uint8_t*>(surface_->pixels);
  const size_t row = static_cast<size_t>(touched.width) * 4;
  // The saved rows are packed without padding, so row y starts at row * y, unlike in the surface.
  patchSaved_.resize(row * touched.height);
  for (int y = 0; y < touched.height; ++y) {
    std::memcpy(&patchSaved_[row * y],
                pixels + static_cast<size_t>(touched.y + y) * pitch + touched.x * 4, row);
  }
  // Inside the area the last frame gives way to the bare layer, so the new draws start from the
  // same background as in a full frame.
  for (int y = area.y; y < area.y + area.height; ++y) {
    const size_t at = static_cast<size_t>(y) * pitch + area.x * 4;
    std::memcpy(pixels + at, &layerPixels_[at], static_cast<size_t>(area.width) * 4);
  }
}

// Keeps the new pixels inside the area and puts the saved ones back around it, so shapes reaching
// past the area leave no trace there.
void SdlRenderDevice::EndPatch() {
  SDL_RenderFlush(renderer_);
  patching_ = false;
  const RectInt a = patchArea_, t = patchTouched_;
  const int pitch = surface_->pitch;
  auto* pixels = static_cast<uint8_t*>(surface_->pixels);
  const size_t row = static_cast<size_t>(t.width) * 4;
  for (int y = t.y; y < t.y + t.height; ++y) {
    uint8_t* out = pixels + static_cast<size_t>(y) * pitch + t.x * 4;
    const uint8_t* saved = &patchSaved_[row * (y - t.y)];
    // Rows above or below the area go back whole.
    if (y < a.y || y >= a.y + a.height) {
      std::memcpy(out, saved, row);
      continue;
    }
    // The area's own pixels stay as drawn; left and right of it go back.
    const size_t left = static_cast<size_t>(a.x - t.x) * 4;
    // With touched at x 10, width 100, and area at x 30, width 40, left is 80 bytes and right is
    // 240 of a 400 byte row: the first 80 and last 160 are restored. An area starting left of
    // touched would make these unsigned sizes wrap.
    const size_t right = static_cast<size_t>(a.x + a.width - t.x) * 4;
    std::memcpy(out, saved, left);
    std::memcpy(out + right, saved + right, row - right);
  }
}

void SdlRenderDevice::Present() {
  SDL_RenderPresent(renderer_);
  ++presented_;
}

bool SdlRenderDevice::ReadPixels(PixelImage& out) {
  int w = outputWidth(), h = outputHeight();
  // The image is replaced before reading, so its old contents are gone even when this returns
  // false. The clip is dropped as well and has to be set again by whoever needs it.
  out = PixelImage(w, h);
  clipped_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) ==
         0;
}

}  // namespace platform::sdl
