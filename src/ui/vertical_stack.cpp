#include "ui/vertical_stack.h"

#include "platform/game_object.h"
#include "platform/rect_transform.h"

void VerticalStack::Arrange() {
  float y = 0;
  for (platform::Transform* child : transform()->children()) {
    platform::GameObject* o = child->gameObject();
    if (!o->activeSelf()) continue;
    auto* rect = o->GetComponent<platform::RectTransform>();
    if (!rect) continue;
    // Children are anchored at the top with a top pivot, so y is the distance from the top.
    rect->SetAnchoredPosition({rect->anchoredPosition().x, -y});
    y += rect->sizeDelta().y + spacing;
  }
}
