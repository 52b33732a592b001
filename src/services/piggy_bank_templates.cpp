/*
 * Builds the piggy bank's window and its reusable panel as object trees. Registration ties the
 * window builder to its template name; the builder lays out a body, has the panel built inside it
 * and adds one more line of text. The panel builder returns a struct of pointers to the pieces it
 * made, and the struct's holder refreshes them later, so no code here reads the bank's state.
 */
#include "services/piggy_bank_templates.h"

#include "core/channel_assets.h"
#include "platform/art_palette.h"
#include "platform/graphics.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "services/piggy_bank_ui.h"
#include "ui/bar_scale_animation.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/two_state_helpers.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kCenter, ui_style::kLeft, ui_style::LocalizedText;

GameObject* BuildPiggyBankWindow(GameObject* parent) {
  GameObject* root = ui::Object(kPiggyBankUITemplate, parent);
  auto* popup = ui_style::Window<PiggyBankUI>(root, {900, 760}, "piggy_bank_title");
  popup->popupType = PopupType::PIGGY_BANK;
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenPiggyBankChannel);
  GameObject* body = ui::Place(ui::Object("Panel", popup->contents), kCenter, {0, -40}, {820, 520});
  // Must match the body's width of 820: the panel sizes its amount, bar and description from this
  // number, not from the parent.
  popup->panel = BuildPiggyBankPanel(body, 820);
  LocalizeEvent* more =
      LocalizedText(body, "PutMore", {0.5f, 0}, {0, 30}, {780, 70}, 36, P::kInkSoft);
  more->localizedString.SetReference("UI", "piggy_bank_put_more");
  // This line of text belongs to the window alone, so its pointer is added to the struct here and
  // not by BuildPiggyBankPanel.
  popup->panel.textPutMore = more->gameObject();
  return root;
}

}  // namespace

PiggyBankPanel BuildPiggyBankPanel(GameObject* parent, float width) {
  PiggyBankPanel panel;
  GameObject* icon = ui::Place(ui::Object("Piggy", parent), kLeft, {50, 0}, {170, 170});
  auto* iconImage = ui::AddImage(icon, "icon_piggy");
  iconImage->preserveAspect = true;
  auto* look = icon->AddComponent<ImageStats>();
  look->icon = iconImage;
  // A full bank shows the gems it holds instead of the piggy waiting to be fed.
  look->enableSpriteChanges = platform::Graphics::GetSprite("icon_piggy");
  look->disableSpriteChanges = platform::Graphics::GetSprite("icon_gem");
  panel.backGroundName = look;

  // With a width of 820 the amount and the bar below are each 530 wide; a width of 290 or less
  // leaves them no room.
  GameObject* amount = ui::Place(ui::Object("Amount", parent), kLeft, {250, 55}, {width - 290, 70});
  panel.diamondReward = ui::AddText(amount, "", 48, P::kInk, platform::FontFace::Bold);

  GameObject* track = ui::Place(ui::Object("Bar", parent), kLeft, {250, 0}, {width - 290, 44});
  ui::AddImage(track, "bar_track", platform::Color::white(), platform::ImageType::Sliced);
  GameObject* fill = ui::Object("Fill", track);
  ui::Rect(fill)->Stretch(4, 4, 4, 4);
  ui::AddImage(fill, "bar_fill", P::kGem, platform::ImageType::Sliced);
  auto* bar = track->AddComponent<BarScaleAnimation>();
  // The animation scales this child and not the track, so the track keeps its full size while the
  // bar fills.
  bar->fillObject = fill;
  panel.barAnim = bar;

  panel.info = LocalizedText(parent, "Info", kLeft, {240, -60}, {width - 260, 70}, 32, P::kInkSoft);
  panel.info->SetReferenceWithVariables("UI", "upgrade_description");
  panel.nonFull = {"UI", "piggy_bank_not_full"};
  panel.full = {"UI", "piggy_bank_full"};
  return panel;
}

void RegisterPiggyBankTemplates() {
  platform::Templates::Register(kPiggyBankUITemplate, BuildPiggyBankWindow);
}
