/*
 * Drives one card of the theme choice through flying in, unfolding, folding back and being chosen,
 * with tween completions starting the follow-up steps. Awake stores the resting position and icon
 * scales and wires the buttons; a pointer release then unfolds the card, after which its icons and
 * buttons appear in turn. isShow is set as soon as unfolding starts, and HideTheme and StartTheme
 * do nothing without it.
 */
#include "maps/theme_element.h"

#include <functional>

#include "data/data_manager.h"
#include "maps/map_load_manager.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"
#include "ui/button_animation_base.h"

using platform::Tween;
using platform::Vector3;

namespace {

constexpr float kFlyInSeconds = 0.7f;
constexpr float kTiltSeconds = 0.375f;
constexpr float kTiltDegrees = 2.f;
constexpr float kUnfoldSeconds = 0.6f;
constexpr float kFoldSeconds = 0.5f;
constexpr float kIconSeconds = 0.25f;
constexpr float kIconStagger = 0.075f;
constexpr float kButtonSeconds = 0.25f;
constexpr float kButtonTiltSeconds = 0.125f;
constexpr float kButtonTiltDegrees = -2.5f;
constexpr float kDimAlpha = 0.5f;

Tween& Eased(Tween& tween, const platform::AnimationCurve& curve) {
  if (curve.length() > 0) tween.SetEase(curve);
  return tween;
}

// The starting height is applied at once, before the tween runs. The width is read again at each
// step, so only the height is driven.
Tween Height(platform::RectTransform* rect, float from, float to, float seconds) {
  rect->SetSizeDelta({rect->sizeDelta().x, from});
  platform::TweenProperty<float> height{[rect] { return rect->sizeDelta().y; },
                                        [rect](const float& h) {
                                          rect->SetSizeDelta({rect->sizeDelta().x, h});
                                        },
                                        rect, rect->gameObject()};
  return Tween::To(height, to, seconds);
}

// The action is taken by value so that the coroutine still owns it after the wait, when the
// caller's temporary is gone.
platform::Routine AfterSeconds(float seconds, std::function<void()> action) {
  co_await platform::WaitForSeconds(seconds);
  action();
}

}  // namespace

void ThemeElement::Awake() {
  if (!rectTrans) rectTrans = GetComponent<platform::RectTransform>();
  // Must be read before the card is moved to its start point below, because it is the target of
  // the flight.
  localPos = transform()->localPosition();
  if (levelContent) {
    for (platform::Transform* icon : levelContent->transform().children()) {
      // Kept from creation because ShowTheme sets the icons to zero scale, so their current scale
      // is no reliable target later.
      iconScales_.push_back(icon->localScale());
    }
  }
  if (closeBtn) closeBtn->onButtonClick.AddListener([this] { HideTheme(); });
  if (startThemeBtn) startThemeBtn->onButtonClick.AddListener([this] { StartTheme(); });

  if (startPoint) transform()->SetLocalPosition(startPoint->transform().localPosition());
  Tween move = Tween::LocalMove(transform(), localPos, kFlyInSeconds);
  Eased(move, moveCurve);
  Tween tilt = Tween::LocalRotate(transform(), {0, 0, kTiltDegrees}, kTiltSeconds);
  // Two legs of 0.375 s tilt the card out and back, ending 0.05 s after the 0.7 s flight.
  Eased(tilt, moveCurve).SetLoops(2, platform::LoopType::Yoyo);
}

void ThemeElement::OnPointerUp(platform::PointerEventData&) {
  ShowTheme();
}

void ThemeElement::ShowTheme() {
  if (isShow) return;
  transform()->SetAsLastSibling();
  isShow = true;
  Tween grow = Height(rectTrans, MIN_HEIGHT, MAX_HEIGHT, kUnfoldSeconds);
  Eased(grow, showCurve).OnComplete([this] {
    if (!levelContent) {
      ShowButtons();
      return;
    }
    levelContent->SetActive(true);
    const auto& icons = levelContent->transform().children();
    const int n = static_cast<int>(icons.size());
    // From the last icon to the first, each a little after the one before.
    for (int k = 0; k < n; ++k) {
      const size_t index = static_cast<size_t>(n - 1 - k);
      platform::Transform* icon = icons[index];
      // An icon added after Awake has no stored scale and grows to one.
      const Vector3 scale = index < iconScales_.size() ? iconScales_[index] : Vector3::one();
      icon->SetLocalScale({0, 0, 0});
      Tween spring = Tween::Scale(icon, scale, kIconSeconds);
      Eased(spring, springCurve).SetDelay(kIconStagger * static_cast<float>(k));
    }
    // With five icons the last one starts at 0.3 s and the buttons follow at 0.375 s, while that
    // icon is still growing until 0.55 s.
    StartRoutine(AfterSeconds(kIconStagger * static_cast<float>(n), [this] { ShowButtons(); }));
  });
  if (blackBackground) {
    blackBackground->gameObject()->SetActive(true);
    blackBackground->color.a = 0;
    Tween dim = Tween::To(platform::tween_props::Alpha(blackBackground), kDimAlpha, kUnfoldSeconds);
    Eased(dim, showCurve);
  }
}

void ThemeElement::ShowButtons() {
  for (ButtonAnimationBase* button : {startThemeBtn, closeBtn}) {
    if (!button) continue;
    platform::Transform* t = button->transform();
    button->gameObject()->SetActive(true);
    t->SetLocalScale({0, 0, 0});
    Tween pop = Tween::Scale(t, 1.f, kButtonSeconds);
    Eased(pop, btnShowCurve);
    Tween tilt = Tween::LocalRotate(t, {0, 0, kButtonTiltDegrees}, kButtonTiltSeconds);
    // Two legs of 0.125 s fill the 0.25 s pop, so the tilt is back when the button reaches full
    // size.
    Eased(tilt, btnShowCurve).SetLoops(2, platform::LoopType::Yoyo);
  }
}

void ThemeElement::HideTheme() {
  if (!isShow) return;
  if (startThemeBtn) startThemeBtn->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->gameObject()->SetActive(false);
  if (levelContent) levelContent->SetActive(false);
  Tween shrink = Height(rectTrans, MAX_HEIGHT, MIN_HEIGHT, kFoldSeconds);
  Eased(shrink, hideCurve).OnComplete([this] {
    // Cleared only when the fold has ended, so a release on the card while it is still folding
    // does not unfold it.
    isShow = false;
    transform()->SetAsFirstSibling();
  });
  FadeOutBackground();
}

void ThemeElement::StartTheme() {
  if (!isShow) return;
  // The choice is recorded before the completion below calls StartLoad, so the load cannot begin
  // with the old order.
  DataManager::Instance().LocalData().mapGroupThemeData.SetSelectTheme(themeType);
  DataManager::MarkDataChange();
  if (startThemeBtn) startThemeBtn->gameObject()->SetActive(false);
  if (closeBtn) closeBtn->gameObject()->SetActive(false);
  for (platform::GameObject* o : hideObjects) {
    if (o) o->SetActive(false);
  }
  // With the pivot in the middle, the height shrinks from both ends towards the centre.
  rectTrans->SetPivot({0.5f, 0.5f});
  transform()->SetLocalPosition({0, 0, 0});
  Tween close = Height(rectTrans, MAX_HEIGHT, 0, kFoldSeconds);
  Eased(close, startCurve).OnComplete([this] {
    // isShow stays set on this path, so ShowTheme ignores releases on the closing card.
    gameObject()->SetActive(false);
    if (MapLoadManager* driver = MapLoadManager::Instance()) driver->StartLoad();
  });
  FadeOutBackground();
}

void ThemeElement::FadeOutBackground() {
  if (!blackBackground) return;
  platform::Image* dim = blackBackground;
  Tween fade = Tween::To(platform::tween_props::Alpha(dim), 0.f, kFoldSeconds);
  Eased(fade, hideCurve).OnComplete([dim] { dim->gameObject()->SetActive(false); });
}
