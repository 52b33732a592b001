/*
 * Builds the map pass as a tree of UI objects in code and stores pointers to the changing parts in
 * the components that drive them. AttachMapPass puts three windows side by side under one canvas:
 * the group list, one group's pass and the claim reward. The group window gets its seven rows at
 * once, while group cards are made on demand through a factory stored in the list window. Amounts
 * start empty and localised texts start with placeholder variables.
 */
#include "progression/map_pass_templates.h"

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "progression/arena_pass_element.h"
#include "progression/arena_pass_ui.h"
#include "progression/map_pass_element.h"
#include "progression/map_pass_ui.h"
#include "progression/pass_reward_ui.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/grid_control_size.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
constexpr Color kGold{1.f, 0.78f, 0.2f, 1};
// Washes a row out while its map is not reached; the lock on top stays clear.
constexpr Color kShade{1.f, 0.97f, 0.92f, 0.65f};
constexpr Vector2 kGroupRow{860, 330};
constexpr Vector2 kMapRow{880, 176};
// Row height 176 plus a gap of 10. Change it together with kMapRow, or the rows overlap or drift
// apart.
constexpr float kMapRowStep = 186;

Noti* Bouncing(GameObject* parent, Vector2 pos) {
  GameObject* arrow = Icon(parent, "arrow_down", kTop, pos, 64);
  arrow->AddComponent<platform::CanvasGroup>();
  return arrow->AddComponent<Noti>();
}

// A gem with an amount; the gold track's is the cut stone.
platform::Text* GemAmount(GameObject* parent, bool gold, Vector2 anchor, Vector2 pos) {
  GameObject* gem = Icon(parent, gold ? "icon_gem" : "gem", anchor, pos, 64);
  return Bold(gem, "", 40, kRight, {110, 0}, {120, 60}, platform::TextAnchor::MiddleLeft);
}

// One group's card: banner, name, progress, and what each track still holds.
ArenaPassElement* GroupRow(GameObject* parent) {
  // The root carries both the row component and the click button, so the whole 860 by 330 card is
  // one button. Pictures laid on it stay out of hit testing for that reason.
  GameObject* root = ui::Place(ui::Object("ArenaPassElement", parent), kTop, {0, 0}, kGroupRow);
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced);
  auto* row = root->AddComponent<ArenaPassElement>();
  row->btn = root->AddComponent<ButtonAnimationClick>();

  GameObject* banner = ui::Place(ui::Object("Banner", root), kLeft, {20, 20}, {300, 250});
  row->bannerImage = ui::AddImage(banner, "banner_our_town");
  row->bannerImage->raycastTarget = false;
  row->mapNameLocalize = Caption(root, "pass_group_name", 44, kTopLeft, {340, -20}, {500, 70});
  row->mapNameLocalize->Add("groupId", 0);
  row->mapNameLocalize->Add("mapName", "");
  row->mapNameLocalize->gameObject()->GetComponent<platform::Text>()->alignment =
      platform::TextAnchor::MiddleLeft;

  GameObject* track = ui::Place(ui::Object("StageBar", root), kTopLeft, {340, -110}, {480, 50});
  ui::AddImage(track, "bar_track", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  GameObject* area = ui::Object("FillArea", track);
  // The area insets the fill by 7 units on each side and the fill stretches to the area, so a full
  // bar ends inside the track's border: 480 by 50 leaves 466 by 36.
  ui::Rect(area)->Stretch(7, 7, 7, 7);
  GameObject* fill = ui::Object("Fill", area);
  ui::Rect(fill)->Stretch();
  ui::AddImage(fill, "bar_fill", P::kYellow, platform::ImageType::Sliced)->raycastTarget = false;
  row->stageBar = track->AddComponent<BarScaleAnimation>();
  row->stageBar->fillObject = fill;
  row->stageBar->ResetMode();
  row->stageLocalize = Caption(track, "pass_stage", 32, kCenter, {0, 2}, {470, 46});
  row->stageLocalize->Add("stage", 0);

  row->bottomContent = ui::Place(ui::Object("Rewards", root), kBottomLeft, {340, 30}, {500, 110});
  struct Slot {
    ArenaPassElement::Track* track;
    bool gold;
    float x;
  };
  // One body builds both tracks through pointers into the row, so their wiring stays alike. A
  // block is 240 wide and the second starts 250 along, leaving a gap of 10 and ending at 490 of
  // the parent's 500.
  for (Slot slot : {Slot{&row->normalPass, false, 0}, Slot{&row->goldPass, true, 250}}) {
    GameObject* block = ui::Place(ui::Object(slot.gold ? "Gold" : "Free", row->bottomContent),
                                  kLeft, {slot.x, 0}, {240, 100});
    slot.track->passParent = block;
    slot.track->passRewardTxt = GemAmount(block, slot.gold, kLeft, {40, 0});
    slot.track->passNoti = Bouncing(block, {-80, 40});
  }

  row->lockPanel = ui::Place(ui::Object("Locked", root), kBottomLeft, {340, 30}, {500, 110});
  Icon(row->lockPanel, "icon_lock", kLeft, {10, 0}, 80);
  Caption(row->lockPanel, "pass_group_locked", 34, kLeft, {100, 0}, {400, 100});
  return row;
}

// One map's row: icon and name on the left, the free and the gold reward on the right.
MapPassElement* MapRow(GameObject* parent, int index) {
  // Rows are placed by hand, without a grid: index 0 sits at y -150, index 1 at -336 and index 6
  // at -1266. The first 150 units are left for the group name.
  GameObject* root = ui::Place(ui::Object("MapPassElement" + std::to_string(index), parent), kTop,
                               {0, -150 - index * kMapRowStep}, kMapRow);
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = root->AddComponent<MapPassElement>();
  GameObject* plate = ui::Place(ui::Object("Plate", root), kLeft, {20, 0}, {140, 140});
  ui::AddImage(plate, "circle", P::kCreamDark)->raycastTarget = false;
  row->levelIcon = Icon(plate, "icon_map", kCenter, {0, 0}, 110)->GetComponent<platform::Image>();
  row->levelNameLocalizeEvent = Caption(root, "pass_map_name", 36, kLeft, {175, 0}, {250, 150});
  row->levelNameLocalizeEvent->Add("level_name", "");

  struct Slot {
    MapPassElement::Track* track;
    bool gold;
    float x;
  };
  // Offsets count from the row's right edge: gold ends 20 from it, free 240 from it. With buttons
  // 200 wide that leaves 20 between them.
  for (Slot slot : {Slot{&row->normal, false, -240}, Slot{&row->gold, true, -20}}) {
    auto* claim = Button<SpringyButtonAnimation>(root, slot.gold ? "GoldClaim" : "FreeClaim",
                                                 slot.gold ? "button_yellow" : "button_green",
                                                 kRight, {slot.x, 0}, {200, 130});
    slot.track->claimBtn = claim;
    slot.track->passRewardTxt = GemAmount(claim->gameObject(), slot.gold, kLeft, {50, 10});
    Caption(claim->gameObject(), slot.gold ? "pass_gold" : "pass_free", 26, kBottom, {0, 6},
            {190, 36});
    slot.track->passNoti = Bouncing(claim->gameObject(), {0, 56});
    GameObject* done = Icon(claim->gameObject(), "check", kTopRight, {10, 20}, 76);
    slot.track->claimPassParent = done;
    done->SetActive(false);
  }
  // A child of the gold button with that button's own 200 by 130 size, so it covers the button
  // exactly and follows its movement. The free button has no such lock.
  row->goldLockPassParent = ui::Place(ui::Object("GoldLock", row->gold.claimBtn->gameObject()),
                                      kCenter, {0, 0}, {200, 130});
  ui::AddImage(row->goldLockPassParent, "panel_well", kShade, platform::ImageType::Sliced);
  Icon(row->goldLockPassParent, "icon_lock", kCenter, {0, 0}, 70);

  // Over the whole row while the map is not reached: its rewards are not claimable yet.
  row->contentLock = ui::Place(ui::Object("Lock", root), kCenter, {0, 0}, kMapRow);
  // The lock is the last child added to the root, so it draws over the plate, the name and both
  // buttons; build new row parts before it.
  ui::AddImage(row->contentLock, "panel_well", kShade, platform::ImageType::Sliced);
  Icon(row->contentLock, "icon_lock", kLeft, {45, 0}, 90);
  return row;
}

PassRewardUI* RewardWindow(GameObject* parent) {
  GameObject* root = Stretch("PassRewardUI", parent);
  auto* reward = Window<PassRewardUI>(root, {760, 800}, "pass_reward_title");
  GameObject* glow = ui::Place(ui::Object("Glow", reward->contents), kCenter, {0, 160}, {250, 250});
  ui::AddImage(glow, "circle", P::kCreamDark)->raycastTarget = false;
  auto* colour = glow->AddComponent<ImageColorStats>();
  colour->icon = glow->GetComponent<platform::Image>();
  colour->enableColor = Color{0.55f, 0.85f, 0.5f, 1};
  colour->disableColor = kGold;
  GameObject* gem = Icon(glow, "gem", kCenter, {0, 0}, 170);
  auto* look = gem->AddComponent<ImageArrayStats>();
  look->icon = gem->GetComponent<platform::Image>();
  // Order matters: index 0 is the free track's gem and index 1 the gold track's cut stone, the
  // same pairing GemAmount uses.
  look->sprites = {platform::Graphics::GetSprite("gem"), platform::Graphics::GetSprite("icon_gem")};
  reward->colorStats = colour;
  reward->arrayStats = look;
  reward->rewardTxt = Bold(reward->contents, "", 72, kCenter, {0, -150}, {500, 100});
  return reward;
}

MapPassUI* GroupWindow(GameObject* parent) {
  GameObject* root = Stretch("MapPassUI", parent);
  auto* pass = Window<MapPassUI>(root, {980, 1560}, "pass_title");
  pass->popupType = PopupType::MAP_PASS;
  pass->mapNameEvent = Caption(pass->contents, "pass_group_name", 46, kTop, {0, -40}, {880, 80});
  pass->mapNameEvent->Add("groupId", 0);
  pass->mapNameEvent->Add("mapName", "");
  // MapPassUI::Refresh matches rows to maps by position, so the push order must be the
  // top-to-bottom order. A group with five maps fills rows 0 to 4 and hides rows 5 and 6.
  for (int i = 0; i < 7; ++i) pass->passElements.push_back(MapRow(pass->contents, i));
  return pass;
}

}  // namespace

ArenaPassUI* AttachMapPass(GameObject* canvas) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch("ArenaPassUI", canvas);
  auto* arena = Window<ArenaPassUI>(root, {960, 1220}, "pass_title");
  arena->popupType = PopupType::ARENA_PASS;
  arena->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenMapPassChannel);
  GridControlSize* grid = ScrollList(arena->contents, {900, 1080}, 40, kGroupRow, 20);
  arena->contentArenaPassElement = grid->gameObject();
  // The factory can run long after this function has returned. It captures the grid pointer by
  // value, so the grid must live as long as the factory is used.
  arena->arenaPassElementPref = [grid](GameObject* list) {
    ArenaPassElement* row = GroupRow(list);
    // The card has to be in the list before the reset, or the grid would arrange its items without
    // it.
    grid->ResetAllItems();
    return row;
  };
  // Over the overview: the group's pass, then its reward on top.
  arena->mapPassUI = GroupWindow(canvas);
  // MapPassUI::Claim opens the reward window through this pointer; left null, a claim still pays
  // but shows no reward window.
  arena->mapPassUI->passRewardUI = RewardWindow(canvas);
  return arena;
}
