/*
 * Gives game code one place to start, time and stop tweens. The constructor is private, so callers
 * reach the wrappers through Instance(), which sees to the engine setup before a tween can be
 * asked for; the static maths helpers need no instance. A call made with an interface, sprite or
 * camera pointer is turned inline into a property and forwarded to the overload of the same name
 * that takes that property, while Transform calls go in directly. The Tween that comes back can be
 * passed to KillTween to stop that one animation early.
 */
#pragma once
// The game's tween settings asset ("Dotween manager") and its uniform wrappers over the tween
// engine: animate a property to a target over a duration (…Time) or at a speed (…Velocity,
// duration = distance ÷ speed), optionally from a start value, in game time or real time (the
// last argument). Every wrapper returns the running tween.
//
// Interface properties (image fill and colour, text, group opacity, sprite colour, element
// size and anchored position, camera size) are taken as TweenProperty getter/setter pairs, so
// each interface type needs only a one-line overload that builds its property.

#include <functional>
#include <string>

#include "platform/animation_curve.h"
#include "platform/ease.h"
#include "platform/math.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/tween_ui.h"

namespace KVR::Common {

using platform::Color;
using platform::Transform;
using platform::Tween;
using platform::TweenProperty;
using platform::Vector2;
using platform::Vector3;

// The class has no data members, so nothing about a running tween is remembered here. A caller
// that wants to stop one animation later has to keep the Tween it was given.
class DOTweenManager {
 public:
  // Loads the asset on first use and makes sure the running tween engine is set up.
  static DOTweenManager& Instance();

  // Tween recycling stays off (the engine never recycles), safe mode on, verbose logging, room
  // for 500 tweens and 50 sequences.
  void Setup();

  // Image fill amount.
  Tween TweenFillImageTime(TweenProperty<float> fill, float target, float time,
                           bool isUsingUnscaleTime = false);
  // The type of the fourth argument decides between this overload and the one without a start:
  // (fill, 0.f, 1.f, 2.f) runs from 0 to 1 in 2 s, while (fill, 1.f, 2.f, true) runs to 1 in 2 s
  // of real time. Integer literals such as (fill, 0, 1, 2) are ambiguous, because int converts
  // equally well to float and to bool.
  Tween TweenFillImageTime(TweenProperty<float> fill, float start, float target, float time,
                           bool isUsingUnscaleTime = false);
  // Speed is in fill amount per second. Without a start, the distance depends on the value the
  // property already holds, so the same call can last a different time on each use: at speed 0.4 a
  // fill of 0.2 needs 2 s to reach 1, and a fill of 0.6 needs 1 s.
  Tween TweenFillImageVelocity(TweenProperty<float> fill, float target, float velocity,
                               bool isUsingUnscaleTime = false);
  // A given start fixes the distance, and with it the duration, whatever the property held before:
  // 0 to 1 at speed 0.5 takes 2 s.
  Tween TweenFillImageVelocity(TweenProperty<float> fill, float start, float target, float velocity,
                               bool isUsingUnscaleTime = false);

  // Opacity (0..1) and colour of an image, a text, a group and a sprite.
  Tween TweenChangeAlphaImage(TweenProperty<float> alpha, float target, float time,
                              bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaImage(TweenProperty<float> alpha, float start, float target, float time,
                              bool isUsingUnscaleTime = false);
  Tween TweenColorImage(TweenProperty<Color> color, Color target, float time,
                        bool isUsingUnscaleTime = false);
  // The number of Color arguments selects the overload here, so the mix-up between a float and the
  // trailing bool that the float properties allow cannot arise.
  Tween TweenColorImage(TweenProperty<Color> color, Color start, Color target, float time,
                        bool isUsingUnscaleTime = false);
  Tween TweenerColorText(TweenProperty<Color> color, Color target, float time,
                         bool isUsingUnscaleTime = false);
  Tween TweenerColorText(TweenProperty<Color> color, Color start, Color target, float time,
                         bool isUsingUnscaleTime = false);
  // The alpha functions for image, text, group and sprite take the same TweenProperty<float>, as
  // do fill and camera size. The compiler therefore cannot tell when a property of one kind is
  // passed to the function of another; the pointer overloads further down do check the element
  // type.
  Tween TweenChangeAlphaText(TweenProperty<float> alpha, float target, float time,
                             bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaText(TweenProperty<float> alpha, float start, float target, float time,
                             bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaCanvasGroup(TweenProperty<float> alpha, float target, float time,
                                    bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaCanvasGroup(TweenProperty<float> alpha, float start, float target,
                                    float time, bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaSpriteRend(TweenProperty<float> alpha, float target, float time,
                                   bool isUsingUnscaleTime = false);
  Tween TweenChangeAlphaSpriteRend(TweenProperty<float> alpha, float start, float target,
                                   float time, bool isUsingUnscaleTime = false);
  Tween TweenColorSpriteRend(TweenProperty<Color> color, Color target, float time,
                             bool isUsingUnscaleTime = false);
  Tween TweenColorSpriteRend(TweenProperty<Color> color, Color start, Color target, float time,
                             bool isUsingUnscaleTime = false);

  // Types `content` out letter by letter, linearly; rich-text tags appear whole.
  Tween TweenRunTextTime(TweenProperty<std::string> text, const std::string& content, float time,
                         bool isUsingUnscaleTime = false);
  // `velocity` is seconds per letter.
  Tween TweenRunTextVelocity(TweenProperty<std::string> text, const std::string& content,
                             float velocity, bool isUsingUnscaleTime = false);

  // Local scale: a vector, uniform, y only, uniform by speed (distance on x).
  Tween TweenScaleTime(Transform* trans, Vector3 target, float time,
                       bool isUsingUnscaleTime = false);
  // Both ends are full vectors, so each axis can have its own range, for example (1, 0, 1) to (1,
  // 1, 1) to grow in height alone.
  Tween TweenScaleTime(Transform* trans, Vector3 start, Vector3 target, float time,
                       bool isUsingUnscaleTime = false);
  // One float stands for all three axes: a target of 2 means (2, 2, 2). An object with unequal
  // axes loses its proportions on the way, so use the vector form to keep them.
  Tween TweenScale(Transform* trans, float target, float time, bool isUsingUnscaleTime = false);
  Tween TweenScale(Transform* trans, float start, float target, float time,
                   bool isUsingUnscaleTime = false);
  Tween TweenScaleY(Transform* trans, float target, float time, bool isUsingUnscaleTime = false);
  Tween TweenScaleY(Transform* trans, float start, float target, float time,
                    bool isUsingUnscaleTime = false);
  // Because the distance is taken on x alone, y and z have no influence on the duration: from x =
  // 0.5 to 2 at speed 3 takes 0.5 s. If x already equals the target the duration is 0, even when y
  // or z still differ.
  Tween TweenScaleVelocity(Transform* trans, float target, float velocity,
                           bool isUsingUnscaleTime = false);
  Tween TweenScaleVelocity(Transform* trans, float start, float target, float velocity,
                           bool isUsingUnscaleTime = false);

  // Interface element size.
  Tween TweenSizeDelta(TweenProperty<Vector2> size, Vector2 target, float time,
                       bool isUsingUnscaleTime = false);
  Tween TweenSizeDelta(TweenProperty<Vector2> size, Vector2 start, Vector2 target, float time,
                       bool isUsingUnscaleTime = false);
  // The property carries the whole Vector2, because width and height are read and written
  // together, but the float target refers to y only.
  Tween TweenSizeDeltaY(TweenProperty<Vector2> size, float target, float time,
                        bool isUsingUnscaleTime = false);
  Tween TweenSizeDeltaY(TweenProperty<Vector2> size, float start, float target, float time,
                        bool isUsingUnscaleTime = false);

  // Position, world or local.
  Tween TweenMoveTime(Transform* trans, Vector3 target, float time, bool isLocal = false,
                      bool isUsingUnscaleTime = false);
  // One isLocal flag covers both vectors, so start and target must be given in the same space.
  Tween TweenMoveTime(Transform* trans, Vector3 start, Vector3 target, float time,
                      bool isLocal = false, bool isUsingUnscaleTime = false);
  // Speed is in units per second, in the space isLocal selects: from (0, 0, 0) to (6, 0, 0) at 3
  // takes 2 s. A single trailing true means local space in game time; for real time, isLocal has
  // to be written out as well, as in (trans, target, 3.f, false, true).
  Tween TweenMoveVelocity(Transform* trans, Vector3 target, float velocity, bool isLocal = false,
                          bool isUsingUnscaleTime = false);
  Tween TweenMoveVelocity(Transform* trans, Vector3 start, Vector3 target, float velocity,
                          bool isLocal = false, bool isUsingUnscaleTime = false);
  Tween TweenMoveVelocityX(Transform* trans, float target, float velocity, bool isLocal = false,
                           bool isUsingUnscaleTime = false);
  // With floats throughout, the fourth argument again picks the overload: (trans, 0.f, 5.f, 2.f)
  // moves from 0 to 5 at speed 2, while (trans, 5.f, 2.f, true) moves to 5 at speed 2 in local
  // space.
  Tween TweenMoveVelocityX(Transform* trans, float start, float target, float velocity,
                           bool isLocal = false, bool isUsingUnscaleTime = false);
  Tween TweenMoveVelocityY(Transform* trans, float target, float velocity, bool isLocal = false,
                           bool isUsingUnscaleTime = false);
  Tween TweenMoveVelocityY(Transform* trans, float start, float target, float velocity,
                           bool isLocal = false, bool isUsingUnscaleTime = false);

  // Interface element anchored position.
  Tween TweenMoveAnchorTime(TweenProperty<Vector2> anchor, Vector2 target, float time,
                            bool isUsingUnscaleTime = false);
  Tween TweenMoveAnchorTime(TweenProperty<Vector2> anchor, Vector2 start, Vector2 target,
                            float time, bool isUsingUnscaleTime = false);
  // The single-axis anchor functions have no form with a start. A third float would convert to
  // bool and be read as isUsingUnscaleTime: (anchor, 0.f, 100.f, 0.5f) means target 0 over 100 s
  // in real time. To begin elsewhere, set the anchor first or use the Vector2 form.
  Tween TweenMoveAnchorTimeX(TweenProperty<Vector2> anchor, float target, float time,
                             bool isUsingUnscaleTime = false);
  Tween TweenMoveAnchorTimeY(TweenProperty<Vector2> anchor, float target, float time,
                             bool isUsingUnscaleTime = false);
  Tween TweenMoveAnchorVelocity(TweenProperty<Vector2> anchor, Vector2 target, float velocity,
                                bool isUsingUnscaleTime = false);
  // Speed is in the units of the anchored position per second, not world units: from (0, 0) to
  // (300, 0) at 600 takes 0.5 s.
  Tween TweenMoveAnchorVelocity(TweenProperty<Vector2> anchor, Vector2 start, Vector2 target,
                                float velocity, bool isUsingUnscaleTime = false);
  Tween TweenMoveAnchorVelocityX(TweenProperty<Vector2> anchor, float target, float velocity,
                                 bool isUsingUnscaleTime = false);
  Tween TweenMoveAnchorVelocityY(TweenProperty<Vector2> anchor, float target, float velocity,
                                 bool isUsingUnscaleTime = false);

  // Position along `numJumps` hops of height `power`.
  Tween TweenJumpTime(Transform* trans, Vector3 target, float power, int numJumps, float time,
                      bool isLocal = false, bool isUsingUnscaleTime = false);
  // The speed sits where TweenJumpTime has its duration and has the same type, so swapping one
  // name for the other still compiles but changes the meaning: 2.f is two seconds there and two
  // units per second here.
  Tween TweenJumpVelocity(Transform* trans, Vector3 target, float power, int numJumps,
                          float velocity, bool isLocal = false, bool isUsingUnscaleTime = false);

  // World rotation in Euler degrees.
  Tween TweenRotate(Transform* trans, Vector3 target, float time,
                    platform::RotateMode mode = platform::RotateMode::Fast,
                    bool isUsingUnscaleTime = false);

  // Real time can be chosen only by writing out every argument before it, because the flag comes
  // last, after two other bools: (trans, 0.5f, 1.f, 10, 90.f, false, true, true). A bool placed
  // straight after the duration would convert to a strength of 1 or 0 instead.
  Tween TweenShake(Transform* trans, float duration, float strength = 1.f, int vibrato = 10,
                   float randomness = 90.f, bool snapping = false, bool fadeOut = true,
                   bool isUsingUnscaleTime = false);

  // Orthographic camera size.
  Tween TweenOrthoCameraSize(TweenProperty<float> size, float target, float time,
                             bool isUsingUnscaleTime = false);
  // Speed is in size units per second: from 5 to 8 at 2 takes 1.5 s. Like TweenOrthoCameraSize it
  // has no start parameter, so a third float would turn into the real-time flag.
  Tween TweenOrthoCameraSizeVelocity(TweenProperty<float> size, float target, float velocity,
                                     bool isUsingUnscaleTime = false);

  // Animates no property and only waits before the callback. In game time the wait stands still
  // while game time is stopped, so anything that must fire during a pause needs
  // isUsingUnscaleTime. Keep the returned Tween to be able to cancel this one wait.
  Tween TweenDelay(float time, std::function<void()> callback, bool isUsingUnscaleTime = false);

  // For values that have no TweenProperty: there is no getter to read a current value from, so
  // `from` is required, and the caller applies each value itself in onUpdate. Whatever the
  // callback captures by reference must live as long as the tween runs.
  Tween TweenFloatTime(float from, float to, float time, std::function<void(float)> onUpdate,
                       bool isUsingUnscaleTime = false);
  // The duration comes from the distance between the two ends, so a falling range works like a
  // rising one: 10 to 4 at speed 3 takes 2 s. Give the speed as a positive number in both
  // directions.
  Tween TweenFloatVelocity(float from, float to, float velocity,
                           std::function<void(float)> onUpdate, bool isUsingUnscaleTime = false);

  // The eased value between `from` and `to` at `lifetime` of `duration` seconds.
  static float TweenEasedValue(float from, float to, float lifetime, float duration,
                               platform::Ease ease);
  // The last argument's type chooses between a named ease and a curve. With a straight curve from
  // 0 to 1, going from 10 to 20 at lifetime 1 of duration 4 gives 12.5. Being static, it starts no
  // tween, so code that keeps its own clock can call it each frame.
  static float TweenEasedValue(float from, float to, float lifetime, float duration,
                               const platform::AnimationCurve& curve);

  // The same on the interface and drawing types themselves (their tween properties are in
  // platform/tween_ui.h).
  Tween TweenFillImageTime(platform::Image* piece, float target, float time,
                           bool isUsingUnscaleTime = false) {
    // This is not a recursive call: Fill(piece) yields a property, not an Image pointer, so
    // overload resolution picks the property version of the same name. The pointer overloads below
    // all work this way.
    return TweenFillImageTime(platform::tween_props::Fill(piece), target, time, isUsingUnscaleTime);
  }
  Tween TweenFillImageTime(platform::Image* piece, float start, float target, float time,
                           bool isUsingUnscaleTime = false) {
    // The flag must be passed on by hand. The inner function has its own default of false, so
    // leaving the argument out would still compile and would quietly run the tween in game time.
    return TweenFillImageTime(platform::tween_props::Fill(piece), start, target, time,
                              isUsingUnscaleTime);
  }
  Tween TweenFillImageVelocity(platform::Image* piece, float target, float velocity,
                               bool isUsingUnscaleTime = false) {
    // The speed goes through unconverted; turning it into a duration is left to the property
    // overload, so both ways of calling give the same timing.
    return TweenFillImageVelocity(platform::tween_props::Fill(piece), target, velocity,
                                  isUsingUnscaleTime);
  }
  Tween TweenFillImageVelocity(platform::Image* piece, float start, float target, float velocity,
                               bool isUsingUnscaleTime = false) {
    return TweenFillImageVelocity(platform::tween_props::Fill(piece), start, target, velocity,
                                  isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaImage(platform::Image* piece, float target, float time,
                              bool isUsingUnscaleTime = false) {
    // Alpha is called with an image, text, group or sprite pointer in these wrappers, and the
    // pointer's type settles which property is built.
    return TweenChangeAlphaImage(platform::tween_props::Alpha(piece), target, time,
                                 isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaImage(platform::Image* piece, float start, float target, float time,
                              bool isUsingUnscaleTime = false) {
    // `start` must stay in this call: without it the remaining arguments still fit the shorter
    // overload, and the fade would begin at the current opacity.
    return TweenChangeAlphaImage(platform::tween_props::Alpha(piece), start, target, time,
                                 isUsingUnscaleTime);
  }
  Tween TweenColorImage(platform::Image* piece, Color target, float time,
                        bool isUsingUnscaleTime = false) {
    return TweenColorImage(platform::tween_props::ColorOf(piece), target, time, isUsingUnscaleTime);
  }
  Tween TweenColorImage(platform::Image* piece, Color start, Color target, float time,
                        bool isUsingUnscaleTime = false) {
    return TweenColorImage(platform::tween_props::ColorOf(piece), start, target, time,
                           isUsingUnscaleTime);
  }
  Tween TweenerColorText(platform::Text* piece, Color target, float time,
                         bool isUsingUnscaleTime = false) {
    return TweenerColorText(platform::tween_props::ColorOf(piece), target, time,
                            isUsingUnscaleTime);
  }
  Tween TweenerColorText(platform::Text* piece, Color start, Color target, float time,
                         bool isUsingUnscaleTime = false) {
    return TweenerColorText(platform::tween_props::ColorOf(piece), start, target, time,
                            isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaText(platform::Text* piece, float target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaText(platform::tween_props::Alpha(piece), target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaText(platform::Text* piece, float start, float target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaText(platform::tween_props::Alpha(piece), start, target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaCanvasGroup(platform::CanvasGroup* piece, float target, float time,
                                    bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaCanvasGroup(platform::tween_props::Alpha(piece), target, time,
                                       isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaCanvasGroup(platform::CanvasGroup* piece, float start, float target,
                                    float time, bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaCanvasGroup(platform::tween_props::Alpha(piece), start, target, time,
                                       isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaSpriteRend(platform::SpriteRenderer* piece, float target, float time,
                                   bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaSpriteRend(platform::tween_props::Alpha(piece), target, time,
                                      isUsingUnscaleTime);
  }
  Tween TweenChangeAlphaSpriteRend(platform::SpriteRenderer* piece, float start, float target,
                                   float time, bool isUsingUnscaleTime = false) {
    return TweenChangeAlphaSpriteRend(platform::tween_props::Alpha(piece), start, target, time,
                                      isUsingUnscaleTime);
  }
  Tween TweenColorSpriteRend(platform::SpriteRenderer* piece, Color target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenColorSpriteRend(platform::tween_props::ColorOf(piece), target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenColorSpriteRend(platform::SpriteRenderer* piece, Color start, Color target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenColorSpriteRend(platform::tween_props::ColorOf(piece), start, target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenSizeDelta(platform::RectTransform* piece, Vector2 target, float time,
                       bool isUsingUnscaleTime = false) {
    return TweenSizeDelta(platform::tween_props::SizeDelta(piece), target, time,
                          isUsingUnscaleTime);
  }
  Tween TweenSizeDelta(platform::RectTransform* piece, Vector2 start, Vector2 target, float time,
                       bool isUsingUnscaleTime = false) {
    return TweenSizeDelta(platform::tween_props::SizeDelta(piece), start, target, time,
                          isUsingUnscaleTime);
  }
  Tween TweenSizeDeltaY(platform::RectTransform* piece, float target, float time,
                        bool isUsingUnscaleTime = false) {
    // Hands over the full size property, not a height property; the restriction to y comes from
    // calling TweenSizeDeltaY rather than TweenSizeDelta.
    return TweenSizeDeltaY(platform::tween_props::SizeDelta(piece), target, time,
                           isUsingUnscaleTime);
  }
  Tween TweenSizeDeltaY(platform::RectTransform* piece, float start, float target, float time,
                        bool isUsingUnscaleTime = false) {
    return TweenSizeDeltaY(platform::tween_props::SizeDelta(piece), start, target, time,
                           isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorTime(platform::RectTransform* piece, Vector2 target, float time,
                            bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorTime(platform::tween_props::AnchoredPosition(piece), target, time,
                               isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorTime(platform::RectTransform* piece, Vector2 start, Vector2 target,
                            float time, bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorTime(platform::tween_props::AnchoredPosition(piece), start, target, time,
                               isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorVelocity(platform::RectTransform* piece, Vector2 target, float velocity,
                                bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorVelocity(platform::tween_props::AnchoredPosition(piece), target, velocity,
                                   isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorVelocity(platform::RectTransform* piece, Vector2 start, Vector2 target,
                                float velocity, bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorVelocity(platform::tween_props::AnchoredPosition(piece), start, target,
                                   velocity, isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorTimeX(platform::RectTransform* piece, float target, float time,
                             bool isUsingUnscaleTime = false) {
    // The X and Y wrappers build the identical AnchoredPosition property, so the name of the
    // function called here is all that selects the axis. Check it when copying one of these
    // wrappers.
    return TweenMoveAnchorTimeX(platform::tween_props::AnchoredPosition(piece), target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorTimeY(platform::RectTransform* piece, float target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorTimeY(platform::tween_props::AnchoredPosition(piece), target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorVelocityX(platform::RectTransform* piece, float target, float velocity,
                                 bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorVelocityX(platform::tween_props::AnchoredPosition(piece), target,
                                    velocity, isUsingUnscaleTime);
  }
  Tween TweenMoveAnchorVelocityY(platform::RectTransform* piece, float target, float velocity,
                                 bool isUsingUnscaleTime = false) {
    return TweenMoveAnchorVelocityY(platform::tween_props::AnchoredPosition(piece), target,
                                    velocity, isUsingUnscaleTime);
  }
  Tween TweenOrthoCameraSize(platform::Camera* piece, float target, float time,
                             bool isUsingUnscaleTime = false) {
    return TweenOrthoCameraSize(platform::tween_props::OrthographicSize(piece), target, time,
                                isUsingUnscaleTime);
  }
  Tween TweenOrthoCameraSizeVelocity(platform::Camera* piece, float target, float velocity,
                                     bool isUsingUnscaleTime = false) {
    return TweenOrthoCameraSizeVelocity(platform::tween_props::OrthographicSize(piece), target,
                                        velocity, isUsingUnscaleTime);
  }
  Tween TweenRunTextTime(platform::Text* piece, const std::string& content, float time,
                         bool isUsingUnscaleTime = false) {
    // `content` is passed by reference. When the caller gives a string literal, the temporary
    // string ends with the call expression, so typing that goes on afterwards must rely on a copy,
    // not on this reference.
    return TweenRunTextTime(platform::tween_props::Content(piece), content, time,
                            isUsingUnscaleTime);
  }
  Tween TweenRunTextVelocity(platform::Text* piece, const std::string& content, float velocity,
                             bool isUsingUnscaleTime = false) {
    // Velocity has the opposite sense from the other wrappers, since it is seconds per letter: 20
    // letters at 0.05 take 1 s, and a larger number types more slowly.
    return TweenRunTextVelocity(platform::tween_props::Content(piece), content, velocity,
                                isUsingUnscaleTime);
  }

  // Pauses, then kills; an inactive or empty handle is ignored.
  void KillTween(Tween tween);
  // Takes no handle, so a caller cannot spare particular tweens; use KillTween to stop just one.
  void KillAllTween();

  // Ready-made effects.
  Tween ScaleToShow(Transform* trans);  // 0 -> 1 in 0.4 s, out-back
  // An in-back ease first moves away from its goal, so the scale rises a little above 1 before it
  // shrinks to 0; ScaleToShow mirrors this by passing 1 and settling back. These effects have no
  // real-time parameter, so use the general scale wrappers when the clock has to be chosen.
  Tween ScaleToHide(Transform* trans);  // 1 -> 0 in 0.4 s, in-back
  // The last step goes to z = 0, not back to the angle the object had before, so an object resting
  // at a tilt of 30 degrees ends up upright.
  Tween ShakeFail(Transform* trans);    // local z 15, -15, 0
  // Leaving out onComplete yields an empty std::function. Invoking an empty one throws
  // std::bad_function_call, so it has to be tested before it is called.
  Tween ScaleConfirm(Transform* trans, std::function<void()> onComplete = nullptr);
  // The target is a world position; for a child object, a local position must be converted first.
  // Distance does not affect the timing, so a far target is reached in the same 0.5 s with a
  // faster movement.
  Tween JumpTo(Transform* trans, Vector3 target);  // one hop of 3 in 0.5 s, world space
  // Squash, stretch and settle are returned as one Tween, so the caller has a single handle for
  // the whole effect.
  Tween FallToGroundAnim(Transform* trans);        // squash, stretch, settle

  // Duration for covering `distance` at `velocity`: 0 for no distance, unbounded at speed 0.
  static float DurationAtVelocity(float distance, float velocity);

 private:
  // Private so that outside code cannot create a manager of its own and call the wrappers without
  // going through Instance().
  DOTweenManager() = default;
  // With no field in the class to record it, whether the engine is already set up cannot be kept
  // in the object itself. Outside code can call only Setup() directly.
  void EnsureEngineSetup();
};

}  // namespace KVR::Common
