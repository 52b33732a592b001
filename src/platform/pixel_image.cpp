/*
 * Reads, blends, resizes and crops pictures stored as four bytes per pixel, row after row. Colour
 * is not multiplied by alpha in storage, so the operations that mix pixels by coverage weight
 * colour by alpha and divide it out again at the end. Blending, edge bleeding and copying change
 * the picture in place, while resizing and cropping return a new one that starts out fully
 * transparent.
 */
#include "platform/pixel_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform {

Color32 Color32::From(Color c) {
  // Rounds half up: the art is painted at start-up, so this is on the hot path.
  auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The caller keeps x and y inside the picture; there is no check here or in Set. With width 10,
// pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color32 PixelImage::Get(int x, int y) const {
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void PixelImage::Set(int x, int y, Color32 c) {
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void PixelImage::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  float sa = Clamp01(c.a * coverage);
  if (sa <= 0.f) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  if (sa >= 1.f) {
    p[0] = static_cast<uint8_t>(Clamp01(c.r) * 255.f + 0.5f);
    p[1] = static_cast<uint8_t>(Clamp01(c.g) * 255.f + 0.5f);
    p[2] = static_cast<uint8_t>(Clamp01(c.b) * 255.f + 0.5f);
    p[3] = 255;
    return;
  }
  float da = p[3] / 255.f;
  // Above zero here, because `sa` is, so `mix` can divide by it. Over a fully transparent pixel
  // `mix` yields the source colour alone; half-covering white over opaque black yields 128 with
  // alpha 255.
  float oa = sa + da * (1.f - sa);
  auto mix = [&](float s, uint8_t d) {
    float v = (s * sa + d / 255.f * da * (1.f - sa)) / oa;
    return static_cast<uint8_t>(Clamp01(v) * 255.f + 0.5f);
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<uint8_t>(oa * 255.f + 0.5f);
}

void PixelImage::Blit(const PixelImage& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= width) continue;
      // Replaces the pixel, alpha included, so transparent source pixels erase what was there.
      Set(dx, dy, src.Get(sx, sy));
    }
  }
}

namespace {

// The source pixels an output pixel of a box-filtered resize covers, with their weights.
struct Span {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<size_t>(to));
  const float f = static_cast<float>(from) / to;
  for (int o = 0; o < to; ++o) {
    const float a = o * f, b = (o + 1) * f;
    Span& span = spans[static_cast<size_t>(o)];
    span.first = static_cast<int>(a);
    for (int s = span.first; s < std::min(from, static_cast<int>(std::ceil(b))); ++s) {
      span.weights.push_back(
          std::max(0.f, std::min(b, s + 1.f) - std::max(a, static_cast<float>(s))));
    }
  }
  return spans;
}

}  // namespace

PixelImage PixelImage::Resized(int w, int h) const {
  PixelImage out(w, h);
  if (empty() || w <= 0 || h <= 0) return out;
  const std::vector<Span> xs = Spans(width, w), ys = Spans(height, h);
  for (int oy = 0; oy < h; ++oy) {
    const Span& sy = ys[static_cast<size_t>(oy)];
    for (int ox = 0; ox < w; ++ox) {
      const Span& sx = xs[static_cast<size_t>(ox)];
      float acc[4] = {0, 0, 0, 0}, area = 0;
      for (size_t j = 0; j < sy.weights.size(); ++j) {
        const uint8_t* row =
            &rgba[(static_cast<size_t>(sy.first + static_cast<int>(j)) * width + sx.first) * 4];
        for (size_t i = 0; i < sx.weights.size(); ++i) {
          const uint8_t* p = row + i * 4;
          // Weighting colour by alpha keeps the hidden colour of transparent pixels out: opaque
          // red averaged with a transparent pixel stays red at half alpha.
          const float wgt = sx.weights[i] * sy.weights[j], a = p[3] * (wgt / 255.f);
          acc[0] += p[0] * a;
          acc[1] += p[1] * a;
          acc[2] += p[2] * a;
          acc[3] += a;
          area += wgt;
        }
      }
      // A wholly transparent area stays zero, and the division by `acc[3]` below is avoided.
      if (area <= 0 || acc[3] <= 0) continue;
      uint8_t* q = &out.rgba[(static_cast<size_t>(oy) * w + ox) * 4];
      for (int i = 0; i < 3; ++i)
        q[i] = static_cast<uint8_t>(std::clamp(acc[i] / acc[3], 0.f, 255.f));
      q[3] = static_cast<uint8_t>(std::clamp(acc[3] / area, 0.f, 1.f) * 255.f + 0.5f);
    }
  }
  return out;
}

void PixelImage::BleedEdges(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Results go to a copy while the old picture is read, so each pass spreads colour by exactly
    // one pixel whatever the scan order. Alpha is never changed.
    std::vector<uint8_t> next = rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        size_t i = (static_cast<size_t>(y) * width + x) * 4;
        if (rgba[i + 3] != 0) continue;
        // Most transparent pixels lie in empty space: skip them with one look at the rows.
        if (x > 0 && y > 0 && x + 1 < width && y + 1 < height) {
          bool any = false;
          for (int dy = -1; dy <= 1 && !any; ++dy) {
            const uint8_t* row = &rgba[(static_cast<size_t>(y + dy) * width + x - 1) * 4];
            uint32_t a, b, c;
            // Three 4-byte pixels are loaded per row; memcpy does this without any demand on
            // alignment. The border was ruled out above, so all nine pixels exist.
            std::memcpy(&a, row, 4), std::memcpy(&b, row + 4, 4), std::memcpy(&c, row + 8, 4);
            any = (a | b | c) != 0;
          }
          if (!any) continue;
        }
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            size_t j = (static_cast<size_t>(ny) * width + nx) * 4;
            // Colour already bled into a neighbour counts too (its rgb is no longer black).
            if (rgba[j + 3] == 0 && rgba[j] == 0 && rgba[j + 1] == 0 && rgba[j + 2] == 0) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[j + c];
            ++n;
          }
        }
        if (n) {
          for (int c = 0; c < 3; ++c) next[i + c] = static_cast<uint8_t>(sum[c] / n);
        }
      }
    }
    rgba.swap(next);
  }
}

RectInt PixelImage::OpaqueBounds(uint8_t threshold) const {
  // The minimums start past the last pixel and the maximums before the first, so a maximum still
  // at -1 means nothing was found.
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] > threshold) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
  }
  if (maxX < 0) return {};
  // Both ends are included, hence the 1: columns 3 to 7 make a width of 5.
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelImage PixelImage::Cropped(int x, int y, int w, int h) const {
  PixelImage out(w, h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      int sx = x + xx, sy = y + yy;
      // The rectangle may reach outside the picture, and that part stays transparent. Starting at
      // -2 with a width 4 larger adds a margin of two pixels on the left and right.
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) out.Set(xx, yy, Get(sx, sy));
    }
  }
  return out;
}

}  // namespace platform
