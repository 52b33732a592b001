#include "hud/main_ui_template.h"

#include "core/channel_assets.h"
#include "core/set_lock_drag.h"
#include "hud/hud_columns.h"
#include "hud/main_ui.h"
#include "hud/map_pass_entry.h"
#include "maps/build_level_ui.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "progression/arena_pass_ui.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/ui_style.h"
#include "ui/vertical_stack.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::TextAnchor;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kPill{0.16f, 0.09f, 0.05f, 0.6f};
constexpr float kSideButton = hud_columns::kButton;  // feature buttons down the sides
constexpr float kSideMargin = hud_columns::kMargin;
constexpr float kSideGap = 196;     // from one side button to the next, caption included

platform::Image* ImageOf(GameObject* o) {
  return o->GetComponent<platform::Image>();
}

// An attention arrow pointing down at the top of a button.
platform::Image* Arrow(GameObject* button, Vector2 pos = {0, 68}) {
  return ImageOf(Icon(button, "arrow_down", kTop, pos, 72));
}

// A red dot with a mark, for "something waits here".
GameObject* Dot(GameObject* parent, const char* mark) {
  GameObject* dot = ui::Place(ui::Object("Dot", parent), kTopRight, {14, 14}, {54, 54});
  ui::AddImage(dot, "badge")->raycastTarget = false;
  Bold(dot, mark, 34, kCenter, {0, 2}, {54, 54});
  return dot;
}

// A dark translucent pill with an icon hanging off its left end: the currency counters.
GameObject* Pill(GameObject* parent, const char* name, const char* icon, Vector2 pos, float width) {
  GameObject* pill = ui::Place(ui::Object(name, parent), kTopLeft, pos, {width, 84});
  ui::AddImage(pill, "panel", kPill, platform::ImageType::Sliced)->pixelsPerUnitMultiplier = 1.1f;
  Icon(pill, icon, kLeft, {-34, 2}, 108);
  return pill;
}

// A round-cornered side button with its icon and a caption under it.
template <class Kind>
Kind* SideButton(GameObject* parent, const char* name, const char* sprite, const char* icon,
                 Vector2 anchor, Vector2 pos, const char* caption) {
  auto* b = Button<Kind>(parent, name, sprite, anchor, pos, {kSideButton, kSideButton});
  Icon(b->gameObject(), icon, kCenter, {0, 8}, 90);
  Caption(b->gameObject(), caption, 32, kBottom, {0, -30}, {190, 46});
  return b;
}

void TopBar(GameObject* root, MainUI* hud) {
  GameObject* bar = ui::Object("TopBar", root);
  ui::Rect(bar)->SetAnchors({0, 1}, {1, 1});
  ui::Rect(bar)->SetPivot(kTop);
  ui::Rect(bar)->SetSizeDelta({0, 236});
  ui::Rect(bar)->SetAnchoredPosition({0, 0});
  bar->AddComponent<SetLockDrag>();
  // A soft shade behind the counters keeps them readable over any floor.
  ui::AddImage(bar, "square", Color{0.16f, 0.09f, 0.05f, 0.28f});

  GameObject* gold = Pill(bar, "Gold", "coin", {80, -34}, 320);
  hud->goldText = Bold(gold, "0", 50, kLeft, {80, 2}, {230, 80}, TextAnchor::MiddleLeft);
  // The gold multiplier in force, in gold letters off the counter's end.
  hud->boosterGoldInfoText = Bold(gold, "x1", 46, kRight, {76, -2}, {120, 70});
  hud->boosterGoldInfoText->color = P::kYellow;
  // Income under the counter, hidden until there is a minute's worth to show.
  hud->goldRateText = Caption(gold, "hud_gold_per_minute", 28, kBottom, {10, -20}, {300, 40});
  hud->goldRateText->SetReferenceWithVariables("UI", "hud_gold_per_minute_value");
  hud->goldRateText->gameObject()->SetActive(false);

  GameObject* gems = Pill(bar, "Gems", "gem", {580, -34}, 250);
  hud->diamondText = Bold(gems, "0", 50, kLeft, {80, 2}, {160, 80}, TextAnchor::MiddleLeft);

  hud->openSetting = Button<ButtonAnimationClick>(bar, "Settings", "button_blue", kTopRight,
                                                  {-26, -22}, {112, 112});
  Icon(hud->openSetting->gameObject(), "icon_settings", kCenter, {0, 5}, 74);

  // Map progress: how far the product lines are levelled. The trophy at its end is the
  // business-growth button, which the full-map arrow points at.
  GameObject* track = ui::Place(ui::Object("MapProgress", bar), kTop, {-40, -150}, {560, 58});
  ui::AddImage(track, "bar_track", Color::white(), platform::ImageType::Sliced);
  GameObject* area = ui::Object("FillArea", track);
  ui::Rect(area)->Stretch(7, 7, 7, 7);
  GameObject* fill = ui::Object("Fill", area);
  ui::Rect(fill)->Stretch();
  ui::AddImage(fill, "bar_fill", P::kYellow, platform::ImageType::Sliced);
  auto* levelBar = track->AddComponent<BarScaleAnimation>();
  levelBar->fillObject = fill;
  levelBar->ResetMode();
  levelBar->ForceFill(BarScaleAnimation::kMinFill);
  hud->levelBar = levelBar;
  Icon(track, "icon_star", kLeft, {-40, 2}, 90);
  hud->levelBarCaption = Caption(track, "hud_map_progress", 32, kCenter, {0, 2}, {420, 50});
  hud->levelBarCaption->SetReferenceWithVariables("UI", "hud_map_progress_value");

  hud->openBusinessGrowthBtn = Button<SpringyButtonAnimation>(
      track, "BusinessGrowth", "button_orange", kRight, {100, 4}, {112, 112});
  Icon(hud->openBusinessGrowthBtn->gameObject(), "icon_trophy", kCenter, {0, 6}, 78);
  hud->arrowUpMapUp = Arrow(hud->openBusinessGrowthBtn->gameObject(), {0, 64});

  // Before the bar's star: the world view, this group's maps built, played and still locked.
  auto* worldView =
      Button<ButtonAnimationClick>(track, "WorldView", "button_blue", kLeft, {-170, 4}, {104, 104});
  Icon(worldView->gameObject(), "icon_map", kCenter, {0, 5}, 70);
  worldView->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenWorldViewChannel);
}

// The running boosters, one chip each, down the left under the counters.
void BoosterRows(GameObject* root, MainUI* hud) {
  struct Row {
    const char* name;
    const char* icon;
    const char* tag;
    GameObject** row;
    platform::Text** text;
  };
  const Row rows[] = {
      {"BoosterX5", "icon_money", "x5", &hud->boosterRevenue, &hud->boosterRevenueTxt},
      {"BoosterX2", "icon_cash", "x2", &hud->boosterRevenueX2, &hud->boosterRevenueX2Txt},
      {"BoosterSpeed", "icon_bolt", "", &hud->boosterSpeed, &hud->boosterSpeedTxt},
  };
  GameObject* column = ui::Place(ui::Object("Boosters", root), kTopLeft, {56, -258}, {262, 230});
  column->AddComponent<VerticalStack>()->spacing = 12;
  for (const Row& r : rows) {
    // Wide enough for two-digit minutes ("14M 29S") on one line.
    GameObject* chip = ui::Place(ui::Object(r.name, column), kTopLeft, {0, 0}, {262, 62});
    ui::AddImage(chip, "panel", kPill, platform::ImageType::Sliced)->raycastTarget = false;
    Icon(chip, r.icon, kLeft, {-30, 0}, 76);
    if (*r.tag) Bold(chip, r.tag, 30, kLeft, {-22, -20}, {60, 40});
    *r.text = Bold(chip, "0M 00S", 36, kLeft, {58, 2}, {196, 56}, TextAnchor::MiddleLeft);
    *r.row = chip;
    chip->SetActive(false);
  }
}

// The ad booster on the right under the settings: the button with its multiplier tag and
// "off" warning, the caption, and the remaining time while it runs.
void AdBooster(GameObject* root, MainUI* hud) {
  auto* button = Button<SpringyButtonAnimation>(root, "AdBooster", "button_yellow", kTopRight,
                                                {-kSideMargin, -262}, {kSideButton, kSideButton});
  hud->videoAdsBoosterBtn = button;
  GameObject* b = button->gameObject();
  Icon(b, "icon_rocket", kCenter, {0, 10}, 92);
  GameObject* tag = ui::Place(ui::Object("Effect", b), kTopLeft, {-22, 16}, {84, 52});
  ui::AddImage(tag, "button_green", Color::white(), platform::ImageType::Sliced)->raycastTarget =
      false;
  hud->boosterText = Bold(tag, "x2", 34, kCenter, {0, 3}, {80, 48});
  hud->warning = Dot(b, "!");

  // Leaning inwards: the button hugs the screen's edge and its caption is wider than it.
  GameObject* captionBox = ui::Place(ui::Object("Caption", b), kBottom, {-14, -40}, {196, 52});
  ui::AddImage(captionBox, "panel", kPill, platform::ImageType::Sliced)->raycastTarget = false;
  hud->videoAdsText = Caption(captionBox, "booster_caption", 32, kCenter, {0, 2}, {186, 48});
  hud->freeLocalized = platform::LocalizedString("UI", "booster_free");
  hud->valueLocalized = platform::LocalizedString("UI", "booster_watch");
  hud->videoAdsText->Add("value", "");
  platform::LocalizedString caption = hud->freeLocalized;
  caption.Add("value", "");
  hud->videoAdsText->Add("text", caption);

  GameObject* timer = ui::Place(ui::Object("Timer", b), kBottom, {0, -100}, {210, 52});
  ui::AddImage(timer, "panel", Color{0.27f, 0.55f, 0.17f, 0.9f}, platform::ImageType::Sliced)
      ->raycastTarget = false;
  Icon(timer, "icon_hourglass", kLeft, {-8, 0}, 52);
  hud->timeText = Bold(timer, "", 32, kCenter, {14, 2}, {170, 48});
  timer->SetActive(false);
}

void RightColumn(GameObject* root, MainUI* hud) {
  float y = -650;
  hud->openShopBtn = SideButton<SpringyButtonAnimation>(root, "Shop", "button_orange", "icon_shop",
                                                        kTopRight, {-kSideMargin, y}, "shop");
  hud->arrowShop = Arrow(hud->openShopBtn->gameObject());
  y -= kSideGap;
  hud->dailyRewardBtn =
      SideButton<SpringyButtonAnimation>(root, "DailyReward", "button_orange", "icon_calendar",
                                         kTopRight, {-kSideMargin, y}, "hud_daily");
  hud->notiDailyRewards = ImageOf(Dot(hud->dailyRewardBtn->gameObject(), "!"));
  y -= kSideGap;
  GameObject* helper = ui::Place(ui::Object("InviteHelper", root), kTopRight, {-kSideMargin, y},
                                 {kSideButton, kSideButton});
  hud->inviteHelperBtn = helper;
  auto* invite = SideButton<SpringyButtonAnimation>(helper, "Invite", "button_blue",
                                                    "guest_student", kCenter, {0, 0}, "hud_helper");
  hud->openInviteHelperBtn = invite;
  hud->arrowInvite = Arrow(invite->gameObject());
  hud->inviteHelperCooldownTxt = Bold(helper, "", 30, kBottom, {0, -74}, {190, 40});
}

void LeftColumn(GameObject* root, MainUI* hud) {
  // Marketing: the button shows the campaign's state (idle, the marketed product, waiting).
  GameObject* group = ui::Place(ui::Object("Marketing", root), kTopLeft, {kSideMargin, -650},
                                {kSideButton, kSideButton});
  hud->marketingBtn = group;
  hud->openMarketingBtn = Button<SpringyButtonAnimation>(
      group, "OpenMarketing", "button_blue", kCenter, {0, 0}, {kSideButton, kSideButton});
  GameObject* b = hud->openMarketingBtn->gameObject();
  hud->noMarketingImage = ImageOf(Icon(b, "icon_megaphone", kCenter, {0, 8}, 90));
  hud->productImage = ImageOf(Icon(b, "burger", kCenter, {0, 8}, 90));
  hud->marketingImage = ImageOf(Icon(b, "icon_hourglass", kCenter, {0, 8}, 86));
  hud->productImage->gameObject()->SetActive(false);
  hud->marketingImage->gameObject()->SetActive(false);
  Caption(b, "hud_marketing", 32, kBottom, {0, -30}, {190, 46});
  hud->cooldown = Bold(group, "", 30, kBottom, {0, -74}, {190, 40});
  hud->cooldown->gameObject()->SetActive(false);
  hud->arrowMarketing = Arrow(b);
}

// The Boosts window's button, under the marketing indicator.
void BoostsButton(GameObject* root, MainUI* hud) {
  hud->openEfficientOperationBtn =
      SideButton<SpringyButtonAnimation>(root, "Boosts", "button_green", "icon_fire", kTopLeft,
                                         {kSideMargin, -650 - kSideGap}, "hud_boosts");
}

// The map pass, under the Boosts button; hidden until its first refresh.
void MapPassButton(GameObject* root) {
  auto* open =
      SideButton<SpringyButtonAnimation>(root, "MapPass", "button_yellow", "icon_ticket", kTopLeft,
                                         {kSideMargin, -650 - 2 * kSideGap}, "hud_pass");
  open->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenMapPassChannel);
  // Beside the button, so it refreshes while the button is hidden.
  auto* entry = ui::Object("MapPassEntry", root)->AddComponent<MapPassEntry>();
  entry->button = open;
  entry->dot = Dot(open->gameObject(), "!");
  entry->dot->SetActive(false);
  open->gameObject()->SetActive(false);
}

// The upgrade buttons along the bottom edge.
void BottomBar(GameObject* root, MainUI* hud) {
  GameObject* bar = ui::Place(ui::Object("BottomBar", root), kBottom, {0, 28}, {1000, 170});
  bar->AddComponent<SetLockDrag>();

  GameObject* upgrades = ui::Place(ui::Object("MapUpgrades", bar), kCenter, {130, 0}, {300, 160});
  hud->upgradeMainUI = upgrades;
  hud->openUpgradeBtn = Button<SpringyButtonAnimation>(upgrades, "OpenUpgrades", "button_green",
                                                       kCenter, {0, 0}, {300, 150});
  GameObject* u = hud->openUpgradeBtn->gameObject();
  Icon(u, "icon_chart", kLeft, {22, 8}, 100);
  Caption(u, "hud_upgrades", 44, kRight, {-18, 6}, {170, 70});
  hud->arrowUp = Arrow(u, {0, 64});
  hud->arrowUpBtnUpgradeMain = ImageOf(Dot(u, "!"));
  hud->arrowUpBtnUpgradeMain->gameObject()->SetActive(false);

  hud->openUpgradeMerchandiseBtn = Button<SpringyButtonAnimation>(
      bar, "OpenMerchandise", "button_blue", kCenter, {-170, 0}, {230, 136});
  GameObject* m = hud->openUpgradeMerchandiseBtn->gameObject();
  Icon(m, "icon_sparkles", kLeft, {14, 8}, 80);
  Caption(m, "hud_merchandise", 38, kRight, {-12, 6}, {130, 60});
  hud->arrowUpgradeBooster = Arrow(m, {0, 64});
}

}  // namespace

MainUI* BuildMainUI(GameObject* canvas) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = ui::Object("MainUI", canvas);
  ui::Rect(root)->Stretch();
  auto* hud = root->AddComponent<MainUI>();
  TopBar(root, hud);
  BoosterRows(root, hud);
  AdBooster(root, hud);
  RightColumn(root, hud);
  LeftColumn(root, hud);
  BoostsButton(root, hud);
  BottomBar(root, hud);
  MapPassButton(root);
  // Arrows and dots start hidden; the refreshes show the ones that apply.
  for (platform::Image* marker :
       {hud->arrowUp, hud->arrowUpMapUp, hud->arrowShop, hud->arrowMarketing, hud->arrowInvite,
        hud->arrowUpgradeBooster, hud->notiDailyRewards}) {
    marker->gameObject()->SetActive(false);
  }
  return hud;
}

void RegisterMainUITemplate() {
  platform::Templates::Register(
      kMainUITemplate, [](GameObject* parent) { return BuildMainUI(parent)->gameObject(); });
}
