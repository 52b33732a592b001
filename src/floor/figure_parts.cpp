/*
 * Creates child objects and fills in their components. Child makes a placed object, Sprite adds a
 * renderer to one, and Figure hangs a body and a canvas under a character and stores the pointers
 * in its CustomBase, so a template must call Figure before it uses those fields.
 */
#include "floor/figure_parts.h"

#include "common/animation_spine_controller.h"
#include "floor/custom_base.h"
#include "platform/engine.h"
#include "platform/skeleton_animation.h"
#include "platform/skeleton_sprite_drawer.h"
#include "platform/sprite_renderer.h"

namespace figure_parts {

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector3;

GameObject* Child(GameObject* parent, const char* name, bool active, Vector3 local) {
  GameObject* child = platform::CreateGameObject(name, parent);
  child->transform().SetLocalPosition(local);
  child->SetActive(active);
  return child;
}

SpriteRenderer* Sprite(GameObject* parent, const char* name, const char* sprite, Vector3 local,
                       float scale, bool active) {
  GameObject* object = Child(parent, name, active, local);
  object->transform().SetLocalScale({scale, scale, 1.f});
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->sortingLayerName = "Map";
  // A null or empty name leaves the renderer without a picture; its layer and scale are already
  // set.
  if (sprite && *sprite) renderer->SetSprite(sprite);
  return renderer;
}

void Figure(CustomBase* custom, GameObject* root) {
  GameObject* body = Child(root, "Body");
  custom->skeletonAnimation = body->AddComponent<platform::SkeletonAnimation>();
  custom->skeletonAnimation->sortingLayerName = "Map";
  custom->animationSpineController = body->AddComponent<KVR::Animation::AnimationSpineController>();
  body->AddComponent<platform::SkeletonSpriteDrawer>();
  // The canvas is a sibling of the body, so scaling the skeleton does not scale the bubbles and
  // labels above it.
  custom->canvas = Child(root, "Canvas", true, {0.f, 1.6f, 0.f});
}

}  // namespace figure_parts
