/*
 * Plays a list of sprites on the object's image, or on its world sprite when it has no image.
 * Playing shows the frames and keeps the routine's handle; both a caller's stop and the routine's
 * own end go through StopAnimation, which clears the handle and the flag and hides the frames.
 */
#include "ui/animation_fps.h"

#include "common/animation_sheet_manager.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"

using KVR::Animation::AnimationSheetManager;

void AnimationFPS::ShowFrames(bool shown) {
  if (auto* img = GetComponent<platform::Image>()) {
    img->SetEnabled(shown);
  } else if (auto* sprite = GetComponent<platform::SpriteRenderer>()) {
    sprite->SetEnabled(shown);
  }
  if (fakeBtn) fakeBtn->SetEnabled(shown);
}

void AnimationFPS::PlayAnimation() {
  // A second start would overwrite corou_ and leave the first routine with no handle to stop it
  // by.
  if (isPlay) return;
  AnimationSheetManager::SpriteTarget target;
  if (auto* img = GetComponent<platform::Image>()) {
    target = [img](const std::string& sprite) { img->SetSprite(sprite); };
  } else if (auto* renderer = GetComponent<platform::SpriteRenderer>()) {
    target = [renderer](const std::string& sprite) { renderer->SetSprite(sprite); };
  } else {
    platform::Log::Warning("flip-book " + gameObject()->name() + " has no image to show");
    return;
  }
  isPlay = true;
  ShowFrames(true);
  corou_ = AnimationSheetManager::PlayAnimationFPS(std::move(target), anims, fps, isLoop, this,
                                                   nullptr, [this] { StopAnimation(); });
}

void AnimationFPS::StopAnimation() {
  AnimationSheetManager::StopAnimation(this, corou_);
  corou_ = {};
  isPlay = false;
  ShowFrames(false);
}
