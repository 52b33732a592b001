#include "ui/animation_fps.h"

#include "common/animation_sheet_manager.h"
#include "platform/image.h"
#include "platform/log.h"

using KVR::Animation::AnimationSheetManager;

platform::Image* AnimationFPS::image() const {
  return GetComponent<platform::Image>();
}

void AnimationFPS::PlayAnimation() {
  if (isPlay) return;
  platform::Image* img = image();
  if (!img) {
    platform::Log::Warning("flip-book " + gameObject()->name() + " has no image to show");
    return;
  }
  isPlay = true;
  img->SetEnabled(true);
  if (fakeBtn) fakeBtn->SetEnabled(true);
  corou_ = AnimationSheetManager::PlayAnimationFPS(
      [img](const std::string& sprite) { img->SetSprite(sprite); }, anims, fps, isLoop, this,
      nullptr, [this] { StopAnimation(); });
}

void AnimationFPS::StopAnimation() {
  AnimationSheetManager::StopAnimation(this, corou_);
  corou_ = {};
  isPlay = false;
  if (platform::Image* img = image()) img->SetEnabled(false);
  if (fakeBtn) fakeBtn->SetEnabled(false);
}
