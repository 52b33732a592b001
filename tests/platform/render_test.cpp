// Drawing: a fixed small scene rendered offscreen on the SDL software renderer and checked by
// its pixels, the world draw order, batching, and the art.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/art_catalog.h"
#include "platform/camera.h"
#include "platform/graphics.h"
#include "platform/line_renderer.h"
#include "platform/pointer_events.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

constexpr Color kSky{0.2f, 0.4f, 0.8f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

bool Near(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Color32 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

class OffscreenTest : public testing_support::GraphicsTest {
 protected:
  void Offscreen(int w, int h) {
    std::string error;
    ASSERT_TRUE(platform::sdl::InstallOffscreen(w, h, &error)) << error;
  }
  platform::PixelImage Frame() {
    StepFrames(1);
    platform::PixelImage img;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(img));
    return img;
  }
  GameObject* Square(const std::string& name, Vector2 pos, Color c, int order,
                     const char* layer = "Default") {
    GameObject* o = platform::CreateGameObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    auto* sr = o->AddComponent<platform::SpriteRenderer>();
    sr->SetSprite("square");  // 32 px at 100 a unit: 0.32 units, scaled to 2
    sr->color = c;
    sr->sortingOrder = order;
    sr->sortingLayerName = layer;
    o->transform().SetLocalScale({2 / 0.32f, 2 / 0.32f, 1});
    return o;
  }
};

TEST_F(OffscreenTest, SmallSceneDrawsWorldThenInterfaceWithFadesClipsAndFills) {
  Offscreen(100, 200);
  // Camera: 10 units tall on 200 pixels, 20 pixels a unit, centred at the origin.
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = kSky;
  Square("Back", {0, 0}, kRed, 0);                  // x 30..70, y 80..120 in pixels (y down)
  Square("Front", {1, 0}, kGreen, 1);               // x 50..90
  GameObject* canvas = ui::ScreenCanvas("Canvas");  // 100 px wide: 0.0926 px a unit
  // A half-transparent white band across the bottom, 20 pixels high.
  GameObject* band = ui::Object("Band", canvas);
  ui::Rect(band)->SetAnchors({0, 0}, {1, 0});
  ui::Rect(band)->SetPivot({0.5f, 0});
  ui::Rect(band)->SetSizeDelta({0, 216});
  ui::Rect(band)->SetAnchoredPosition({0, 0});
  ui::AddImage(band, "", {1, 1, 1, 1});
  band->AddComponent<platform::CanvasGroup>()->alpha = 0.5f;
  // A masked box near the top whose child sticks out of it.
  GameObject* clip =
      ui::Place(ui::Object("Clip", canvas), {0, 1}, {0, 0}, {540, 216});  // x 0..50, y 0..20
  clip->AddComponent<platform::Mask>()->showMaskGraphic = false;
  ui::AddImage(clip, "");
  GameObject* inside = ui::Place(ui::Object("Inside", clip), {0, 1}, {0, 0}, {1080, 432});
  ui::AddImage(inside, "", kRed);
  // A horizontal fill at 0.5 over the right half of the top strip: only its left half shows.
  GameObject* fill =
      ui::Place(ui::Object("Fill", canvas), {1, 1}, {0, 0}, {540, 216});  // x 50..100
  auto* img = ui::AddImage(fill, "", kGreen, platform::ImageType::Filled);
  img->fillAmount = 0.5f;

  platform::PixelImage f = Frame();
  Color32 sky = Color32::From(kSky), red = Color32::From(kRed), green = Color32::From(kGreen);
  struct Probe {
    const char* what;
    int x, y;
    Color32 expected;
  };
  const Probe probes[] = {
      {"background", 10, 60, sky},
      {"back square alone", 40, 100, red},
      {"front square over the back one", 60, 100, green},
      {"front square alone", 80, 100, green},
      {"faded band over the sky",
       10,
       190,
       {static_cast<uint8_t>((sky.r + 255) / 2), static_cast<uint8_t>((sky.g + 255) / 2),
        static_cast<uint8_t>((sky.b + 255) / 2), 255}},
      {"masked child inside its mask", 25, 10, red},
      {"masked child outside its mask", 25, 30, sky},
      {"mask graphic hidden", 45, 15, red},
      {"filled half", 60, 10, green},
      {"unfilled half", 90, 10, sky},
  };
  for (const Probe& p : probes) {
    EXPECT_TRUE(Near(f.Get(p.x, p.y), p.expected))
        << p.what << ": " << Describe(f.Get(p.x, p.y)) << " want " << Describe(p.expected);
  }
}

TEST_F(OffscreenTest, LineDrawsEachSegmentAtItsWidth) {
  Offscreen(100, 200);  // 20 pixels a unit, the origin at pixel (50, 100)
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = kSky;
  // An L: right along y = 0, then up along x = 1. The object's own placement does not move
  // world points.
  GameObject* o = platform::CreateGameObject("Path");
  o->transform().SetPosition({-2, 3, 0});
  auto* line = o->AddComponent<platform::LineRenderer>();
  line->positions = {{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}};
  line->width = 0.5f;  // 10 pixels
  line->color = kRed;
  platform::PixelImage f = Frame();
  Color32 sky = Color32::From(kSky), red = Color32::From(kRed);
  EXPECT_TRUE(Near(f.Get(40, 100), red)) << "on the first segment";
  EXPECT_TRUE(Near(f.Get(40, 107), sky)) << "beyond its half width";
  EXPECT_TRUE(Near(f.Get(70, 70), red)) << "on the second segment";
  EXPECT_TRUE(Near(f.Get(70, 98), red)) << "the corner is closed";
  EXPECT_TRUE(Near(f.Get(20, 100), sky)) << "before the first point";
}

TEST_F(OffscreenTest, SortingLayerOutranksOrderAndOrderOutranksCreation) {
  Offscreen(40, 40);
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->orthographicSize = 1;  // 20 pixels a unit; a 2-unit square covers everything
  struct Case {
    const char* what;
    int firstOrder;
    const char* firstLayer;
    int secondOrder;
    const char* secondLayer;
    bool firstOnTop;
  };
  const Case cases[] = {
      {"higher order in front", 5, "Map", 1, "Map", true},
      {"same order: created later in front", 3, "Map", 3, "Map", false},
      {"later layer beats a higher order", 100, "Background", -100, "Map", false},
  };
  for (const Case& c : cases) {
    GameObject* a = Square("First", {0, 0}, kRed, c.firstOrder, c.firstLayer);
    GameObject* b = Square("Second", {0, 0}, kGreen, c.secondOrder, c.secondLayer);
    platform::PixelImage f = Frame();
    EXPECT_TRUE(Near(f.Get(20, 20), Color32::From(c.firstOnTop ? kRed : kGreen))) << c.what;
    a->SetActive(false);
    b->SetActive(false);
  }
}

// Floor tiles laid a cell apart meet without a seam at every window size: a grid of unit
// squares under a camera at a fractional place and zoom (as the map's framing leaves it) shows
// no pixel of the sky between them, at the window sizes players use and an odd one.
class TileSeamTest : public OffscreenTest, public ::testing::WithParamInterface<platform::RectInt> {};

TEST_P(TileSeamTest, TilesACellApartLeaveNoSeam) {
  const int width = GetParam().width, height = GetParam().height;
  Offscreen(width, height);
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->backgroundColor = kSky;
  cam->orthographicSize = 7.37f;
  cam->transform()->SetPosition({4.13f, 6.61f, -10});
  // The first map's tile, tinted red: its pixels keep no green or blue, the sky has plenty.
  constexpr int kCells = 9;
  for (int x = 0; x < kCells; ++x) {
    for (int y = 0; y < kCells + 4; ++y) {
      GameObject* tile = platform::CreateGameObject("Tile");
      tile->transform().SetPosition({static_cast<float>(x), static_cast<float>(y), 0});
      auto* sprite = tile->AddComponent<platform::SpriteRenderer>();
      sprite->SetSprite("floor_tile_a");
      sprite->color = kRed;
    }
  }
  platform::PixelImage f = Frame();
  // The tiled area in device pixels (y down), a pixel in from its outer edge.
  const platform::Vector3 lo = cam->WorldToScreenPoint({-0.5f, -0.5f, 0});
  const platform::Vector3 hi = cam->WorldToScreenPoint({kCells - 0.5f, kCells + 3.5f, 0});
  ASSERT_GT(hi.x - lo.x, width / 2.f) << "the grid fills much of the screen";
  int seams = 0;
  std::string first;
  for (int y = std::max(0, static_cast<int>(height - hi.y) + 1);
       y < std::min(f.height, static_cast<int>(height - lo.y) - 1); ++y) {
    for (int x = std::max(0, static_cast<int>(lo.x) + 1);
         x < std::min(f.width, static_cast<int>(hi.x) - 1); ++x) {
      const Color32 p = f.Get(x, y);
      if (p.g <= 8 && p.b <= 8) continue;
      if (seams++ == 0) {
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + Describe(p);
      }
    }
  }
  EXPECT_EQ(seams, 0) << "pixels between the tiles; the first " << first;
}

INSTANTIATE_TEST_SUITE_P(Windows, TileSeamTest,
                         ::testing::Values(platform::RectInt{0, 0, 540, 960},
                                           platform::RectInt{0, 0, 1080, 2400},
                                           platform::RectInt{0, 0, 1536, 2048},
                                           platform::RectInt{0, 0, 777, 1333}),
                         [](const ::testing::TestParamInfo<platform::RectInt>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

TEST_F(OffscreenTest, WindowBarsKeepThePhoneScreen) {
  Offscreen(200, 200);
  // A square device with a 9:16 screen in the middle: bars left and right.
  platform::Screen::SetSize(112, 200);
  platform::Graphics::SetViewport({44, 0, 112, 200});
  platform::Graphics::SetClearColor({0, 0, 0, 1});
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->backgroundColor = kSky;
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* full = ui::Object("Full", canvas);
  ui::Rect(full)->Stretch();
  ui::AddImage(full, "", kRed);
  platform::PixelImage f = Frame();
  EXPECT_TRUE(Near(f.Get(20, 100), {0, 0, 0, 255})) << "left bar";
  EXPECT_TRUE(Near(f.Get(180, 100), {0, 0, 0, 255})) << "right bar";
  EXPECT_TRUE(Near(f.Get(46, 100), Color32::From(kRed))) << "screen's left edge";
  EXPECT_TRUE(Near(f.Get(153, 100), Color32::From(kRed))) << "screen's right edge";
}

TEST_F(OffscreenTest, TextAndEmojiReachTheScreen) {
  Offscreen(300, 120);
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* bg = ui::Object("Bg", canvas);
  ui::Rect(bg)->Stretch();
  ui::AddImage(bg, "", {1, 1, 1, 1});
  GameObject* label = ui::Place(ui::Object("Label", canvas), {0, 0.5f}, {0, 0}, {1800, 700});
  ui::AddText(label, "Tiếng Việt", 300, {0, 0, 0, 1}, platform::FontFace::Bold,
              platform::TextAnchor::MiddleLeft);
  GameObject* icon = ui::Place(ui::Object("Icon", canvas), {1, 0.5f}, {0, 0}, {700, 700});
  ui::AddImage(icon, "burger");
  platform::PixelImage f = Frame();
  int ink = 0, coloured = 0;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      Color32 c = f.Get(x, y);
      if (x < 190 && c.r < 100 && c.g < 100 && c.b < 100) ++ink;
      int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
      if (x > 190 && spread > 80) ++coloured;
    }
  }
  // Dark glyph pixels where the text is; strongly coloured (not grey) pixels in the emoji.
  EXPECT_GT(ink, 300);
  EXPECT_GT(coloured, 500);
}

using NullDeviceTest = testing_support::GraphicsTest;

TEST_F(NullDeviceTest, SpritesOfOnePageDrawInOneCall) {
  auto* cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  cam->orthographicSize = 5;
  for (int i = 0; i < 50; ++i) {
    GameObject* o = platform::CreateGameObject("Coin");
    o->transform().SetPosition({static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 4, 0});
    o->AddComponent<platform::SpriteRenderer>()->SetSprite(i % 2 ? "coin" : "gem");
  }
  StepFrames(1);
  auto* device = dynamic_cast<platform::NullRenderDevice*>(platform::Graphics::device());
  ASSERT_NE(device, nullptr);
  // The camera's background, then every sprite in one batch.
  EXPECT_EQ(device->drawCalls(), 2);
  EXPECT_EQ(device->triangles(), 2 + 50 * 2);
}

// Headless play: the frame lays out and takes input, but nothing reaches the device.
TEST_F(NullDeviceTest, WithoutDrawingFramesTouchesStillLandAndNothingIsDrawn) {
  struct Pressed : platform::Component, platform::IPointerDownHandler {
    int count = 0;
    void OnPointerDown(platform::PointerEventData&) override { ++count; }
  };
  platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr,
                              false);
  platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  platform::CreateGameObject("Coin")->AddComponent<platform::SpriteRenderer>()->SetSprite("coin");
  GameObject* canvas = ui::ScreenCanvas("Canvas");
  GameObject* button = ui::Place(ui::Object("Button", canvas), {0.5f, 0.5f}, {0, 0}, {200, 200});
  ui::AddImage(button, "button_green");
  auto* pressed = button->AddComponent<Pressed>();
  StepFrames(1);
  Press({540, 960});
  Release({540, 960});
  EXPECT_EQ(pressed->count, 1);
  auto* device = dynamic_cast<platform::NullRenderDevice*>(platform::Graphics::device());
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->drawCalls(), 0);
  EXPECT_EQ(device->triangles(), 0);
}

TEST(ArtTest, EveryCatalogueNameResolvesAndNinePatchesHaveBorders) {
  platform::SpriteAtlas& atlas = platform::Graphics::atlas();
  for (const auto& e : platform::EmojiCatalog()) EXPECT_TRUE(atlas.Has(e.name)) << e.name;
  for (const char* name :
       {"panel", "panel_frame", "button_green", "button_gray", "bar_track", "bar_fill"}) {
    const platform::Sprite* s = atlas.Get(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(s->border.any()) << name;
    EXPECT_LT(s->border.left + s->border.right, s->width()) << name;
    EXPECT_LT(s->border.top + s->border.bottom, s->height()) << name;
  }
  for (const char* name : {"coin", "gem", "star", "arrow_down", "floor_tile_a", "counter", "table",
                           "chair", "shadow"}) {
    EXPECT_TRUE(atlas.Has(name)) << name;
  }
  EXPECT_FALSE(atlas.Has("no such sprite"));
}

// Pages are filled shelf by shelf and cut to what they hold; every sprite's coordinates find
// its own pixels again, on whichever page it landed.
TEST(ArtTest, PackedSpritesFindTheirPixelsOnPagesCutToTheirShelves) {
  platform::SpriteAtlas atlas;
  auto solid = [](int w, int h, platform::Color32 c) {
    platform::PixelImage img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.Set(x, y, c);
    return img;
  };
  // Nine 700-pixel squares fill a page's 2 x 2 and spill over onto a second and a third page.
  for (int i = 0; i < 9; ++i) {
    atlas.Add("big" + std::to_string(i),
              solid(700, 700, {static_cast<uint8_t>(20 * i), 40, 200, 255}));
  }
  atlas.Add("small", solid(10, 6, {255, 0, 0, 255}));
  atlas.Pack();
  ASSERT_EQ(atlas.pageCount(), 3);
  EXPECT_EQ(atlas.page(0).height, 2 * 700 + 3 * platform::SpriteAtlas::kPadding);
  EXPECT_LT(atlas.page(2).height, 800) << "the last page holds one shelf";
  for (const std::string& name : atlas.Names()) {
    const platform::Sprite* s = atlas.Get(name);
    int found = -1;
    for (int p = 0; p < atlas.pageCount(); ++p) {
      const platform::PixelImage& page = atlas.page(p);
      if (std::lround(s->uvMax.y * page.height) == s->rect.y + s->rect.height &&
          s->rect.y + s->rect.height <= page.height) {
        const platform::Color32 c = page.Get(s->rect.x + 1, s->rect.y + 1);
        const platform::Color32 want =
            name == "small"
                ? platform::Color32{255, 0, 0, 255}
                : platform::Color32{static_cast<uint8_t>(20 * std::stoi(name.substr(3))), 40, 200,
                                    255};
        if (c == want) found = p;
      }
    }
    EXPECT_GE(found, 0) << name;
    EXPECT_FLOAT_EQ(s->uvMin.x * platform::SpriteAtlas::kPageSize, s->rect.x) << name;
  }
}

// A floor tile's edge texel is copied into the padding around it, so filtering across its
// border reads its own colour, never the clear page: tiles meet without a seam at any scale.
TEST(ArtTest, PackedSpritesCarryTheirEdgeIntoThePaddingAndNotIntoTheirNeighbours) {
  platform::SpriteAtlas atlas;
  const platform::Color32 colours[] = {{200, 10, 10, 255}, {10, 200, 10, 255}};
  for (int i = 0; i < 2; ++i) {
    platform::PixelImage img(8, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 8; ++x) img.Set(x, y, colours[i]);
    img.Set(0, 0, {1, 2, 3, 255});  // a corner of its own: the copy keeps each edge texel
    atlas.Add("tile" + std::to_string(i), img);
  }
  atlas.Pack();
  ASSERT_EQ(atlas.pageCount(), 1);
  const platform::PixelImage& page = atlas.page(0);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const platform::RectInt r = atlas.Get("tile" + std::to_string(i))->rect;
    const platform::Color32 c = colours[i];
    for (int x = r.x; x < r.x + r.width; ++x) {
      EXPECT_EQ(page.Get(x, r.y - 1), page.Get(x, r.y));
      EXPECT_EQ(page.Get(x, r.y + r.height), c);
    }
    for (int y = r.y; y < r.y + r.height; ++y) {
      EXPECT_EQ(page.Get(r.x - 1, y), page.Get(r.x, y));
      EXPECT_EQ(page.Get(r.x + r.width, y), c);
    }
    EXPECT_EQ(page.Get(r.x - 1, r.y - 1), (platform::Color32{1, 2, 3, 255}));
  }
  // Side by side on one shelf: each padding column belongs to the sprite beside it.
  const platform::RectInt a = atlas.Get("tile0")->rect, b = atlas.Get("tile1")->rect;
  const platform::RectInt& left = a.x < b.x ? a : b;
  const platform::RectInt& right = a.x < b.x ? b : a;
  ASSERT_EQ(right.x, left.x + left.width + platform::SpriteAtlas::kPadding);
  EXPECT_EQ(page.Get(left.x + left.width, left.y + 2),
            page.Get(left.x + left.width - 1, left.y + 2));
  EXPECT_EQ(page.Get(right.x - 1, right.y + 2), page.Get(right.x, right.y + 2));
}

}  // namespace
