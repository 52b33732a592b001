/*
 * Fits root canvases to the screen and lays out the rectangles below them. Enabled canvases
 * register in a shared list; UpdateAllLayouts goes through the roots, and UpdateLayout sets the
 * root's own rectangle before LayOutChildren passes sizes down. Nested canvases are laid out as
 * part of their root's pass.
 */
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "platform/sorting_layers.h"

namespace platform {
namespace {
std::vector<Canvas*>& Canvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
uint64_t g_sequence = 0;

// Top down, handing each rectangle to the children, so no rectangle is derived up the hierarchy
// again; parent is null below an object without a rectangle.
void LayOutChildren(GameObject& object, const Rect* parent) {
  for (Transform* child : object.transform().children()) {
    if (auto* r = child->gameObject()->GetComponent<RectTransform>()) {
      Rect own = r->ApplyLayoutWithin(parent);
      LayOutChildren(*child->gameObject(), &own);
    } else {
      LayOutChildren(*child->gameObject(), nullptr);
    }
  }
}
}  // namespace

Canvas::Canvas() : sequence_(++g_sequence) {}

const std::vector<Canvas*>& Canvas::all() {
  return Canvases();
}

void Canvas::Awake() {
  // UpdateLayout does nothing without a RectTransform, so one is ensured here.
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}
void Canvas::OnEnable() {
  Canvases().push_back(this);
}
void Canvas::OnDisable() {
  std::erase(Canvases(), this);
}

int Canvas::sortingLayerIndex() const {
  return SortingLayers::IndexOf(sortingLayerName);
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending logarithms makes opposite ratios cancel: width x2 and height x0.5 give 1 and -1, so
  // match 0.5 yields 2^0 = 1, where a plain average would give 1.25.
  float logW = std::log2(screen.x / reference.x), logH = std::log2(screen.y / reference.y);
  return std::pow(2.f, Lerp(logW, logH, Clamp01(match)));
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::WorldSpace) return 1;
  return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                        root->referenceResolution, root->matchWidthOrHeight);
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* o = gameObject()->parent(); o; o = o->parent()) {
    // No break here: the walk goes on to the top, so the outermost enabled canvas wins and
    // disabled ones are passed over.
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return root;
}

bool Canvas::isRootCanvas() const {
  return rootCanvas() == this;
}

void Canvas::UpdateLayout() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  if (isRootCanvas() && renderMode != RenderMode::WorldSpace) {
    float k = scaleFactor();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    // Size times scale has to equal the screen: 540 x 960 with k = 0.5 gives 1080 x 1920 units,
    // which the scale below shrinks back to 540 x 960.
    rt->SetSizeDelta({Screen::width() / k, Screen::height() / k});
    transform()->SetLocalScale({k, k, 1});
    transform()->SetLocalEulerAngles({});
    transform()->SetLocalPosition({Screen::width() * 0.5f, Screen::height() * 0.5f, 0});
  }
  // Read after the fitting above, so children are laid out against the new size.
  Rect own = rt->rect();
  LayOutChildren(*gameObject(), &own);
}

void Canvas::UpdateAllLayouts() {
  // A layout may enable or disable canvases: walk a copy, kept between frames so a steady
  // frame allocates nothing.
  static std::vector<Canvas*> canvases;
  canvases.assign(Canvases().begin(), Canvases().end());
  for (Canvas* c : canvases) {
    if (c->isRootCanvas()) c->UpdateLayout();
  }
}

}  // namespace platform
