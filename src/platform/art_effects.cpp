// Particle sprites (white, so a particle's colour tints them) and the character looks' own
// pieces: clothes, hair seen from behind, the held tray, the surprise box, the visitor's beam.
#include <cmath>

#include "platform/art_catalog.h"
#include "platform/art_palette.h"
#include "platform/shape_painter.h"

namespace platform {
namespace {

using namespace shapes;
namespace P = Palette;

// Draws small pictures from code and registers them in the atlas under fixed names. Each painter
// fills a fresh PixelImage and returns it, with no state shared between painters. Most shapes are
// signed distances, negative inside, so adding to a distance shrinks the shape and subtracting
// grows it. Fills are layered in code order, usually a dark full shape first and a brighter inset
// one over it, which leaves an outline. Soft sprites compute an alpha for each pixel instead.
// PaintEffectArt and PaintCharacterArt run the painters and choose each sprite's scale and pivot.
constexpr Color kWhite{1, 1, 1, 1};

PixelImage Spark(Color fill, Color core) {
  const int s = 64;
  PixelImage img(s, s);
  auto star = StarPoints({32, 32}, 30, 7, 4, 45);
  Fill(
      img, [&](Vector2 p) { return Polygon(p, star); }, fill);
  // The core goes on after the star to stay visible; when both colours are white it simply merges
  // into it.
  Fill(
      img,
      [&](Vector2 p) {
        return Circle(p, {32, 32}, 6);
      },
      core);
  return img;
}

PixelImage Strip() {
  PixelImage img(24, 40);
  Fill(
      img,
      [&](Vector2 p) {
        // Centre and half size give x 1 to 23 and y 1 to 39, leaving one clear pixel around the
        // strip for its smoothed edge.
        return RoundedBox(p, {12, 20}, {11, 19}, 3);
      },
      kWhite);
  return img;
}

// A soft streak, brightest in its head: sparks and firework trails.
PixelImage Streak() {
  const int w = 16, h = 64;
  PixelImage img(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float dx = std::fabs(x + 0.5f - 8) / 8.f;
      float along = 1.f - (y + 0.5f) / h;  // top row is the head
      // Squaring dx keeps the middle bright and drops quickly at the sides. In the top row the
      // alpha is about 0.99 at x 7 but only 0.12 at x 0.
      float a = std::max(0.f, 1.f - dx * dx) * along;
      img.Blend(x, y, kWhite, a);
    }
  }
  return img;
}

// A cloud of five overlapping soft discs, blended once per pixel from the strongest lobe.
PixelImage Puff() {
  const int s = 96;
  PixelImage img(s, s);
  const Vector2 lobes[] = {{48, 56}, {30, 50}, {66, 50}, {40, 36}, {58, 36}};
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      float a = 0;
      for (Vector2 c : lobes) {
        float d = Vector2::Distance({x + 0.5f, y + 0.5f}, c) / 22.f;
        // Taking the maximum instead of a sum keeps overlaps from showing as brighter seams. A
        // lobe is solid up to 4.4 px from its centre (0.2 x 22) and gone at 26.4 px (1.2 x 22), so
        // the outermost ones at x 30 and 66 end 3.6 px inside the image.
        a = std::max(a, std::clamp(1.2f - d, 0.f, 1.f));
      }
      img.Blend(x, y, kWhite, a * 0.9f);
    }
  }
  return img;
}

// Colours and cut of one torso. The detail selects the front decoration in Torso; Dress also
// changes the silhouette, so it matters from the back too.
struct Outfit {
  Color main;
  Color trim;
  enum Detail { Plain, Collar, Tie, Stripes, Buttons, Dress, Kimono, Labcoat, Vest } detail;
};

// A torso with shoulders and arms, 84 x 70 pixels: from the front with its details, from the
// back plain.
PixelImage Torso(const Outfit& o, bool back) {
  const int w = 84, h = 70;
  PixelImage img(w, h);
  Color edge = Shade(o.main, 0.72f);
  bool dress = o.detail == Outfit::Dress;
  // The one silhouette behind the outline, the fabric and the stripes, so a change here moves all
  // three together.
  auto body = [&](Vector2 p) {
    // Subtracting 4 grows the trapezium and rounds its corners. The hem at y 66 then reaches 70,
    // the full image height, so a larger value would be cut off.
    float torso = dress ? Polygon(p, {{22, 6}, {62, 6}, {76, 66}, {8, 66}}) - 4
                        : RoundedBox(p, {42, 38}, {25, 30}, 14);
    float arms = Union(Segment(p, {18, 16}, {9, 52}, 8), Segment(p, {66, 16}, {75, 52}, 8));
    return Union(torso, arms);
  };
  Fill(img, body, edge);
  // Painting the same body 2.5 px smaller leaves the darker edge colour showing as an outline.
  Fill(
      img, [&](Vector2 p) { return body(p) + 2.5f; },
      [&](Vector2 p) { return VerticalGradient(Shade(o.main, 1.12f), o.main, 4, 66, p.y); });
  // Hands.
  Color skin = Color::FromBytes(0xF7, 0xC8, 0x9B);
  // Hands come after the fabric so they cover the sleeve ends, which reach down to about y 60
  // while the hands span 52 to 64.
  Fill(
      img,
      [&](Vector2 p) {
        return Union(Circle(p, {9, 58}, 6), Circle(p, {75, 58}, 6));
      },
      skin);
  // The back view keeps the silhouette, shading and hands and skips every decoration below.
  if (back) return img;
  switch (o.detail) {
    case Outfit::Plain:
    case Outfit::Dress:
      // The neckline is a darker shade of the main colour, so the trim has no effect on these two
      // cuts. Its circle is centred at y 6 with radius 10, and the image's top edge cuts it off
      // above row 0.
      Fill(
          img,
          [&](Vector2 p) {
            return Circle(p, {42, 6}, 10);
          },
          Shade(o.main, 0.8f));
      break;
    case Outfit::Collar:
      Fill(
          img,
          [&](Vector2 p) {
            return Polygon(p, {{30, 6}, {54, 6}, {42, 22}});
          },
          o.trim);
      break;
    case Outfit::Tie:
      Fill(
          img,
          [&](Vector2 p) {
            return Polygon(p, {{32, 6}, {52, 6}, {42, 18}});
          },
          kWhite);
      // The tie is drawn over the white shirt triangle; in the other order its knot would
      // disappear.
      Fill(
          img,
          [&](Vector2 p) {
            return Polygon(p, {{39, 12}, {45, 12}, {47, 42}, {42, 48}, {37, 42}});
          },
          o.trim);
      break;
    case Outfit::Stripes:
      for (float y : {28.f, 44.f}) {
        // Intersecting with the inset body keeps the bands off the outline and carries them across
        // the sleeves. Each is 6 px high: y 28 gives rows 25 to 31.
        Fill(
            img, [&](Vector2 p) { return Intersect(body(p) + 2.5f, std::fabs(p.y - y) - 3.f); },
            o.trim);
      }
      break;
    case Outfit::Buttons:
      Fill(
          img,
          [&](Vector2 p) {
            return Segment(p, {42, 8}, {42, 66}, 1.2f);
          },
          Shade(o.main, 0.7f));
      // Buttons sit at x 46, 4 px beside the closing seam at x 42.
      for (float y : {22.f, 36.f, 50.f}) {
        Fill(
            img,
            [&](Vector2 p) {
              return Circle(p, {46, y}, 3);
            },
            o.trim);
      }
      break;
    case Outfit::Kimono:
      Fill(
          img,
          [&](Vector2 p) {
            return Segment(p, {30, 8}, {50, 40}, 3.5f);
          },
          kWhite);
      Fill(
          img,
          [&](Vector2 p) {
            return Segment(p, {54, 8}, {40, 30}, 3.5f);
          },
          kWhite);
      // The sash goes last to cover the lower end of the first lapel at (50, 40). It spans x 17 to
      // 67, the same width as the torso box.
      Fill(
          img,
          [&](Vector2 p) {
            return RoundedBox(p, {42, 44}, {25, 6}, 2);
          },
          o.trim);
      break;
    case Outfit::Labcoat:
      Fill(
          img,
          [&](Vector2 p) {
            return Polygon(p, {{32, 6}, {52, 6}, {42, 26}});
          },
          Color::FromBytes(0xE9, 0x5B, 0x4F));
      for (float y : {30.f, 44.f}) {
        Fill(
            img,
            [&](Vector2 p) {
              return Union(Circle(p, {36, y}, 2.5f), Circle(p, {48, y}, 2.5f));
            },
            Shade(o.main, 0.7f));
      }
      break;
    case Outfit::Vest:
      Fill(
          img,
          [&](Vector2 p) {
            return Polygon(p, {{30, 6}, {54, 6}, {42, 60}});
          },
          kWhite);
      // Two circles of radius 4 at x 38 and 46 touch at x 42 and read as a bow tie on the white
      // shirt front.
      Fill(
          img,
          [&](Vector2 p) {
            return Union(Circle(p, {38, 12}, 4), Circle(p, {46, 12}, 4));
          },
          o.trim);
      break;
  }
  return img;
}

// The back of a head: the hair as one soft shape, sized like an emoji face (144 px a unit).
PixelImage HairBack(Color hair, bool chefHat, bool bun) {
  // Must equal kEmojiPixels, which PaintCharacterArt uses as the scale of these heads; if only one
  // changes, they no longer span one unit.
  const int s = 144;
  PixelImage img(s, s);
  Color edge = Shade(hair, 0.7f);
  auto shape = [&](Vector2 p) {
    float d = Ellipse(p, {72, 80}, {58, 60});
    // The bun spans y 2 to 42 and overlaps the head, whose top is at y 20. Joining it to the shape
    // gives both a single outline.
    if (bun) d = Union(d, Circle(p, {72, 22}, 20));
    return d;
  };
  Fill(img, shape, edge);
  Fill(
      img, [&](Vector2 p) { return shape(p) + 4; },
      [&](Vector2 p) { return VerticalGradient(Shade(hair, 1.2f), hair, 20, 140, p.y); });
  // A half transparent parting down the middle, drawn before the hat so that the hat hides its
  // upper end.
  Fill(
      img,
      [&](Vector2 p) {
        return Segment(p, {72, 40}, {72, 120}, 2);
      },
      WithAlpha(edge, 0.5f));
  if (chefHat) {
    auto hat = [&](Vector2 p) {
      return Union(
          RoundedBox(p, {72, 38}, {40, 14}, 6),
          Union(Circle(p, {52, 22}, 20), Union(Circle(p, {92, 22}, 20), Circle(p, {72, 14}, 22))));
    };
    // The hat's outline is a light grey instead of the hair's edge colour, and its white face is
    // inset by 3 px.
    Fill(img, hat, Shade(kWhite, 0.8f));
    Fill(
        img, [&](Vector2 p) { return hat(p) + 3; }, kWhite);
  }
  return img;
}

// The darker ellipse lies lower than the bright surface: their bottoms are at y 46 and 39, and the
// 7 px between them read as the tray's thickness.
PixelImage Tray() {
  const int w = 112, h = 48;
  PixelImage img(w, h);
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {56, 30}, {54, 16});
      },
      Color::FromBytes(0x8C, 0x90, 0x9A));
  Fill(
      img,
      [&](Vector2 p) {
        return Ellipse(p, {56, 26}, {50, 13});
      },
      [&](Vector2 p) {
        return VerticalGradient(Color::FromBytes(0xF4, 0xF6, 0xFA),
                                Color::FromBytes(0xC6, 0xCA, 0xD2), 14, 40, p.y);
      });
  return img;
}

PixelImage BoxBody() {
  const int s = 100;
  PixelImage img(s, s);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 54}, {42, 40}, 8);
      },
      P::kRedDark);
  Fill(
      img,
      [&](Vector2 p) {
        // The face is shifted up as well as inset, so the dark rim is 1 px at the top, 3 at the
        // sides and 5 at the bottom.
        return RoundedBox(p, {50, 52}, {39, 37}, 6);
      },
      [&](Vector2 p) { return VerticalGradient(Shade(P::kRed, 1.1f), P::kRed, 14, 92, p.y); });
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {50, 54}, {8, 40}, 1);
      },
      P::kGold);
  return img;
}

// The lid is 104 px wide against 84 for BoxBody, so at their common scale it overhangs by 10 px on
// each side when both are centred. Its ribbon is 18 px wide, over the body's 16.
PixelImage BoxLid() {
  const int w = 110, h = 70;
  PixelImage img(w, h);
  auto bow = [&](Vector2 p) {
    // The two loops meet at x 55, the middle of the lid, and end at y 32, where the lid begins.
    return Union(Ellipse(p, {38, 20}, {17, 12}), Ellipse(p, {72, 20}, {17, 12}));
  };
  Fill(img, bow, P::kGoldDark);
  Fill(
      img, [&](Vector2 p) { return bow(p) + 3; }, P::kGold);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {55, 48}, {52, 16}, 6);
      },
      P::kRedDark);
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {55, 46}, {49, 13}, 5);
      },
      Shade(P::kRed, 1.15f));
  Fill(
      img,
      [&](Vector2 p) {
        return RoundedBox(p, {55, 48}, {9, 16}, 1);
      },
      P::kGold);
  return img;
}

PixelImage Beam() {
  const int w = 120, h = 160;
  PixelImage img(w, h);
  for (int y = 0; y < h; ++y) {
    float t = (y + 0.5f) / h;
    // The half width grows from 18 px at the top to 58 at the bottom, which still fits in the 60
    // px on either side of the centre.
    float half = 18 + 40 * t;
    for (int x = 0; x < w; ++x) {
      float dx = std::fabs(x + 0.5f - 60) / half;
      // Outside the cone 1 - dx * dx would be negative, so these pixels stay untouched and
      // transparent.
      if (dx >= 1) continue;
      // Opacity fades towards the sides and rises downwards, from about 0.25 to 0.6 along the
      // centre line.
      img.Blend(x, y, Color::FromBytes(0xC8, 0xFF, 0x9A), (1 - dx * dx) * (0.25f + 0.35f * t));
    }
  }
  return img;
}

}  // namespace

void PaintEffectArt(SpriteAtlas& atlas) {
  atlas.Add("spark", Spark(kWhite, kWhite));
  // The gold is painted into this one, with a white core, while the plain spark is left white for
  // tinting.
  atlas.Add("sparkle", Spark(P::kGoldLight, kWhite), SpriteOptions{{0.5f, 0.5f}, 100, {}});
  atlas.Add("confetti", Strip());
  atlas.Add("streak", Streak());
  atlas.Add("puff", Puff());
}

void PaintCharacterArt(SpriteAtlas& atlas) {
  SpriteOptions world;  // 100 px a unit, centred
  SpriteOptions head;
  // At 144 px a unit a head image covers exactly one unit; at the default 100 it would come out
  // 1.44 units wide.
  head.pixelsPerUnit = kEmojiPixels;
  const Color navy = Color::FromBytes(0x34, 0x4E, 0x86);
  struct Named {
    const char* front;
    // Null for clothes that have only a front sprite; the loop below then adds no back.
    const char* back;
    Outfit outfit;
  };
  const Named outfits[] = {
      {"shirt", nullptr, {P::kBlue, kWhite, Outfit::Collar}},
      {"shirt_tie", nullptr, {Color::FromBytes(0xF2, 0xF0, 0xEA), P::kRed, Outfit::Tie}},
      {"sweater", nullptr, {P::kGreen, P::kCream, Outfit::Stripes}},
      {"coat", nullptr, {Color::FromBytes(0xB0, 0x74, 0x46), P::kGold, Outfit::Buttons}},
      {"blouse", nullptr, {Color::FromBytes(0xF6, 0x9C, 0xB4), kWhite, Outfit::Collar}},
      {"dress", nullptr, {P::kRed, kWhite, Outfit::Dress}},
      {"kimono", nullptr, {navy, P::kRed, Outfit::Kimono}},
      {"labcoat", nullptr, {Color::FromBytes(0xFA, 0xFA, 0xF6), P::kRed, Outfit::Labcoat}},
      {"guest_body_front", "guest_body_back", {P::kOrange, kWhite, Outfit::Collar}},
      {"staff_body_front",
       "staff_body_back",
       {Color::FromBytes(0x3A, 0x34, 0x38), P::kRed, Outfit::Vest}},
      {"guide_body_front",
       "guide_body_back",
       {Color::FromBytes(0x3C, 0xB8, 0xA8), P::kYellow, Outfit::Buttons}},
  };
  for (const Named& n : outfits) {
    atlas.Add(n.front, Torso(n.outfit, false), world);
    if (n.back) atlas.Add(n.back, Torso(n.outfit, true), world);
  }
  const Color brown = Color::FromBytes(0x7A, 0x4A, 0x28), dark = Color::FromBytes(0x3A, 0x2A, 0x24);
  atlas.Add("hair_back_dark", HairBack(dark, false, false), head);
  atlas.Add("hair_back_brown", HairBack(brown, false, false), head);
  atlas.Add("hair_back_blonde", HairBack(Color::FromBytes(0xF2, 0xC8, 0x5A), false, false), head);
  atlas.Add("hair_back_grey", HairBack(Color::FromBytes(0xC8, 0xC4, 0xC0), false, false), head);
  atlas.Add("hair_back_red", HairBack(Color::FromBytes(0xD2, 0x5A, 0x2A), false, false), head);
  // Same picture as hair_back_brown, stored under its own name, so recolouring one leaves the
  // other alone.
  atlas.Add("guest_head_back", HairBack(brown, false, false), head);
  atlas.Add("staff_head_back", HairBack(dark, false, false), head);
  atlas.Add("guide_head_back", HairBack(brown, false, true), head);
  // Holds the whole head, dark hair included, not the hat alone.
  atlas.Add("chef_hat_back", HairBack(dark, true, false), head);
  atlas.Add("alien_head_back", HairBack(Color::FromBytes(0x8C, 0xD8, 0x5C), false, false), head);
  atlas.Add("tray", Tray(), world);
  atlas.Add("box_body", BoxBody(), world);
  atlas.Add("box_lid", BoxLid(), world);
  // The pivot is in the middle of the lower edge, so the beam stands on its wide end and rises
  // from where it is placed.
  atlas.Add("beam", Beam(), SpriteOptions{{0.5f, 0.f}, 100, {}});
}

}  // namespace platform
