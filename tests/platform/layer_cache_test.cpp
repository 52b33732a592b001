// The kept bottom of a frame: a frame that repeats the last one draws nothing below where it
// first departs, any change inside the kept part draws it again, and the pixels are the same
// as drawing everything.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/draw_context.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/layer_cache.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"

namespace {

using platform::Batcher;
using platform::Color;
using platform::LayerCache;
using platform::RectInt;
using platform::RenderVertex;
using platform::TextureId;
using platform::Vector2;

// Keeps a layer and says what reached it.
class LayerDevice : public platform::NullRenderDevice, public platform::LayerTarget {
 public:
  LayerDevice(int width, int height) : NullRenderDevice(width, height) {}
  uint32_t textureVersion(TextureId id) const override { return id == 1 ? pageVersion : 0; }
  bool BeginLayer() override { return ++layersBegun, true; }
  void EndLayer() override {}
  bool RestoreLayer() override { return ++restores, true; }
  void Clear(Color c) override {
    ++clears;
    NullRenderDevice::Clear(c);
  }
  void DrawTriangles(TextureId t, const RenderVertex* v, int vc, const int* idx, int ic) override {
    drawnVertices += vc;
    NullRenderDevice::DrawTriangles(t, v, vc, idx, ic);
  }

  uint32_t pageVersion = 0;
  int layersBegun = 0, restores = 0, clears = 0, drawnVertices = 0;
};

// One frame: a few quads, each of one texture, one position and one clip.
struct Piece {
  TextureId texture;
  float x;
  bool clipped;
};

struct Frame {
  std::vector<Piece> pieces = {{1, 0, false}, {1, 10, false}, {0, 20, true}, {1, 30, false}};
  Color clear{0, 0, 0, 1};
};

void Draw(LayerDevice& device, LayerCache& cache, const Frame& f) {
  device.clears = device.drawnVertices = 0;
  device.layersBegun = device.restores = 0;
  Batcher b(device, device, cache, f.clear);
  const RectInt clip{0, 0, 50, 50};
  for (const Piece& p : f.pieces) {
    b.SetClip(p.clipped ? &clip : nullptr);
    const RenderVertex v[4] = {
        {{p.x, 0}, {}, {}}, {{p.x, 5}, {}, {}}, {{p.x + 5, 5}, {}, {}}, {{p.x + 5, 0}, {}, {}}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    b.Add(p.texture, v, 4, idx, 6);
  }
  b.Finish();
}

TEST(LayerCacheTest, RepeatedFrameRestoresItsBottomAndAChangeInsideItDrawsItAgain) {
  struct Case {
    const char* what;
    std::function<void(Frame&, LayerDevice&)> change;
    bool restored;
    int piecesDrawn;  // after the change
  };
  const Case cases[] = {
      {"nothing changes", [](Frame&, LayerDevice&) {}, true, 0},
      {"a piece appended on top",
       [](Frame& f, LayerDevice&) {
         f.pieces.push_back({1, 40, false});
       },
       true, 1},
      {"the lowest piece moves", [](Frame& f, LayerDevice&) { f.pieces[0].x = 1; }, false, 4},
      {"a piece's page gains pixels", [](Frame&, LayerDevice& d) { ++d.pageVersion; }, false, 4},
      {"a piece's clip changes", [](Frame& f, LayerDevice&) { f.pieces[1].clipped = true; }, false,
       4},
      {"a piece's texture changes", [](Frame& f, LayerDevice&) { f.pieces[2].texture = 1; }, false,
       4},
      {"the clear colour changes",
       [](Frame& f, LayerDevice&) {
         f.clear = {1, 1, 1, 1};
       },
       false, 4},
      {"the output is resized", [](Frame&, LayerDevice& d) { d.SetOutputSize(200, 100); }, false,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LayerDevice device(100, 200);
    LayerCache cache;
    Frame f;
    Draw(device, cache, f);  // nothing to compare with: drawn plainly
    EXPECT_EQ(device.layersBegun, 0);
    EXPECT_EQ(device.drawnVertices, 16);
    Draw(device, cache, f);  // repeats the first: kept
    EXPECT_EQ(device.layersBegun, 1);
    EXPECT_EQ(cache.keptCount(), 4);
    c.change(f, device);
    Draw(device, cache, f);
    EXPECT_EQ(device.restores, c.restored ? 1 : 0);
    EXPECT_EQ(device.clears, c.restored ? 0 : 1);
    EXPECT_EQ(device.drawnVertices, 4 * c.piecesDrawn);
  }
}

TEST(LayerCacheTest, WhatKeepsMovingEndsTheKeptPartAndEverythingBelowItStaysKept) {
  LayerDevice device(100, 200);
  LayerCache cache;
  Frame f;
  Draw(device, cache, f);
  Draw(device, cache, f);
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    f.pieces[2].x += 1;  // a figure walking above the first two pieces
    Draw(device, cache, f);
    if (frame == 0) {
      // The kept picture held the figure where it stood: drawn again, keeping what is below.
      EXPECT_EQ(device.restores, 0);
      EXPECT_EQ(device.layersBegun, 1);
      EXPECT_EQ(cache.keptCount(), 2);
    } else {
      EXPECT_EQ(device.restores, 1);
      EXPECT_EQ(device.layersBegun, 0);
    }
    EXPECT_EQ(device.drawnVertices, frame == 0 ? 16 : 8);
  }
}

// A device that still shows its last frame, as the offscreen surface does: frames are patched.
class ShowingDevice : public LayerDevice {
 public:
  using LayerDevice::LayerDevice;
  int framesPresented() const override { return presented; }
  bool HoldsLastFrame() const override { return true; }
  void BeginPatch(RectInt area, RectInt touched) override { patches.push_back({area, touched}); }
  void Present() override { ++presented; }

  struct Patch {
    RectInt area, touched;
  };
  std::vector<Patch> patches;
  int presented = 0;
};

void Show(ShowingDevice& device, LayerCache& cache, const Frame& f) {
  device.patches.clear();
  Draw(device, cache, f);
  device.Present();
}

TEST(LayerCacheTest, DeviceShowingItsLastFrameDrawsOnlyOverWhatChanged) {
  struct Case {
    const char* what;
    std::function<void(Frame&)> change;
    int patches;
    int piecesDrawn;
    RectInt firstArea;  // of the first patch
  };
  // Pieces: {1, x 0}, {1, x 10}, {0, x 20, clipped}, {1, x 30}; each 5 x 5 at y 0, one pixel of
  // margin around it. The first two stay kept below whatever changes.
  const Case cases[] = {
      {"nothing changes", [](Frame&) {}, 0, 0, {}},
      {"the top piece moves", [](Frame& f) { f.pieces[3].x = 31; }, 1, 1, {29, 0, 9, 7}},
      {"a piece appears on top",
       [](Frame& f) {
         f.pieces.push_back({1, 60, false});
       },
       1,
       1,
       {59, 0, 8, 7}},
      {"the top piece goes", [](Frame& f) { f.pieces.pop_back(); }, 1, 0, {29, 0, 8, 7}},
      // The top piece's old and new places are far apart: a patch each.
      {"two pieces move",
       [](Frame& f) { f.pieces[2].x = 21, f.pieces[3].x = 70; },
       3,
       2,
       {19, 0, 9, 7}},
      // The new place overlaps the piece above it, so that one is drawn again too.
      {"a piece moves under the next", [](Frame& f) { f.pieces[2].x = 27; }, 1, 2, {19, 0, 15, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShowingDevice device(100, 200);
    LayerCache cache;
    Frame f;
    f.pieces[2].clipped = false;
    Show(device, cache, f);
    Show(device, cache, f);  // keeps the picture
    f.pieces[2].x = 22;      // and the moving piece ends the kept part at two
    Show(device, cache, f);
    ASSERT_EQ(cache.keptCount(), 2);
    f.pieces[2].x = 20;
    Show(device, cache, f);
    ASSERT_EQ(device.patches.size(), 1u);
    c.change(f);
    Show(device, cache, f);
    EXPECT_EQ(device.restores, 0);
    EXPECT_EQ(device.clears, 0);
    ASSERT_EQ(static_cast<int>(device.patches.size()), c.patches);
    EXPECT_EQ(device.drawnVertices, 4 * c.piecesDrawn);
    if (c.patches > 0) {
      EXPECT_EQ(device.patches[0].area, c.firstArea);
    }
  }
}

TEST(LayerCacheTest, FrameAfterOneDrawnElsewhereIsNotPatched) {
  ShowingDevice device(100, 200);
  LayerCache cache;
  Frame f;
  Show(device, cache, f);
  Show(device, cache, f);
  f.pieces[3].x = 31;
  Show(device, cache, f);  // keeps the three pieces below
  f.pieces[3].x = 32;
  Show(device, cache, f);
  EXPECT_EQ(device.patches.size(), 1u);
  device.Present();  // a frame the cache did not draw: the output no longer shows its last
  f.pieces[3].x = 33;
  Show(device, cache, f);
  EXPECT_TRUE(device.patches.empty());
  EXPECT_EQ(device.restores, 1);
}

TEST(LayerCacheTest, DeviceThatLostItsPictureDrawsTheWholeFrame) {
  struct Forgetful : LayerDevice {
    using LayerDevice::LayerDevice;
    bool RestoreLayer() override { return false; }
  } device(100, 200);
  LayerCache cache;
  Frame f;
  for (int i = 0; i < 3; ++i) Draw(device, cache, f);
  EXPECT_EQ(device.clears, 1);
  EXPECT_EQ(device.drawnVertices, 16);
}

// The same scene offscreen, each frame drawn with the cache and then again without it.
class LayerPixelsTest : public testing_support::GraphicsTest {
 protected:
  using GameObject = platform::GameObject;
  GameObject* Square(const std::string& name, Vector2 pos, Color c, int order, const char* layer) {
    GameObject* o = platform::CreateGameObject(name);
    o->transform().SetPosition({pos.x, pos.y, 0});
    auto* sr = o->AddComponent<platform::SpriteRenderer>();
    sr->SetSprite("square");
    sr->color = c;
    sr->sortingOrder = order;
    sr->sortingLayerName = layer;
    o->transform().SetLocalScale({4, 4, 1});
    return o;
  }
  // A small street: a camera, a floor, a wall, a walker, a tree and a line of text.
  struct Street {
    platform::Camera* cam;
    GameObject *floor, *wall, *walker, *tree, *canvas;
    platform::Text* text;
    std::vector<GameObject*> Objects() const {
      return {cam->gameObject(), floor, wall, walker, tree, canvas};
    }
  };
  Street BuildStreet() {
    Street street{};
    street.cam = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
    street.cam->orthographicSize = 5;
    street.cam->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
    street.floor = Square("Floor", {0, -1}, {0.9f, 0.8f, 0.6f, 1}, 0, "Background");
    street.wall = Square("Wall", {1, 2}, {0.5f, 0.3f, 0.2f, 0.8f}, 0, "Default");
    street.walker = Square("Walker", {-2, 0}, {0, 1, 0, 0.6f}, 5, "Default");
    street.tree = Square("Tree", {2, -2}, {0.1f, 0.6f, 0.2f, 1}, 9, "Default");
    street.canvas = platform::ui::ScreenCanvas("Canvas");
    GameObject* label = platform::ui::Place(platform::ui::Object("Label", street.canvas), {0.5f, 1},
                                            {0, -100}, {900, 200});
    street.text = platform::ui::AddText(label, "Gold 12", 90, {1, 1, 1, 1});
    return street;
  }
  // Steps a scene through still and changing frames, each drawn with the cache and then again
  // without it on the installed device.
  void ExpectCachedFramesMatchFramesDrawnWhole();
};

void LayerPixelsTest::ExpectCachedFramesMatchFramesDrawnWhole() {
  const Street street = BuildStreet();
  platform::Camera* cam = street.cam;
  GameObject *floor = street.floor, *walker = street.walker;
  platform::Text* text = street.text;

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"first frame", [] {}},
      {"nothing moves", [] {}},
      {"still nothing", [] {}},
      {"the walker moves",
       [&] {
         walker->transform().SetPosition({-1.5f, 0.3f, 0});
       }},
      {"the walker moves on",
       [&] {
         walker->transform().SetPosition({-1, 0.6f, 0});
       }},
      {"a text changes", [&] { text->SetText("Gold 13"); }},
      {"the floor is tinted",
       [&] {
         floor->GetComponent<platform::SpriteRenderer>()->color = {1, 0, 0, 1};
       }},
      {"the camera moves",
       [&] {
         cam->transform()->SetPosition({0.5f, 0.25f, -10});
       }},
      {"the screen is framed anew",
       [] {
         platform::Graphics::SetViewport({0, 20, 120, 160});
       }},
      {"nothing moves after that", [] {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    StepFrames(1);
    platform::PixelImage cached, whole;
    ASSERT_TRUE(platform::Graphics::device()->ReadPixels(cached));
    platform::LayerCache::SetEnabled(false);
    platform::Graphics::RenderFrame();
    platform::LayerCache::SetEnabled(true);
    ASSERT_TRUE(platform::Graphics::device()->ReadPixels(whole));
    ASSERT_EQ(cached.width, whole.width);
    EXPECT_TRUE(cached.rgba == whole.rgba);
  }
  ASSERT_NE(platform::LayerCache::Current(), nullptr);
  // Still frames were put back from the kept picture, not drawn.
  EXPECT_GT(platform::LayerCache::Current()->stats().framesRestored, 0);
}

// Consecutive frames on the same output, so the offscreen device patches what it shows: the
// scene played once with the cache and once without it gives the same pixels frame by frame.
TEST_F(LayerPixelsTest, OffscreenPatchedFramesMatchFramesDrawnWhole) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(120, 200, &error)) << error;
  std::vector<platform::PixelImage> played[2];
  for (bool cached : {true, false}) {
    platform::LayerCache::SetEnabled(cached);
    const Street street = BuildStreet();
    GameObject *walker = street.walker, *tree = street.tree;
    platform::Text* text = street.text;
    GameObject* bird = Square("Bird", {-3, 3}, {1, 1, 1, 0.5f}, 20, "Default");
    bird->transform().SetLocalScale({1, 1, 1});
    std::vector<GameObject*> made = street.Objects();
    made.push_back(bird);

    struct Step {
      const char* what;
      std::function<void()> change;
    };
    const Step steps[] = {
        {"first frame", [] {}},
        {"nothing moves", [] {}},
        {"the walker moves",
         [&] {
           walker->transform().SetPosition({-1.5f, 0.3f, 0});
         }},
        {"the walker moves on",
         [&] {
           walker->transform().SetPosition({-1, 0.6f, 0});
         }},
        {"the walker passes under the tree",
         [&] {
           walker->transform().SetPosition({1.5f, -1.5f, 0});
         }},
        {"the walker and the bird move apart",
         [&] {
           walker->transform().SetPosition({-2.5f, -3, 0});
           bird->transform().SetPosition({3, 3.5f, 0});
         }},
        {"a text changes", [&] { text->SetText("Gold 13"); }},
        {"the tree goes", [&] { tree->SetActive(false); }},
        {"the tree comes back", [&] { tree->SetActive(true); }},
        {"nothing moves after that", [] {}},
    };
    for (const Step& s : steps) {
      SCOPED_TRACE(s.what);
      s.change();
      StepFrames(1);
      played[cached ? 0 : 1].emplace_back();
      ASSERT_TRUE(platform::Graphics::device()->ReadPixels(played[cached ? 0 : 1].back()));
    }
    if (cached) {
      ASSERT_NE(platform::LayerCache::Current(), nullptr);
      EXPECT_GT(platform::LayerCache::Current()->stats().framesPatched, 3);
    }
    for (GameObject* o : made) platform::Destroy(o);
    StepFrames(1);
  }
  platform::LayerCache::SetEnabled(true);
  ASSERT_EQ(played[0].size(), played[1].size());
  for (size_t i = 0; i < played[0].size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(played[0][i].rgba == played[1][i].rgba);
  }
}

TEST_F(LayerPixelsTest, OffscreenTheSurfaceCopyMatchesFramesDrawnWhole) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(120, 200, &error)) << error;
  ExpectCachedFramesMatchFramesDrawnWhole();
}

// A window keeps its picture in a target texture: the software renderer has them too.
TEST_F(LayerPixelsTest, OnAWindowTheTargetTextureMatchesFramesDrawnWhole) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 120, 200, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  platform::Graphics::Install(
      std::make_unique<platform::sdl::SdlRenderDevice>(renderer, nullptr, true),
      platform::sdl::CreateGlyphRasterizer());
  platform::Screen::SetSize(120, 200);
  platform::Graphics::SetViewport({0, 0, 120, 200});
  ExpectCachedFramesMatchFramesDrawnWhole();
  platform::Graphics::Reset();  // the renderer goes with the device, before its surface
  SDL_FreeSurface(surface);
}

}  // namespace
