#include "production/product_templates.h"

#include "common/animation_spine_controller.h"
#include "core/channel_assets.h"
#include "maps/game_layer_update.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/collider_2d.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/particle_system_renderer.h"
#include "platform/skeleton_animation.h"
#include "platform/sprite_renderer.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "production/box.h"
#include "production/box_effects.h"
#include "production/cooking_effect.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/short_gold_press.h"
#include "production/upgrade_machine_btn.h"
#include "ui/alpha_hit.h"
#include "ui/bar_image_animation.h"
#include "ui/button_animation_kinds.h"
#include "ui/hide_on_outside_tap.h"
#include "ui/keep_on_screen.h"
#include "ui/localize_event.h"
#include "ui/particle_effects.h"
#include "ui/pop_in_on_enable.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
namespace ui = platform::ui;

constexpr float kItemScale = 0.62f;
constexpr float kEffectY = 0.55f;  // just over the hob of the machine art
constexpr int kEffectPieces = 4;
constexpr int kLineCanvasOrder = 100;  // the line's buttons and board, over the floor
constexpr int kPopupOrder = 110;       // an open pop-up, over every line's buttons

GameObject* Child(GameObject* parent, const char* name, bool active = true) {
  GameObject* child = platform::CreateGameObject(name, parent);
  child->SetActive(active);
  return child;
}

template <class T>
T* ChildWith(GameObject* parent, const char* name, bool active = true) {
  return Child(parent, name, active)->AddComponent<T>();
}

template <class Button>
Button* TapButton(GameObject* parent, const char* name, platform::Vector2 size) {
  GameObject* object = Child(parent, name);
  object->AddComponent<platform::BoxCollider2D>()->size = size;
  return object->AddComponent<Button>();
}

VoidEventChannel* Channel(const char* name) {
  return &ChannelAssets::Get<VoidEventChannel>(name);
}

// Interface pieces of the line's pop-ups, in canvas units (100 to a world unit).
constexpr platform::Vector2 kCenter{0.5f, 0.5f}, kBottom{0.5f, 0}, kTop{0.5f, 1};
constexpr platform::Color kInk{0.36f, 0.23f, 0.14f, 1};
constexpr platform::Color kOutline{0.29f, 0.17f, 0.09f, 1};

platform::Text* Label(GameObject* parent, const char* name, platform::Vector2 pos,
                      platform::Vector2 box, float size, platform::Color color, bool outline) {
  GameObject* o = ui::Place(ui::Object(name, parent), kCenter, pos, box);
  auto* text = ui::AddText(o, "", size, color, platform::FontFace::Bold);
  text->raycastTarget = false;
  if (outline) {
    text->outlineColor = kOutline;
    text->outlineWidth = 0.3f;
  }
  return text;
}

LocalizeEvent* Localized(GameObject* parent, const char* name, platform::Vector2 pos,
                         platform::Vector2 box, float size, platform::Color color, bool outline) {
  return ui_style::Localize(Label(parent, name, pos, box, size, color, outline));
}

platform::Image* Picture(GameObject* parent, const char* name, const char* sprite,
                         platform::Vector2 pos, float size) {
  GameObject* o = ui::Place(ui::Object(name, parent), kCenter, pos, {size, size});
  auto* image = ui::AddImage(o, sprite);
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

template <class Button>
Button* UiButton(GameObject* parent, const char* name, const char* sprite, platform::Vector2 pos,
                 platform::Vector2 size) {
  GameObject* o = ui::Place(ui::Object(name, parent), kCenter, pos, size);
  ui::AddImage(o, sprite, platform::Color::white(), platform::ImageType::Sliced);
  return o->AddComponent<Button>();
}

// The stars a line can earn, along the pop-up's top edge: empty places, each filled by a
// gold star once earned. One row covers the most stars any product has; places past the line's
// own maximum are hidden when the row is shown.
constexpr int kRowStars = 5;
constexpr float kStarSize = 46, kStarStep = 54;
constexpr platform::Color kMaxStarRim{1, 0.96f, 0.78f, 1}, kMaxStarCore{1, 0.62f, 0.16f, 1};

void StarRow(ProductMachineLevel* line, GameObject* panel) {
  StarGroup group;
  group.parent =
      ui::Place(ui::Object("Stars", panel), kCenter, {0, 168}, {kStarStep * kRowStars, kStarSize});
  group.maxStar = kRowStars;
  for (int i = 0; i < kRowStars; ++i) {
    const float x = (i - (kRowStars - 1) / 2.f) * kStarStep;
    GameObject* slot = Picture(group.parent, "Slot", "star", {x, 0}, kStarSize)->gameObject();
    slot->GetComponent<platform::Image>()->color = platform::Color{0.3f, 0.2f, 0.12f, 0.45f};
    auto* star = slot->AddComponent<StarAnimation>();
    star->startOpen = Picture(slot, "Star", "star", {0, 0}, kStarSize)->gameObject();
    star->startOpen->SetActive(false);
    // Every star of the line earned: a deeper gold with a light rim.
    star->startMax = Picture(slot, "StarMax", "star", {0, 0}, kStarSize + 8)->gameObject();
    Picture(star->startMax, "Core", "star", {0, 0}, kStarSize - 4)->color = kMaxStarCore;
    star->startMax->GetComponent<platform::Image>()->color = kMaxStarRim;
    star->startMax->SetActive(false);
    group.starAnimations.push_back(star);
  }
  line->starGroups = {group};
}

// An open pop-up draws in front of every line's buttons and boards, not only its own.
void DrawInFront(GameObject* panel) {
  auto* canvas = panel->AddComponent<platform::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "Foreground";
  canvas->sortingOrder = kPopupOrder;
}

// The line's upgrade pop-up: product, level, revenue and cooking time, star progress and the
// level-up button, standing on the line.
void UpgradePanel(ProductMachineLevel* line, GameObject* popups) {
  line->content = ui::Place(ui::Object("Content", popups), kBottom, {0, 70}, {470, 390});
  ui::Rect(line->content)->SetPivot(kBottom);
  ui::AddImage(line->content, "panel", platform::Color::white(), platform::ImageType::Sliced);
  GameObject* c = line->content;
  line->productIcon = Picture(c, "Icon", "burger", {-160, 86}, 120);
  line->productNameTxt = Label(c, "Name", {60, 112}, {320, 60}, 46, kInk, false);
  line->productLevelTxt = Localized(c, "Level", {60, 62}, {320, 48}, 38, kInk, false);
  line->productLevelTxt->localizedString = platform::LocalizedString("UI", "level_value");
  line->productNextGainTxt =
      Localized(c, "NextGain", {-110, -23}, {240, 26}, 22, platform::Palette::kGreenDark, false);
  // The revenue row sits a little high so the next level's line fits under it, clear of the bar.
  Picture(c, "Coin", "coin", {-180, 11}, 52);
  line->productGoldReward = Label(c, "Revenue", {-90, 11}, {130, 52}, 40, kInk, false);
  Picture(c, "Clock", "clock", {50, 11}, 52);
  line->productCooldownMake = Label(c, "Cooldown", {140, 11}, {130, 52}, 40, kInk, false);

  GameObject* bar = ui::Place(ui::Object("BarExp", c), kCenter, {0, -50}, {340, 30});
  auto* filled = ui::AddImage(bar, "bar_fill", platform::Color{1.f, 0.78f, 0.2f, 1},
                              platform::ImageType::Filled);
  filled->raycastTarget = false;
  line->barExp = bar->AddComponent<BarImageAnimation>();
  line->barExp->black = filled;
  GameObject* rest = ui::Object("Rest", bar);
  ui::Rect(rest)->Stretch();
  line->barExp->icon =
      ui::AddImage(rest, "bar_track", platform::Color::white(), platform::ImageType::Filled);
  line->barExp->icon->raycastTarget = false;
  line->barExp->icon->fillOrigin = 1;  // the rest grows from the right end
  line->diamondIcon = Picture(c, "Diamond", "gem", {200, -50}, 52);
  line->productFillMax = Picture(c, "Max", "star", {-200, -50}, 56);

  StarRow(line, c);

  line->levelUpBtn =
      UiButton<UpgradeMachineBtn>(c, "LevelUp", "button_green", {0, -118}, {320, 110});
  line->levelUpBtn->btnIcon = line->levelUpBtn->GetComponent<platform::Image>();
  line->levelUpBtn->enableClickBackground = platform::Graphics::GetSprite("button_green");
  line->levelUpBtn->disableClickBackground = platform::Graphics::GetSprite("button_gray");
  line->productGoldUpgradeTxt = Localized(line->levelUpBtn->gameObject(), "Price", {0, 4},
                                          {300, 104}, 38, platform::Color::white(), true);
  line->productGoldUpgradeTxt->SetReferenceWithVariables("UI", "price_label");
  line->costUpgradeLocalized = platform::LocalizedString("UI", "cost_upgrade");
  line->maxLocalized = platform::LocalizedString("UI", "max");
  line->content->AddComponent<HideOnOutsideTap>()->opener = line->openContentButton->gameObject();
  line->content->AddComponent<KeepOnScreen>();
  DrawInFront(line->content);
  line->content->SetActive(false);
}

// The buy pop-up of a locked line: the product and the unlock button with its price.
void BuyPanel(ProductMachineLevel* line, GameObject* popups) {
  line->contentBuyMachine =
      ui::Place(ui::Object("ContentBuyMachine", popups), kBottom, {0, 70}, {340, 170});
  ui::Rect(line->contentBuyMachine)->SetPivot(kBottom);
  ui::AddImage(line->contentBuyMachine, "panel", platform::Color::white(),
               platform::ImageType::Sliced);
  GameObject* c = line->contentBuyMachine;
  line->openMachineBtn =
      UiButton<SpringyButtonAnimation>(c, "Buy", "button_green", {0, 0}, {290, 120});
  line->productNewOpenTxt = Localized(line->openMachineBtn->gameObject(), "Price", {0, 4},
                                      {270, 112}, 40, platform::Color::white(), true);
  line->productNewOpenTxt->SetReferenceWithVariables("UI", "price_label");
  line->freeLocalized = platform::LocalizedString("UI", "free");
  line->costLocalized = platform::LocalizedString("UI", "cost");
  line->unlockReward = ui::Place(ui::Object("UnlockReward", c), kCenter, {150, 60}, {60, 60});
  Picture(line->unlockReward, "Gem", "gem", {0, 0}, 56);
  line->unlockReward->SetActive(false);
  line->contentBuyMachine->AddComponent<HideOnOutsideTap>()->opener =
      line->openNewContentButton->gameObject();
  line->contentBuyMachine->AddComponent<KeepOnScreen>();
  DrawInFront(line->contentBuyMachine);
  line->contentBuyMachine->SetActive(false);
}

// A short notice over the line's pop-ups on a star gain: an icon and one line of text.
GameObject* StarNotice(GameObject* popups, const char* name, const char* icon, const char* entry,
                       float y) {
  GameObject* notice = ui::Place(ui::Object(name, popups), kBottom, {0, y}, {420, 84});
  ui::Rect(notice)->SetPivot(kBottom);
  ui::AddImage(notice, "panel", platform::Color::white(), platform::ImageType::Sliced);
  Picture(notice, "Icon", icon, {-160, 0}, 62);
  LocalizeEvent* text = Localized(notice, "Text", {34, 2}, {330, 70}, 36, kInk, false);
  text->localizedString = platform::LocalizedString("UI", entry);
  notice->AddComponent<PopInOnEnable>();
  notice->SetActive(false);
  return notice;
}

// A one-shot particle effect over the line; the line plays it at its moment.
GameObject* LineBurst(GameObject* root, const char* name, platform::ParticleStyle style, float y) {
  GameObject* burst = Child(root, name, false);
  burst->transform().SetLocalPosition({0, y, 0});
  burst->AddComponent<platform::ParticleSystem>()->main = std::move(style);
  auto* drawer = burst->AddComponent<platform::ParticleSystemRenderer>();
  drawer->sortingLayerName = "Foreground";
  drawer->sortingOrder = 120;  // over the pop-ups' canvas (100): it bursts over the panel
  return burst;
}

// The star gain's firework: a few rockets that burst once over the line.
platform::ParticleStyle StarFirework() {
  platform::ParticleStyle style = ParticleEffects::Fireworks(2.4f);
  style.loop = false;
  style.duration = 0.9f;
  return style;
}

GameObject* BuildProductLine(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("ProductLine", parent);
  root->AddComponent<platform::SpriteRenderer>();
  root->AddComponent<GameLayerUpdate>();  // the board stands in the depth order of its height
  auto* line = root->AddComponent<ProductMachineLevel>();

  // The pop-ups sit on a canvas in the map, in front of the floor and its figures.
  GameObject* popups = ui::Object("Popups", root);
  popups->transform().SetLocalScale({0.01f, 0.01f, 1});
  ui::Rect(popups)->SetSizeDelta({100, 100});
  auto* canvas = popups->AddComponent<platform::Canvas>();
  canvas->renderMode = platform::RenderMode::WorldSpace;
  canvas->sortingLayerName = "Foreground";
  canvas->sortingOrder = kLineCanvasOrder;

  // The line itself opens its pop-up; a locked line shows a price tag to open the buy pop-up.
  line->openContentButton =
      UiButton<ButtonAnimationClick>(popups, "OpenContent", "circle", {0, 0}, {110, 110});
  line->openContentButton->GetComponent<platform::Image>()->color = platform::Color{1, 1, 1, 0};
  // Round: a tap beside the disc, in its square's corners, is the floor's.
  line->openContentButton->gameObject()->AddComponent<AlphaHit>();
  line->openNewContentButton =
      UiButton<SpringyButtonAnimation>(popups, "OpenNewContent", "button_yellow", {0, 0}, {92, 92});
  Picture(line->openNewContentButton->gameObject(), "Lock", "icon_lock", {0, 4}, 62);
  line->openNewContentButton->eventChannelOnClick = Channel(kOpenProductLineBuyChannel);
  line->openContentButton->eventChannelOnClick = Channel(kOpenProductLinePanelChannel);
  line->arrowUp =
      Picture(line->openContentButton->gameObject(), "Arrow", "arrow_down", {0, 100}, 72);
  // The pop-ups draw over the line's own buttons.
  UpgradePanel(line, popups);
  BuyPanel(line, popups);
  line->openMachineBtn->eventChannelOnClick = Channel(kProductLineBoughtChannel);
  line->levelUpBtn->eventChannelOnClick = Channel(kProductLineLevelChannel);
  // Over the upgrade pop-up, which is open when a star is gained from its button: the revenue
  // notice on the revenue row, the worktop notice above it (over the map, the HUD would hide
  // them).
  line->popupRevenue = StarNotice(popups, "PopupRevenue", "coin", "star_notice_revenue", 227);
  line->popupWorktop = StarNotice(popups, "PopupWorktop", "pan", "star_notice_worktop", 321);
  // The burst from the level-up button (its stars a size larger than the HUD's), the firework
  // from the pop-up's top edge.
  line->levelUpParticle =
      LineBurst(root, "LevelUpParticle", ParticleEffects::StarBurst(1.7f), 1.0f);
  line->starFirework = LineBurst(root, "StarFirework", StarFirework(), 4.2f);
  line->levelUpEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound level up");
  line->machineRankUpEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound star");
  for (ButtonAnimationBase* price : {static_cast<ButtonAnimationBase*>(line->levelUpBtn),
                                     static_cast<ButtonAnimationBase*>(line->openMachineBtn)}) {
    price->gameObject()->AddComponent<ShortGoldPress>()->errorEffect =
        &ChannelAssets::Get<AudioPlayEventChannel>("Sound error");
  }
  return root;
}

GameObject* BuildMachine(GameObject* parent) {
  GameObject* root = platform::CreateGameObject("Machine", parent);
  root->AddComponent<platform::SpriteRenderer>();
  root->AddComponent<GameLayerUpdate>();  // its icons go one and two in front (ProductMachine)
  auto* machine = root->AddComponent<ProductMachine>();
  machine->machineIcon = ChildWith<platform::SpriteRenderer>(root, "MachineIcon");
  machine->itemMakeIcon = ChildWith<platform::SpriteRenderer>(root, "ItemMake");
  // The product is emoji art a cell across; on the hob it is drawn about half that.
  machine->itemMakeIcon->transform()->SetLocalScale({kItemScale, kItemScale, 1});
  machine->makeProductPos = Child(root, "MakeProductPos");
  machine->openUpgradeBtn = TapButton<ButtonAnimationClick>(root, "OpenUpgrade", {1.f, 1.f});
  // By particle type: smoke, water, cut. Each plays while the machine cooks (it is active then).
  const std::pair<const char*, CookingEffect::Look> effects[] = {
      {"Smoke", CookingEffect::Look::Smoke},
      {"Water", CookingEffect::Look::Drops},
      {"Cut", CookingEffect::Look::Flecks}};
  for (const auto& [name, look] : effects) {
    GameObject* effect = Child(root, name, false);
    effect->transform().SetLocalPosition({0, kEffectY, 0});
    effect->AddComponent<CookingEffect>()->Build(look, kEffectPieces, "Foreground");
    machine->machineMakeParticle.push_back(effect);
  }

  GameObject* boxObject = Child(root, "Box");
  auto* skeleton = boxObject->AddComponent<platform::SkeletonAnimation>();
  skeleton->skeletonDataAsset = "skeletons/box.json";
  auto* box = boxObject->AddComponent<Box>();
  box->animationSpine = boxObject->AddComponent<KVR::Animation::AnimationSpineController>();
  boxObject->AddComponent<platform::BoxCollider2D>()->size = {1.f, 1.f};
  boxObject->AddComponent<SpringyButtonAnimation>()->eventChannelOnClick =
      Channel(kMachineBoxOpenedChannel);
  machine->boxAnimation = box;
  AddBoxEffects(box);
  return root;
}

}  // namespace

void RegisterProductTemplates() {
  platform::Templates::Register(kProductLineTemplate, BuildProductLine);
  platform::Templates::Register(kMachineTemplate, BuildMachine);
}
