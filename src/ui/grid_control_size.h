#pragma once
// Lays out the items of a scrolling list's content panel in rows of numberOfItemInRow: item
// centres sit at horizontal anchors spread across the panel's width, rows go down from the top,
// and the panel's height grows to hold them (so the scroll view knows how far to scroll).
// Hidden items take no place; owners call ResetAllItems whenever their items change.

#include "platform/component.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

class GridControlSize : public platform::Component {
 public:
  int numberOfItemInRow = 1;  // at least 1
  float spaceOfRow = 0;       // vertical gap between rows
  float marginAnchor = 0;     // extra left and right margin, a fraction of the width
  int topDistance = 0;        // space above the first row
  int botDistance = 0;        // space below the last row
  float heightItem = 100;
  float widthItem = 100;
  platform::RectTransform* mainParent = nullptr;  // whose width the rows span
  bool isConstWidth = false;
  // The width when isConstWidth; otherwise taken off mainParent's width.
  float widthOfContent = 0;
  bool isAlignmentCenter = false;  // centre an incomplete last row

  // Computed by ResetAllItems.
  float realWidth = 0;
  float anchorsLeft = 0.5f;
  float anchorsLeftLastRow = 0.5f;
  float anchorsSpace = 0;
  int lastRow = 0;

  // Pins the panel to the top edge, stretched across the width.
  void Start() override;
  void ResetAllItems();
  void SetAnchors(platform::GameObject* obj, int orderNumber);

 private:
  int ItemsInRow() const { return numberOfItemInRow < 1 ? 1 : numberOfItemInRow; }
  void SetHeight(float height);
};
