// The map kit of the three themes: floor tiles, street, side and back walls, low front walls,
// counters, tables, benches, line boards and the ground the map stands on. World art is 100 px
// a unit, so a tile covers one floor cell; light comes from the top left, outlines are a darker
// shade of their own material, and every tile repeats without a seam.
#include <cmath>

#include "platform/art_catalog.h"
#include "platform/art_palette.h"
#include "platform/shape_painter.h"

namespace platform {
namespace {

using namespace shapes;
namespace P = Palette;

constexpr Color kWhite{1, 1, 1, 1};
constexpr int kCell = 100;
constexpr float kPi = 3.14159265f;

RectInt Around(float x0, float y0, float x1, float y1) {
  const int a = static_cast<int>(std::floor(x0)) - 1, b = static_cast<int>(std::floor(y0)) - 1;
  return {a, b, static_cast<int>(std::ceil(x1)) + 2 - a, static_cast<int>(std::ceil(y1)) + 2 - b};
}

float BoxSdf(Vector2 p, float x0, float y0, float x1, float y1, float r) {
  return RoundedBox(p, {(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, (y1 - y0) / 2}, r);
}

void Box(PixelImage& img, float x0, float y0, float x1, float y1, float r, const Shader& shader) {
  Fill(
      img, [=](Vector2 p) { return BoxSdf(p, x0, y0, x1, y1, r); }, shader, Around(x0, y0, x1, y1));
}

void Box(PixelImage& img, float x0, float y0, float x1, float y1, float r, Color c) {
  Box(img, x0, y0, x1, y1, r, [c](Vector2) { return c; });
}

// A lit block: a darker rim to the bottom right and a face brightening towards the top left.
void Block(PixelImage& img, float x0, float y0, float x1, float y1, float r, Color c,
           float rim = 2) {
  Box(img, x0, y0, x1, y1, r, Shade(c, 0.8f));
  const Color lit = Shade(c, 1.1f);
  const float span = (x1 - x0) + (y1 - y0);
  Box(img, x0, y0, x1 - rim, y1 - rim, std::max(0.f, r - 1),
      [=](Vector2 p) { return Mix(lit, c, Clamp01(((p.x - x0) + (p.y - y0)) / span * 1.6f)); });
}

// Darkens (factor < 1) or lightens every painted pixel of a row band, e.g. a soft shadow.
void ShadeRows(PixelImage& img, int y0, int y1, float fromFactor, float toFactor) {
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y) {
    const float t = y1 > y0 + 1 ? static_cast<float>(y - y0) / (y1 - y0 - 1) : 0.f;
    const float k = Lerp(fromFactor, toFactor, t);
    for (int x = 0; x < img.width; ++x) {
      Color32 c = img.Get(x, y);
      if (c.a == 0) continue;
      Color s = Shade(c.ToColor(), k);
      img.Set(x, y, Color32::From(s));
    }
  }
}

PixelImage Transposed(const PixelImage& src) {
  PixelImage out(src.height, src.width);
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) out.Set(y, x, src.Get(x, y));
  return out;
}

int Mod(int a, int n) {
  return ((a % n) + n) % n;
}

// ---- Floors and street ----

// Paving slabs in a running bond, each a little different.
PixelImage Pavement() {
  PixelImage img(kCell, kCell);
  Box(img, 0, 0, kCell, kCell, 0, P::kPavementJoint);
  for (int row = 0; row < 2; ++row) {
    const float y0 = row * 50.f, offset = row == 0 ? 0.f : -25.f;
    for (int i = 0; i < 3; ++i) {
      const float x0 = offset + i * 50.f;
      if (x0 >= kCell) continue;
      const int key = Mod(i + (row == 0 ? 0 : 1), 2);
      const Color c = Mix(P::kPavement, Shade(P::kPavement, 0.93f), Hash(key, row, 11));
      Block(img, x0 + 1.5f, y0 + 1.5f, x0 + 48.5f, y0 + 48.5f, 5, c);
    }
  }
  for (int i = 0; i < 14; ++i) {
    const float x = 4 + 92 * Hash(i, 1, 5), y = 4 + 92 * Hash(i, 2, 5);
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x, y}, 1.1f);
        },
        WithAlpha(P::kPavementJoint, 0.45f), Around(x - 2, y - 2, x + 2, y + 2));
  }
  return img;
}

// Half a tatami mat: woven straw across, the cloth border along its long sides. Turned mats
// lie the other way, so a checker of both is the classic laying.
PixelImage Tatami(bool turned) {
  PixelImage img(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      Color c = Mix(Shade(P::kTatami, 1.06f), P::kTatami, (x + y) / 200.f);
      if (y % 4 == 0) c = Shade(c, 0.93f);
      if (x == 0 || x == kCell - 1) c = Shade(c, 0.88f);
      img.Set(x, y, Color32::From(c));
    }
  }
  for (float y0 : {0.f, 93.f}) {
    Box(img, 0, y0, kCell, y0 + 7, 0, P::kTatamiEdge);
    Box(img, 0, y0 + 3, kCell, y0 + 4, 0, WithAlpha(Shade(P::kTatamiEdge, 1.5f), 0.6f));
  }
  return turned ? Transposed(img) : img;
}

// Raked gravel: soft furrows and scattered pebbles.
void PaintGravel(PixelImage& img) {
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const float wave = std::sin(2 * kPi * (y / 12.5f + 0.08f * std::sin(2 * kPi * x / kCell)));
      Color c = Mix(P::kGravel, Shade(P::kGravel, 0.92f), Clamp01((wave - 0.3f) * 1.4f));
      img.Set(x, y, Color32::From(c));
    }
  }
  for (int gy = 0; gy < 10; ++gy) {
    for (int gx = 0; gx < 10; ++gx) {
      if (Hash(gx, gy, 3) < 0.45f) continue;
      const float x = gx * 10 + 3 + 4 * Hash(gx, gy, 4), y = gy * 10 + 3 + 4 * Hash(gx, gy, 6);
      const float r = 1.4f + 1.4f * Hash(gx, gy, 7);
      const Color c = Mix(Shade(P::kStone, 0.9f), Shade(P::kGravel, 1.05f), Hash(gx, gy, 8));
      Fill(
          img,
          [=](Vector2 p) {
            return Ellipse(p, {x, y}, {r * 1.3f, r});
          },
          c, Around(x - 5, y - 4, x + 5, y + 4));
    }
  }
}

PixelImage Gravel() {
  PixelImage img(kCell, kCell);
  PaintGravel(img);
  return img;
}

// A flat stepping stone set in the gravel, at the door.
PixelImage SteppingStone() {
  PixelImage img(kCell, kCell);
  PaintGravel(img);
  auto stone = [](Vector2 p, Vector2 at) {
    const float a = std::atan2(p.y - at.y, p.x - at.x);
    return Ellipse(p, at, {38, 30}) + 2.5f * std::sin(3 * a + 1) + 1.5f * std::sin(5 * a);
  };
  Fill(
      img,
      [&](Vector2 p) {
        return stone(p, {53, 55}) - 1;
      },
      WithAlpha(P::kInk, 0.22f));
  Fill(
      img,
      [&](Vector2 p) {
        return stone(p, {50, 50});
      },
      Shade(P::kStone, 0.8f));
  Fill(
      img,
      [&](Vector2 p) {
        return stone(p, {49, 48}) + 2.5f;
      },
      [](Vector2 p) {
        return Mix(Shade(P::kStone, 1.15f), P::kStone, Clamp01((p.x + p.y - 40) / 100));
      });
  return img;
}

// Boards running up the floor, two to a tile, with grain and staggered ends; a faint knot on
// one of the two tones, so a floor of both does not show a grid of knots.
PixelImage Planks(Color wood, bool knot) {
  PixelImage img(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const int plank = x / 50, u = x % 50;
      const float grain =
          std::sin(u * 0.55f + 2.2f * std::sin(2 * kPi * y / kCell + plank * 2.f) + plank);
      Color c = Shade(wood, 1.f - 0.05f * (u / 50.f) - (grain > 0.75f ? 0.05f : 0.f));
      if (u < 2) c = Shade(wood, 0.72f);
      const int joint = plank == 0 ? 30 : 78;
      if (y == joint || y == joint + 1) c = Shade(wood, 0.74f);
      if (y == joint + 2) c = Shade(wood, 1.08f);
      img.Set(x, y, Color32::From(c));
    }
  }
  if (knot) {
    Fill(
        img,
        [](Vector2 p) {
          return std::fabs(Ellipse(p, {22, 62}, {3.5f, 6})) - 1.2f;
        },
        WithAlpha(Shade(wood, 0.6f), 0.4f), Around(15, 52, 29, 72));
  }
  return img;
}

// Slate flags in a square grid.
PixelImage Slate() {
  PixelImage img(kCell, kCell);
  Box(img, 0, 0, kCell, kCell, 0, Shade(P::kSlate, 0.72f));
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const Color c = Mix(P::kSlate, Shade(P::kSlate, 0.9f), Hash(i, j, 21));
      Block(img, i * 50 + 1.5f, j * 50 + 1.5f, i * 50 + 48.5f, j * 50 + 48.5f, 3, c);
      const float sx = i * 50 + 12, sy = j * 50 + 14;
      Fill(
          img,
          [=](Vector2 p) {
            return Segment(p, {sx, sy}, {sx + 16, sy - 6}, 1.2f);
          },
          WithAlpha(kWhite, 0.18f), Around(sx - 2, sy - 8, sx + 18, sy + 2));
    }
  }
  return img;
}

// Fresh snow: slow drifts of blue shade and a few glints; every wave repeats over the tile.
PixelImage Snow() {
  PixelImage img(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const float u = 2 * kPi * x / kCell, v = 2 * kPi * y / kCell;
      const float drift = 0.5f + 0.25f * std::sin(u + 2 * v) + 0.25f * std::sin(2 * u - v + 1.3f);
      img.Set(x, y, Color32::From(Mix(P::kSnow, P::kSnowShade, drift * 0.55f)));
    }
  }
  for (int i = 0; i < 7; ++i) {
    const float x = 6 + 88 * Hash(i, 0, 31), y = 6 + 88 * Hash(i, 1, 31);
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x, y}, 1.6f);
        },
        kWhite, Around(x - 3, y - 3, x + 3, y + 3));
  }
  return img;
}

// A coir mat on the threshold of the door.
PixelImage DoorMat() {
  PixelImage img(kCell, kCell);
  Box(img, 0, 0, kCell, kCell, 0, Shade(P::kWoodDark, 0.9f));
  for (float y : {33.f, 66.f}) Box(img, 0, y, kCell, y + 2, 0, Shade(P::kWoodDark, 0.72f));
  const Color coir = Color::FromBytes(0xC2, 0x8E, 0x55);
  Box(img, 10, 14, 92, 88, 10, WithAlpha(P::kInk, 0.25f));
  Block(img, 8, 11, 90, 85, 10, P::kRedDark);
  Block(img, 15, 18, 83, 78, 6, coir);
  for (int i = 0; i < 6; ++i) {
    const float y = 25 + i * 9.f;
    Box(img, 20, y, 78, y + 2, 1, WithAlpha(Shade(coir, 0.78f), 0.8f));
  }
  return img;
}

// ---- Side walls (seen from above) ----

PixelImage WallSideBrick() {
  PixelImage img(kCell, kCell);
  Box(img, 0, 0, kCell, kCell, 0, P::kMortar);
  for (int col = 0; col < 2; ++col) {
    for (int i = -1; i < 2; ++i) {
      const float y0 = i * 50.f + (col == 0 ? 0.f : 25.f);
      const Color c = Mix(P::kBrick, Shade(P::kBrick, 0.86f), Hash(col, Mod(i, 2), 41));
      Block(img, col * 50 + 2.f, y0 + 2, col * 50 + 48.f, y0 + 48, 4, c);
    }
  }
  // The wall's faces fall away on both sides.
  Box(img, 0, 0, 4, kCell, 0, WithAlpha(P::kInk, 0.25f));
  Box(img, kCell - 4, 0, kCell, kCell, 0, WithAlpha(P::kInk, 0.25f));
  return img;
}

PixelImage WallSideWood() {
  PixelImage img(kCell, kCell);
  Box(img, 0, 0, kCell, kCell, 0, P::kPaper);
  Block(img, 14, 0, 86, kCell, 0, P::kDarkWood, 4);
  for (float x : {34.f, 58.f}) {
    Box(img, x, 0, x + 1.5f, kCell, 0, WithAlpha(Shade(P::kDarkWood, 0.7f), 0.6f));
  }
  Box(img, 0, 0, 3, kCell, 0, WithAlpha(P::kInk, 0.2f));
  Box(img, kCell - 3, 0, kCell, kCell, 0, WithAlpha(P::kInk, 0.2f));
  return img;
}

// A log lying along the wall, round in section: lit on its left, shadowed on its right.
PixelImage WallSideLog() {
  PixelImage img(kCell, kCell);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const float t = (x + 0.5f) / kCell;
      float k = 0.68f + 0.45f * std::sin(kPi * std::pow(t, 0.8f));
      const float bark = std::sin(x * 0.7f + 1.8f * std::sin(2 * kPi * y / kCell * 2 + x * 0.1f));
      if (bark > 0.8f) k *= 0.9f;
      img.Set(x, y, Color32::From(Shade(P::kLog, std::min(k, 1.12f))));
    }
  }
  Box(img, 0, 0, 2, kCell, 0, Shade(P::kLog, 0.55f));
  Box(img, kCell - 2, 0, kCell, kCell, 0, Shade(P::kLog, 0.55f));
  return img;
}

// ---- Back walls: 100 x 180, standing on their lower edge ----

constexpr int kWallHeight = 180;

// Brick courses with per-brick tints; bricks half a brick apart from course to course.
void PaintBricks(PixelImage& img, float top, float bottom, float course, float brick, int seed) {
  Box(img, 0, top, kCell, bottom, 0, P::kMortar);
  int row = 0;
  for (float y = top; y < bottom; y += course, ++row) {
    const float offset = row % 2 == 0 ? 0.f : -brick / 2;
    const int perTile = static_cast<int>(kCell / brick);
    for (int i = 0; i <= perTile; ++i) {
      const float x0 = offset + i * brick;
      if (x0 >= kCell) continue;
      const int key = Mod(i + (row % 2 == 0 ? 0 : 1), perTile);
      const Color c = Mix(P::kBrick, Shade(P::kBrick, 0.84f), Hash(key, row, seed));
      Block(img, x0 + 1.5f, y + 1.5f, x0 + brick - 1.5f, std::min(bottom, y + course) - 1.5f, 2, c,
            1.5f);
    }
  }
}

PixelImage WallBrick() {
  PixelImage img(kCell, kWallHeight);
  PaintBricks(img, 14, 162, 14.8f, 50, 51);
  ShadeRows(img, 120, 162, 1.f, 0.86f);  // shade gathers towards the floor
  Block(img, 0, 0, kCell, 15, 0, P::kCoping, 3);
  Box(img, 0, 15, kCell, 19, 0, WithAlpha(P::kInk, 0.22f));
  Block(img, 0, 162, kCell, kWallHeight, 0, P::kDarkWood, 3);
  Box(img, 0, 162, kCell, 164, 0, Shade(P::kDarkWood, 1.25f));
  return img;
}

// Paper screens in a dark wooden frame over a wooden kick board.
PixelImage WallShoji() {
  PixelImage img(kCell, kWallHeight);
  Box(img, 0, 18, kCell, 150, 0,
      [](Vector2 p) { return VerticalGradient(P::kPaper, Shade(P::kPaper, 0.94f), 18, 150, p.y); });
  const Color lattice = Shade(P::kWood, 0.88f);
  for (float x : {33.f, 66.f}) Box(img, x - 1.5f, 18, x + 1.5f, 150, 0, lattice);
  for (float y : {51.f, 84.f, 117.f}) Box(img, 0, y - 1.5f, kCell, y + 1.5f, 0, lattice);
  Box(img, 0, 18, 5, 150, 0, P::kDarkWood);
  Box(img, kCell - 5, 18, kCell, 150, 0, P::kDarkWood);
  Block(img, 0, 0, kCell, 20, 0, P::kDarkWood, 3);
  Box(img, 0, 20, kCell, 24, 0, WithAlpha(P::kInk, 0.18f));
  Block(img, 0, 148, kCell, kWallHeight, 0, P::kWoodDark, 3);
  Box(img, 0, 163, kCell, 164.5f, 0, Shade(P::kWoodDark, 0.75f));
  ShadeRows(img, 150, kWallHeight, 1.f, 0.82f);
  return img;
}

// Logs stacked one on another, chinked with pale clay between them.
PixelImage WallLog() {
  PixelImage img(kCell, kWallHeight);
  Box(img, 0, 0, kCell, kWallHeight, 0, Color::FromBytes(0xE8, 0xD9, 0xC0));
  const float log = 30;
  for (int i = 0; i < 6; ++i) {
    const float y0 = i * log;
    for (int y = static_cast<int>(y0) + 2; y < static_cast<int>(y0 + log); ++y) {
      const float t = (y - y0 - 2) / (log - 2);
      float k = 0.7f + 0.42f * std::sin(kPi * std::pow(t, 0.75f));
      k *= 1.f - 0.03f * i;
      for (int x = 0; x < kCell; ++x) {
        const float bark = std::sin(y * 0.9f + 1.5f * std::sin(2 * kPi * x / kCell * 2 + i));
        img.Set(x, y, Color32::From(Shade(P::kLog, std::min(1.12f, bark > 0.85f ? k * 0.9f : k))));
      }
    }
  }
  ShadeRows(img, 140, kWallHeight, 1.f, 0.85f);
  return img;
}

// ---- Low front walls: 100 wide, standing on their lower edge ----

PixelImage FenceBrick() {
  PixelImage img(kCell, 62);
  PaintBricks(img, 12, 62, 12.5f, 33.4f, 61);
  ShadeRows(img, 40, 62, 1.f, 0.85f);
  Block(img, 0, 0, kCell, 13, 0, P::kCoping, 3);
  Box(img, 0, 13, kCell, 16, 0, WithAlpha(P::kInk, 0.22f));
  return img;
}

// Bamboo poles bound to two rails with dark cord.
PixelImage FenceBamboo() {
  PixelImage img(kCell, 72);
  for (float y : {20.f, 48.f}) Block(img, 0, y, kCell, y + 6, 2, P::kBambooDark);
  for (int i = 0; i < 10; ++i) {
    const float x0 = i * 10.f + 0.5f, top = 3 + 7 * Hash(i, 0, 71);
    Box(img, x0, top, x0 + 9, 72, 3, Shade(P::kBambooDark, 0.85f));
    Box(img, x0 + 1, top + 1, x0 + 8, 71, 3, [=](Vector2 p) {
      return Mix(Shade(P::kBamboo, 1.15f), P::kBamboo, Clamp01((p.x - x0) / 9));
    });
    for (float ny : {top + 18, top + 44}) Box(img, x0 + 1, ny, x0 + 8, ny + 2, 1, P::kBambooDark);
  }
  for (float y : {21.f, 49.f}) {
    Block(img, 0, y, kCell, y + 5, 2, P::kBambooDark);
    for (float x : {25.f, 75.f}) Block(img, x - 3, y - 2, x + 3, y + 7, 2, P::kDarkWood);
  }
  return img;
}

// A split-rail fence of logs with snow on the top rail and the post.
PixelImage FenceLog() {
  PixelImage img(kCell, 70);
  for (float y : {16.f, 40.f}) {
    Box(img, 0, y, kCell, y + 13, 6, Shade(P::kLog, 0.7f));
    Box(img, 0, y + 1, kCell, y + 11, 5, [=](Vector2 p) {
      return VerticalGradient(Shade(P::kLog, 1.12f), P::kLog, y, y + 11, p.y);
    });
  }
  Block(img, 42, 6, 58, 70, 5, P::kLog);
  auto cap = [](Vector2 p, float x0, float x1, float y) {
    return Union(BoxSdf(p, x0, y, x1, y + 6, 3),
                 Circle(p, {(x0 + x1) / 2 + 4 * std::sin(x0), y + 1}, 4));
  };
  Fill(
      img, [&](Vector2 p) { return Union(cap(p, 0, 100, 12), cap(p, 40, 60, 3)); }, P::kSnow);
  Fill(
      img,
      [&](Vector2 p) {
        return Intersect(Union(cap(p, 0, 100, 12), cap(p, 40, 60, 3)), 17.5f - p.y);
      },
      WithAlpha(P::kSnowShade, 0.8f));
  return img;
}

// ---- Furniture ----

struct CounterLook {
  Color top, front, trim;
  enum Face { Painted, Slats, Boards } face;
};

// A counter seen from the front and above: the top, and a front with its trim line.
PixelImage Counter(const CounterLook& look) {
  const int w = 220, h = 170;
  PixelImage img(w, h);
  Box(img, 4, 80, 216, 168, 14, look.trim);
  Box(img, 8, 78, 212, 162, 12, [&](Vector2 p) {
    return VerticalGradient(Shade(look.front, 1.08f), look.front, 80, 162, p.y);
  });
  if (look.face == CounterLook::Slats) {
    for (float x = 26; x < 200; x += 18) {
      Box(img, x, 90, x + 2, 156, 1, WithAlpha(Shade(look.front, 0.7f), 0.8f));
      Box(img, x + 2, 90, x + 3, 156, 0, WithAlpha(Shade(look.front, 1.25f), 0.6f));
    }
  } else if (look.face == CounterLook::Boards) {
    for (float y = 100; y < 160; y += 20) {
      Box(img, 10, y, 210, y + 2, 1, WithAlpha(Shade(look.front, 0.7f), 0.8f));
    }
  }
  Box(img, 14, 105, 206, 111, 2, WithAlpha(look.trim, 0.6f));
  Box(img, 2, 8, 218, 96, 18, Shade(look.top, 0.84f));
  Box(img, 6, 8, 214, 88, 16,
      [&](Vector2 p) { return Mix(Shade(look.top, 1.04f), look.top, Clamp01((p.x + p.y) / 300)); });
  Box(img, 30, 24, 130, 36, 6, WithAlpha(kWhite, 0.55f));
  return img;
}

// A low lacquered table on short legs, for sitting on cushions.
PixelImage LowTable() {
  const int w = 160, h = 130;
  PixelImage img(w, h);
  const Color lacquer = Color::FromBytes(0x8E, 0x4E, 0x30);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {80, 114}, {70, 10});
      },
      WithAlpha(P::kInk, 0.22f));
  for (float x : {20.f, 126.f}) Block(img, x, 80, x + 14, 116, 4, Shade(lacquer, 0.8f));
  Box(img, 4, 36, 156, 100, 14, Shade(lacquer, 0.62f));
  Box(img, 4, 34, 156, 90, 14, [&](Vector2 p) {
    return Mix(Shade(lacquer, 1.15f), lacquer, Clamp01((p.x + p.y - 40) / 200));
  });
  Box(img, 24, 44, 92, 50, 3, WithAlpha(kWhite, 0.3f));
  return img;
}

// Two floor cushions side by side, tufted in the middle, tassels at the corners.
PixelImage Zabuton() {
  const int w = 160, h = 72;
  PixelImage img(w, h);
  for (float x0 : {8.f, 84.f}) {
    Box(img, x0 + 2, 12, x0 + 70, 70, 16, WithAlpha(P::kInk, 0.2f));
    Block(img, x0, 8, x0 + 68, 64, 16, P::kCushion, 4);
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x0 + 34, 35}, 4);
        },
        Shade(P::kCushion, 0.7f), Around(x0 + 28, 29, x0 + 40, 41));
    for (Vector2 c : {Vector2{x0 + 6, 12}, Vector2{x0 + 62, 12}}) {
      Fill(
          img, [=](Vector2 p) { return Circle(p, c, 3.5f); }, P::kGold,
          Around(c.x - 5, c.y - 5, c.x + 5, c.y + 5));
    }
  }
  return img;
}

// A long plank bench on two legs.
PixelImage PineBench() {
  const int w = 160, h = 80;
  PixelImage img(w, h);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {80, 74}, {72, 6});
      },
      WithAlpha(P::kInk, 0.2f));
  for (float x : {18.f, 128.f}) Block(img, x, 40, x + 14, 76, 3, Shade(P::kLog, 0.9f));
  Block(img, 4, 34, 156, 50, 5, P::kPineDark, 3);
  Block(img, 4, 10, 156, 40, 6, P::kPine, 3);
  Box(img, 8, 24, 152, 25.5f, 0, WithAlpha(Shade(P::kPine, 0.75f), 0.7f));
  return img;
}

// A diner booth seat: a buttoned back and a plump seat in the chairs' red.
PixelImage BoothBench() {
  const int w = 160, h = 90;
  PixelImage img(w, h);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {80, 84}, {74, 6});
      },
      WithAlpha(P::kInk, 0.2f));
  Block(img, 10, 70, 150, 86, 4, P::kChairDark);
  Block(img, 6, 4, 154, 48, 16, P::kChair, 3);
  for (float x : {43.f, 80.f, 117.f}) {
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x, 26}, 3);
        },
        P::kChairDark, Around(x - 4, 22, x + 4, 30));
  }
  Block(img, 2, 40, 158, 74, 14, Shade(P::kChair, 1.08f), 3);
  Box(img, 20, 46, 140, 51, 3, WithAlpha(kWhite, 0.3f));
  return img;
}

// A chalkboard on an easel: the line's menu.
PixelImage ChalkBoard() {
  const int w = 100, h = 140;
  PixelImage img(w, h);
  const Color leg = P::kWoodDark;
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {50, 134}, {38, 5});
      },
      WithAlpha(P::kInk, 0.2f));
  Fill(
      img,
      [](Vector2 p) {
        return Union(Segment(p, {30, 20}, {16, 134}, 4), Segment(p, {70, 20}, {84, 134}, 4));
      },
      leg);
  Block(img, 8, 14, 92, 104, 8, P::kWood, 3);
  Box(img, 15, 21, 85, 96, 4, [](Vector2 p) {
    return VerticalGradient(Shade(P::kChalkboard, 1.12f), P::kChalkboard, 21, 96, p.y);
  });
  const Color chalk = WithAlpha(kWhite, 0.75f);
  Fill(
      img,
      [](Vector2 p) {
        return Segment(p, {28, 36}, {72, 36}, 2.2f);
      },
      chalk);
  for (float y : {52.f, 64.f, 76.f}) {
    const float end = 52 + 18 * Hash(static_cast<int>(y), 0, 81);
    Fill(
        img,
        [=](Vector2 p) {
          return Segment(p, {26, y}, {end, y}, 1.5f);
        },
        chalk);
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {72, y}, 2.2f);
        },
        WithAlpha(P::kYellow, 0.85f));
  }
  Block(img, 6, 100, 94, 108, 3, P::kWoodDark, 2);
  return img;
}

// A wooden sign on a post, its menu carved into two boards.
PixelImage WoodSign() {
  const int w = 100, h = 140;
  PixelImage img(w, h);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {50, 134}, {30, 5});
      },
      WithAlpha(P::kInk, 0.2f));
  Block(img, 43, 60, 57, 136, 3, P::kDarkWood);
  Block(img, 6, 10, 94, 50, 6, P::kPine, 3);
  Block(img, 6, 48, 94, 88, 6, P::kPineDark, 3);
  const Color carve = WithAlpha(Shade(P::kDarkWood, 0.8f), 0.75f);
  for (float y : {24.f, 36.f, 62.f, 74.f}) {
    const float end = 58 + 22 * Hash(static_cast<int>(y), 1, 83);
    Box(img, 18, y - 1.5f, end, y + 1.5f, 1.5f, carve);
  }
  for (Vector2 c : {Vector2{13, 17}, Vector2{86, 17}, Vector2{13, 81}, Vector2{86, 81}}) {
    Fill(
        img, [=](Vector2 p) { return Circle(p, c, 2.2f); }, Shade(P::kGray, 0.8f),
        Around(c.x - 3, c.y - 3, c.x + 3, c.y + 3));
  }
  return img;
}

// A bonsai in a glazed pot, drawn like an emoji (144 px a unit, centred).
PixelImage Bonsai() {
  const int s = kEmojiPixels;
  PixelImage img(s, s);
  const Color glaze = Color::FromBytes(0x4C, 0x7A, 0xAE);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {72, 134}, {46, 6});
      },
      WithAlpha(P::kInk, 0.22f));
  auto pot = [](Vector2 p) { return Polygon(p, {{28, 104}, {116, 104}, {104, 132}, {40, 132}}); };
  Fill(
      img, [&](Vector2 p) { return pot(p) - 2; }, Shade(glaze, 0.7f));
  Fill(img, pot,
       [&](Vector2 p) { return VerticalGradient(Shade(glaze, 1.15f), glaze, 104, 132, p.y); });
  Block(img, 22, 98, 122, 108, 4, glaze, 2);
  auto trunk = [](Vector2 p) {
    return Union(Union(Segment(p, {70, 100}, {60, 78}, 7), Segment(p, {60, 78}, {80, 56}, 6)),
                 Union(Segment(p, {80, 56}, {74, 38}, 4), Segment(p, {64, 74}, {40, 62}, 3.5f)));
  };
  Fill(img, trunk, P::kDarkWood);
  struct Pad {
    Vector2 c, r;
  };
  for (const Pad& pad :
       {Pad{{42, 58}, {26, 13}}, Pad{{96, 50}, {28, 14}}, Pad{{72, 30}, {26, 14}}}) {
    Fill(
        img,
        [&](Vector2 p) {
          return Ellipse(p, pad.c + Vector2{0, 3}, pad.r);
        },
        P::kGreenDark);
    Fill(
        img,
        [&](Vector2 p) {
          return Ellipse(p, pad.c, pad.r - Vector2{2, 3});
        },
        [&](Vector2 p) {
          return VerticalGradient(Shade(P::kGreen, 1.1f), P::kGreen, pad.c.y - pad.r.y,
                                  pad.c.y + pad.r.y, p.y);
        });
  }
  return img;
}

// A pair of skis crossed with their poles, to hang on a cabin wall (emoji sized).
PixelImage Skis() {
  const int s = kEmojiPixels;
  PixelImage img(s, s);
  auto ski = [](Vector2 p, Vector2 a, Vector2 b) {
    return Union(Segment(p, a, b, 7), Circle(p, a + (a - b) * 0.04f, 8));
  };
  const Color pole = Shade(P::kGray, 0.75f);
  for (bool left : {true, false}) {
    const Vector2 a = left ? Vector2{34, 16} : Vector2{110, 16};
    const Vector2 b = left ? Vector2{104, 130} : Vector2{40, 130};
    Fill(
        img,
        [&](Vector2 p) {
          return Segment(p, a + Vector2{left ? 14.f : -14.f, 6}, b, 2.2f);
        },
        pole);
  }
  for (bool left : {true, false}) {
    const Vector2 a = left ? Vector2{30, 12} : Vector2{114, 12};
    const Vector2 b = left ? Vector2{100, 134} : Vector2{44, 134};
    const Color wood = left ? P::kRed : P::kBlue;
    Fill(
        img, [&](Vector2 p) { return ski(p, a, b) - 2; }, Shade(wood, 0.7f));
    Fill(
        img, [&](Vector2 p) { return ski(p, a, b); }, wood);
    Fill(
        img, [&](Vector2 p) { return Segment(p, a + (b - a) * 0.26f, a + (b - a) * 0.38f, 8.5f); },
        P::kInk);
  }
  return img;
}

// The ground around a map: the theme's ground in a soft vignette, stretched over the view.
PixelImage Ground(Color centre, Color edge) {
  const int s = 64;
  PixelImage img(s, s);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      const float dx = (x + 0.5f - s / 2.f) / (s / 2.f), dy = (y + 0.5f - s / 2.f) / (s / 2.f);
      const float d = Clamp01(std::sqrt(dx * dx + dy * dy) / 1.3f);
      img.Set(x, y, Color32::From(Mix(centre, edge, d * d)));
    }
  }
  return img;
}

}  // namespace

void PaintMapArt(SpriteAtlas& atlas) {
  SpriteOptions tile;  // one floor cell, centred on it
  atlas.Add("pavement", Pavement(), tile);
  atlas.Add("floor_tatami", Tatami(false), tile);
  atlas.Add("floor_tatami_turned", Tatami(true), tile);
  atlas.Add("gravel", Gravel(), tile);
  atlas.Add("floor_stone", SteppingStone(), tile);
  atlas.Add("floor_pine", Planks(P::kPine, false), tile);
  atlas.Add("floor_pine_dark", Planks(P::kPineDark, true), tile);
  atlas.Add("floor_slate", Slate(), tile);
  atlas.Add("snow", Snow(), tile);
  atlas.Add("door_mat", DoorMat(), tile);
  atlas.Add("wall_side_brick", WallSideBrick(), tile);
  atlas.Add("wall_side_wood", WallSideWood(), tile);
  atlas.Add("wall_side_log", WallSideLog(), tile);

  const SpriteOptions onEdge{{0.5f, 0.f}, 100, {}};  // stands on its lower edge
  atlas.Add("wall_brick", WallBrick(), onEdge);
  atlas.Add("wall_shoji", WallShoji(), onEdge);
  atlas.Add("wall_log", WallLog(), onEdge);
  atlas.Add("fence_brick", FenceBrick(), onEdge);
  atlas.Add("fence_bamboo", FenceBamboo(), onEdge);
  atlas.Add("fence_log", FenceLog(), onEdge);

  const SpriteOptions standing{{0.5f, 0.1f}, 100, {}};  // its foot a little above the edge
  atlas.Add("counter",
            Counter({P::kMarble, P::kCounterFront, P::kCounterTrim, CounterLook::Painted}),
            standing);
  atlas.Add("counter_wood",
            Counter({Color::FromBytes(0xF4, 0xDE, 0xB2), P::kDarkWood, Shade(P::kDarkWood, 0.75f),
                     CounterLook::Slats}),
            standing);
  atlas.Add("counter_pine", Counter({P::kPine, P::kLog, Shade(P::kLog, 0.7f), CounterLook::Boards}),
            standing);
  atlas.Add("table_low", LowTable(), standing);
  atlas.Add("zabuton", Zabuton(), standing);
  atlas.Add("bench_pine", PineBench(), standing);
  atlas.Add("bench_booth", BoothBench(), standing);
  atlas.Add("menu_board", ChalkBoard(), standing);
  atlas.Add("menu_board_wood", WoodSign(), standing);

  SpriteOptions emojiSized;
  emojiSized.pixelsPerUnit = kEmojiPixels;
  atlas.Add("bonsai", Bonsai(), emojiSized);
  atlas.Add("skis", Skis(), emojiSized);

  SpriteOptions ground;  // one unit, stretched by its placement over the whole view
  ground.pixelsPerUnit = 64;
  atlas.Add("ground_grass", Ground(P::kGrass, P::kGrassDark), ground);
  atlas.Add("ground_moss",
            Ground(Color::FromBytes(0xB4, 0xC8, 0x8A), Color::FromBytes(0x86, 0xA0, 0x66)), ground);
  atlas.Add("ground_snow", Ground(P::kSnow, P::kSnowShade), ground);
}

}  // namespace platform
