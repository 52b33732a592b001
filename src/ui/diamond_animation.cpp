/*
 * Builds the pop as one tween sequence on the gem's transform, and ties the sound manager's Init
 * and RemoveInit to this component's lifetime.
 */
#include "ui/diamond_animation.h"

#include "platform/particle_system.h"
#include "platform/transform.h"
#include "ui/sound_manager.h"

using platform::Sequence;
using platform::Tween;

Sequence DiamondAnimation::PlayAnimation() {
  platform::Transform* t = transform();
  // A pop still running would fight the new one over the scale.
  Tween::KillTweensOf(t);
  t->SetLocalScale(platform::Vector3::zero());
  Sequence s = Sequence::Create();
  platform::ParticleSystem* particles = ParticleSystem;
  s.Append(Tween::Scale(t, 1.4f, 0.2f))
      .AppendCallback([particles] {
        if (particles) particles->Play();
      })
      .Append(Tween::Scale(t, 1.2f, 0.1f))
      .SetTarget(t);
  return s;
}

void DiamondAnimation::Start() {
  SoundManager::Ins().Init();
}

void DiamondAnimation::OnDestroy() {
  SoundManager::Ins().RemoveInit();
}
