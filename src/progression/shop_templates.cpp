/*
 * Builds the shop window and the short-of-gems window and registers their builders as templates.
 * The offer table drives the shop: each row becomes a card whose ShopButton gets the row's numbers
 * and the widgets it will drive, and the piggy bank's panel goes below the last card. Captions and
 * amounts get their values later, from ShopButton::SetupInfo when the shop is shown. AttachShop
 * registers the templates before it instantiates them, then gives the offers their gem fly.
 */
#include "progression/shop_templates.h"

#include <iterator>
#include <utility>

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "progression/insufficient_gems_ui.h"
#include "progression/shop_button.h"
#include "progression/shop_ui.h"
#include "services/piggy_bank_shop.h"
#include "services/piggy_bank_templates.h"
#include "ui/button_animation_kinds.h"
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

using ui_style::Button, ui_style::Caption, ui_style::Icon, ui_style::LocalizedText;
using ui_style::kCenter, ui_style::kLeft, ui_style::kRight, ui_style::kTop;
constexpr Color kWhite = Color::white();
// The step is the card's height plus a gap of 20. Cards run downward from the top, so places 0, 1
// and 2 stand at y -130, -400 and -670.
constexpr float kCardWidth = 880, kCardHeight = 250, kCardStep = 270, kFirstCardY = -130;
constexpr Color kClaimShadow{0.08f, 0.22f, 0.06f, 0.45f};

// One row of the offer table, copied field by field into the ShopButton's stats. `title` does
// double duty: it names the card's object and is the key of the offer's title in the "UI" table.
struct Offer {
  ButtonType type;
  const char* icon;
  const char* title;
  int value;  // gems, or booster minutes
  const char* amount;
  int maxValue;
  // ShopButton::Claim takes the ad-free path for ADS_GET_GEM alone, so the flag belongs on that
  // row.
  bool freeFirstTime;
};

// The day's offers. The HUD's shop arrow counts on these daily limits (3, 2, 1).
constexpr Offer kOffers[] = {
    {ButtonType::ADS_GET_GEM, "icon_gem", "shop_gems", 20, "<sprite=1>20", 3, true},
    {ButtonType::ADS_SPEED, "icon_bolt", "shop_speed", 10, "x1.25", 2, false},
    {ButtonType::ADS_X5_REVENUE, "icon_money", "shop_x5", 5, "x5", 1, false},
};

// Builds the card at zero-based `place` and returns its ShopButton. Two fields stay unset:
// `getCoinEffect` comes from AttachShop and `shopUI` from ShopUI::BindOffers, which also connects
// the claim button to Claim.
ShopButton* BuildOffer(GameObject* parent, const Offer& offer, int place) {
  GameObject* card = ui::Place(ui::Object(offer.title, parent), kTop,
                               {0, kFirstCardY - kCardStep * static_cast<float>(place)},
                               {kCardWidth, kCardHeight});
  ui::AddImage(card, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* button = card->AddComponent<ShopButton>();
  ShopButtonDailyGiftStats& stats = button->statsConfig;
  stats.type = offer.type;
  stats.tile = {"UI", offer.title};
  // Booster titles name their minutes; the gem title ignores the variable.
  stats.tile.Add("value", offer.value);
  stats.value = offer.value;
  stats.amountValue = offer.amount;
  stats.maxValue = offer.maxValue;
  stats.isFreeFirstTime = offer.freeFirstTime;

  Icon(card, offer.icon, kLeft, {30, 0}, 150);
  button->titleLocalizeEvent = LocalizedText(card, "Title", kLeft, {200, 50}, {360, 100}, 32,
                                             P::kInk, platform::FontFace::Bold);
  button->titleLocalizeEvent->gameObject()->GetComponent<platform::Text>()->alignment =
      platform::TextAnchor::MiddleLeft;
  // This entry is a frame with a "title" variable. SetupInfo puts `stats.tile` into it, so the
  // offer's own string is resolved inside another one.
  button->titleLocalizeEvent->SetReferenceWithVariables("UI", "shop_offer_title");
  button->amountTxt =
      ui::AddText(ui::Place(ui::Object("Amount", card), kLeft, {200, -40}, {370, 90}), "", 60,
                  P::kGemDark, platform::FontFace::Bold);
  button->amountTxt->alignment = platform::TextAnchor::MiddleLeft;

  auto* claim =
      Button<SpringyButtonAnimation>(card, "Claim", "button_green", kRight, {-24, 0}, {290, 150});
  button->mainBtn = claim;
  auto* colour = claim->gameObject()->AddComponent<ImageColorStats>();
  colour->icon = claim->gameObject()->GetComponent<platform::Image>();
  button->imageColorStats.push_back(colour);
  // The button stands on a shadow while it can be claimed and sinks flat when it cannot.
  auto* shadow = claim->gameObject()->AddComponent<ShadowColorStats>();
  shadow->shadow = claim->gameObject()->AddComponent<platform::Shadow>();
  shadow->shadow->effectDistance = {0, -8};
  shadow->shadowEnableColor = kClaimShadow;
  shadow->shadowDisableColor = platform::Color{0, 0, 0, 0};
  shadow->ChangeStats(true);
  button->shadowColorStats.push_back(shadow);
  button->btnLocalizeEvent = LocalizedText(claim->gameObject(), "Caption", kCenter, {0, 4},
                                           {270, 140}, 36, kWhite, platform::FontFace::Bold);
  // The caption works the same way through the variable "text", which SetupInfo fills with one of
  // the three strings below. For the gem offer after its free claim and one ad, `valueLocalized`
  // gets value 2 and max_value 3.
  button->btnLocalizeEvent->SetReferenceWithVariables("UI", "shop_claim");
  button->freeLocalized = {"UI", "free"};
  button->valueLocalized = {"UI", "shop_watch_left"};
  button->resetLocalized = {"UI", "shop_come_back"};

  GameObject* arrow = Icon(claim->gameObject(), "arrow_down", kTop, {0, 60}, 70);
  arrow->AddComponent<platform::CanvasGroup>();
  button->noti = arrow->AddComponent<Noti>();
  return button;
}

// The panel starts from where one more card would stand: with three offers `top` is -130 - 270 * 3
// = -940 and the panel goes to -970. Another row moves it 270 lower, but the window's height in
// BuildShop is a fixed number and does not follow.
void BuildPiggyPanel(GameObject* parent, ShopUI* shop) {
  const float top = kFirstCardY - kCardStep * static_cast<float>(std::size(kOffers));
  GameObject* body =
      ui::Place(ui::Object("PiggyBank", parent), kTop, {0, top - 30}, {kCardWidth, 380});
  ui::AddImage(body, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* piggy = body->AddComponent<PiggyBankShop>();
  piggy->panel = BuildPiggyBankPanel(body, kCardWidth);
  LocalizeEvent* more =
      LocalizedText(body, "PutMore", {0.5f, 0}, {0, 20}, {820, 56}, 30, P::kInkSoft);
  more->localizedString.SetReference("UI", "piggy_bank_put_more");
  piggy->panel.textPutMore = more->gameObject();
  shop->piggyBankShop = piggy;
}

GameObject* BuildShop(GameObject* parent) {
  GameObject* root = ui::Object(kShopUITemplate, parent);
  auto* shop = ui_style::Window<ShopUI>(root, {960, 1390}, "shop_title");
  shop->popupType = PopupType::SHOP;
  shop->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenShopChannel);
  int place = 0;
  for (const Offer& offer : kOffers) {
    shop->shopButtons.push_back(BuildOffer(shop->contents, offer, place++));
  }
  BuildPiggyPanel(shop->contents, shop);
  return root;
}

// The popup holds no pointer to the shop: its button raises the same channel that BuildShop gives
// the shop to open on.
GameObject* BuildInsufficientGems(GameObject* parent) {
  GameObject* root = ui::Object(kInsufficientGemsUITemplate, parent);
  auto* popup = ui_style::Window<InsufficientGemsUI>(root, {860, 760}, "not_enough_gems_title");
  Icon(popup->contents, "icon_gem", kTop, {0, -110}, 190);
  LocalizedText(popup->contents, "Text", kCenter, {0, -40}, {760, 140}, 42, P::kInk)
      ->localizedString.SetReference("UI", "not_enough_gems_to_shop");
  auto* go = Button<SpringyButtonAnimation>(popup->contents, "MoveToShop", "button_green",
                                            ui_style::kBottom, {0, 80}, {440, 140});
  Icon(go->gameObject(), "icon_shop", kLeft, {26, 4}, 86);
  Caption(go->gameObject(), "shop_go", 48, kCenter, {40, 6}, {320, 110});
  go->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kOpenShopChannel);
  popup->moveToShopBtn = go;
  return root;
}

}  // namespace

void RegisterShopTemplates() {
  // Both templates are registered together, so finding the first name is enough to make a repeat
  // call do nothing.
  if (platform::Templates::Has(kShopUITemplate)) return;
  platform::Templates::Register(kShopUITemplate, BuildShop);
  platform::Templates::Register(kInsufficientGemsUITemplate, BuildInsufficientGems);
}

ShopUI* AttachShop(GameObject* canvas, RewardFly gemFly) {
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  RegisterShopTemplates();
  auto* shop = platform::Instantiate(kShopUITemplate, canvas)->GetComponent<ShopUI>();
  // The fly is known only to the caller, so it is set on the built offers. With an empty `gemFly`,
  // PayGems adds the gems and skips the flight.
  for (ShopButton* offer : shop->shopButtons) offer->getCoinEffect = gemFly;
  platform::Instantiate(kInsufficientGemsUITemplate, canvas);
  return shop;
}
