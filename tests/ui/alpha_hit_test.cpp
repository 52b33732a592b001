// Taps on the clear parts of an image with AlphaHit reach what lies behind it; taps on its
// painted pixels, and every tap on an image without it, stay with the image.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/alpha_hit.h"
#include "ui/button_animation_kinds.h"

namespace {

using platform::ImageType;
using platform::Vector2;
namespace ui = platform::ui;

class AlphaHitTest : public testing_support::GraphicsTest {
 protected:
  // A full-screen button behind, and in front of it a button drawn with `sprite` at the
  // screen centre (the screen is the 1080 x 1920 reference: one pixel a canvas unit).
  platform::Image* Build(const std::string& sprite, Vector2 size, ImageType type, float scale,
                         bool alphaHit) {
    if (canvas_) platform::Destroy(canvas_);
    StepFrames(1);
    canvas_ = ui::ScreenCanvas("Canvas");
    platform::GameObject* behind = ui::Object("Behind", canvas_);
    ui::Rect(behind)->Stretch();
    ui::AddImage(behind, "");
    Listen(behind->AddComponent<ButtonAnimationClick>(), "behind");
    platform::GameObject* front =
        ui::Place(ui::Object("Front", canvas_), {0.5f, 0.5f}, {0, 0}, size);
    platform::Image* image = ui::AddImage(front, sprite, platform::Color::white(), type);
    front->transform().SetLocalScale({scale, scale, 1});
    if (alphaHit) front->AddComponent<AlphaHit>();
    Listen(front->AddComponent<ButtonAnimationClick>(), "front");
    StepFrames(1);
    return image;
  }
  void Listen(ButtonAnimationBase* button, const std::string& name) {
    button->onButtonClick.AddListener([this, name] { clicks_.push_back(name); });
  }
  // Who took a tap `offset` pixels from the screen's centre.
  std::string TapFromCentre(Vector2 offset) {
    clicks_.clear();
    Tap(Vector2{540, 960} + offset);
    StepFrames(20);  // the buttons spring back before the next tap
    return clicks_.size() == 1 ? clicks_.front() : std::to_string(clicks_.size()) + " clicks";
  }

 private:
  platform::GameObject* canvas_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(AlphaHitTest, ClearPixelsLetTapsThroughOnlyWithTheComponent) {
  struct Look {
    const char* sprite;
    Vector2 size;
    ImageType type;
    float scale;
  };
  const Look disc{"circle", {200, 200}, ImageType::Simple, 1};
  const Look bigDisc{"circle", {200, 200}, ImageType::Simple, 1.5f};  // rim 150 out
  // A 9-sliced candy button 400 wide keeps the sprite's own corner rounding.
  const Look button{"button_red", {400, 150}, ImageType::Sliced, 1};
  struct Case {
    const char* what;
    Look look;
    Vector2 tap;               // from the centre, y up
    const char* withAlphaHit;  // who takes the tap
    const char* without;
  };
  const Case cases[] = {
      {"disc: the middle", disc, {0, 0}, "front", "front"},
      {"disc: just inside its rim", disc, {0, 95}, "front", "front"},
      {"disc: the clear corner of its square", disc, {90, -90}, "behind", "front"},
      {"scaled disc: clear corner", bigDisc, {135, 135}, "behind", "front"},
      {"scaled disc: inside its rim", bigDisc, {0, -140}, "front", "front"},
      // 60 in from the left on the top edge is on the rim; were the sprite stretched over the
      // whole button, that point would be clear.
      {"sliced button: top edge near a corner", button, {-140, 72}, "front", "front"},
      {"sliced button: the clear corner", button, {-197, 72}, "behind", "front"},
      {"sliced button: the middle", button, {0, 0}, "front", "front"},
      {"outside the image", disc, {300, 0}, "behind", "behind"},
  };
  for (const Case& c : cases) {
    for (bool alphaHit : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (alphaHit ? ", with AlphaHit" : ", without"));
      Build(c.look.sprite, c.look.size, c.look.type, c.look.scale, alphaHit);
      EXPECT_EQ(TapFromCentre(c.tap), alphaHit ? c.withAlphaHit : c.without);
    }
  }
}

// The sprite's pixels decide, not the image's colour: a round button drawn with a clear tint
// (the product lines' open buttons) still takes taps on its disc, and only there.
TEST_F(AlphaHitTest, AClearTintedDiscStillTakesTapsOnItsDisc) {
  Build("circle", {200, 200}, ImageType::Simple, 1, true)->color = platform::Color{1, 1, 1, 0};
  EXPECT_EQ(TapFromCentre({0, 0}), "front");
  EXPECT_EQ(TapFromCentre({90, 90}), "behind");
}

}  // namespace
