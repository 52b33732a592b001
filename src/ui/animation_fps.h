#pragma once
// A flip-book on the object's image or world sprite (the tip coin pile and similar icons),
// shown together with `fakeBtn`, an image that takes the touches while it plays.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Image;
}

class AnimationFPS : public platform::Component {
 public:
  float fps = 10;
  bool isLoop = true;
  platform::Image* fakeBtn = nullptr;
  std::vector<std::string> anims;  // sprite names
  bool isPlay = false;

  // Ignored while playing. A flip-book without loop ends as stopped.
  void PlayAnimation();
  void StopAnimation();

 private:
  // Shows or hides the frames (the image, else the world sprite) and fakeBtn.
  void ShowFrames(bool shown);
  platform::RoutineHandle corou_;
};
