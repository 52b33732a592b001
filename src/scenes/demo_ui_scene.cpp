/*
 * Builds a sample play screen: a small restaurant floor in world space and, over it, a HUD, side
 * buttons, an upgrade popup with a scrolling product list, and a tutorial spotlight with a marker.
 * Small helpers create sprites, labels, icons and buttons, and the larger functions compose them
 * into one area each. Build runs them in order and passes the gold counter on to the effects. The
 * spotlight can be aimed only when the layout is known, so a DemoDirector, created after
 * everything else, does that in its Start. It finds its objects by path, which makes the object
 * names part of the contract.
 */
#include "scenes/demo_ui_scene.h"

#include "scenes/demo_effects.h"

#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "core/event_system_manager.h"
#include "core/set_lock_drag.h"
#include "maps/camera_auto_scale.h"
#include "maps/game_layer_update.h"
#include "platform/art_palette.h"
#include "platform/camera.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/scroll_rect.h"
#include "platform/sprite_renderer.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "progression/un_mask.h"
#include "ui/bar_image_animation.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/noti.h"
#include "ui/popup_window.h"
#include "ui/pro_drop_down.h"
#include "ui/two_state_helpers.h"

namespace {

using platform::Color;
using platform::FontFace;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0},
    kCenter{0.5f, 0.5f};
constexpr Vector2 kLeft{0, 0.5f}, kRight{1, 0.5f};

// The orderOffset goes into GameLayerUpdate's deltaOrder and settles which of several things at
// nearly the same spot is drawn in front: a product on its counter uses 1, the three coins on a
// table 2, 3 and 4. The object is returned so that callers can add a collider or flip the sprite.
GameObject* Sprite(const std::string& name, GameObject* parent, const char* sprite, Vector2 pos,
                   float scale = 1, int orderOffset = 0) {
  GameObject* o = platform::CreateGameObject(name, parent);
  o->transform().SetLocalPosition({pos.x, pos.y, 0});
  o->transform().SetLocalScale({scale, scale, 1});
  auto* sr = o->AddComponent<platform::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->sortingLayerName = "Map";
  auto* layer = o->AddComponent<GameLayerUpdate>();
  layer->deltaOrder = orderOffset;
  return o;
}

// A soft shadow on the floor under a standing thing.
void Shadow(GameObject* parent, Vector2 pos, float width) {
  GameObject* o = platform::CreateGameObject("Shadow", parent);
  o->transform().SetLocalPosition({pos.x, pos.y, 0});
  o->transform().SetLocalScale({width, width, 1});
  auto* sr = o->AddComponent<platform::SpriteRenderer>();
  sr->SetSprite("shadow");
  sr->sortingLayerName = "Default";
}

platform::Text* Label(GameObject* parent, const std::string& text, float size, Color color,
                      FontFace face, TextAnchor align, Vector2 anchor, Vector2 pos, Vector2 box) {
  GameObject* o = ui::Place(ui::Object("Text", parent), anchor, pos, box);
  return ui::AddText(o, text, size, color, face, align);
}

// White bold text with a dark outline, the look of every counter and button label.
platform::Text* Bold(GameObject* parent, const std::string& text, float size, Vector2 anchor,
                     Vector2 pos, Vector2 box, TextAnchor align = TextAnchor::MiddleCenter) {
  platform::Text* t = Label(parent, text, size, kWhite, FontFace::Bold, align, anchor, pos, box);
  t->outlineColor = P::kOutline;
  t->outlineWidth = 0.3f;
  return t;
}

// The sprite's name also becomes the object's name. The image ignores raycasts, so an icon laid
// over a button does not take the button's touches.
GameObject* Icon(GameObject* parent, const char* sprite, Vector2 anchor, Vector2 pos, float size) {
  GameObject* o = ui::Place(ui::Object(sprite, parent), anchor, pos, {size, size});
  auto* img = ui::AddImage(o, sprite);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return o;
}

// Kind is the button component, so one helper serves different click behaviours; the sprite is
// sliced so that its corners keep their shape at different sizes. The name matters where a path
// looks the button up, as DemoDirector does with Buy.
template <class Kind>
Kind* Button(GameObject* parent, const std::string& name, const char* sprite, Vector2 anchor,
             Vector2 pos, Vector2 size) {
  GameObject* o = ui::Place(ui::Object(name, parent), anchor, pos, size);
  ui::AddImage(o, sprite, kWhite, platform::ImageType::Sliced);
  return o->AddComponent<Kind>();
}

// A dark translucent pill with an icon hanging off its left end: the HUD's currency counters.
struct Counter {
  // Kept so that Build can hand the icon and the text of the gold counter to BuildDemoEffects.
  GameObject* icon;
  platform::Text* amount;
};

Counter CurrencyPill(GameObject* hud, const char* icon, const std::string& amount, float x,
                     float width, bool plus) {
  GameObject* pill = ui::Place(ui::Object("Pill", hud), kTopLeft, {x, -58}, {width, 84});
  ui::AddImage(pill, "panel", Color{0.16f, 0.09f, 0.05f, 0.55f}, platform::ImageType::Sliced)
      ->pixelsPerUnitMultiplier = 1.1f;
  GameObject* iconObject = Icon(pill, icon, kLeft, {-34, 2}, 112);
  // The text box is 150 narrower than the pill, which leaves room for the icon on the left and,
  // where there is one, the plus button on the right: 170 for the gold pill of 320 and 120 for the
  // gem pill of 270.
  platform::Text* text =
      Bold(pill, amount, 50, kLeft, {84, 2}, {width - 150, 80}, TextAnchor::MiddleLeft);
  if (plus) {
    auto* b = Button<ButtonAnimationClick>(pill, "Plus", "button_green", kRight, {12, 0}, {84, 84});
    Icon(b->gameObject(), "plus", kCenter, {0, 4}, 56);
  }
  return {iconObject, text};
}

// Returns the gold counter.
Counter Hud(GameObject* canvas) {
  GameObject* hud = ui::Object("Hud", canvas);
  ui::Rect(hud)->SetAnchors({0, 1}, {1, 1});
  ui::Rect(hud)->SetPivot(kTop);
  ui::Rect(hud)->SetSizeDelta({0, 260});
  ui::Rect(hud)->SetAnchoredPosition({0, 0});
  hud->AddComponent<SetLockDrag>();
  // Fully transparent, but a raycast target over the whole strip, so touches between the counters
  // land on the HUD and not on what lies behind it.
  ui::AddImage(hud, "square", Color{1, 1, 1, 0})->raycastTarget = true;
  Counter gold = CurrencyPill(hud, "coin", "<b>12.5a</b>", 86, 320, false);
  CurrencyPill(hud, "gem", "350", 480, 270, true);

  auto* settings = Button<ButtonAnimationClick>(hud, "Settings", "button_blue", kTopRight,
                                                {-28, -44}, {112, 112});
  Icon(settings->gameObject(), "icon_settings", kCenter, {0, 5}, 74);

  // Map name and level bar under the counters.
  GameObject* level = ui::Place(ui::Object("Level", hud), kTop, {0, -158}, {560, 78});
  ui::AddImage(level, "bar_track", kWhite, platform::ImageType::Sliced);
  GameObject* fill = ui::Object("Fill", level);
  ui::Rect(fill)->Stretch(8, 8, 8, 8);
  ui::AddImage(fill, "bar_fill", P::kYellow, platform::ImageType::Sliced);
  auto* bar = level->AddComponent<BarScaleAnimation>();
  bar->fillObject = fill;
  bar->ResetMode();
  // Must agree with the 64% in the caption below, which is fixed text. The fill object has to be
  // assigned before this call, since the bar works on it.
  bar->ForceFill(0.64f);
  Icon(level, "star", kLeft, {-46, 2}, 104);
  Bold(level, "12", 40, kLeft, {-34, 4}, {80, 60});
  Bold(level, "Tiệm Bánh Mì  64%", 34, kCenter, {16, 0}, {440, 60});
  return gold;
}

GameObject* SideButton(GameObject* canvas, const char* name, const char* icon, Vector2 anchor,
                       Vector2 pos, const char* caption) {
  auto* b = Button<SpringyButtonAnimation>(canvas, name, "button_orange", anchor, pos, {128, 128});
  Icon(b->gameObject(), icon, kCenter, {0, 8}, 88);
  Bold(b->gameObject(), caption, 30, kBottom, {0, -26}, {170, 44});
  return b->gameObject();
}

void SideButtons(GameObject* canvas) {
  SideButton(canvas, "Shop", "icon_shop", kTopRight, {-26, -300}, "Shop");
  GameObject* gift = SideButton(canvas, "Gift", "icon_gift", kTopRight, {-26, -480}, "Gift");
  GameObject* badge = ui::Place(ui::Object("Badge", gift), kTopRight, {18, 18}, {56, 56});
  ui::AddImage(badge, "badge")->raycastTarget = false;
  Bold(badge, "3", 34, kCenter, {0, 2}, {56, 56});

  // Booster with its remaining time as a radial fill.
  GameObject* boost = SideButton(canvas, "Boost", "icon_rocket", kTopRight, {-26, -660}, "x2 4:59");
  GameObject* ring = ui::Place(ui::Object("Timer", boost), kTopLeft, {-12, 12}, {60, 60});
  ui::AddImage(ring, "circle", Color{0.2f, 0.1f, 0.05f, 0.6f});
  GameObject* pie = ui::Place(ui::Object("Pie", ring), kCenter, {0, 0}, {48, 48});
  auto* img = ui::AddImage(pie, "circle", P::kGreen, platform::ImageType::Filled);
  img->fillMethod = platform::FillMethod::Radial360;
  img->fillOrigin = 2;
  img->fillAmount = 0.7f;

  SideButton(canvas, "FreeGems", "icon_ad", kTopLeft, {26, -300}, "Free");
  SideButton(canvas, "Piggy", "icon_piggy", kTopLeft, {26, -480}, "Piggy");
}

struct RowLook {
  const char* product;
  const char* name;
  int level;
  float progress;
  const char* price;
  // Selects the kind of buy button in Row: a plain clickable one, or one that is created switched
  // off under a grey cover.
  bool affordable;
};

// Builds one product row and returns its buy button, so that Popup can pass on the first. Rows are
// 164 high and 176 apart, which leaves 12 between them: index 0 sits at -12 and index 4 at -716.
// The row object takes the product's name, which is how DemoDirector finds the Burger row.
GameObject* Row(GameObject* content, const RowLook& r, int index) {
  GameObject* row =
      ui::Place(ui::Object(r.name, content), kTop, {0, -12.f - index * 176.f}, {900, 164});
  ui::AddImage(row, "panel_well", kWhite, platform::ImageType::Sliced);
  GameObject* plate = ui::Place(ui::Object("Plate", row), kLeft, {22, 0}, {128, 128});
  ui::AddImage(plate, "circle", kWhite)->raycastTarget = false;
  Icon(plate, r.product, kCenter, {0, 0}, 104);
  Label(row,
        std::string("<b>") + r.name + "</b>  <color=#9A7252>Lv " + std::to_string(r.level) +
            "</color>",
        40, P::kInk, FontFace::Regular, TextAnchor::MiddleLeft, kTopLeft, {172, -14}, {440, 60});

  // Level progress: the green part shows the value, the grey part the rest.
  GameObject* track = ui::Place(ui::Object("Progress", row), kTopLeft, {172, -84}, {400, 34});
  GameObject* rest = ui::Object("Rest", track);
  ui::Rect(rest)->Stretch();
  auto* restImg = ui::AddImage(rest, "bar_track", kWhite, platform::ImageType::Filled);
  // The grey image is on a child of the green one's object, so it is drawn over it; filling from
  // the opposite end lets the two parts meet at the progress value, 0.72 for Burger.
  restImg->fillOrigin = 1;
  auto* valueImg = ui::AddImage(track, "bar_fill", P::kGreen, platform::ImageType::Filled);
  auto* bar = track->AddComponent<BarImageAnimation>();
  bar->black = valueImg;
  bar->icon = restImg;
  bar->ForceFill(r.progress);
  Label(row, "<color=#46932C>+25%</color> revenue  <sprite=0> 48/s", 30, P::kInkSoft,
        FontFace::Regular, TextAnchor::MiddleLeft, kTopLeft, {172, -122}, {420, 40});

  if (r.affordable) {
    auto* b =
        Button<ButtonAnimationClick>(row, "Buy", "button_green", kRight, {-20, 0}, {250, 118});
    // The buttons lie inside a scrolling list, where a drag that starts on one is meant to scroll
    // and not to buy.
    b->isDragDisableClick = true;
    Bold(b->gameObject(), std::string("<sprite=0>") + r.price, 46, kCenter, {0, 6}, {230, 90});
    return b->gameObject();
  }
  auto* b =
      Button<ButtonAnimationChangeObject>(row, "Buy", "button_green", kRight, {-20, 0}, {250, 118});
  b->isDragDisableClick = true;
  // The grey cover is added before the price, so the price is drawn on top of it. The button's own
  // image is the green look, hence no separate object for the enabled state.
  GameObject* off = ui::Object("Disabled", b->gameObject());
  ui::Rect(off)->Stretch();
  ui::AddImage(off, "button_gray", kWhite, platform::ImageType::Sliced);
  b->enableClickBackground = nullptr;
  b->disableClickBackground = off;
  Bold(b->gameObject(), std::string("<sprite=0>") + r.price, 46, kCenter, {0, 6}, {230, 90});
  // Comes last, when both backgrounds are assigned, so that the switch to disabled finds the grey
  // one.
  b->SetInteractable(false);
  return b->gameObject();
}

GameObject* DropDownItem(GameObject* parent) {
  GameObject* o = ui::Place(ui::Object("Item", parent), kTop, {0, 0}, {380, 84});
  ui::AddImage(o, "panel", P::kCream, platform::ImageType::Sliced)->pixelsPerUnitMultiplier = 2;
  auto* e = o->AddComponent<DropDownElement>();
  e->itemLabel = Label(o, "", 36, P::kInk, FontFace::Regular, TextAnchor::MiddleLeft, kLeft,
                       {28, 0}, {280, 70});
  e->checkMask = Icon(o, "check", kRight, {-18, 0}, 56);
  return o;
}

GameObject* Popup(GameObject* canvas) {
  GameObject* popup = ui::Place(ui::Object("UpgradePopup", canvas), kBottom, {0, 30}, {1010, 900});
  popup->AddComponent<SetLockDrag>();
  ui_style::DressPanel(popup, "hud_upgrades", ui_style::CloseCross::kShown);

  // The product list: a masked viewport with a scrolling column of rows.
  GameObject* view = ui::Place(ui::Object("List", popup), kTop, {0, -96}, {930, 530});
  view->AddComponent<platform::Mask>();
  ui::AddImage(view, "square", Color{1, 1, 1, 0}, platform::ImageType::Sliced);
  // Five rows of 176 plus a margin of 12 make 892, against a viewport of 530, so 362 are left to
  // scroll. The count of rows appears here, in the array and in the loop; all three have to change
  // together.
  GameObject* content = ui::Place(ui::Object("Content", view), kTop, {0, 0}, {930, 12 + 5 * 176.f});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  const RowLook rows[] = {
      {"burger", "Burger", 15, 0.72f, "1.2K", true},    {"fries", "Fries", 9, 0.35f, "640", true},
      {"donut", "Donut", 1, 0.1f, "25K", false},        {"soda", "Soda", 4, 0.9f, "180", true},
      {"icecream", "Ice cream", 1, 0.0f, "90K", false},
  };
  GameObject* firstBuy = nullptr;
  for (int i = 0; i < 5; ++i) {
    GameObject* b = Row(content, rows[i], i);
    if (!firstBuy) firstBuy = b;
  }

  Label(popup,
        "Tap <color=#E07F1E><b>Upgrade</b></color> to earn more <sprite=0> per sale.\n"
        "Nâng cấp món ăn để kiếm thêm vàng!",
        36, P::kInk, FontFace::Regular, TextAnchor::MiddleCenter, kBottom, {0, 162}, {900, 110})
      ->resizeTextForBestFit = true;

  // Bottom row: the drop-down and two more button kinds.
  GameObject* dd = ui::Place(ui::Object("Language", popup), kBottom, {-262, 44}, {380, 100});
  ui::AddImage(dd, "button_blue", kWhite, platform::ImageType::Sliced);
  auto* drop = dd->AddComponent<ProDropDown>();
  drop->labelText = Bold(dd, "", 38, kLeft, {30, 6}, {280, 80}, TextAnchor::MiddleLeft);
  Icon(dd, "caret_down", kRight, {-20, 6}, 52);
  // Three entries of 88 take 264; with 10 of padding above and below, the panel is 284 high. Its
  // offset of 16 + 264 = 280 lifts it above the button, so that it opens upwards from the popup's
  // bottom row.
  GameObject* list =
      ui::Place(ui::Object("Open", dd), kTop, {0, 16 + 3 * 88.f}, {400, 3 * 88.f + 20});
  ui::AddImage(list, "panel", P::kPanelEdge, platform::ImageType::Sliced)->pixelsPerUnitMultiplier =
      2;
  GameObject* listContent = ui::Place(ui::Object("Items", list), kTop, {0, -10}, {380, 3 * 88.f});
  drop->Items = {"English", "Tiếng Việt", "Español"};
  drop->dropDownParent = list;
  drop->dropDownContent = listContent;
  drop->dropDownPrefab = [](GameObject* parent) {
    GameObject* item = DropDownItem(parent);
    // The new item is already a child when it is counted, hence the minus one: the first lands at
    // 0, the second at -88 and the third at -176. Items are 84 high, which leaves 4 between them.
    // This holds only while the parent has no other children.
    int n = parent->transform().childCount() - 1;
    ui::Rect(item)->SetAnchoredPosition({0, -88.f * n});
    return item;
  };
  drop->itemsSelected = 1;
  list->SetActive(false);

  auto* boost = Button<SpringyButtonAnimation>(popup, "Boost", "button_yellow", kBottom, {100, 44},
                                               {250, 100});
  Bold(boost->gameObject(), "Boost x2", 40, kCenter, {0, 6}, {230, 80});
  auto* collect = Button<ButtonAnimationClick>(popup, "Collect", "button_green", kBottom, {370, 44},
                                               {250, 100});
  Bold(collect->gameObject(), "Collect", 40, kCenter, {0, 6}, {230, 80});
  return firstBuy;
}

// The tutorial look: the screen dims but for the first buy button, with the marker above it.
void Spotlight(GameObject* canvas, GameObject* target, CameraAutoScale* framing) {
  GameObject* root = ui::Object("Spotlight", canvas);
  ui::Rect(root)->Stretch();
  auto* group = root->AddComponent<platform::CanvasGroup>();
  // Only a starting place and size: DemoDirector calls Execute with the real target once the
  // layout is known.
  GameObject* hole = ui::Place(ui::Object("Hole", root), kCenter, {0, 0}, {100, 100});
  auto* holeImg = ui::AddImage(hole, "spot_hole");
  auto* unmask = root->AddComponent<UnMask>();
  unmask->mask = ui::Rect(hole);
  unmask->maskImage = holeImg;
  unmask->canvasGroup = group;
  unmask->cameraAutoScale = framing;
  unmask->rateStartDistance = 1.45f;
  unmask->speed = 0.01f;
  unmask->BuildPanels(P::kSpotlight, nullptr);
  group->alpha = 0.7f;
  // Placed once the layout is known (the first frame): see the scene's start routine.
  (void)target;

  // A child of the canvas and a later sibling of the spotlight, so it is drawn over the dimming
  // and the group's alpha of 0.7 does not fade it. DemoDirector looks it up as
  // TutorialCanvas/Marker.
  GameObject* marker = ui::Place(ui::Object("Marker", canvas), kCenter, {0, 0}, {110, 110});
  ui::AddImage(marker, "arrow_down")->raycastTarget = false;
  marker->AddComponent<platform::CanvasGroup>();
  marker->AddComponent<Noti>();
}

void World(GameObject* root) {
  // Floor: a checker of warm tiles, a wall along the back.
  for (int y = -8; y <= 9; ++y) {
    for (int x = -5; x <= 5; ++x) {
      GameObject* t = platform::CreateGameObject("Tile", root);
      t->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0});
      auto* sr = t->AddComponent<platform::SpriteRenderer>();
      sr->SetSprite(y >= 6 ? "floor_wood" : ((x + y) % 2 == 0 ? "floor_tile_a" : "floor_tile_b"));
      sr->sortingLayerName = "Background";
    }
  }
  for (int x = -5; x <= 5; ++x) Sprite("Wall", root, "wall", {static_cast<float>(x), 8.9f});

  // The kitchen line: counters with their machines and products, a cook behind.
  const char* products[] = {"burger", "fries", "soda"};
  for (int i = 0; i < 3; ++i) {
    float x = -3.4f + 3.4f * i;
    Shadow(root, {x, 6.0f}, 2.2f);
    GameObject* counter = Sprite("Counter", root, i == 0 ? "machine" : "counter", {x, 5.9f}, 1.15f);
    counter->AddComponent<platform::BoxCollider2D>()->size = {1.6f, 1.2f};
    Sprite("Product", root, products[i], {x, 7.15f}, 0.8f, 1);
  }

  // The dining room: tables with chairs and guests; one guest waits with an order bubble.
  struct Seat {
    float x, y;
    const char* guest;
  };
  const Seat tables[] = {{-2.6f, 3.3f, "guest_woman"},
                         {2.6f, 3.3f, "guest_grandpa"},
                         {-2.6f, 0.6f, "guest_boy"},
                         {2.6f, 0.6f, ""}};
  for (const Seat& t : tables) {
    Shadow(root, {t.x, t.y - 0.05f}, 1.9f);
    Sprite("Chair", root, "chair", {t.x - 1.15f, t.y + 0.2f}, 1.0f);
    Sprite("Chair", root, "chair", {t.x + 1.15f, t.y + 0.2f}, 1.0f)
        ->GetComponent<platform::SpriteRenderer>()
        ->flipX = true;
    // Seated guests are figures (demo_effects.cpp).
    (void)t.guest;
    GameObject* table = Sprite("Table", root, "table", {t.x, t.y}, 1.1f);
    table->AddComponent<platform::CircleCollider2D>()->radius = 0.7f;
  }
  // Tips left on a table.
  Sprite("Tip", root, "coin", {2.45f, 3.55f}, 0.45f, 2);
  Sprite("Tip", root, "coin", {2.75f, 3.65f}, 0.45f, 3);
  Sprite("Tip", root, "coin", {2.6f, 3.85f}, 0.45f, 4);
  Sprite("Plant", root, "plant", {-4.6f, 5.0f}, 1.1f);
  Sprite("Plant", root, "plant", {4.6f, 5.0f}, 1.1f);

  // A guest at the counter and the order bubble over them: a world canvas sorted with the map.
  GameObject* bubble = platform::CreateGameObject("OrderBubble", root);
  bubble->SetLayer(platform::Layers::kUI);
  bubble->AddComponent<platform::RectTransform>()->SetSizeDelta({120, 128});
  bubble->transform().SetLocalPosition({1.05f, 5.7f, 0});
  // Converts canvas units to world units: the 120 by 128 bubble becomes 1.2 by 1.28, a little over
  // one floor tile.
  bubble->transform().SetLocalScale({0.01f, 0.01f, 1});
  auto* canvas = bubble->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->sortingLayerName = "Map";
  auto* layer = bubble->AddComponent<GameLayerUpdate>();
  // Large beside the offsets of 0 to 4 used by the sprites around it, to keep the bubble in front
  // of them.
  layer->deltaOrder = 40;
  ui::AddImage(bubble, "bubble");
  Icon(bubble, "fries", kCenter, {-14, 8}, 76);
  Bold(bubble, "x2", 34, kCenter, {34, -18}, {60, 44});
}

void Build(platform::Scene&) {
  GameObject* camObj = platform::CreateGameObject("Main Camera");
  camObj->transform().SetPosition({0, 3.4f, -10});
  auto* cam = camObj->AddComponent<platform::Camera>();
  cam->backgroundColor = P::kTileDark;
  camObj->AddComponent<platform::TouchInputController>();
  auto* touch = camObj->AddComponent<platform::MobileTouchCamera>();
  auto* framing = camObj->AddComponent<CameraAutoScale>();
  framing->cam = cam;
  framing->mobileTouchCamera = touch;
  framing->sizeBase = 11;
  framing->boundaryMin = {-5.5f, -8.5f};
  framing->boundaryMax = {5.5f, 10.5f};
  // Asked for only after the camera, the base size and the bounds are in place, so keep those
  // assignments above it. The base of 11 equals the width between the bounds, -5.5 to 5.5.
  cam->orthographicSize = framing->FramedSize();

  GameObject* map = platform::CreateGameObject("Map");
  World(map);
  platform::CreateGameObject("EventSystem")->AddComponent<EventSystemManager>();

  GameObject* canvas = ui::ScreenCanvas("Canvas");
  Counter gold = Hud(canvas);
  SideButtons(canvas);
  GameObject* firstBuy = Popup(canvas);

  GameObject* overlay = ui::ScreenCanvas("TutorialCanvas", 10);
  Spotlight(overlay, firstBuy, framing);
  // The canvas order 5 lies between the HUD's canvas and the tutorial's 10, so the effects cover
  // the HUD but the spotlight stays on top.
  BuildDemoEffects(map, gold.icon, gold.amount, ui::ScreenCanvas("EffectsCanvas", 5));
}

// Lays the spotlight and the marker on the first buy button once the layout exists.
class DemoDirector : public platform::Component {
 public:
  void Start() override {
    platform::Scene& scene = platform::Engine::Instance().activeScene();
    // Depends on the names given in Build, Popup and Row; renaming one of these objects, or the
    // Burger row, breaks the lookup. Without a target Start returns, and neither the spotlight nor
    // the marker is placed.
    GameObject* target = scene.Find("Canvas/UpgradePopup/List/Content/Burger/Buy");
    GameObject* marker = scene.Find("TutorialCanvas/Marker");
    if (!target) return;
    // Positions are read right below, so the layouts are forced now; otherwise the button's rect
    // and world position could still be those from before the first layout pass.
    platform::Canvas::UpdateAllLayouts();
    if (UnMask* unmask = UnMask::Instance()) unmask->Execute(target, 1.18f, 0);
    if (marker) {
      platform::Vector2 c = ui::Rect(target)->rect().center();
      // The button is 118 high, so 120 above its centre is 61 above its top edge; the 110 high
      // marker reaches down 55 from there and clears the button by 6. The point goes through world
      // space because the two objects are on different canvases.
      platform::Vector3 p = target->transform().TransformPoint({c.x, c.y + 120, 0});
      marker->transform().SetPosition(p);
      if (auto* noti = marker->GetComponent<Noti>()) noti->PlayNoti();
    }
  }
};

}  // namespace

void RegisterDemoUiScene() {
  platform::Engine::Instance().scenes().Register(kDemoUiSceneName, [](platform::Scene& scene) {
    Build(scene);
    // Created after Build, and its work waits for Start, so the objects it looks up by path exist
    // by then.
    platform::CreateGameObject("Director")->AddComponent<DemoDirector>();
  });
}
