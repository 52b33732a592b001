#include "platform/pixel_image.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color32 Color32::From(Color c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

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
  float da = p[3] / 255.f;
  float oa = sa + da * (1.f - sa);
  auto mix = [&](float s, uint8_t d) {
    float v = (s * sa + d / 255.f * da * (1.f - sa)) / oa;
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f));
  };
  p[0] = mix(c.r, p[0]);
  p[1] = mix(c.g, p[1]);
  p[2] = mix(c.b, p[2]);
  p[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
}

void PixelImage::Blit(const PixelImage& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= width) continue;
      Set(dx, dy, src.Get(sx, sy));
    }
  }
}

PixelImage PixelImage::Resized(int w, int h) const {
  PixelImage out(w, h);
  if (empty() || w <= 0 || h <= 0) return out;
  float fx = static_cast<float>(width) / w, fy = static_cast<float>(height) / h;
  for (int oy = 0; oy < h; ++oy) {
    float y0 = oy * fy, y1 = (oy + 1) * fy;
    for (int ox = 0; ox < w; ++ox) {
      float x0 = ox * fx, x1 = (ox + 1) * fx;
      double acc[4] = {0, 0, 0, 0}, area = 0;
      for (int sy = static_cast<int>(y0);
           sy < std::min<int>(height, static_cast<int>(std::ceil(y1))); ++sy) {
        float wy = std::min<float>(y1, sy + 1) - std::max<float>(y0, sy);
        if (wy <= 0) continue;
        for (int sx = static_cast<int>(x0);
             sx < std::min<int>(width, static_cast<int>(std::ceil(x1))); ++sx) {
          float wx = std::min<float>(x1, sx + 1) - std::max<float>(x0, sx);
          if (wx <= 0) continue;
          const uint8_t* p = &rgba[(static_cast<size_t>(sy) * width + sx) * 4];
          double wgt = wx * wy, a = p[3] / 255.0;
          acc[0] += p[0] * a * wgt;
          acc[1] += p[1] * a * wgt;
          acc[2] += p[2] * a * wgt;
          acc[3] += a * wgt;
          area += wgt;
        }
      }
      if (area <= 0 || acc[3] <= 0) continue;
      uint8_t* q = &out.rgba[(static_cast<size_t>(oy) * w + ox) * 4];
      for (int i = 0; i < 3; ++i)
        q[i] = static_cast<uint8_t>(std::clamp(acc[i] / acc[3], 0.0, 255.0));
      q[3] = static_cast<uint8_t>(std::lround(std::clamp(acc[3] / area, 0.0, 1.0) * 255.0));
    }
  }
  return out;
}

void PixelImage::BleedEdges(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<uint8_t> next = rgba;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        size_t i = (static_cast<size_t>(y) * width + x) * 4;
        if (rgba[i + 3] != 0) continue;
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
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

PixelImage PixelImage::Cropped(int x, int y, int w, int h) const {
  PixelImage out(w, h);
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      int sx = x + xx, sy = y + yy;
      if (sx >= 0 && sy >= 0 && sx < width && sy < height) out.Set(xx, yy, Get(sx, sy));
    }
  }
  return out;
}

}  // namespace platform
