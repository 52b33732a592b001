// The running diner drawn offscreen: floor, kitchens, seats and the characters on them.
// Set SNACKBAR_FLOOR_PICTURE to a PNG file name to keep the frame.

#include <gtest/gtest.h>

#include <cstdlib>

#include "floor/floor_fixture.h"
#include "platform/camera.h"
#include "platform/graphics.h"
#include "platform/pixel_image.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"

namespace floor_test {
namespace {

// Runs the diner on an offscreen device and proves that the characters are drawn by comparing two
// frames, one with their figures and one with the figures switched off. The device must be in
// place before the first frame is read. Each character's screen position is noted before the
// second frame is stepped, since the game keeps running.
class FloorPictureTest : public FloorTest {
 protected:
  // Steps one frame so that the latest changes are drawn, then reads it back. A failed read is
  // reported but doesn't stop the test.
  platform::PixelImage Frame() {
    StepFrames(1);
    platform::PixelImage image;
    EXPECT_TRUE(platform::Graphics::device()->ReadPixels(image));
    return image;
  }
};

TEST_F(FloorPictureTest, TheRunningDinerShowsItsCharacters) {
  std::string error;
  ASSERT_TRUE(platform::sdl::InstallOffscreen(540, 960, &error)) << error;
  auto* camera = platform::CreateGameObject("Camera")->AddComponent<platform::Camera>();
  camera->orthographicSize = 10.7f;
  // The middle of the tiles laid below: x runs from 0 to 11 and y from 0 to 13.
  camera->transform()->SetPosition({5.5f, 6.5f, -10.f});
  for (int x = 0; x < 12; ++x) {
    for (int y = 0; y < 14; ++y) {
      auto* tile = platform::CreateGameObject("Tile")->AddComponent<platform::SpriteRenderer>();
      tile->SetSprite((x + y) % 2 ? "floor_tile_a" : "floor_tile_b");
      tile->sortingLayerName = "Background";
      tile->transform()->SetPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
    }
  }
  LoadDiner();
  levelData_->UnboxGroup(0);
  StartGame();
  RaiseUpgrade(2);
  StepSeconds(10);

  const platform::PixelImage running = Frame();
  if (const char* keep = std::getenv("SNACKBAR_FLOOR_PICTURE")) {
    ASSERT_TRUE(platform::sdl::SavePng(running, keep, &error)) << error;
  }
  // Without the figures, the pixels around every character change.
  std::vector<CustomBase*> characters(guests_.begin(), guests_.end());
  characters.insert(characters.end(), staff_.begin(), staff_.begin() + 2);
  std::vector<platform::Vector3> where;
  for (CustomBase* c : characters) {
    where.push_back(camera->WorldToScreenPoint(c->gameObject()->transform().position() +
                                               platform::Vector3{0.f, 0.5f, 0.f}));
    // Only the skeleton's object goes dark; the character itself stays active.
    c->skeletonAnimation->gameObject()->SetActive(false);
  }
  const platform::PixelImage empty = Frame();
  for (size_t i = 0; i < characters.size(); ++i) {
    const int px = static_cast<int>(where[i].x);
    // Screen points count y from the bottom, image rows from the top: in a frame 960 high, y 300
    // becomes row 659.
    const int py = running.height - 1 - static_cast<int>(where[i].y);
    int changed = 0;
    for (int dx = -8; dx <= 8; ++dx) {
      for (int dy = -8; dy <= 8; ++dy) {
        const int x = std::clamp(px + dx, 0, running.width - 1);
        const int y = std::clamp(py + dy, 0, running.height - 1);
        const auto a = running.Get(x, y), b = empty.Get(x, y);
        // Adds one for a pixel that differs in red, green or blue. The square has 17 x 17 = 289
        // samples, of which more than 20 must differ.
        changed += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    }
    EXPECT_GT(changed, 20) << characters[i]->gameObject()->name() << " is not drawn";
  }
}

}  // namespace
}  // namespace floor_test
