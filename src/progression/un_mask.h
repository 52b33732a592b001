#pragma once
// The tutorial spotlight: darkens the whole screen but a hole over one target. The hole is the
// `mask` image; eight border panels, UNMASK_SIZE units deep, cover everything around it and
// follow its size. While it closes in on the target the screen takes no input; once it has
// closed, taps reach the target through the hole and taps beside it are swallowed.
//
// The hole sits on a screen canvas; a target in the map (a world canvas, a sprite or a hit
// shape) is measured through the camera, every frame, so the hole stays on it while the camera
// moves.
//
// Border panels are laid out with these anchors and pivots (the formulas of UpdateBorder
// assume them): left (anchor left-middle, pivot right-middle), right (right-middle,
// left-middle), top (bottom-centre, top-centre), bottom (top-centre, bottom-centre),
// bottomLeft (top-left, bottom-right), bottomRight (top-right, bottom-left), topRight
// (bottom-right, top-right), topLeft (bottom-left, top-left). BuildPanels makes them so.

#include <functional>

#include "maps/camera_auto_scale.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/touch_camera.h"

class UnMask : public platform::Component {
 public:
  static constexpr float UNMASK_SIZE = 2000;

  float speed = 0.4f;           // seconds the hole takes to close in
  float rateStartDistance = 4;  // start size as a multiple of the target
  CameraAutoScale* cameraAutoScale = nullptr;
  platform::MobileTouchCamera* mobileTouchCamera = nullptr;
  platform::RectTransform* mask = nullptr;
  platform::RectTransform *bottomLeft = nullptr, *bottomRight = nullptr, *topRight = nullptr,
                          *topLeft = nullptr, *left = nullptr, *right = nullptr, *top = nullptr,
                          *bottom = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Image* maskImage = nullptr;

  // The one in the running scene; null when it has none.
  static UnMask* Instance() { return instance_; }

  void Execute(platform::GameObject* target, float endRate, float delay);
  // The object the hole is on; null once removed.
  platform::GameObject* Target() const { return target_; }
  void CameraMove(float y, float duration, std::function<void()> onComplete);
  void RemoveUnmask();
  void UpdateBorder(platform::Vector2 holeSize);
  // Creates the eight panels under `mask` with the given colour and sprite (flat when null).
  void BuildPanels(platform::Color color, const platform::Sprite* sprite);
  // The hole's size now.
  platform::Vector2 HoleSize() const { return mask ? mask->sizeDelta() : platform::Vector2{}; }
  // Whether the hole has closed in and lets taps through.
  bool IsOpen() const { return open_; }
  // Whether the screen is dimmed or held (from Execute or CameraMove to RemoveUnmask), also
  // after its target has gone.
  bool IsUp() const { return up_; }

  // Where `target` is drawn, in screen pixels: an interface rectangle on a screen canvas as it
  // is, one on a world canvas, a hit shape or a sprite through the main camera.
  static platform::Rect ScreenRect(const platform::GameObject* target);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  void Block();
  void Follow();
  static void Forget(platform::GameObject* gone);
  static inline UnMask* instance_ = nullptr;
  platform::GameObject* target_ = nullptr;
  float rate_ = 1;  // the hole's size now, as a multiple of the target's
  bool open_ = false;
  bool up_ = false;
};
