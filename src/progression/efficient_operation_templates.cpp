/*
 * Builds the object trees of the Boosts window and the booster announcement in code and wires
 * their parts into the fields of the UI components. AttachEfficientOperation registers the two
 * builders as templates and instantiates them under a canvas. Item rows are made with the window,
 * from the EfficiencyItems table; marketing rows are made later, through the BuildMarketingRow
 * function the window is given. The behaviour lives in the components, so what is set here is
 * layout, captions and starting visibility.
 */
#include "progression/efficient_operation_templates.h"

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "progression/efficient_operation_ui.h"
#include "progression/global_buff_intro_ui.h"
#include "progression/item_element.h"
#include "progression/marketing_element.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"
#include "ui/vertical_stack.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kBottom, ui_style::kCenter, ui_style::kLeft, ui_style::kRight, ui_style::kTop;
using ui_style::LocalizedText;
constexpr Color kWhite = Color::white();
constexpr float kRowWidth = 860, kRowHeight = 190;

// Reaches the text component that shares an object with its localize event, for styling
// LocalizedText takes no argument for. The result is used unchecked, so the event must sit on an
// object that has a text.
platform::Text* TextOf(LocalizeEvent* event) {
  return event->gameObject()->GetComponent<platform::Text>();
}

struct ItemLook {
  const char* icon;
  const char* tag;  // printed over the icon
};

// The gold pile leaves the switch for the coin below, which also serves as the fallback. An empty
// tag means BuildRow prints nothing over the icon.
ItemLook LookOf(BuyType type) {
  switch (type) {
    case BuyType::SPEED:
      return {"icon_bolt", ""};
    case BuyType::X2_REVENUE:
      return {"icon_cash", "x2"};
    case BuyType::X5_REVENUE:
      return {"icon_money", "x5"};
    case BuyType::GOLD_REVENUE:
      break;
  }
  return {"coin", ""};
}

// Builds one shop row. Across its 860 units the icon takes 30 to 160, the title 190 to 600 and the
// buy button 606 to 836, so widening one of them means moving its neighbour. The row is placed at
// 0, 0 because the list's VerticalStack is there to space the rows.
ItemElement* BuildRow(GameObject* parent, const ItemStats& stats) {
  GameObject* root = ui::Place(ui::Object(kItemElementTemplate, parent), ui_style::kTop, {0, 0},
                               {kRowWidth, kRowHeight});
  // The background does not take taps; the buy button has an image of its own for that.
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = root->AddComponent<ItemElement>();
  row->itemStats = stats;
  const ItemLook look = LookOf(stats.type);
  GameObject* icon = ui_style::Icon(root, look.icon, kLeft, {30, 0}, 130);
  if (*look.tag) ui_style::Bold(icon, look.tag, 44, kBottom, {30, 10}, {90, 56});

  row->titleLocalizeEvent = LocalizedText(root, "Title", kLeft, {190, 0}, {410, 160}, 36, P::kInk,
                                          platform::FontFace::Bold);
  TextOf(row->titleLocalizeEvent)->alignment = platform::TextAnchor::MiddleLeft;
  row->titleLocalizeEvent->SetReferenceWithVariables("UI", stats.title);

  GameObject* button = ui::Place(ui::Object("Buy", root), kRight, {-24, 0}, {230, 120});
  ui::AddImage(button, "button_green", kWhite, platform::ImageType::Sliced);
  row->buyBtn = button->AddComponent<SpringyButtonAnimation>();
  row->buyCost = LocalizedText(button, "Price", kCenter, {0, 4}, {210, 110}, 40, kWhite,
                               platform::FontFace::Bold);
  row->buyCost->SetReferenceWithVariables("UI", "item_price");
  row->freeLocalize = {"UI", "free"};
  row->costLocalize = {"UI", "item_cost"};

  // The gold pile's overlay while the map makes nothing: the row's last child.
  if (stats.type == BuyType::GOLD_REVENUE) {
    // Made after the title and the button so that it draws over them. Its image keeps its raycast
    // setting, unlike the row's background, so while shown it also lies between the player and the
    // buy button.
    GameObject* closed = ui::Object("Unavailable", root);
    ui::Rect(closed)->Stretch();
    ui::AddImage(closed, "panel_well", Color{0.2f, 0.2f, 0.2f, 0.75f}, platform::ImageType::Sliced);
    LocalizedText(closed, "Text", kCenter, {0, 0}, {800, 150}, 38, kWhite, platform::FontFace::Bold)
        ->localizedString.SetReference("UI", "item_unavailable");
    closed->SetActive(false);
  }
  return row;
}

// One marketing row: the product, what a sale earns and how fast it cooks, the campaign's length
// (its time left while it runs) and the start and stop buttons.
MarketingElement* BuildMarketingRow(GameObject* parent) {
  // The name is a plain label: marketing rows are not a registered template, and the window makes
  // them by calling this function.
  GameObject* root = ui::Place(ui::Object("MarketingElement", parent), ui_style::kTop, {0, 0},
                               {kRowWidth, kRowHeight});
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = root->AddComponent<MarketingElement>();
  GameObject* icon = ui_style::Icon(root, "coin", kLeft, {30, 10}, 120);
  row->icon = icon->GetComponent<platform::Image>();
  row->levelLocalizeEvent = LocalizedText(root, "Level", kLeft, {20, -70}, {150, 44}, 30, P::kInk,
                                          platform::FontFace::Bold);
  row->levelLocalizeEvent->SetReferenceWithVariables("UI", "marketing_level");
  // The three texts share a left edge at 190 and end at 490, clear of the buttons, which start at
  // 860 - 24 - 300 = 536.
  row->goldText = ui_style::Label(root, "", 36, P::kInk, platform::FontFace::Bold,
                                  platform::TextAnchor::MiddleLeft, kLeft, {190, 40}, {300, 52});
  row->cooldownText =
      ui_style::Label(root, "", 32, P::kInk, platform::FontFace::Bold,
                      platform::TextAnchor::MiddleLeft, kLeft, {190, -10}, {300, 52});
  row->marketingTimeText =
      ui_style::Label(root, "", 32, P::kInk, platform::FontFace::Bold,
                      platform::TextAnchor::MiddleLeft, kLeft, {190, -58}, {300, 52});
  GameObject* hot = ui_style::Icon(root, "icon_megaphone", kLeft, {100, 50}, 70);
  row->hotIcon = hot;
  hot->SetActive(false);

  row->activateBtn = ui_style::Button<SpringyButtonAnimation>(root, "Activate", "button_green",
                                                              kRight, {-24, 0}, {300, 130});
  // A grey face stretched over the green button. It is made before the caption, so the caption
  // stays readable on top, and it ignores raycasts, so it does not itself catch taps meant for the
  // button.
  GameObject* off = ui::Object("Off", row->activateBtn->gameObject());
  ui::Rect(off)->Stretch();
  ui::AddImage(off, "button_gray", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  off->SetActive(false);
  row->activateOff = off;
  // Despite its name this is the start button's whole caption; the two references below are the
  // wordings for starting and for waiting.
  row->delayTimeText = LocalizedText(row->activateBtn->gameObject(), "Caption", kCenter, {0, 4},
                                     {280, 120}, 34, kWhite, platform::FontFace::Bold);
  row->delayTimeText->SetReferenceWithVariables("UI", "marketing_button");
  row->activateLocalized = {"UI", "marketing_activate"};
  row->cooldownLocalized = {"UI", "marketing_cooldown"};
  // Takes the same place and size as the start button, so one of the two has to be hidden at any
  // time; a new row begins with this one hidden.
  row->stopBtn = ui_style::Button<SpringyButtonAnimation>(root, "Stop", "button_red", kRight,
                                                          {-24, 0}, {300, 130});
  // Rows are made in play, after the texts were first filled: fill this one now.
  ui_style::Caption(row->stopBtn->gameObject(), "marketing_stop", 38, kCenter, {0, 4}, {280, 110})
      ->Refresh();
  row->stopBtn->gameObject()->SetActive(false);
  return row;
}

// Builds the window with both tabs in place. The Window call comes first because it provides
// popup->contents, the parent of the tab buttons and the two groups.
GameObject* BuildPopup(GameObject* parent) {
  GameObject* root = ui::Object(kEfficientOperationTemplate, parent);
  auto* popup = ui_style::Window<EfficientOperationUI>(root, {960, 1180}, "boosts_title");
  popup->popupType = PopupType::EFFICIENT_OPERATION;
  // The window keeps the address of the shared channel asset, so code that fetches the channel by
  // the same name raises the very one the window listens to.
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenEfficientOperationChannel);

  // The tab buttons under the title; the marketing tab joins when marketing has content.
  GameObject* tabs = ui::Place(ui::Object("Tabs", popup->contents), kTop, {0, -150}, {860, 110});
  // Makes one tab button. Two buttons 400 wide, centred at -210 and 210, span -410 to -10 and 10
  // to 410, which leaves a gap of 20 inside the 860-wide strip.
  auto tab = [&](const char* name, const char* caption, Vector2 pos) {
    auto* b =
        ui_style::Button<ButtonAnimationClick>(tabs, name, "button_blue", kCenter, pos, {400, 100});
    // EfficientOperationUI::SelectTab looks this component up on the button to recolour it;
    // without it the tab would still switch but keep its colour.
    auto* look = b->gameObject()->AddComponent<ImageColorStats>();
    look->icon = b->gameObject()->GetComponent<platform::Image>();
    ui_style::Caption(b->gameObject(), caption, 40, kCenter, {0, 4}, {380, 90});
    return b;
  };
  popup->openItemBtn = tab("ItemsTab", "boosts_tab_items", {-210, 0});
  popup->openMarketingBtn = tab("MarketingTab", "boosts_tab_marketing", {210, 0});

  // Both groups occupy the same rectangle. SelectTab shows one and hides the other through the
  // CanvasGroup's alpha and input flags, so the component is needed on each.
  auto group = [&](const char* name) {
    GameObject* g = ui::Place(ui::Object(name, popup->contents), kTop, {0, -290}, {900, 860});
    return g->AddComponent<platform::CanvasGroup>();
  };
  popup->itemGroup = group("Items");
  popup->marketingGroup = group("Marketing");
  GameObject* list =
      ui::Place(ui::Object("List", popup->itemGroup->gameObject()), kTop, {0, 0}, {kRowWidth, 900});
  // Four rows of 190 with three gaps of 18 take 814 units, which fits the group's 860; a fifth row
  // would need 1022.
  list->AddComponent<VerticalStack>()->spacing = 18;
  // Rows are added in the table's order. They are not live yet: the window's InitDone later sets
  // up their buttons and refreshes them.
  for (const ItemStats& stats : EfficiencyItems()) {
    popup->itemElements.push_back(BuildRow(list, stats));
  }

  // The marketing tab: the reset panel over the rows, shown while the wait runs.
  GameObject* marketing = popup->marketingGroup->gameObject();
  // Starts hidden; RefreshMarketing shows it while the level's marketing data reports a delay.
  popup->resetPanel = ui::Place(ui::Object("Reset", marketing), kTop, {0, 0}, {kRowWidth, 130});
  TextOf(
      ui_style::Caption(popup->resetPanel, "marketing_reset_info", 34, kLeft, {10, 0}, {520, 120}))
      ->alignment = platform::TextAnchor::MiddleLeft;
  popup->resetTimeBtn = ui_style::Button<SpringyButtonAnimation>(
      popup->resetPanel, "ResetTime", "button_green", kRight, {-24, 0}, {300, 110});
  ui_style::Caption(popup->resetTimeBtn->gameObject(), "marketing_reset", 36, kCenter, {0, 4},
                    {280, 100});
  popup->resetPanel->SetActive(false);
  // Begins 150 down, below the 130-high reset panel, whether or not that panel is visible, so the
  // rows do not jump when it appears.
  popup->contentGrid = ui::Place(ui::Object("List", marketing), kTop, {0, -150}, {kRowWidth, 900});
  popup->contentGrid->AddComponent<VerticalStack>()->spacing = 18;
  // Handed over as a function because the machine lines are not known while the template is built;
  // BuildMarketingTab calls it once per line.
  popup->marketingElementPref = BuildMarketingRow;
  return root;
}

// Builds the full-screen booster announcement: a dimmed backdrop, a content group with icon, title
// and subtitle, and a timer pill. The fields filled here are the stops and texts that
// GlobalBuffIntroUI works with.
GameObject* BuildIntro(GameObject* parent) {
  GameObject* root = ui::Object(kGlobalBuffIntroTemplate, parent);
  ui::Rect(root)->Stretch();
  auto* intro = root->AddComponent<GlobalBuffIntroUI>();
  intro->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  intro->disableAutoHide = true;
  intro->SetStatsPopup(false);
  ui::AddImage(root, "square", Color{0, 0, 0, 0.55f});
  // One entry per booster: type, icon, title key, subtitle key. The icons repeat those LookOf
  // gives the matching shop rows, so change both places together to keep them alike.
  intro->buffGlobalConfigs = {
      {BuffGlobalType::X5_REVENUE,
       "icon_money",
       {"UI", "booster_x5_revenue"},
       {"UI", "booster_x5_revenue_subtitle"}},
      {BuffGlobalType::X2_REVENUE,
       "icon_cash",
       {"UI", "booster_x2_revenue"},
       {"UI", "booster_x2_revenue_subtitle"}},
      {BuffGlobalType::SPEED,
       "icon_bolt",
       {"UI", "booster_speed"},
       {"UI", "booster_speed_subtitle"}},
  };

  GameObject* content = ui::Place(ui::Object("Content", root), kCenter, {0, 265}, {900, 900});
  intro->content = content->AddComponent<platform::CanvasGroup>();
  // The content lets taps through to the backdrop behind it.
  intro->content->blocksRaycasts = false;
  GameObject* icon = ui::Place(ui::Object("Icon", content), kCenter, {0, 60}, {280, 280});
  intro->icon = ui::AddImage(icon, "icon_cash");
  intro->icon->preserveAspect = true;
  intro->icon->raycastTarget = false;
  // Step1 to Step3 carry no image: they are small empty objects that mark positions.
  intro->moveStep1 = ui::Place(ui::Object("Step1", content), kCenter, {0, 160}, {10, 10});

  intro->titleLocalizedEvent = LocalizedText(content, "Title", kCenter, {0, -150}, {880, 110}, 72,
                                             P::kYellow, platform::FontFace::Bold);
  TextOf(intro->titleLocalizedEvent)->outlineColor = P::kOutline;
  TextOf(intro->titleLocalizedEvent)->outlineWidth = 0.3f;
  intro->titleLocalizedEvent->SetReferenceWithVariables("UI", "booster_intro_title");
  intro->subTitleLocalizedEvent = LocalizedText(content, "Subtitle", kCenter, {0, -240}, {880, 80},
                                                42, kWhite, platform::FontFace::Bold);
  intro->subTitleLocalizedEvent->SetReferenceWithVariables("UI", "booster_intro_subtitle");

  // The time left: the icon lands at the pill's left end, the text nudges right.
  GameObject* timer = ui::Place(ui::Object("Timer", content), kCenter, {0, -360}, {420, 100});
  GameObject* pill = ui::Place(ui::Object("Cooldown", timer), kCenter, {30, 0}, {330, 90});
  ui::AddImage(pill, "panel", Color{0.16f, 0.09f, 0.05f, 0.8f}, platform::ImageType::Sliced)
      ->raycastTarget = false;
  intro->cooldown = pill;
  intro->cooldownText = ui_style::Bold(pill, "", 48, kCenter, {0, 2}, {300, 80});
  // This marker belongs to the timer while Step3 belongs to the pill, so moving the pill shifts
  // Step3 and leaves this one behind.
  intro->moveStep2 = ui::Place(ui::Object("Step2", timer), kLeft, {20, 0}, {10, 10});
  intro->moveStep3 = ui::Place(ui::Object("Step3", pill), kCenter, {12, 0}, {10, 10});
  return root;
}

}  // namespace

// Fields are type, title key, price in gems and minutes: the x2 item costs 20 gems for 30 minutes,
// the gold pile 25 gems for 60 minutes of production. The list is built on the first call and the
// same one is returned afterwards, so references to it stay valid.
const std::vector<ItemStats>& EfficiencyItems() {
  static const std::vector<ItemStats> items = {
      {BuyType::SPEED, "item_speed", 10, 10},
      {BuyType::X2_REVENUE, "item_x2_revenue", 20, 30},
      {BuyType::X5_REVENUE, "item_x5_revenue", 40, 10},
      {BuyType::GOLD_REVENUE, "item_gold", 25, 60},
  };
  return items;
}

// Safe to repeat: both templates are registered together, so finding the first one is enough to
// skip both. The item row's template name is used here merely as an object name and is not
// registered.
void RegisterEfficientOperationTemplates() {
  if (platform::Templates::Has(kEfficientOperationTemplate)) return;
  platform::Templates::Register(kEfficientOperationTemplate, BuildPopup);
  platform::Templates::Register(kGlobalBuffIntroTemplate, BuildIntro);
}

// Registration must come before Instantiate, which finds the builders by name. The announcement is
// instantiated second so that it lies above the window. Registration is guarded but instantiation
// is not: another call adds another pair.
void AttachEfficientOperation(GameObject* canvas) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  RegisterEfficientOperationTemplates();
  platform::Instantiate(kEfficientOperationTemplate, canvas);
  platform::Instantiate(kGlobalBuffIntroTemplate, canvas);
}
