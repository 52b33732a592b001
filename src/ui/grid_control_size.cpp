/*
 * Works out the horizontal anchors once per layout, then places each active child by its index.
 * SetAnchors reads the members ResetAllItems computes, so its places are right only after that has
 * run for the present items. Each placed item also sets the panel's height for its own row, so the
 * last one leaves the full height.
 */
#include "ui/grid_control_size.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/rect_transform.h"

void GridControlSize::Start() {
  if (auto* rect = gameObject()->GetComponent<platform::RectTransform>()) {
    rect->SetAnchors({0, 1}, {1, 1});
  }
}

void GridControlSize::ResetAllItems() {
  const int n = ItemsInRow();
  float width = widthOfContent;
  if (!isConstWidth) width = (mainParent ? mainParent->size().x : 0.f) - widthOfContent;
  realWidth = width;
  if (n >= 2 && width > 0) {
    // With width 400, widthItem 100, no margin and 3 columns, the left anchor is 0.125 and the
    // step 0.375, giving 0.125, 0.5 and 0.875.
    anchorsLeft = widthItem * 0.5f / width + marginAnchor;
    anchorsSpace = (1 - 2 * anchorsLeft) / static_cast<float>(n - 1);
  } else {
    // One column, or no width to spread over: everything on the centre line.
    anchorsLeft = 0.5f;
    anchorsSpace = 0;
  }
  std::vector<platform::GameObject*> items;
  for (platform::Transform* child : gameObject()->transform().children()) {
    if (child->gameObject()->activeSelf()) items.push_back(child->gameObject());
  }
  const int m = static_cast<int>(items.size());
  if (m == 0) {
    SetHeight(0);
    return;
  }
  lastRow = (m - 1) / n;
  const int inLastRow = m % n == 0 ? n : m % n;
  // Half the row's span is taken off the centre: two items at a step of 0.375 start at 0.3125 and
  // end at 0.6875.
  anchorsLeftLastRow =
      inLastRow >= 2 ? 0.5f - anchorsSpace * static_cast<float>(inLastRow - 1) * 0.5f : 0.5f;
  for (int i = 0; i < m; ++i) SetAnchors(items[static_cast<size_t>(i)], i);
}

void GridControlSize::SetAnchors(platform::GameObject* obj, int orderNumber) {
  const int n = ItemsInRow();
  const int row = orderNumber / n;
  const int column = orderNumber % n;
  SetHeight((spaceOfRow + heightItem) * static_cast<float>(row + 1) - spaceOfRow +
            static_cast<float>(topDistance + botDistance));
  auto* rect = obj ? obj->GetComponent<platform::RectTransform>() : nullptr;
  if (!rect) return;
  const float left = isAlignmentCenter && row == lastRow ? anchorsLeftLastRow : anchorsLeft;
  const float a = anchorsSpace * static_cast<float>(column) + left;
  rect->SetAnchors({a, 1}, {a, 1});
  rect->SetAnchoredPosition({0, -heightItem * 0.5f -
                                    (heightItem + spaceOfRow) * static_cast<float>(row) -
                                    static_cast<float>(topDistance)});
}

void GridControlSize::SetHeight(float height) {
  if (auto* rect = gameObject()->GetComponent<platform::RectTransform>()) {
    rect->SetSizeWithCurrentAnchors(platform::RectAxis::Vertical, height);
  }
}
