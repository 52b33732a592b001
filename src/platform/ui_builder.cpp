/*
 * Builds interface objects step by step: Object makes one with the right layer and a
 * RectTransform, Place positions it, and AddImage or AddText gives it something to draw.
 * ScreenCanvas starts a tree, being an Object without a parent.
 */
#include "platform/ui_builder.h"

#include "platform/engine.h"
#include "platform/graphics.h"

namespace platform::ui {

GameObject* Object(const std::string& name, GameObject* parent) {
  GameObject* o = CreateGameObject(name, parent);
  o->SetLayer(Layers::kUI);
  o->AddComponent<RectTransform>();
  return o;
}

RectTransform* Rect(GameObject* object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

// The object must exist and have a RectTransform, as one from Object does; the result of Rect is
// used unchecked.
GameObject* Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rt = Rect(object);
  // Both anchors sit on one point, so the parent's size adds nothing and sizeDelta is the
  // element's own size.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return object;
}

GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* o = Object(name, nullptr);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->UpdateLayout();
  return o;
}

Image* AddImage(GameObject* object, const std::string& sprite, Color color, ImageType type) {
  auto* img = object->AddComponent<Image>();
  if (!sprite.empty()) img->SetSprite(sprite);
  img->color = color;
  img->type = type;
  return img;
}

Text* AddText(GameObject* object, const std::string& text, float size, Color color, FontFace face,
              TextAnchor alignment) {
  auto* t = object->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->fontStyle = face;
  t->alignment = alignment;
  return t;
}

}  // namespace platform::ui
