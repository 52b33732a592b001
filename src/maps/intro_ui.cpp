/*
 * Runs the popup as a timed sequence. Show resets the scene objects and starts two delayed calls,
 * one for the particles and banner, one for closing. Hide may come from that second call or from
 * outside, so both entry points first go through KillTweens. Closing shrinks the logos, then fades
 * the whole group.
 */
#include "maps/intro_ui.h"

#include "maps/map_load_manager.h"
#include "maps/map_stats.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/tween_ui.h"
#include "ui/localize_event.h"

namespace {

void SetShown(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

platform::CanvasGroup* GroupOf(platform::GameObject* o) {
  return o ? o->GetComponent<platform::CanvasGroup>() : nullptr;
}

}  // namespace

// Without this, a popup shown again after 2 seconds would be closed by the first show's call 1
// second later, and a closing fade still running would go on lowering its alpha.
void IntroUI::KillTweens() {
  particleCall_.Kill();
  hideCall_.Kill();
  if (canvasGroup) platform::Tween::KillTweensOf(canvasGroup);
  for (platform::GameObject* logo : {logoWelcome, logoBuildDone}) {
    if (logo) platform::Tween::KillTweensOf(&logo->transform());
  }
}

void IntroUI::Show() {
  KillTweens();
  for (platform::GameObject* o : {logoWelcome, logoBuildDone, wfWelcome, wfBuildDone}) {
    SetShown(o, false);
  }
  if (welcomeLocalizeEvent) {
    const MapLoadManager* driver = MapLoadManager::Instance();
    const MapStats* map = driver ? driver->MapStats() : nullptr;
    if (map) {
      welcomeLocalizeEvent->Add("name", platform::LocalizedString("UI", map->minimapStats.mapName));
      welcomeLocalizeEvent->Refresh();
    }
  }
  if (confettidropEventChannel) confettidropEventChannel->RaiseEvent();
  SetStatsPopup(true);
  RaisePopupShow();
  OnShow();
  particleCall_ = platform::Tween::DelayedCall(kParticleDelay, [this] {
                    StartParticles();
                  }).SetLink(gameObject());
  hideCall_ = platform::Tween::DelayedCall(kShowSeconds, [this] { Hide(); }).SetLink(gameObject());
}

void IntroUI::StartParticles() {
  for (platform::ParticleSystem* particles : particleIntros) {
    if (particles) particles->Play();
  }
  // The banner comes in with the confetti; it was hidden while the popup appeared.
  if (logoWelcome) {
    // Hide leaves the banner scaled to 0, so a second show needs the full size back.
    logoWelcome->transform().SetLocalScale({1, 1, 1});
    SetShown(logoWelcome, true);
    if (platform::CanvasGroup* group = GroupOf(logoWelcome)) {
      group->alpha = 0;
      platform::Tween::To(platform::tween_props::Alpha(group), 1.f, kWelcomeFadeIn);
    }
  }
}

void IntroUI::Hide() {
  KillTweens();
  platform::Tween scaling;
  for (platform::GameObject* logo : {logoBuildDone, logoWelcome}) {
    if (!logo) continue;
    // Just the last tween is kept to wait on; the logos shrink over the same time, so one stands
    // for both.
    scaling = platform::Tween::Scale(&logo->transform(), 0.f, kLogoHide);
  }
  for (platform::GameObject* figures : {wfWelcome, wfBuildDone}) {
    if (platform::CanvasGroup* group = GroupOf(figures)) {
      platform::Tween::To(platform::tween_props::Alpha(group), 0.f, kLogoHide);
    }
  }
  auto fadeOut = [this] {
    if (!canvasGroup) return;
    // blocksRaycasts is cleared once the fade ends, 0.2 + 0.3 = 0.5 seconds after Hide when a logo
    // is set.
    platform::Tween::To(platform::tween_props::Alpha(canvasGroup), 0.f, kFadeOut)
        .OnComplete([this] { canvasGroup->blocksRaycasts = false; });
  };
  // With no logo set there is no tween to wait for, so the fade starts at once.
  if (scaling.IsActive()) {
    scaling.OnComplete(fadeOut);
  } else {
    fadeOut();
  }
  OnHide();
}
