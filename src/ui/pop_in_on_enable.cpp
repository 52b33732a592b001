#include "ui/pop_in_on_enable.h"

#include "platform/ease.h"
#include "platform/game_object.h"

void PopInOnEnable::OnEnable() {
  platform::Transform* t = &gameObject()->transform();
  t->SetLocalScale({fromScale, fromScale, 1});
  // Real time: a notice pops the same under a speed booster or a paused clock.
  grow_ = platform::Tween::Scale(t, platform::Vector3{1, 1, 1}, seconds)
              .SetEase(platform::Ease::OutBack)
              .SetUpdate(true)
              .SetLink(gameObject());
}

void PopInOnEnable::OnDisable() {
  if (grow_.valid()) grow_.Kill(true);
}
