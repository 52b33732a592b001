#pragma once
// One card of the theme choice screen. The cards fly in when the screen opens; releasing the
// pointer on a folded card unfolds it to show the theme's maps and two buttons. Start records
// the choice (the theme moves to the front of the saved order, so the first map group is played
// in it), folds the card away and starts the map load; close folds the card back.

#include <vector>

#include "maps/theme_type.h"
#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/pointer_events.h"

class ButtonAnimationBase;

namespace platform {
class GameObject;
class Image;
class RectTransform;
}  // namespace platform

class ThemeElement : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
 public:
  static constexpr float MIN_HEIGHT = 576;
  // Unfolded, a card reaches from under the screen's title to as far below it as every
  // card's fold point allows (the cards stand 1756 apart at their outer edges).
  static constexpr float MAX_HEIGHT = 1756;

  ::ThemeType themeType = ::ThemeType::THEME_OUR_TOWN;
  platform::GameObject* startPoint = nullptr;    // where the card flies in from (local)
  platform::GameObject* levelContent = nullptr;  // the theme's map icons; hidden while folded
  platform::RectTransform* rectTrans = nullptr;
  platform::Image* blackBackground = nullptr;  // dims the screen behind an unfolded card
  ButtonAnimationBase* closeBtn = nullptr;
  ButtonAnimationBase* startThemeBtn = nullptr;
  std::vector<platform::GameObject*> hideObjects;  // hidden once the start button is pressed
  // Eases; an empty curve means the tween's default ease.
  platform::AnimationCurve springCurve, moveCurve, showCurve, startCurve, hideCurve, btnShowCurve;
  bool isShow = false;
  platform::Vector3 localPos;

  void Awake() override;
  // Takes the press so that the release comes back to the card.
  void OnPointerDown(platform::PointerEventData&) override {}
  void OnPointerUp(platform::PointerEventData& data) override;

  void ShowTheme();
  void HideTheme();
  void StartTheme();

 private:
  void ShowButtons();
  void FadeOutBackground();
  std::vector<platform::Vector3> iconScales_;  // each map icon's own scale, from creation
};
