#pragma once
// The root of an interface hierarchy. A screen-space canvas covers the game screen and is
// scaled from the 1080 x 1920 reference, blending the width and height ratios by
// matchWidthOrHeight (0: keep the reference width, 1: keep the height) in log space; a
// world-space canvas sits in the map and sorts with its sprites. A nested canvas with
// overrideSorting draws as its own item with its own order.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry2d.h"

namespace platform {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class CanvasGroup;
class RectTransform;

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // Scale from reference units to screen pixels (1 for world canvases).
  float scaleFactor() const;
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  RenderMode effectiveRenderMode() const { return rootCanvas()->renderMode; }
  // Draws as an item of its own: a root, or a nested canvas that overrides sorting.
  bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }
  int sortingLayerIndex() const;
  uint64_t sequence() const { return sequence_; }

  // Fits a screen-space root to the screen; lays out every rectangle below.
  void UpdateLayout();
  static const std::vector<Canvas*>& all();
  // Every enabled canvas root, laid out for this frame's screen.
  static void UpdateAllLayouts();

  Canvas();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t sequence_;
};

// Fades a subtree and decides whether it takes input.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips the subtree to this object's rectangle (as seen on screen).
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

// Draws the object's graphic once more underneath, shifted, in one colour.
class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

}  // namespace platform
