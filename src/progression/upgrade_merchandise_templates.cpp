/*
 * Builds the object trees of the Perks window and of one row, and registers both builders under
 * their template names. The window holds no rows when built: it stores the row's template name,
 * and the popup instantiates that name once per merchandise line. The builders fill the public
 * fields of the popup and row components, so those classes find their parts without searching the
 * tree. Registration has to come before either name is instantiated.
 */
#include "progression/upgrade_merchandise_templates.h"

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "progression/upgrade_merchandise_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "ui/button_animation_kinds.h"
#include "ui/grid_control_size.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kBottom, ui_style::kCenter, ui_style::kLeft, ui_style::kRight, ui_style::kTop;
using ui_style::LocalizedText;
constexpr Color kWhite = Color::white();
// BuildRow and the scroll list's cells both use this size, so a change here keeps them in step.
constexpr float kRowWidth = 860, kRowHeight = 170;

GameObject* BuildRow(GameObject* parent) {
  // Centred: the list layout places rows by their centres.
  GameObject* root = ui::Place(ui::Object(kUpgradeMerchandiseElementTemplate, parent), kCenter,
                               {0, 0}, {kRowWidth, kRowHeight});
  // The background takes no pointer raycasts; the buy button's image is left as a target.
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = root->AddComponent<UpgradeMerchandiseElement>();
  GameObject* icon = ui::Place(ui::Object("Icon", root), kLeft, {30, 0}, {120, 120});
  row->icon = ui::AddImage(icon, "icon_cash");
  row->icon->preserveAspect = true;
  row->icon->raycastTarget = false;

  row->infoLocalizeEvent = LocalizedText(root, "Info", kLeft, {170, 34}, {420, 70}, 36, P::kInk,
                                         platform::FontFace::Bold);
  row->infoLocalizeEvent->SetReferenceWithVariables("UI", "merch_info");

  // Locked and Unlocked take the same rectangle, so their texts would overlap if both were shown.
  row->lockContent = ui::Place(ui::Object("Locked", root), kLeft, {170, -36}, {420, 60});
  LocalizedText(row->lockContent, "Text", kLeft, {0, 0}, {420, 60}, 30, P::kInkSoft)
      ->localizedString.SetReference("UI", "merch_not_bought");
  row->unLockContent = ui::Place(ui::Object("Unlocked", root), kLeft, {170, -36}, {420, 60});
  row->levelLocalizeEvent =
      LocalizedText(row->unLockContent, "Level", kLeft, {0, 0}, {150, 60}, 30, P::kInkSoft);
  row->levelLocalizeEvent->SetReferenceWithVariables("UI", "level_value");
  // The rate shares the Unlocked area with the level: 160 + 260 = 420, the full width of the
  // parent.
  row->rateTxt =
      ui::AddText(ui::Place(ui::Object("Rate", row->unLockContent), kLeft, {160, 0}, {260, 60}), "",
                  30, P::kInk, platform::FontFace::Bold);
  row->rateTxt->alignment = platform::TextAnchor::MiddleLeft;

  // Buy, BuyLocked and Max have the same place and size, as three states of one button. A change
  // to one rectangle has to be repeated in the other two.
  GameObject* button = ui::Place(ui::Object("Buy", root), kRight, {-24, 0}, {240, 120});
  ui::AddImage(button, "button_green", kWhite, platform::ImageType::Sliced);
  row->upgradeBtn = button->AddComponent<SpringyButtonAnimation>();
  row->diamondCost = LocalizedText(button, "Price", kCenter, {0, 4}, {220, 110}, 34, kWhite,
                                   platform::FontFace::Bold);
  row->diamondCost->SetReferenceWithVariables("UI", "merch_price");
  row->freeLocalizeString = {"UI", "free"};
  row->costLocalizeString = {"UI", "upgrade_buy"};

  row->upgradeBtnLock = ui::Place(ui::Object("BuyLocked", root), kRight, {-24, 0}, {240, 120});
  ui::AddImage(row->upgradeBtnLock, "button_gray", kWhite, platform::ImageType::Sliced)
      ->raycastTarget = false;
  LocalizedText(row->upgradeBtnLock, "Text", kCenter, {0, 4}, {220, 110}, 30, kWhite,
                platform::FontFace::Bold)
      ->localizedString.SetReference("UI", "merch_locked");

  row->upgradeBtnMax = ui::Place(ui::Object("Max", root), kRight, {-24, 0}, {240, 120});
  LocalizedText(row->upgradeBtnMax, "Text", kCenter, {0, 0}, {220, 110}, 40, P::kInk,
                platform::FontFace::Bold)
      ->localizedString.SetReference("UI", "max");
  // A new row starts with Buy as the one visible state of the three.
  row->upgradeBtnLock->SetActive(false);
  row->upgradeBtnMax->SetActive(false);
  return root;
}

GameObject* BuildPopup(GameObject* parent) {
  GameObject* root = ui::Object(kUpgradeMerchandisePopupTemplate, parent);
  auto* popup = ui_style::Window<UpgradeMerchandisePopup>(root, {960, 1500}, "merch_title");
  popup->popupType = PopupType::UPGRADE_GLOBAL;
  popup->_upgradeMerchandiseFrefab = kUpgradeMerchandiseElementTemplate;
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenUpgradeMerchandiseChannel);

  // The view is 900 wide and a row 860, which leaves 40 units to spare.
  GridControlSize* grid =
      ui_style::ScrollList(popup->contents, {900, 1300}, 40, {kRowWidth, kRowHeight}, 14);
  popup->_grid = grid;
  return root;
}

}  // namespace

void RegisterUpgradeMerchandiseTemplates() {
  // The popup is registered last, so finding its name means the row is registered too. This makes
  // repeated calls harmless.
  if (platform::Templates::Has(kUpgradeMerchandisePopupTemplate)) return;
  platform::Templates::Register(kUpgradeMerchandiseElementTemplate, BuildRow);
  platform::Templates::Register(kUpgradeMerchandisePopupTemplate, BuildPopup);
}
