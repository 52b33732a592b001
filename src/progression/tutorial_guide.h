#pragma once
// What a pointing tutorial stage shows the newcomer: the screen dimmed but for a hole over the
// stage's target (the spotlight, UnMask), a bouncing arrow over it and the guide saying the
// stage's line in a speech box, typed out while the guide talks.
//
// A stage's click channel is shared by the same button of every product line, and the button
// may sit on a panel that opens only in this very click, so the guide points at the first of
// the candidates that is shown, re-choosing every frame; the arrow follows it as the camera
// pans. A world target out of view (or a stage that names a camera height) brings the camera
// there first, easing over a short move with panning held off.
//
// A message stage shows the box alone and holds the screen while it talks: its skip button
// finishes the typing, or once typed presses the bouncing next button, which ends the stage.
//
// The arrow and a pointing stage's box never catch input. The spotlight swallows taps beside the
// hole, and on it too until it has closed in; then the target takes its tap through the hole. With
// no candidate shown there is nothing to tap, so nothing is dimmed. A world target is drawn in
// front of the floor while pointed at (DrawnOnTop).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/text.h"
#include "progression/drawn_on_top.h"

class ButtonAnimationBase;
class Noti;
class LocalizeEvent;
class UnMask;
namespace KVR::Animation {
class AnimationSpineController;
}

class TutorialGuide : public platform::Component {
 public:
  static constexpr const char* kMessageTable = "Tutorial";
  static constexpr float kCameraMoveSeconds = 0.15f;
  static constexpr float kSpotlightDelay = 0.75f;  // the hole closes in after this

  float typeSeconds = 0.8f;                 // the whole line is typed out in this time
  platform::GameObject* pointer = nullptr;  // the arrow; carries a Noti for the bounce
  Noti* noti = nullptr;
  platform::GameObject* box = nullptr;  // guide figure and speech bubble
  platform::Text* text = nullptr;
  LocalizeEvent* localize = nullptr;
  KVR::Animation::AnimationSpineController* figure = nullptr;
  UnMask* spotlight = nullptr;
  platform::GameObject* blocker = nullptr;  // holds the screen under a message box
  ButtonAnimationBase* skipButton = nullptr;
  ButtonAnimationBase* nextButton = nullptr;

  // The one in the running scene; null when it has none.
  static TutorialGuide* Instance() { return instance_; }

  // Points at the first shown of `targets` and says the "Tutorial" entry `messageKey` (no box
  // when empty). `cameraY`: a height the camera eases to first. `spotlightRate`: the hole's
  // final size as a multiple of the target's; no spotlight without it.
  void Show(std::vector<platform::GameObject*> targets, const std::string& messageKey,
            std::optional<float> cameraY = std::nullopt,
            std::optional<float> spotlightRate = std::nullopt);
  // Says the "Tutorial" entry `messageKey` in the box alone, holding the screen; the next
  // button (or the skip button once the line is typed) runs `onNext`.
  void ShowMessage(const std::string& messageKey, std::function<void()> onNext);
  void Hide();
  // The skip button: the whole line at once, or, when it is out, the next button.
  void Skip();
  void PressNext();
  // Starts typing out `line` (the localised text; a language switch says it again).
  void Say(const std::string& line);

  bool IsShown() const { return shown_; }
  // The target pointed at this frame; null when hidden or none of the candidates is shown.
  platform::GameObject* CurrentTarget() const { return current_; }
  // What is drawn in front of the floor for the current target.
  const DrawnOnTop& Lifted() const { return lifted_; }
  // The line being said in full (empty without a box).
  const std::string& Message() const { return full_; }
  bool IsTyping() const { return typed_ < count_; }

  // The point just above `target` in screen pixels, whether it is drawn by the camera or on a
  // screen canvas.
  static platform::Vector3 ScreenPointAbove(platform::GameObject* target);
  // Whether a world target lies inside the camera's view.
  static bool InView(platform::GameObject* target);

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Retarget();
  void EaseCamera(float y);
  void PlaceBox();
  void Spot();
  void Unspot();
  void ShowMessageButtons(bool shown);
  static void Forget(platform::GameObject* gone);

  static inline TutorialGuide* instance_ = nullptr;
  std::vector<platform::GameObject*> targets_;
  platform::GameObject* current_ = nullptr;
  std::optional<float> spotlightRate_;
  DrawnOnTop lifted_;
  bool unspotPending_ = false;
  bool shown_ = false;
  bool boxAtTop_ = false;
  std::function<void()> onNext_;
  std::string full_;
  size_t count_ = 0;  // code points of full_
  size_t typed_ = 0;  // code points shown
  float typing_ = 0;  // seconds since the line began
};

// The guide's overlay: a screen canvas above the HUD with the spotlight, the arrow and the
// speech box.
TutorialGuide* BuildTutorialGuide();
