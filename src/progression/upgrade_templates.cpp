/*
 * Builds the object trees of the map upgrade window, its row, the gem prompt and the broadcast
 * banner, and registers their builders by name. The window keeps the row's template name, and
 * UpgradePopup creates the rows from it later. Buttons, windows and sounds are tied together by
 * channels that ChannelAssets looks up by name, so no builder needs a pointer to another part of
 * the interface. The prompt and the banner are switched off through SetStatsPopup once their
 * fields are filled.
 */
#include "progression/upgrade_templates.h"

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "production/short_gold_press.h"
#include "production/upgrade_machine_btn.h"
#include "progression/boast_cast_ui.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_immediately.h"
#include "progression/upgrade_popup.h"
#include "services/piggy_bank_templates.h"
#include "ui/button_animation_kinds.h"
#include "ui/grid_control_size.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kBottom, ui_style::kCenter, ui_style::kLeft, ui_style::kRight, ui_style::kTop,
    ui_style::kTopLeft, ui_style::kTopRight;
using ui_style::LocalizedText;
constexpr Color kWhite = Color::white();
// Used for the row and for the list's cells, which have to agree.
constexpr float kRowWidth = 860, kRowHeight = 190;

// Puts a small picture at the parent's top right corner. It starts hidden and takes no pointer
// raycasts, so it can't block what lies under it.
GameObject* Badge(GameObject* parent, const char* name, const char* sprite, Vector2 pos) {
  GameObject* badge = ui::Place(ui::Object(name, parent), kTopRight, pos, {64, 64});
  ui::AddImage(badge, sprite)->raycastTarget = false;
  badge->SetActive(false);
  return badge;
}

// The list takes the piggy bank's place on the maps that show no piggy bank.
class ListUnderPiggy : public platform::Component {
 public:
  // The first height equals the one BuildUpgradePopup gives the scroll list. The difference of 240
  // covers the 220 high piggy bank panel and a gap of 20.
  static constexpr float kWithPiggy = 1080, kWithoutPiggy = 1320;
  GameObject* piggy = nullptr;
  platform::RectTransform* list = nullptr;

  // Polls the panel's state, so UpdatePiggyBank can switch the panel without knowing about the
  // list.
  void LateUpdate() override {
    // Reads the panel's own flag, which a closed window around it doesn't change. A missing panel
    // counts as hidden and gives the taller list.
    const int shown = piggy && piggy->activeSelf();
    // The size is written only when the state changes. While there is no list the state isn't
    // stored, so a list set later still gets its height.
    if (shown == shown_ || !list) return;
    shown_ = shown;
    list->SetSizeDelta({list->sizeDelta().x, shown ? kWithPiggy : kWithoutPiggy});
  }

 private:
  // Matches neither 0 nor 1, so the first pass with a list sets the height whatever the panel's
  // state is.
  int shown_ = -1;
};

GameObject* BuildRow(GameObject* parent) {
  // Centred: the list layout places rows by their centres.
  GameObject* root = ui::Place(ui::Object(kUpgradeElementTemplate, parent), kCenter, {0, 0},
                               {kRowWidth, kRowHeight});
  ui::AddImage(root, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = root->AddComponent<UpgradeElement>();
  GameObject* icon = ui::Place(ui::Object("Icon", root), kLeft, {36, 0}, {140, 140});
  row->_icon = ui::AddImage(icon, "icon_rocket");
  row->_icon->preserveAspect = true;
  row->_icon->raycastTarget = false;
  // Both badges sit on the same corner of the icon, so showing the two together would put one over
  // the other.
  row->_nameTag = Badge(icon, "Revenue", "coin", {10, 10});
  row->_clockUp = Badge(icon, "Cooking", "clock", {10, 10});
  row->_description = LocalizedText(root, "Description", kLeft, {196, 0}, {380, 150}, 38, P::kInk,
                                    platform::FontFace::Bold);
  row->_description->SetReferenceWithVariables("UI", "upgrade_description");

  GameObject* button = ui::Place(ui::Object("Buy", root), kRight, {-30, 0}, {250, 130});
  auto* image = ui::AddImage(button, "button_green", kWhite, platform::ImageType::Sliced);
  auto* buy = button->AddComponent<UpgradeUnlockButton>();
  // The button gets its own background image along with a green and a gray sprite for it, green
  // being the one it starts with.
  buy->btnIcon = image;
  buy->enableClickBackground = platform::Graphics::GetSprite("button_green");
  buy->disableClickBackground = platform::Graphics::GetSprite("button_gray");
  buy->isDragDisableClick = true;
  buy->eventChannelOnClick = &ChannelAssets::Get<VoidEventChannel>(kMapUpgradeBoughtChannel);
  auto* shortGold = button->AddComponent<ShortGoldPress>();
  shortGold->errorEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound error");
  shortGold->onRelease = true;  // a drag from the button scrolls the list
  row->_upgradeBtn = buy;
  row->_goldCost = LocalizedText(button, "Price", kCenter, {0, 4}, {230, 116}, 36, kWhite,
                                 platform::FontFace::Bold);
  row->_goldCost->SetReferenceWithVariables("UI", "upgrade_price");
  row->freeLocalized = {"UI", "free"};
  row->costLocalized = {"UI", "upgrade_buy"};
  return root;
}

GameObject* BuildUpgradePopup(GameObject* parent) {
  GameObject* root = ui::Object(kUpgradePopupTemplate, parent);
  // Window comes first because it supplies popup->contents, the parent of the panel and the list
  // below.
  auto* popup = ui_style::Window<UpgradePopup>(root, {960, 1500}, "upgrades_title");
  popup->popupType = PopupType::UPGRADE_MAP;
  popup->_upgradeFrefab = kUpgradeElementTemplate;
  // The HUD's map upgrade button raises this channel (its click channel).
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenUpgradePopupChannel);

  // The piggy bank's panel sits under the title; the list fills the rest.
  popup->piggyBankParent =
      ui::Place(ui::Object("PiggyBank", popup->contents), kTop, {0, -150}, {880, 220});
  ui::AddImage(popup->piggyBankParent, "panel_well", kWhite, platform::ImageType::Sliced);
  // The width repeats that of the panel's rectangle above; change the two together.
  popup->piggyBank = BuildPiggyBankPanel(popup->piggyBankParent, 880);
  // The gems' target is a part of the finished panel, so this has to follow BuildPiggyBankPanel.
  popup->piggyIcon = popup->piggyBank.backGroundName->gameObject();

  GridControlSize* grid =
      ui_style::ScrollList(popup->contents, {900, 1080}, 40, {kRowWidth, kRowHeight}, 16);
  // The view is the grid's outer parent. Resizing it changes the visible area of the list and
  // leaves the size of the rows alone.
  GameObject* view = grid->mainParent->gameObject();
  popup->_grid = grid;

  // Sits on the view and not on the panel: a component on the panel would stop updating once the
  // panel is hidden, just when the list has to grow.
  auto* fit = view->AddComponent<ListUnderPiggy>();
  fit->piggy = popup->piggyBankParent;
  fit->list = ui::Rect(view);

  // Hangs under the view, while the rows are created under the grid's object, so the marker isn't
  // laid out as one of them.
  popup->_upgradeFull = ui::Place(ui::Object("AllBought", view), kCenter, {0, 0}, {800, 120});
  LocalizedText(popup->_upgradeFull, "Text", kCenter, {0, 0}, {800, 120}, 48, P::kInkSoft,
                platform::FontFace::Bold)
      ->localizedString.SetReference("UI", "upgrades_all_bought");
  // Stays hidden until the popup finds the catalogue full.
  popup->_upgradeFull->SetActive(false);
  return root;
}

GameObject* BuildUpgradeImmediately(GameObject* parent) {
  GameObject* root =
      ui::Place(ui::Object(kUpgradeImmediatelyTemplate, parent), kBottom, {0, 260}, {760, 300});
  ui::AddImage(root, "panel", kWhite, platform::ImageType::Sliced);
  auto* prompt = root->AddComponent<UpgradeImmediately>();
  prompt->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  // It stays up while the player taps around the list; it closes itself.
  prompt->disableAutoHide = true;
  GameObject* icon = ui::Place(ui::Object("Icon", root), kLeft, {110, 0}, {150, 150});
  prompt->productIcon = ui::AddImage(icon, "icon_rocket");
  prompt->productIcon->preserveAspect = true;
  // No pointer to these two badges is stored on the prompt; they stay hidden children of the icon
  // under the same names as in the list row.
  Badge(icon, "Cooking", "clock", {10, 10});
  Badge(icon, "Revenue", "coin", {10, 10});
  prompt->upgradeName = LocalizedText(root, "Name", kLeft, {390, 40}, {400, 150}, 38, P::kInk);
  // Uses the same text entry as the list row, so an upgrade is worded alike in both places.
  prompt->upgradeName->SetReferenceWithVariables("UI", "upgrade_description");
  GameObject* button = ui::Place(ui::Object("Unlock", root), kRight, {-130, -50}, {220, 110});
  ui::AddImage(button, "button_blue", kWhite, platform::ImageType::Sliced);
  prompt->unlockBtn = button->AddComponent<ButtonAnimationClick>();
  // Plain text without a localized entry; it starts empty and shows whatever cost is written to
  // it.
  prompt->upgradeCost =
      ui::AddText(ui::Place(ui::Object("Cost", button), kCenter, {0, 4}, {200, 100}), "", 44,
                  kWhite, platform::FontFace::Bold);
  // Called last, when the canvas group, texts and button it may need are in place.
  prompt->SetStatsPopup(false);
  return root;
}

GameObject* BuildBoastCast(GameObject* parent) {
  // The banner's heights are measured from a point 400 above the screen centre: it rests near
  // the top edge and leaves through it.
  GameObject* root = ui::Place(ui::Object(kBoastCastTemplate, parent), kCenter, {0, 400}, {0, 0});
  // The root has no size of its own and serves as the point the content is placed from.
  auto* banner = root->AddComponent<BoastCastUI>();
  banner->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  banner->disableAutoHide = true;
  banner->disableAllAutoHide = true;
  // The starting height comes from BoastCastUI, so the template and the banner's movement share
  // one value.
  banner->content =
      ui::Place(ui::Object("Content", root), kTop, {0, BoastCastUI::START_Y}, {900, 130});
  ui::AddImage(banner->content, "panel", Color{0.16f, 0.09f, 0.05f, 0.92f},
               platform::ImageType::Sliced);
  // A second group besides the root's, so the content can be faded apart from the whole banner.
  banner->content->AddComponent<platform::CanvasGroup>();
  banner->localizeSubtitleEvent = LocalizedText(banner->content, "Message", kCenter, {0, 0},
                                                {860, 110}, 44, kWhite, platform::FontFace::Bold);
  banner->localizeSubtitleEvent->SetReferenceWithVariables("UI", "banner_message");
  // Pairs message types with their texts; a new type with a fixed text gets its pair here.
  banner->boardCastConfigs = {{BoastCastType::NOT_ENOUGH_GEMS, {"UI", "not_enough_gems"}},
                              {BoastCastType::COMPLETE_STAGE, {"UI", "complete_stage"}}};
  banner->errorEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound error");
  banner->SetStatsPopup(false);
  return root;
}

}  // namespace

// Stores builders under their names and has to run before the first of these is instantiated. The
// piggy bank's templates are included, so one call covers the whole upgrade window.
void RegisterUpgradeTemplates() {
  platform::Templates::Register(kUpgradeElementTemplate, BuildRow);
  platform::Templates::Register(kUpgradePopupTemplate, BuildUpgradePopup);
  platform::Templates::Register(kUpgradeImmediatelyTemplate, BuildUpgradeImmediately);
  platform::Templates::Register(kBoastCastTemplate, BuildBoastCast);
  RegisterPiggyBankTemplates();
}
