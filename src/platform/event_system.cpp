/*
 * Works out what lies under the pointer and turns button state into handler calls. Process reads
 * the button and position, RaycastAll lists the hits front to back, and the first hit drives the
 * rest of the frame. Press, drag and hover targets stay in data_ between frames, so a release
 * reaches the object that took the press even when the pointer has left it. They are plain
 * pointers, so Forget has to run before an object is freed.
 */
#include "platform/event_system.h"

#include <algorithm>
#include <memory>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/canvas_walker.h"
#include "platform/collider_2d.h"
#include "platform/input.h"
#include "platform/sorting_layers.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {
std::unique_ptr<EventSystem>& Current() {
  static std::unique_ptr<EventSystem> current;
  return current;
}

struct Hit {
  RaycastResult result;
  uint64_t sequence;  // the canvas or object creation, for ties
};

// The clip is tested in screen space but the shape in the graphic's own space, so the pointer is
// taken back through the inverse of localToScreen.
void CanvasHits(Canvas& canvas, const Affine2D& worldToScreen, Vector2 screen, bool world,
                std::vector<Hit>& out) {
  WalkCanvas(canvas, worldToScreen, [&](const CanvasItem& item) {
    if (!item.graphic->raycastTarget || !item.blocksRaycasts) return;
    if (item.clip && !item.clip->Contains(screen)) return;
    // An item scaled to zero on one axis has no inverse and can't be hit.
    if (item.localToScreen.Determinant() == 0) return;
    Vector2 local = item.localToScreen.Inverse().Apply(screen);
    if (!item.graphic->HitLocal(local)) return;
    Hit h;
    h.result.gameObject = item.graphic->gameObject();
    h.result.screenPosition = screen;
    h.result.world = world;
    h.result.sortingLayer = canvas.sortingLayerIndex();
    h.result.sortingOrder = canvas.sortingOrder;
    h.result.depth = item.depth;
    h.sequence = canvas.sequence();
    out.push_back(h);
  });
}

// The larger value wins at each step, and a later step counts only on a tie: layer 1 with order 0
// comes before layer 0 with order 50. Depth settles hits with the same sequence, such as graphics
// of one canvas.
bool FrontFirst(const Hit& a, const Hit& b) {
  const RaycastResult &x = a.result, &y = b.result;
  if (x.sortingLayer != y.sortingLayer) return x.sortingLayer > y.sortingLayer;
  if (x.sortingOrder != y.sortingOrder) return x.sortingOrder > y.sortingOrder;
  if (a.sequence != b.sequence) return a.sequence > b.sequence;
  return x.depth > y.depth;
}

// Climbs from a and returns the first object that is also b or above b, which makes it the nearest
// shared one. Null when either is null or they sit under different roots.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}
}  // namespace

EventSystem& EventSystem::current() {
  if (!Current()) Current() = std::make_unique<EventSystem>();
  return *Current();
}

void EventSystem::Reset() {
  Current().reset();
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& results) const {
  results.clear();
  std::vector<Hit> overlay, world;
  auto canvases = Canvas::all();
  for (Canvas* c : canvases) {
    if (!c->drawsSeparately() || c->effectiveRenderMode() == RenderMode::WorldSpace) continue;
    CanvasHits(*c, {}, screen, false, overlay);
  }
  // Overlay canvases share no sorting layer with the world: only their order counts.
  for (Hit& h : overlay) h.result.sortingLayer = 0;
  // Without a main camera nothing in the world is hit, while overlay canvases still answer.
  if (Camera* cam = Camera::main()) {
    Affine2D w2s = cam->WorldToScreenMatrix();
    for (Canvas* c : canvases) {
      if (!c->drawsSeparately() || c->effectiveRenderMode() != RenderMode::WorldSpace) continue;
      CanvasHits(*c, w2s, screen, true, world);
    }
    Vector2 wp = cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
    auto colliders = Collider2D::all();
    for (Collider2D* col : colliders) {
      if (!col->isActiveAndEnabled() || !col->OverlapPoint(wp)) continue;
      Hit h;
      h.result.gameObject = col->gameObject();
      h.result.screenPosition = screen;
      h.result.worldPosition = {wp.x, wp.y, 0};
      h.result.world = true;
      if (auto* r = col->GetComponent<Renderer>()) {
        h.result.sortingLayer = r->sortingLayerIndex();
        h.result.sortingOrder = r->sortingOrder;
        h.sequence = r->sequence();
      } else {
        // With no renderer to sort by, the collider counts as Default; sequence 0 puts it behind
        // hits of equal layer and order that have a higher one.
        h.result.sortingLayer = SortingLayers::IndexOf("Default");
        h.sequence = 0;
      }
      world.push_back(h);
    }
  }
  std::stable_sort(overlay.begin(), overlay.end(), FrontFirst);
  std::stable_sort(world.begin(), world.end(), FrontFirst);
  // Overlay hits go first whatever their order: an overlay graphic at order 0 still covers a world
  // sprite at order 100.
  for (const Hit& h : overlay) results.push_back(h.result);
  for (const Hit& h : world) results.push_back(h.result);
}

bool EventSystem::IsPointerOverGameObject() const {
  std::vector<RaycastResult> hits;
  RaycastAll(Input::mousePosition(), hits);
  return !hits.empty();
}

void EventSystem::Forget(GameObject* object) {
  for (GameObject** slot :
       {&data_.pointerEnter, &data_.pointerPress, &data_.rawPointerPress, &data_.pointerDrag,
        &data_.pointerCurrentRaycast.gameObject, &data_.pointerPressRaycast.gameObject}) {
    if (*slot == object) *slot = nullptr;
  }
  std::erase(data_.hovered, object);
  if (!data_.pointerDrag) data_.dragging = false;
}

void EventSystem::ForgetInCurrent(GameObject* object) {
  // Asks Current() and not current(), so freeing an object never creates an event system.
  if (Current()) Current()->Forget(object);
}

// Exits run from the old target up to the nearest shared ancestor, then enters run from the new
// target up to it. The shared ancestor gets neither: moving between two children of a button
// leaves the button entered. A null target exits the whole chain.
void EventSystem::HandleEnterExit(GameObject* target) {
  if (target == data_.pointerEnter) return;
  GameObject* common = CommonRoot(data_.pointerEnter, target);
  for (GameObject* o = data_.pointerEnter; o && o != common; o = o->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(o, data_, &IPointerExitHandler::OnPointerExit);
    std::erase(data_.hovered, o);
  }
  data_.pointerEnter = target;
  for (GameObject* o = target; o && o != common; o = o->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(o, data_, &IPointerEnterHandler::OnPointerEnter);
    data_.hovered.push_back(o);
  }
}

void EventSystem::Process() {
  if (!enabled) return;
  bool pressed = Input::GetMouseButtonDown(0);
  bool released = Input::GetMouseButtonUp(0);
  bool held = Input::GetMouseButton(0);
  if (!pressed && !released && !held && !data_.pointerEnter) return;

  Vector2 pos = Input::mousePosition();
  // Idle frames return above without updating data_.position, so it can be old at a press; the
  // zero delta keeps that gap from counting as movement.
  data_.delta = pressed ? Vector2{} : pos - data_.position;
  data_.position = pos;
  std::vector<RaycastResult> hits;
  RaycastAll(pos, hits);
  data_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* current = data_.pointerCurrentRaycast.gameObject;

  if (pressed) {
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.pressPosition = pos;
    data_.pointerPressRaycast = data_.pointerCurrentRaycast;
    HandleEnterExit(current);
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, data_, &IPointerDownHandler::OnPointerDown);
    // Nothing took the down, so the click handler becomes the pressed object and the release can
    // still match it.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    data_.pointerPress = press;
    data_.rawPointerPress = current;
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    ++data_.clickCount;
  } else if (held) {
    HandleEnterExit(current);
    if (data_.pointerDrag) {
      // With a threshold of 10 and a press at (100, 100), a move to (106, 108) is exactly 10
      // pixels and starts the drag.
      if (!data_.dragging && Vector2::Distance(pos, data_.pressPosition) >= pixelDragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(data_.pointerDrag, data_,
                                                  &IBeginDragHandler::OnBeginDrag);
        data_.dragging = true;
      }
      if (data_.dragging && (data_.delta.x != 0 || data_.delta.y != 0)) {
        // An object that is both pressed and dragged keeps its press, so it can still get a click
        // on release.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
          ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress, data_,
                                                    &IPointerUpHandler::OnPointerUp);
          data_.eligibleForClick = false;
          data_.pointerPress = nullptr;
          data_.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag, data_, &IDragHandler::OnDrag);
      }
    }
  }

  if (released) {
    if (data_.pointerPress) {
      ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress, data_,
                                                &IPointerUpHandler::OnPointerUp);
      // The handler under the pointer now must be the pressed one: releasing elsewhere gives an up
      // but no click.
      GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
      if (data_.pointerPress == clickHandler && data_.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(data_.pointerPress, data_,
                                                     &IPointerClickHandler::OnPointerClick);
      }
    }
    if (data_.pointerDrag && data_.dragging) {
      ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag, data_,
                                              &IEndDragHandler::OnEndDrag);
    }
    // Cleared only after the calls above, whose handlers get this same data and can still read the
    // press and drag targets.
    data_.pointerPress = data_.rawPointerPress = data_.pointerDrag = nullptr;
    data_.dragging = data_.eligibleForClick = false;
    // A finger that lifts is no longer over anything.
    HandleEnterExit(nullptr);
  }
}

}  // namespace platform
