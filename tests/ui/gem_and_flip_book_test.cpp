/*
 * Plays two small UI animations frame by frame and reads their state back: a gem that pops up in
 * scale with a particle burst near its peak, and a flip book that steps through named sprites.
 * Both start with PlayAnimation and advance only as the tests step time, so the checks sit just
 * before and after each expected change.
 */
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/animation_fps.h"
#include "ui/diamond_animation.h"
#include "ui/sound_manager.h"

namespace {

namespace ui = platform::ui;
using platform::GameObject;

class GemAndFlipBookTest : public testing_support::GraphicsTest {
 protected:
  GameObject* canvas() {
    // Created on first use and then shared by the objects of one test.
    if (!canvas_) canvas_ = ui::ScreenCanvas("Canvas");
    return canvas_;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(GemAndFlipBookTest, GemPopsPastItsSizeSparklesAndSettles) {
  GameObject* gem = ui::Place(ui::Object("Gem", canvas()), {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* sparkle = gem->AddComponent<platform::ParticleSystem>();
  sparkle->main.bursts = {{0, 6}};
  auto* pop = gem->AddComponent<DiamondAnimation>();
  pop->ParticleSystem = sparkle;
  StepFrames(1);
  EXPECT_TRUE(SoundManager::Ins().isInit) << "the gem hooks the sound channels up";

  pop->PlayAnimation();
  EXPECT_FLOAT_EQ(gem->transform().localScale().x, 0.f);
  // The sparkle starts between frame 11 (0.18 s) and frame 13 (0.22 s), so the two checks bracket
  // the top of the pop.
  StepFrames(11);  // 0.18 s
  EXPECT_FALSE(sparkle->isPlaying());
  EXPECT_GT(gem->transform().localScale().x, 1.2f);
  StepFrames(2);
  EXPECT_TRUE(sparkle->isPlaying()) << "the sparkle comes at the top of the pop";
  EXPECT_GT(gem->transform().localScale().x, 1.3f);
  StepSeconds(0.2);
  // The gem rests at 1.2, not at 1; the peak above 1.3 is the overshoot.
  EXPECT_FLOAT_EQ(gem->transform().localScale().x, 1.2f);
}

TEST_F(GemAndFlipBookTest, FlipBookShowsItsFramesWithItsButtonAndEndsHidden) {
  GameObject* pile = ui::Place(ui::Object("Tips", canvas()), {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* image = ui::AddImage(pile, "");
  GameObject* touch = ui::Place(ui::Object("Touch", pile), {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* fake = ui::AddImage(touch, "");
  // Both images start disabled, so seeing them enabled later proves that PlayAnimation did it.
  fake->SetEnabled(false);
  image->SetEnabled(false);
  auto* book = pile->AddComponent<AnimationFPS>();
  // Ten frames a second gives each sprite 0.1 s.
  book->fps = 10;
  book->isLoop = false;
  book->fakeBtn = fake;
  book->anims = {"coin", "gem", "star"};

  book->PlayAnimation();
  EXPECT_TRUE(book->isPlay);
  EXPECT_TRUE(image->enabled());
  EXPECT_TRUE(fake->enabled());
  ASSERT_NE(image->sprite, nullptr);
  EXPECT_EQ(image->sprite->name, "coin");
  StepSeconds(0.1);
  // Had this restarted the book, "coin" would show again instead of "gem".
  book->PlayAnimation();  // ignored: it does not start over
  StepFrames(1);
  EXPECT_EQ(image->sprite->name, "gem");
  StepSeconds(0.1);
  EXPECT_EQ(image->sprite->name, "star");
  // About 0.34 s have now passed, more than the three intervals of 0.1 s.
  StepSeconds(0.12);
  EXPECT_FALSE(book->isPlay) << "done one interval after the last frame";
  EXPECT_FALSE(image->enabled());
  EXPECT_FALSE(fake->enabled());

  book->isLoop = true;
  book->PlayAnimation();
  // Two full rounds of 0.3 s and a little more.
  StepSeconds(0.65);
  EXPECT_TRUE(book->isPlay) << "a loop keeps going";
  book->StopAnimation();
  EXPECT_FALSE(image->enabled());
  std::string shown = image->sprite->name;
  StepSeconds(0.3);
  EXPECT_EQ(image->sprite->name, shown) << "stopped for good";
}

}  // namespace
