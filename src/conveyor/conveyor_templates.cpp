/*
 * Builds the object trees for the belt's guest, cook and slot and registers each builder under its
 * template name. A builder creates the root, adds the component that drives it, attaches the
 * sprites and stores the parts the component changes later in its fields.
 */
#include "conveyor/conveyor_templates.h"

#include "common/animation_spine_controller.h"
#include "conveyor/conveyor_object.h"
#include "conveyor/custom_guest_conveyor.h"
#include "conveyor/custom_staff_conveyor.h"
#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "floor/figure_parts.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/skeleton_animation.h"
#include "platform/skeleton_sprite_drawer.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/text.h"

namespace {

using figure_parts::Child;
using figure_parts::Figure;
using figure_parts::Sprite;

using platform::GameObject;
using platform::SpriteRenderer;
using platform::Vector3;

GameObject* BuildConveyorGuest(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("ConveyorGuest", parent);
  auto* guest = root->AddComponent<CustomGuestConveyor>();
  Figure(guest, root);
  // The bubble hangs from guest->canvas, which is read only after Figure has run on the guest;
  // keep that order.
  guest->productBox = Sprite(guest->canvas, "Bubble", "bubble", {}, 0.55f, false)->gameObject();
  Sprite(guest->productBox, "Icon", "", {0.f, 0.1f, 0.f}, 0.75f);  // first child: the icon
  // The guest keeps just the address of the shared sound channel and does not own it.
  guest->coinGetEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound coin");
  return root;
}

GameObject* BuildConveyorStaff(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("ConveyorStaff", parent);
  auto* staff = root->AddComponent<CustomStaffConveyor>();
  Figure(staff, root);
  // The clock hangs from the canvas, while the carried product below is attached to the root
  // itself.
  staff->cooldownIcon = Sprite(staff->canvas, "Cooldown", "clock", {}, 0.35f, false)->gameObject();
  staff->productInHand = Sprite(root, "Hand", "", {0.3f, 0.55f, 0.f}, 0.35f, false);
  return root;
}

// A plate riding the belt; the product's icon on it shows only while it carries one.
GameObject* BuildBeltSlot(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("BeltSlot", parent);
  auto* slot = root->AddComponent<ConveyorObject>();
  SpriteRenderer* plate = Sprite(root, "Plate", "shadow", {0.f, -0.05f, 0.f}, 0.42f);
  plate->sortingOrder = 1;
  slot->bodySprite = Sprite(root, "Product", "", {0.f, 0.08f, 0.f}, 0.5f);
  // One above the plate's order, so the product is drawn over the plate it lies on.
  slot->bodySprite->sortingOrder = 2;
  // A new slot carries nothing, and ConveyorObject updates the icon only when its product is set,
  // so the renderer has to start disabled.
  slot->bodySprite->SetEnabled(false);
  return root;
}

}  // namespace

// Must run before anything is created from these templates.
void RegisterConveyorTemplates() {
  platform::Templates::Register(kConveyorGuestTemplate, BuildConveyorGuest);
  platform::Templates::Register(kConveyorStaffTemplate, BuildConveyorStaff);
  platform::Templates::Register(kBeltSlotTemplate, BuildBeltSlot);
}
