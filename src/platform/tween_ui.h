#pragma once
// Tween properties of the drawing and interface types: what a tween of an image's fill, a
// text's colour, a group's opacity, a sprite's colour, an element's size or anchored position
// or a camera's size reads and writes. Each names the piece itself as its kill target and its
// object as owner, so stopping the piece's tweens or destroying the object stops them.

#include <string>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/graphic.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "platform/tween.h"

namespace platform::tween_props {

inline TweenProperty<float> Fill(Image* image) {
  return {[image] { return image->fillAmount; }, [image](const float& v) { image->fillAmount = v; },
          image, image->gameObject()};
}

// Colour and opacity of an image or a text (the opacity keeps the colour).
inline TweenProperty<Color> ColorOf(Graphic* g) {
  return {[g] { return g->color; }, [g](const Color& c) { g->color = c; }, g, g->gameObject()};
}
inline TweenProperty<float> Alpha(Graphic* g) {
  return {[g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, g, g->gameObject()};
}

inline TweenProperty<float> Alpha(CanvasGroup* group) {
  return {[group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, group,
          group->gameObject()};
}

inline TweenProperty<Color> ColorOf(SpriteRenderer* r) {
  return {[r] { return r->color; }, [r](const Color& c) { r->color = c; }, r, r->gameObject()};
}
inline TweenProperty<float> Alpha(SpriteRenderer* r) {
  return {[r] { return r->color.a; }, [r](const float& a) { r->color.a = a; }, r, r->gameObject()};
}

inline TweenProperty<std::string> Content(Text* text) {
  return {[text] { return text->text; }, [text](const std::string& s) { text->SetText(s); }, text,
          text->gameObject()};
}

inline TweenProperty<Vector2> SizeDelta(RectTransform* rect) {
  return {[rect] { return rect->sizeDelta(); }, [rect](const Vector2& v) { rect->SetSizeDelta(v); },
          rect, rect->gameObject()};
}
inline TweenProperty<Vector2> AnchoredPosition(RectTransform* rect) {
  return {[rect] { return rect->anchoredPosition(); },
          [rect](const Vector2& v) { rect->SetAnchoredPosition(v); }, rect, rect->gameObject()};
}

inline TweenProperty<float> OrthographicSize(Camera* cam) {
  return {[cam] { return cam->orthographicSize; },
          [cam](const float& v) { cam->orthographicSize = v; }, cam, cam->gameObject()};
}

}  // namespace platform::tween_props
