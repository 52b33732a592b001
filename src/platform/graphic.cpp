/*
 * Gives drawables a RectTransform on Awake(), finds the canvas they belong to, and uses their
 * rectangle for hit tests. Draw() wraps the subclass's Populate(), which supplies the geometry.
 */
#include "platform/graphic.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {

void Graphic::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  // A disabled canvas is passed over and the search goes on through its parents.
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  }
  return nullptr;
}

bool Graphic::HitLocal(Vector2 local) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(local);
}

void Graphic::Draw(DrawContext& ctx) {
  if (auto* shadow = GetComponent<Shadow>(); shadow && shadow->enabled()) {
    // The same geometry is populated twice, first with the shadow's offset and colour; the
    // override must be cleared before the second pass or the graphic would be drawn as its own
    // shadow.
    ctx.SetOverride(shadow->effectDistance, shadow->effectColor);
    Populate(ctx);
    ctx.SetOverride({}, std::nullopt);
  }
  Populate(ctx);
}

}  // namespace platform
