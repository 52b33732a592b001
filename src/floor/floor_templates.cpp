/*
 * Assembles the object trees that guests, staff, seats, tables and cashier positions are spawned
 * from. Each Build function creates a root, adds its logic component and points that component's
 * fields at the children it makes. Figure, StaffParts, UnboxBox and TableInfo supply the parts
 * that several templates share. Children that show a passing state start hidden.
 * RegisterFloorTemplates ties the builders to their names and has to run before anything is
 * spawned by them.
 */
#include "floor/floor_templates.h"

#include "common/animation_spine_controller.h"
#include "core/audio_play_event_channel.h"
#include "core/channel_assets.h"
#include "floor/cashier_pos.h"
#include "floor/custom_guest.h"
#include "floor/custom_staff_normal.h"
#include "floor/custom_staff_part_time.h"
#include "floor/figure_parts.h"
#include "floor/order_pos.h"
#include "floor/order_pos_group.h"
#include "floor/order_table_pos.h"
#include "maps/game_layer_update.h"
#include "platform/canvas.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/skeleton_animation.h"
#include "platform/skeleton_sprite_drawer.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "production/box.h"
#include "production/box_effects.h"
#include "ui/animation_fps.h"
#include "ui/button_animation_kinds.h"

namespace {

using figure_parts::Child;
using figure_parts::Figure;
using figure_parts::Sprite;
using platform::GameObject;

// The effect channels the sound manager gives their clips ("Sound manager" asset).
AudioPlayEventChannel* Sound(const char* channel) {
  // Hands out the address of the shared channel, so every object built with the same name raises
  // the same one and none of them owns it.
  return &ChannelAssets::Get<AudioPlayEventChannel>(channel);
}

using platform::SpriteRenderer;
using platform::Vector3;

platform::Text* Label(GameObject* parent, const char* name, Vector3 local, bool active) {
  auto* text = Child(parent, name, active, local)->AddComponent<platform::Text>();
  text->fontSize = 32;
  return text;
}

// The delivery box that staff and tables are unpacked from. It starts inactive, and its skeleton,
// touch area and button share one object, so activating that object brings them in together.
Box* UnboxBox(GameObject* parent, Vector3 local) {
  GameObject* object = Child(parent, "Box", false, local);
  auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
  skeleton->skeletonDataAsset = "skeletons/box.json";
  skeleton->sortingLayerName = "Map";
  auto* box = object->AddComponent<Box>();
  box->animationSpine = object->AddComponent<KVR::Animation::AnimationSpineController>();
  object->AddComponent<platform::SkeletonSpriteDrawer>();
  object->AddComponent<platform::BoxCollider2D>()->size = {1.f, 1.f};
  object->AddComponent<SpringyButtonAnimation>();
  // Comes last, when the box already has its skeleton, controller and button.
  AddBoxEffects(box);
  return box;
}

// The coins of a sale and the tip pile with its touch area.
void TableInfo(TableInfoBase* info, GameObject* root, Vector3 pile) {
  // The pile's coin turns on the spot while tips wait; hidden until then.
  platform::SpriteRenderer* coin = Sprite(root, "TipPile", "coin", pile, 0.45f, true);
  // Only the renderer is off. The object stays active, so the AnimationFPS on it is not disabled
  // with the picture.
  coin->SetEnabled(false);
  info->coinFps = coin->gameObject()->AddComponent<AnimationFPS>();
  info->coinFps->fps = 8;
  // The frames run up to the third turn and back again, so the last one leads smoothly into the
  // first. Six frames at 8 per second make a cycle of 0.75 seconds.
  info->coinFps->anims = {"coin",        "coin_turn_1", "coin_turn_2",
                          "coin_turn_3", "coin_turn_2", "coin_turn_1"};
  // The touch area is an object of its own at the pile's place, so it can be switched on and off
  // apart from the coin.
  GameObject* touch = Child(root, "TipsBtn", false, pile);
  touch->AddComponent<platform::CircleCollider2D>()->radius = 0.45f;
  info->tipsBtn = touch->AddComponent<ButtonAnimationClick>();
  // The offsets follow the pile. For a seat with its pile at height 0.2 the shadow lies at 0.05
  // and the coin text at 0.6; for a table with its pile at 0.35 they are at 0.2 and 0.75.
  info->shadow =
      Sprite(root, "Shadow", "shadow", pile + Vector3{0.f, -0.15f, 0.f}, 0.4f, false)->gameObject();
  info->movePoint = Child(root, "MovePoint", true, {0.f, 1.6f, 0.f});
  info->tipParticle = Sprite(root, "TipParticle", "icon_sparkles", pile, 0.3f, false)->gameObject();
  info->coinParticle =
      Sprite(root, "CoinParticle", "coin", {0.f, 0.8f, 0.f}, 0.3f, false)->gameObject();
  info->coinText = Label(root, "CoinText", pile + Vector3{0.f, 0.4f, 0.f}, false);
  info->goldFly = Label(root, "GoldFly", {0.f, 0.9f, 0.f}, false);
  info->coinGetEffect = Sound("Sound coin");
  info->tipAppear = Sound("Sound tip");
}

// The cooking countdown over the clock: a pie that fills clockwise from twelve o'clock, on a
// small world canvas so it sorts with the figure.
platform::Image* CooldownFill(GameObject* clock) {
  GameObject* pie = Child(clock, "Fill");
  pie->SetLayer(platform::Layers::kUI);
  pie->AddComponent<platform::RectTransform>()->SetSizeDelta({100, 100});
  // Brings canvas units down to map units: 100 times 0.011 is 1.1. The clock's own scale of 0.35
  // applies on top, which leaves a pie about 0.39 across.
  pie->transform().SetLocalScale({0.011f, 0.011f, 1.f});
  auto* canvas = pie->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->sortingLayerName = "Map";
  auto* image = platform::ui::AddImage(pie, "circle", platform::Color{0.35f, 0.8f, 0.3f, 0.7f},
                                       platform::ImageType::Filled);
  image->fillMethod = platform::FillMethod::Radial360;
  image->fillOrigin = 2;
  image->fillClockwise = true;
  // Starts empty. The pie itself is active, but it shows only while its parent, the clock, is
  // active.
  image->fillAmount = 0;
  // The pie is only a picture and must not catch touches meant for something beneath it.
  image->raycastTarget = false;
  return image;
}

// Figure has to run first, because the bubble hangs on the canvas it creates. Icon and count are
// children of the bubble, so hiding the bubble hides the whole order.
GameObject* BuildGuest(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("Guest", parent);
  auto* guest = root->AddComponent<CustomGuest>();
  Figure(guest, root);
  SpriteRenderer* bubble = Sprite(guest->canvas, "Bubble", "bubble", {}, 0.55f, false);
  guest->productBox = bubble->gameObject();
  // It has no picture yet, as the product differs from order to order. It must be created before
  // the count to remain the first child. The bubble's scale applies too, so 0.75 ends up near
  // 0.41.
  Sprite(guest->productBox, "Icon", "", {0.f, 0.1f, 0.f}, 0.75f);  // first child: the icon
  guest->countText = Label(guest->productBox, "Count", {0.4f, -0.3f, 0.f}, true);
  return root;
}

// The parts both kinds of staff have. The staff component must already be on the root, since its
// fields are filled here. The product in hand hangs on the root, while the clock and the price are
// on the canvas above the head.
void StaffParts(CustomStaffBase* staff, GameObject* root) {
  Figure(staff, root);
  staff->cooldownIcon = Sprite(staff->canvas, "Cooldown", "clock", {}, 0.35f, false)->gameObject();
  staff->cooldownImage = CooldownFill(staff->cooldownIcon);
  staff->productInHand = Sprite(root, "Hand", "", {0.3f, 0.55f, 0.f}, 0.35f, false);
  staff->productPriceTxt = Label(staff->canvas, "Price", {0.f, 0.3f, 0.f}, false);
}

GameObject* BuildStaff(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("Staff", parent);
  auto* staff = root->AddComponent<CustomStaffNormal>();
  StaffParts(staff, root);
  // Only this kind of staff gets a delivery box; part-time helpers are built without one.
  staff->boxAnimtion = UnboxBox(root, {0.f, 0.3f, 0.f});
  staff->unboxEffect = Sound("Sound unbox");
  return root;
}

GameObject* BuildPartTimeStaff(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("PartTimeStaff", parent);
  auto* staff = root->AddComponent<CustomStaffPartTime>();
  StaffParts(staff, root);
  staff->timeBar = Sprite(staff->canvas, "TimeBar", "bar_track", {}, 0.002f, false)->gameObject();
  staff->waitPopup = Sprite(staff->canvas, "WaitPopup", "bubble", {}, 0.005f, false)->gameObject();
  // A bare touch area without a picture, inactive until the helper has something to ask.
  GameObject* ask = Child(staff->canvas, "Ask", false);
  ask->AddComponent<platform::BoxCollider2D>()->size = {1.f, 1.f};
  staff->showAskBtn = ask->AddComponent<ButtonAnimationClick>();
  return root;
}

// The stool is drawn by the root itself and not by a child. The seat generator relies on this when
// it looks for the renderer on the root to hide the stool of a table's seat.
GameObject* BuildOrderPos(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("OrderPos", parent);
  auto* stool = root->AddComponent<SpriteRenderer>();
  stool->SetSprite("chair");
  stool->sortingLayerName = "Map";
  root->AddComponent<GameLayerUpdate>();  // furniture stands in the depth order of its height
  auto* pos = root->AddComponent<OrderPos>();
  pos->orderPos = Child(root, "OrderPos");
  pos->requestOrderPos = Child(root, "RequestOrderPos");
  TableInfo(pos, root, {0.3f, 0.2f, 0.f});
  return root;
}

// The table's picture is on the root, where the group generator looks for it to set sprite and
// flip. The seats are not part of the template; they are spawned under it from the stats.
GameObject* BuildTableGroup(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("TableGroup", parent);
  auto* picture = root->AddComponent<SpriteRenderer>();
  picture->sortingLayerName = "Map";
  auto* group = root->AddComponent<OrderPosGroup>();
  root->AddComponent<GameLayerUpdate>();
  // The bench stands behind the table, and its guests sit on it: it is drawn behind both.
  group->chair = Sprite(root, "Chair", "chair")->gameObject();
  group->chair->AddComponent<GameLayerUpdate>()->deltaOrder = -10;
  group->boxAnimation = UnboxBox(root, {0.f, 0.2f, 0.f});
  // Picks up the button UnboxBox has put on the box, so the box must be built first.
  group->boxOpenBtn = group->boxAnimation->GetComponent<ButtonAnimationBase>();
  group->unboxEffect = Sound("Sound unbox");
  TableInfo(group, root, {0.f, 0.35f, 0.f});
  return root;
}

GameObject* BuildPassTable(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("PassTable", parent);
  auto* table = root->AddComponent<OrderTablePos>();
  // The pass itself is drawn by the layout in its theme's counter; a pass table is a place on it.
  table->canvas = Child(root, "Canvas", false, {0.f, 0.6f, 0.f});
  // Icon and price are active themselves and appear together once the canvas above them is
  // activated.
  table->productIcon = Sprite(table->canvas, "Icon", "", {}, 0.4f);
  table->productGoldRewardTxt = Label(table->canvas, "Price", {0.f, 0.4f, 0.f}, true);
  table->placeOrderPos = Child(root, "PlaceOrderPos");
  table->requestPlaceOrderPos = Child(root, "RequestPlaceOrderPos");
  return root;
}

// Has no picture of its own: just the point for requests and the shared coin and tip parts.
GameObject* BuildCashier(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("Cashier", parent);
  auto* cashier = root->AddComponent<CashierPos>();
  cashier->requestPos = Child(root, "RequestPos");
  TableInfo(cashier, root, {0.3f, 0.2f, 0.f});
  return root;
}

}  // namespace

// Passes the builders on without calling them, so no object is created here.
void RegisterFloorTemplates() {
  platform::Templates::Register(kGuestTemplate, BuildGuest);
  platform::Templates::Register(kStaffTemplate, BuildStaff);
  platform::Templates::Register(kPartTimeStaffTemplate, BuildPartTimeStaff);
  platform::Templates::Register(kOrderPosTemplate, BuildOrderPos);
  platform::Templates::Register(kTableGroupTemplate, BuildTableGroup);
  platform::Templates::Register(kPassTableTemplate, BuildPassTable);
  platform::Templates::Register(kCashierTemplate, BuildCashier);
}
