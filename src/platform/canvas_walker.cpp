#include "platform/canvas_walker.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace platform {
namespace {

// A cast that fails compares type names at every base it passes; the walk asks it of every
// component of a drawing object each frame, so the answer is remembered per dynamic type.
Graphic* AsGraphic(Component& c) {
  // Keyed by the type's record itself: hashing a type_index would hash its name.
  static std::unordered_map<const std::type_info*, bool> drawable;
  auto [it, added] = drawable.try_emplace(&typeid(c), false);
  if (added) it->second = dynamic_cast<Graphic*>(&c) != nullptr;
  return it->second ? static_cast<Graphic*>(&c) : nullptr;
}

struct WalkState {
  Affine2D toScreen;
  float alpha;
  bool blocks;
  bool interactable;
  std::optional<Rect> clip;
};

void Walk(GameObject* o, const WalkState& parent, bool isRoot, int& depth,
          const CanvasVisitor& visit) {
  if (!o->activeSelf()) return;
  if (!isRoot) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
  }
  WalkState s = parent;
  if (!isRoot) s.toScreen = parent.toScreen * LocalAffine(o->transform());
  if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
    if (g->ignoreParentGroups) {
      s.alpha = g->alpha, s.blocks = g->blocksRaycasts, s.interactable = g->interactable;
    } else {
      s.alpha *= g->alpha, s.blocks = s.blocks && g->blocksRaycasts;
      s.interactable = s.interactable && g->interactable;
    }
  }
  Mask* mask = o->GetComponent<Mask>();
  if (mask && !mask->enabled()) mask = nullptr;
  std::optional<Rect> childClip = s.clip;
  if (mask) {
    if (auto* rt = o->GetComponent<RectTransform>()) {
      Rect r = BoundsOf(s.toScreen, rt->rect());
      childClip = s.clip ? s.clip->Intersect(r) : r;
    }
  }
  // Most interface objects only group or place others: the remembered lookup says so without
  // a cast per component.
  const bool drawsSomething = o->GetComponent<Graphic>() != nullptr;
  for (const auto& comp : o->components()) {
    if (!drawsSomething) break;
    Graphic* g = AsGraphic(*comp);
    if (!g || !g->enabled()) continue;
    if (mask && !mask->showMaskGraphic) continue;
    CanvasItem item{g, s.toScreen, s.alpha, s.blocks, s.interactable, s.clip, depth++};
    visit(item);
  }
  s.clip = childClip;
  // A visitor may add children: those wait for the next walk. Nothing leaves the list during
  // a walk (objects go at the end of the frame), so the first `count` are the ones there now.
  const std::vector<Transform*>& children = o->transform().children();
  const size_t count = children.size();
  for (size_t i = 0; i < count && i < children.size(); ++i) {
    Walk(children[i]->gameObject(), s, false, depth, visit);
  }
}

}  // namespace

Affine2D LocalAffine(const Transform& t) {
  const Quaternion& q = t.localRotation();
  Vector3 s = t.localScale();
  if (q.IsIdentity()) return {s.x, 0, 0, s.y, t.localPosition().x, t.localPosition().y};
  Vector3 ax = q.Rotate({s.x, 0, 0}), ay = q.Rotate({0, s.y, 0});
  Vector3 p = t.localPosition();
  return {ax.x, ax.y, ay.x, ay.y, p.x, p.y};
}

GroupState GroupStateOf(const GameObject& object) {
  GroupState st;
  for (const GameObject* o = &object; o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    st.alpha *= g->alpha;
    st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
    st.interactable = st.interactable && g->interactable;
    if (g->ignoreParentGroups) break;
  }
  return st;
}

void WalkCanvas(Canvas& canvas, const Affine2D& worldToScreen, CanvasVisitor visit) {
  GameObject* root = canvas.gameObject();
  if (!root->activeInHierarchy()) return;
  WalkState s;
  s.toScreen = worldToScreen * LocalToWorld2D(root->transform());
  GroupState above = root->parent() ? GroupStateOf(*root->parent()) : GroupState{};
  s.alpha = above.alpha, s.blocks = above.blocksRaycasts, s.interactable = above.interactable;
  int depth = 0;
  Walk(root, s, true, depth, visit);
}

Affine2D InterfaceLocalToScreen(const GameObject& object) {
  Affine2D m = LocalToWorld2D(object.transform());
  Canvas* canvas = nullptr;
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) canvas = c;
  }
  if (canvas && canvas->renderMode == RenderMode::WorldSpace) {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenMatrix() * m;
  }
  return m;
}

bool ScreenPointToLocalPoint(const GameObject& object, Vector2 screen, Vector2& local) {
  Affine2D m = InterfaceLocalToScreen(object);
  if (m.Determinant() == 0) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

}  // namespace platform
