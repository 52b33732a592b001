/*
 * Paints the default sprites in code and adds them to a sprite atlas under fixed names.
 * PaintDefaultArt drives it: the painters build a PixelImage in layers, mostly with Fill, which
 * takes a signed distance (negative inside the shape) and a flat or per-pixel colour, so later
 * layers cover earlier ones. Coordinates are pixels with y growing downwards. Slicing borders and
 * pivots are given where a sprite is added, so a change to a painter's size or corners has to be
 * matched there. Emoji glyphs come from an optional rasterizer, with coloured discs as the
 * fallback.
 */
#include "platform/art_catalog.h"

#include <algorithm>
#include <cmath>

#include "platform/art_palette.h"
#include "platform/shape_painter.h"

namespace platform {
namespace {

using namespace shapes;
namespace P = Palette;

constexpr Color kWhite{1, 1, 1, 1};

// A candy button: dark rim, a darker lip at the bottom, a lit face and a soft gloss band.
PixelImage Button(Color face, Color lip) {
  // The corners, the height of the gloss band and the lip have to stay inside the slicing borders
  // PaintDefaultArt gives the buttons, 52 at the sides and top and 64 at the bottom, or a resized
  // button distorts them.
  const int w = 160, h = 150, lipH = 16, r = 44;
  PixelImage img(w, h);
  Color rim = Shade(lip, 0.78f);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 1, h / 2.f - 1}, r);
      },
      rim);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 5, h / 2.f - 5}, r - 4);
      },
      lip);
  // The lip box reaches down to 145 but the face ends at 150 - 16 = 134, so 11 pixels of lip show
  // below it. With the top edge at 5 this gives cy = 69.5 and hy = 64.5.
  float faceBottom = h - lipH;
  float cy = (5 + faceBottom) / 2.f, hy = (faceBottom - 5) / 2.f;
  Color top = Shade(face, 1.18f);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, cy}, {w / 2.f - 5, hy}, r - 4);
      },
      [&](Vector2 p) { return VerticalGradient(top, face, 5, faceBottom, p.y); });
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, 30}, {w / 2.f - 22, 12}, 12);
      },
      WithAlpha(kWhite, 0.28f));
  return img;
}

// Plain white with a one pixel clear margin. It serves both as the rounded panel and, with radius
// 0, as the sharp-cornered square.
PixelImage Panel(int size, float radius) {
  PixelImage img(size, size);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {size / 2.f, size / 2.f}, {size / 2.f - 1, size / 2.f - 1}, radius);
      },
      kWhite);
  return img;
}

// Cream card with a warm edge and a slightly deeper bottom, the base of every popup.
PixelImage PanelFrame() {
  const int s = 176;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {s / 2.f, s / 2.f}, {s / 2.f - 1, s / 2.f - 1}, 48);
      },
      P::kPanelEdge);
  // Both inner boxes start at y 8. This one ends at 162 and the cream one at 156, which leaves a 6
  // pixel band of the deeper colour at the foot and 13 pixels of edge below it.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {s / 2.f, s / 2.f - 3}, {s / 2.f - 8, s / 2.f - 11}, 41);
      },
      P::kCreamDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {s / 2.f, s / 2.f - 6}, {s / 2.f - 8, s / 2.f - 14}, 41);
      },
      P::kCream);
  return img;
}

// The lighter inner box is moved down by 3, so the darker colour shows 6 pixels deep at the top
// and not at all along the bottom, which makes the panel look sunk in.
PixelImage Well() {
  const int s = 112;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {s / 2.f, s / 2.f}, {s / 2.f - 1, s / 2.f - 1}, 30);
      },
      P::kCreamDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {s / 2.f, s / 2.f + 3}, {s / 2.f - 4, s / 2.f - 4}, 27);
      },
      Shade(P::kCreamDark, 1.25f));
  return img;
}

// Sunk in like Well: the inner box starts 9 pixels below the top of the track and ends 3 above its
// foot. The outer radius of 31 is half the shape's height, which makes the ends half circles, and
// the side borders of 32 just contain them.
PixelImage BarTrack() {
  const int w = 96, h = 64;
  PixelImage img(w, h);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 1, h / 2.f - 1}, 31);
      },
      P::kBarTrack);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, h / 2.f + 3}, {w / 2.f - 5, h / 2.f - 7}, 26);
      },
      Shade(P::kBarTrack, 0.8f));
  return img;
}

// Painted in white and light grey only, so the colour is left to whatever draws it. Radius 25 is
// half the shape's height of 50, which gives round ends, and the side borders of 26 just cover
// them.
PixelImage BarFill() {
  const int w = 96, h = 52;
  PixelImage img(w, h);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, h / 2.f}, {w / 2.f - 1, h / 2.f - 1}, 25);
      },
      [&](Vector2 p) {
        return VerticalGradient(kWhite, Color{0.86f, 0.86f, 0.86f, 1}, 0, h, p.y);
      });
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {w / 2.f, 14}, {w / 2.f - 16, 6}, 6);
      },
      WithAlpha(kWhite, 0.55f));
  return img;
}

PixelImage Coin() {
  const int s = 128;
  PixelImage img(s, s);
  Vector2 c{64, 64};
  Fill(
      img, [&](Vector2 p) { return Circle(p, c, 61); }, P::kGoldDark);
  // The face is 6 smaller than the rim and sits 3 pixels higher, so 3 pixels of rim show at the
  // top and 9 at the bottom, which reads as thickness.
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {64, 61}, 55);
      },
      [&](Vector2 p) { return VerticalGradient(P::kGoldLight, P::kGold, 8, 110, p.y); });
  Fill(
      img,
      [&](Vector2 p) {
        // The absolute distance less 2.5 turns the circle's outline into a band 5 pixels wide
        // around radius 42.
        return std::fabs(Circle(p, {64, 61}, 42)) - 2.5f;
      },
      WithAlpha(P::kGoldDark, 0.55f));
  // The dark star lies 3 pixels lower than the lit one and is slightly larger, so its edge stays
  // visible underneath as relief.
  auto star = StarPoints({64, 63}, 27, 12, 5);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, star); }, Shade(P::kGoldDark, 1.05f));
  auto starLit = StarPoints({64, 60}, 25, 11, 5);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, starLit); }, P::kGoldLight);
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {42, 32}, {12, 7});
      },
      WithAlpha(kWhite, 0.7f));
  return img;
}

// The coin turned on its vertical axis, `width` of its face seen (a frame of the turning coin).
PixelImage CoinTurned(float width) {
  // Squeezes the finished coin sideways and centres it on an image of full size, so the frames can
  // replace each other without the coin jumping. For 0.7 the width is 90 pixels with 19 clear on
  // either side; the minimum of 6 keeps a coin seen edge-on from vanishing.
  const PixelImage coin = Coin();
  const int w = std::max(6, static_cast<int>(std::lround(coin.width * width)));
  PixelImage img(coin.width, coin.height);
  img.Blit(coin.Resized(w, coin.height), (coin.width - w) / 2, 0);
  return img;
}

PixelImage Gem() {
  const int s = 128;
  PixelImage img(s, s);
  std::vector<Vector2> outline{{18, 46}, {40, 18}, {88, 18}, {110, 46}, {64, 114}};
  // Subtracting 3 from the distance moves the edge out by 3 pixels, so this first fill remains as
  // a dark outline around the next one.
  Fill(
      img, [&](Vector2 p) { return Polygon(p, outline) - 3; }, Shade(P::kGemDark, 0.8f));
  Fill(
      img, [&](Vector2 p) { return Polygon(p, outline); }, P::kGem);
  // The facets meet in shared corner points and lie over the base gem. What they leave free, the
  // middle wedge and the two upper corners, keeps the base colour. A corner has to be moved in
  // each list that holds it, or the facets come apart.
  std::vector<Vector2> crown{{40, 18}, {88, 18}, {76, 46}, {52, 46}};
  Fill(
      img, [&](Vector2 p) { return Polygon(p, crown); }, P::kGemLight);
  std::vector<Vector2> leftFacet{{18, 46}, {52, 46}, {64, 114}};
  Fill(
      img, [&](Vector2 p) { return Polygon(p, leftFacet); }, Shade(P::kGem, 0.86f));
  std::vector<Vector2> rightFacet{{76, 46}, {110, 46}, {64, 114}};
  Fill(
      img, [&](Vector2 p) { return Polygon(p, rightFacet); }, P::kGemDark);
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {50, 28}, {9, 4});
      },
      WithAlpha(kWhite, 0.8f));
  return img;
}

// Both polygons share a centre; the outer one is grown by 2 and the inner one shrunk by 1.5, which
// leaves the edge colour all round. The full and the empty star both come from here and differ
// only in colour, so one can lie exactly over the other.
PixelImage Star(Color fill, Color edge) {
  const int s = 128;
  PixelImage img(s, s);
  auto outer = StarPoints({64, 68}, 62, 30, 5);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, outer) - 2; }, edge);
  auto inner = StarPoints({64, 68}, 52, 25, 5);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, inner) + 1.5f; },
      [&](Vector2 p) { return VerticalGradient(Shade(fill, 1.2f), fill, 16, 110, p.y); });
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {52, 50}, {9, 6});
      },
      WithAlpha(kWhite, 0.55f));
  return img;
}

// A backdrop tile in white on clear, tinted by whatever draws it: stars and dots on a
// staggered grid, none touching an edge, so the tile repeats without a seam.
PixelImage PatternTile() {
  // The shapes are centred at about 60 and 180, so the step from the last centre to the first of
  // the next tile is 120 again, the same as inside the tile.
  const int s = 240;
  PixelImage img(s, s);
  auto star = StarPoints({60, 62}, 26, 12, 5);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, star) - 1.5f; }, kWhite);
  Fill(
      img,
      [](Vector2 p) {
        return Circle(p, {180, 180}, 20);
      },
      kWhite);
  Fill(
      img,
      [](Vector2 p) {
        return Circle(p, {180, 60}, 8);
      },
      kWhite);
  Fill(
      img,
      [](Vector2 p) {
        return Circle(p, {60, 180}, 8);
      },
      kWhite);
  return img;
}

PixelImage Arrow(bool down, Color fill, Color edge) {
  const int s = 128;
  PixelImage img(s, s);
  std::vector<Vector2> shape{{42, 8}, {86, 8}, {86, 58}, {114, 58}, {64, 118}, {14, 58}, {42, 58}};
  if (!down) {
    // Mirrors the downward shape, so the tip at y 118 moves to 10. The gradient below is not
    // mirrored: both arrows are lighter at the top.
    for (auto& v : shape) v.y = s - v.y;
  }
  // The shape keeps 8 pixels clear above it and 10 below. The outline uses 6 of them, and one
  // wider than 8 would be cut off.
  Fill(
      img, [&](Vector2 p) { return Polygon(p, shape) - 6; }, edge);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, shape); },
      [&](Vector2 p) { return VerticalGradient(Shade(fill, 1.15f), fill, 8, 118, p.y); });
  return img;
}

PixelImage Check() {
  const int s = 96;
  PixelImage img(s, s);
  // One stroke shape drawn at two widths: the wide white one goes first and remains as a border
  // around the green one.
  auto mark = [](Vector2 p, float w) {
    return Union(Segment(p, {20, 50}, {40, 70}, w), Segment(p, {40, 70}, {78, 26}, w));
  };
  Fill(
      img, [&](Vector2 p) { return mark(p, 14); }, kWhite);
  Fill(
      img, [&](Vector2 p) { return mark(p, 8); }, P::kGreenDark);
  return img;
}

PixelImage Cross() {
  const int s = 96;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        // Both strokes are joined into one distance and filled in a single pass, so the crossing
        // looks no different from the arms.
        return Union(Segment(p, {26, 26}, {70, 70}, 9), Segment(p, {70, 26}, {26, 70}, 9));
      },
      kWhite);
  return img;
}

PixelImage Plus() {
  const int s = 96;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return Union(Segment(p, {48, 20}, {48, 76}, 9), Segment(p, {20, 48}, {76, 48}, 9));
      },
      kWhite);
  return img;
}

PixelImage Caret() {
  const int s = 64;
  PixelImage img(s, s);
  std::vector<Vector2> tri{{12, 20}, {52, 20}, {32, 46}};
  Fill(
      img, [&](Vector2 p) { return Polygon(p, tri) - 3; }, kWhite);
  return img;
}

PixelImage Badge() {
  const int s = 72;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {36, 36}, 34);
      },
      kWhite);
  // Radius 28 on the white 34 leaves a 6 pixel white border. The gradient's 8 and 64 are the top
  // and bottom of this inner circle, 36 minus and plus 28.
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {36, 36}, 28);
      },
      [&](Vector2 p) { return VerticalGradient(Shade(P::kRed, 1.15f), P::kRedDark, 8, 64, p.y); });
  return img;
}

PixelImage Disc(int s) {
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {s / 2.f, s / 2.f}, s / 2.f - 1);
      },
      kWhite);
  return img;
}

PixelImage Ring() {
  const int s = 128;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        // A band around radius 54 with a half width of 9: it covers radii 45 to 63 and stops one
        // pixel short of the image's edge.
        return std::fabs(Circle(p, {64, 64}, 54)) - 9;
      },
      kWhite);
  return img;
}

PixelImage Glow() {
  const int s = 128;
  PixelImage img(s, s);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      // Distances are taken from pixel centres, hence the added half, and scaled to reach 1 at the
      // image's edge. Squaring the falloff lets it fade gently: halfway out the alpha is 0.25
      // rather than 0.5. In the corners, where d exceeds 1, the clamp is needed because a negative
      // value would turn positive when squared.
      float d = Vector2::Distance({x + 0.5f, y + 0.5f}, {64, 64}) / 64.f;
      float a = Clamp01(1.f - d);
      img.Blend(x, y, kWhite, a * a);
    }
  }
  return img;
}

PixelImage SoftShadow() {
  const int w = 128, h = 64;
  PixelImage img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = (x + 0.5f - 64) / 62.f, dy = (y + 0.5f - 32) / 30.f;
      float d = std::sqrt(dx * dx + dy * dy);
      // The factor 2.5 holds full strength out to 0.6 of the radius, since (1 - 0.6) * 2.5 = 1,
      // and from there it fades to nothing at 1. The blend amount then carries the shadow's own
      // alpha, as the colour itself is passed opaque.
      float a = Clamp01((1.f - d) * 2.5f);
      img.Blend(x, y, {0, 0, 0, 1}, a * P::kShadow.a);
    }
  }
  return img;
}

// The spotlight's hole: dark all over but for a soft-edged circle in the middle. Drawn
// stretched to the hole's size; flat border panels of the same colour cover the rest.
PixelImage SpotHole() {
  const int s = 256;
  PixelImage img(s, s);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      float d = Vector2::Distance({x + 0.5f, y + 0.5f}, {128, 128}) - 118.f;
      // Alpha is 0 up to 110 pixels from the centre and 1 from 120 on. The image's edge is 128
      // away at its nearest, so the whole border has full spotlight strength and matches flat
      // panels of that colour.
      float a = Clamp01((d + 8.f) / 10.f);
      img.Blend(x, y, {P::kSpotlight.r, P::kSpotlight.g, P::kSpotlight.b, 1}, a * P::kSpotlight.a);
    }
  }
  return img;
}

PixelImage Bubble() {
  const int w = 120, h = 128;
  PixelImage img(w, h);
  // A grow of 0 gives the full shape and -4 the same shape with its edges 4 pixels further in,
  // which leaves the edge colour as a border. The tail starts at y 92, 6 pixels above the foot of
  // the body, so the two overlap.
  auto shape = [&](Vector2 p, float grow) {
    std::vector<Vector2> tail{{46, 92}, {74, 92}, {52, 122}};
    return Union(RoundedBox(p, {60, 52}, {56, 46}, 30), Polygon(p, tail)) - grow;
  };
  Fill(
      img, [&](Vector2 p) { return shape(p, 0); }, P::kPanelEdge);
  Fill(
      img, [&](Vector2 p) { return shape(p, -4); }, kWhite);
  return img;
}

// Fills its square to the very edge, so neighbouring cells meet without gaps. The face stops 3
// pixels inside, and two tiles side by side thus show a joint of 6.
PixelImage Tile(Color c) {
  const int s = 100;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 50}, {50, 50}, 0);
      },
      Shade(c, 0.93f));
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 50}, {47, 47}, 6);
      },
      c);
  return img;
}

PixelImage WoodFloor() {
  const int s = 100;
  PixelImage img(s, s);
  // Four planks of 25 pixels fill the tile exactly, and an even number keeps light and dark
  // alternating where tiles repeat vertically.
  for (int i = 0; i < 4; ++i) {
    Color plank = (i % 2 == 0) ? P::kWood : Shade(P::kWood, 0.95f);
    float cy = 12.5f + 25.f * i;
    Fill(
        img,
        [&](Vector2 p) {
          return RoundedBox(p, {50, cy}, {50, 12.5f}, 0);
        },
        Shade(P::kWoodDark, 1.0f));
    // The first plank covers y 1 to 23 of its 25 pixels. The pixel left above and the two below
    // let the dark wood through as a 3 pixel seam between planks.
    Fill(
        img,
        [&](Vector2 p) {
          return RoundedBox(p, {50, cy - 0.5f}, {50, 11}, 2);
        },
        plank);
  }
  return img;
}

// A steel cooking station one floor cell wide: a hob with two burners on a cabinet with knobs.
PixelImage Machine() {
  // Painted from back to front: floor shadow, cabinet, front panel with its handle, knobs, then
  // the hob, whose front edge overlaps the top of the cabinet. The order of the fills alone
  // decides which part covers which.
  const int w = 100, h = 112;
  PixelImage img(w, h);
  const Color steel = Color::FromBytes(0xC4, 0xCC, 0xD4),
              steelDark = Color::FromBytes(0x80, 0x8A, 0x96);
  const Color hob = Color::FromBytes(0x5D, 0x64, 0x6E);
  Fill(
      img,
      [](Vector2 p) {
        return Ellipse(p, {50, 106}, {46, 6});
      },
      WithAlpha(P::kInk, 0.22f));
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 74}, {47, 31}, 9);
      },
      steelDark);
  // Smaller than the dark box and shifted left and up, so dark steel shows 3 pixels wide at the
  // right and 4 at the bottom, but only 1 at the left.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {49, 72}, {45, 29}, 8);
      },
      [&](Vector2 p) {
        return VerticalGradient(Shade(steel, 1.08f), Shade(steel, 0.9f), 44, 102, p.y);
      });
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 82}, {34, 14}, 5);
      },
      Shade(steel, 0.86f));
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 72}, {18, 2.5f}, 2);
      },
      steelDark);
  for (float x : {24.f, 50.f, 76.f}) {
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x, 54}, 4.5f);
        },
        P::kInk);
    // The red cap is shifted 0.8 up and to the left on its dark disc, which leaves a thicker shade
    // at the lower right.
    Fill(
        img,
        [=](Vector2 p) {
          return Circle(p, {x - 0.8f, 53.2f}, 2.8f);
        },
        P::kRed);
  }
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 26}, {48, 24}, 10);
      },
      Shade(hob, 0.8f));
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {49, 24}, {46, 21}, 9);
      },
      [&](Vector2 p) { return VerticalGradient(Shade(hob, 1.25f), hob, 4, 46, p.y); });
  for (float x : {29.f, 71.f}) {
    Fill(
        img,
        [=](Vector2 p) {
          // The absolute value turns the ellipse's outline into a band, as in Ring, and the small
          // orange ellipse then sits in its open middle.
          return std::fabs(Ellipse(p, {x, 25}, {14, 10})) - 2.2f;
        },
        Color::FromBytes(0x2E, 0x32, 0x38));
    Fill(
        img,
        [=](Vector2 p) {
          return Ellipse(p, {x, 25}, {5, 3.5f});
        },
        P::kOrange);
  }
  return img;
}

PixelImage Table() {
  const int w = 160, h = 130;
  PixelImage img(w, h);
  // The leg and the foot come first so that the table top covers the leg's upper end, from y 62
  // down to 100.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {80, 92}, {10, 30}, 6);
      },
      P::kWoodDark);
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {80, 120}, {36, 8});
      },
      P::kWoodDark);
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {80, 56}, {76, 44});
      },
      P::kWoodDark);
  // The lit top ends at y 88 and the dark ellipse beneath it at 100; the 12 pixels between them
  // show as the thickness of the table top.
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {80, 48}, {76, 40});
      },
      [&](Vector2 p) { return VerticalGradient(Shade(P::kWood, 1.1f), P::kWood, 8, 88, p.y); });
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {60, 32}, {24, 8});
      },
      WithAlpha(kWhite, 0.3f));
  return img;
}

PixelImage Chair() {
  const int w = 84, h = 100;
  PixelImage img(w, h);
  // Legs, back and seat are painted in this order so that the seat hides the joints: the back ends
  // at y 56 and the legs start at 62, both behind the seat's 52 to 80.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {24, 80}, {5, 18}, 3);
      },
      P::kChairDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {60, 80}, {5, 18}, 3);
      },
      P::kChairDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {42, 30}, {34, 26}, 14);
      },
      P::kChairDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {42, 27}, {30, 22}, 12);
      },
      P::kChair);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {42, 66}, {38, 14}, 12);
      },
      P::kChairDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {42, 62}, {36, 11}, 10);
      },
      Shade(P::kChair, 1.1f));
  return img;
}

PixelImage Wall() {
  const int w = 100, h = 180;
  PixelImage img(w, h);
  // Runs to the image's edges without rounding, so pieces join side by side. The trim takes the
  // lowest 40 pixels, and the darker line, y 137 to 143, lies across its upper edge.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 90}, {50, 90}, 0);
      },
      P::kWall);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 160}, {50, 20}, 0);
      },
      P::kWallTrim);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 140}, {50, 3}, 0);
      },
      Shade(P::kWallTrim, 0.85f));
  return img;
}

PixelImage Belt() {
  const int w = 100, h = 64;
  PixelImage img(w, h);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 32}, {50, 32}, 0);
      },
      Shade(P::kBelt, 0.8f));
  // Covers y 8 to 56, which leaves 8 pixels of the darker colour as a rail above and below.
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 32}, {50, 24}, 0);
      },
      P::kBelt);
  // The slanted marks stand 25 pixels apart from 12.5 on. The last, at 87.5, is again 25 from the
  // first mark of the next piece, so the pattern runs on along a row of belts.
  for (int i = 0; i < 4; ++i) {
    float x = 12.5f + 25.f * i;
    Fill(
        img,
        [&](Vector2 p) {
          return Segment(p, {x - 6, 12}, {x + 6, 52}, 3);
        },
        P::kBeltLight);
  }
  return img;
}

PixelImage Placeholder(uint32_t seed) {
  PixelImage img(kEmojiPixels, kEmojiPixels);
  // The six colours are taken in turn: seed 0 gives orange, 4 gives yellow and 6 orange again.
  Color colors[] = {P::kOrange, P::kGreen, P::kBlue, P::kRed, P::kYellow, P::kGem};
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {72, 72}, 60);
      },
      colors[seed % 6]);
  return img;
}

// A puffy cloud of the scene transition: overlapping discs, lit from above.
PixelImage Cloud() {
  const int w = 360, h = 220;
  PixelImage img(w, h);
  // The puffs are joined into one distance, so a single fill and gradient cover the whole cloud.
  // The gradient ends at y 204, the foot of the base box (160 + 44).
  auto puffs = [](Vector2 p) {
    float d = RoundedBox(p, {180, 160}, {150, 44}, 44);
    d = Union(d, Circle(p, {110, 128}, 66));
    d = Union(d, Circle(p, {190, 92}, 82));
    d = Union(d, Circle(p, {270, 124}, 60));
    return d;
  };
  Fill(img, puffs, [](Vector2 p) {
    return VerticalGradient(Color{1, 1, 1, 1}, Color::FromBytes(0xE4, 0xEC, 0xF4), 20, 204, p.y);
  });
  return img;
}

PixelImage FitEmoji(const PixelImage& raw) {
  // Trim the strike's empty margins, then fit the longer side to the atlas size.
  RectInt b = raw.OpaqueBounds(8);
  // A glyph without visible pixels has nothing to trim and could make the division below one by
  // zero, so it is handed back as it came, in its own size.
  if (b.empty()) return raw;
  PixelImage trimmed = raw.Cropped(b.x, b.y, b.width, b.height);
  // Leaves a margin of 4 pixels at both ends of the longer side.
  int inner = kEmojiPixels - 8;
  // One factor serves both sides, so proportions stay: a glyph twice as wide as tall fills the
  // inner width and half the inner height. Glyphs smaller than the inner size are enlarged by it.
  float k = static_cast<float>(inner) / std::max(b.width, b.height);
  // Rounding could bring a very thin side to 0; one pixel is kept so that Resized is not asked for
  // an empty image.
  int w = std::max(1, static_cast<int>(std::lround(b.width * k)));
  int h = std::max(1, static_cast<int>(std::lround(b.height * k)));
  PixelImage out(kEmojiPixels, kEmojiPixels);
  out.Blit(trimmed.Resized(w, h), (kEmojiPixels - w) / 2, (kEmojiPixels - h) / 2);
  return out;
}

}  // namespace

const std::vector<EmojiArt>& EmojiCatalog() {
  // Built once, on the first call, and shared by reference afterwards. An entry's position
  // matters: PaintDefaultArt counts through the list to pick the colour of a glyph it cannot
  // rasterize, so an insertion shifts the colours of the entries after it, while appending leaves
  // them alone. Some strings hold several code points, where U+200D joins its neighbours into one
  // emoji and U+FE0F asks for the emoji form, so a rasterizer has to take the string as a whole.
  static const std::vector<EmojiArt> kCatalog = {
      // products
      {"burger", "\U0001F354"},
      {"fries", "\U0001F35F"},
      {"hotdog", "\U0001F32D"},
      {"pizza", "\U0001F355"},
      {"soda", "\U0001F964"},
      {"coffee", "\u2615"},
      {"donut", "\U0001F369"},
      {"icecream", "\U0001F366"},
      {"taco", "\U0001F32E"},
      {"sushi", "\U0001F363"},
      {"ramen", "\U0001F35C"},
      {"riceball", "\U0001F359"},
      {"sandwich", "\U0001F96A"},
      {"cupcake", "\U0001F9C1"},
      {"cake", "\U0001F370"},
      {"salad", "\U0001F957"},
      {"chicken", "\U0001F357"},
      {"croissant", "\U0001F950"},
      {"juice", "\U0001F9C3"},
      {"bubbletea", "\U0001F9CB"},
      {"popcorn", "\U0001F37F"},
      {"dumpling", "\U0001F95F"},
      {"noodles", "\U0001F35D"},
      {"pancakes", "\U0001F95E"},
      {"waffle", "\U0001F9C7"},
      {"curry", "\U0001F35B"},
      {"bento", "\U0001F371"},
      {"pie", "\U0001F967"},
      // characters
      {"cook", "\U0001F9D1\u200D\U0001F373"},
      {"waiter", "\U0001F935"},
      {"guest_woman", "\U0001F469"},
      {"guest_man", "\U0001F468"},
      {"guest_girl", "\U0001F467"},
      {"guest_boy", "\U0001F466"},
      {"guest_grandma", "\U0001F475"},
      {"guest_grandpa", "\U0001F474"},
      {"guest_student", "\U0001F9D1\u200D\U0001F393"},
      {"face_happy", "\U0001F60B"},
      {"face_angry", "\U0001F620"},
      {"face_love", "\U0001F60D"},
      // character heads the looks name
      {"guest_beard", "\U0001F9D4"},
      {"guest_blonde_man", "\U0001F471\u200D\u2642\uFE0F"},
      {"guest_blonde_woman", "\U0001F471\u200D\u2640\uFE0F"},
      {"guest_redhead", "\U0001F469\u200D\U0001F9B0"},
      {"guest_head_front", "\U0001F9D1"},
      {"guest_head_front_sad", "\U0001F61E"},
      {"guest_head_front_talk", "\U0001F603"},
      {"guest_head_front_sleep", "\U0001F634"},
      {"staff_head_front", "\U0001F468"},
      {"staff_head_front_sad", "\U0001F623"},
      {"staff_head_front_talk", "\U0001F604"},
      {"staff_head_front_sleep", "\U0001F62A"},
      {"guide_head_front", "\U0001F469\u200D\U0001F4BC"},
      {"guide_head_front_sad", "\U0001F614"},
      {"guide_head_front_talk", "\U0001F60A"},
      {"guide_head_front_sleep", "\U0001F634"},
      {"alien_head", "\U0001F47D"},
      {"alien_ship", "\U0001F6F8"},
      {"pan", "\U0001F373"},
      {"zzz", "\U0001F4A4"},
      // furniture
      {"plant", "\U0001FAB4"},
      {"door", "\U0001F6AA"},
      {"sofa", "\U0001F6CB"},
      {"chair_emoji", "\U0001FA91"},
      {"lamp", "\U0001F4A1"},
      {"clock", "\U0001F570"},
      // icons
      {"icon_money", "\U0001F4B0"},
      {"icon_cash", "\U0001F4B5"},
      {"icon_gem", "\U0001F48E"},
      {"icon_star", "\u2B50"},
      {"icon_lock", "\U0001F512"},
      {"icon_gift", "\U0001F381"},
      {"icon_settings", "\u2699\uFE0F"},
      {"icon_shop", "\U0001F6D2"},
      {"icon_chart", "\U0001F4C8"},
      {"icon_alarm", "\u23F0"},
      {"icon_rocket", "\U0001F680"},
      {"icon_trophy", "\U0001F3C6"},
      {"icon_ad", "\U0001F4FA"},
      {"icon_heart", "\u2764\uFE0F"},
      {"icon_sparkles", "\u2728"},
      {"icon_fire", "\U0001F525"},
      {"icon_bolt", "\u26A1"},
      {"icon_piggy", "\U0001F437"},
      {"icon_calendar", "\U0001F4C5"},
      {"icon_map", "\U0001F5FA\uFE0F"},
      {"icon_party", "\U0001F389"},
      {"icon_megaphone", "\U0001F4E3"},
      {"icon_ticket", "\U0001F39F\uFE0F"},
      {"icon_hourglass", "\u23F3"},
      {"icon_thumbsup", "\U0001F44D"},
      {"icon_music", "\U0001F3B5"},
      {"icon_sound", "\U0001F50A"},
      {"icon_vibration", "\U0001F4F3"},
      {"icon_language", "\U0001F310"},
      {"icon_table_two", "\U0001F46B"},
      {"icon_table_four", "\U0001F46A"},
      // themes: the theme cards and the maps of each theme
      {"icon_our_town", "\U0001F3D8\uFE0F"},
      {"icon_japan", "\U0001F3EF"},
      {"icon_norway", "\U0001F3D4\uFE0F"},
      {"banner_our_town", "\U0001F3D8\uFE0F"},
      {"banner_japan", "\U0001F3EF"},
      {"banner_norway", "\U0001F3D4\uFE0F"},
      // map decoration: streets, back walls, front walls and corners of the three themes
      {"tree", "\U0001F333"},
      {"tulip", "\U0001F337"},
      {"bicycle", "\U0001F6B2"},
      {"picture", "\U0001F5BC\uFE0F"},
      {"lantern", "\U0001F3EE"},
      {"fuji", "\U0001F5FB"},
      {"wind_chime", "\U0001F390"},
      {"bamboo", "\U0001F38B"},
      {"cherry_blossom", "\U0001F338"},
      {"torii", "\u26E9\uFE0F"},
      {"carp_streamer", "\U0001F38F"},
      {"mountain", "\U0001F3D4\uFE0F"},
      {"candle", "\U0001F56F\uFE0F"},
      {"pine_tree", "\U0001F332"},
      {"log", "\U0001FAB5"},
      {"snowflake", "\u2744\uFE0F"},
      {"snowman", "\u26C4"},
      {"sled", "\U0001F6F7"},
      // the dishes of the Japan and Norway menus (last, so the other
      // placeholders keep their colours)
      {"dango", "\U0001F361"},
      {"green_tea", "\U0001F375"},
      {"tempura", "\U0001F364"},
      {"oden", "\U0001F362"},
      {"shaved_ice", "\U0001F367"},
      {"octopus", "\U0001F419"},
      {"rice_cracker", "\U0001F358"},
      {"sweet_potato", "\U0001F360"},
      {"custard", "\U0001F36E"},
      {"fish", "\U0001F41F"},
      {"rice_bowl", "\U0001F35A"},
      {"egg", "\U0001F95A"},
      {"fish_cake", "\U0001F365"},
      {"soup_bowl", "\U0001F963"},
      {"melon", "\U0001F348"},
      {"shrimp", "\U0001F990"},
      {"steak", "\U0001F969"},
      {"crab", "\U0001F980"},
      {"squid", "\U0001F991"},
      {"peach", "\U0001F351"},
      {"icecream_cup", "\U0001F368"},
      {"hot_pot", "\U0001F372"},
      {"strawberry", "\U0001F353"},
      {"cheese", "\U0001F9C0"},
      {"bread", "\U0001F35E"},
      {"stew", "\U0001F958"},
      {"meat", "\U0001F356"},
      {"flatbread", "\U0001FAD3"},
      {"bacon", "\U0001F953"},
      {"cookie", "\U0001F36A"},
      {"milk", "\U0001F95B"},
      {"blueberries", "\U0001FAD0"},
      {"lobster", "\U0001F99E"},
      {"oyster", "\U0001F9AA"},
      {"chocolate", "\U0001F36B"},
      {"apple", "\U0001F34E"},
      // the hometown dishes of Our Town's later menus
      {"burrito", "\U0001F32F"},
      {"pretzel", "\U0001F968"},
      {"bagel", "\U0001F96F"},
      {"lemon", "\U0001F34B"},
      {"fried_egg", "\U0001F373"},
  };
  return kCatalog;
}

void PaintDefaultArt(SpriteAtlas& atlas, GlyphRasterizer* rasterizer) {
  // Takes the borders in the order left, bottom, right, top, so the single larger 64 of the
  // buttons below belongs to the bottom, where the lip is.
  auto sliced = [](float l, float b, float r, float t) {
    SpriteOptions o;
    o.border = {l, b, r, t};
    return o;
  };
  // Interface art is made at the 1080 x 1920 reference: one pixel is one canvas unit.
  atlas.Add("panel", Panel(128, 40), sliced(44, 44, 44, 44));
  atlas.Add("panel_frame", PanelFrame(), sliced(56, 60, 56, 56));
  atlas.Add("panel_well", Well(), sliced(36, 36, 36, 36));
  atlas.Add("square", Panel(32, 0), sliced(8, 8, 8, 8));
  struct Tint {
    const char* name;
    Color face, lip;
  };
  // One painter makes all the buttons from a face and a lip colour, so they share one size and one
  // set of borders.
  for (const Tint& t :
       {Tint{"button_green", P::kGreen, P::kGreenDark},
        Tint{"button_orange", P::kOrange, P::kOrangeDark},
        Tint{"button_blue", P::kBlue, P::kBlueDark}, Tint{"button_red", P::kRed, P::kRedDark},
        Tint{"button_gray", P::kGray, P::kGrayDark},
        Tint{"button_yellow", P::kYellow, P::kYellowDark}}) {
    atlas.Add(t.name, Button(t.face, t.lip), sliced(52, 64, 52, 52));
  }
  // Top and bottom borders leave 64 - 30 - 30 = 4 rows to stretch, and the fill likewise 52 - 24 -
  // 24 = 4. Larger borders would soon meet in the middle.
  atlas.Add("bar_track", BarTrack(), sliced(32, 30, 32, 30));
  atlas.Add("bar_fill", BarFill(), sliced(26, 24, 26, 24));
  atlas.Add("coin", Coin());
  atlas.Add("gem", Gem());
  atlas.Add("star", Star(P::kStar, P::kStarDark));
  atlas.Add("star_empty",
            Star(Color::FromBytes(0xD8, 0xCC, 0xBE), Color::FromBytes(0xA8, 0x98, 0x88)));
  atlas.Add("arrow_down", Arrow(true, P::kOrange, {1, 1, 1, 1}));
  atlas.Add("arrow_up", Arrow(false, P::kGreen, {1, 1, 1, 1}));
  atlas.Add("check", Check());
  atlas.Add("cross", Cross());
  atlas.Add("plus", Plus());
  atlas.Add("caret_down", Caret());
  atlas.Add("badge", Badge());
  atlas.Add("circle", Disc(128));
  atlas.Add("ring", Ring());
  atlas.Add("glow", Glow());
  atlas.Add("shadow", SoftShadow());
  atlas.Add("spot_hole", SpotHole());
  atlas.Add("bubble", Bubble());
  atlas.Add("cloud", Cloud());
  atlas.Add("pattern_stars", PatternTile());
  // The coin narrows over these frames to 90, 45 and 10 of its 128 pixels; "coin" itself is the
  // full view.
  atlas.Add("coin_turn_1", CoinTurned(0.7f));
  atlas.Add("coin_turn_2", CoinTurned(0.35f));
  atlas.Add("coin_turn_3", CoinTurned(0.08f));

  // World art: 100 pixels a unit, one floor tile per grid cell.
  SpriteOptions world;
  atlas.Add("floor_tile_a", Tile(P::kTileLight), world);
  atlas.Add("floor_tile_b", Tile(P::kTileDark), world);
  atlas.Add("floor_wood", WoodFloor(), world);
  SpriteOptions standing;  // stands on its pivot at the bottom middle
  // Pivots are fractions of the image counted from the bottom: 0.1 of the table's 130 pixels puts
  // the pivot 13 above the lower edge, close to the middle of its foot.
  standing.pivot = {0.5f, 0.1f};
  // Stands on its cell: back to back rows of stations meet without covering each other.
  atlas.Add("machine", Machine(), SpriteOptions{{0.5f, 0.4f}, 100, {}});
  atlas.Add("table", Table(), standing);
  atlas.Add("chair", Chair(), standing);
  atlas.Add("wall", Wall(), SpriteOptions{{0.5f, 0.f}, 100, {}});
  atlas.Add("belt", Belt(), world);
  PaintMapArt(atlas);
  PaintEffectArt(atlas);
  PaintCharacterArt(atlas);

  SpriteOptions emoji;
  // Makes an image of kEmojiPixels a side one world unit wide, whatever that constant is.
  emoji.pixelsPerUnit = kEmojiPixels;
  uint32_t seed = 0;
  for (const EmojiArt& e : EmojiCatalog()) {
    PixelImage raw;
    // Without a rasterizer, or when it fails on a glyph, the name still gets a sprite, so the
    // atlas holds the same emoji names either way.
    if (rasterizer && rasterizer->RasterizeEmoji(e.utf8, raw)) {
      atlas.Add(e.name, FitEmoji(raw), emoji);
    } else {
      atlas.Add(e.name, Placeholder(seed), emoji);
    }
    // Counted for rasterized entries too, so the colour of a disc depends only on the entry's
    // place in the catalogue and not on which other glyphs could be drawn.
    ++seed;
  }
}

}  // namespace platform
