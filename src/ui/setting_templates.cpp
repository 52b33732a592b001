/*
 * Builds the settings window from a template and hangs it on a canvas. BuildSettingUI lays out the
 * version line, three switch rows and the language row, and stores the controls in SettingUI's
 * fields; SettingUI drives them from then on. AttachSettings registers the template, instantiates
 * it and links the channel that opens the window.
 */
#include "ui/setting_templates.h"

#include "core/channel_assets.h"
#include "core/version.h"
#include "platform/art_palette.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/pro_drop_down.h"
#include "ui/setting_ui.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
constexpr float kWidth = 900, kHeight = 1000;
// Row n is placed at -190 - 150 * n, so the language row, index 3, is at -640. Rows 130 high at a
// step of 150 leave 20 between them.
constexpr float kRowWidth = 800, kRowHeight = 130, kRowGap = 150, kFirstRow = -190;
constexpr float kItemHeight = 88;
constexpr float kIconLeft = 24, kIconSize = 84;

GameObject* Row(GameObject* contents, const char* name, int index, const char* caption,
                const char* icon) {
  GameObject* row =
      ui::Place(ui::Object(name, contents), kTop,
                {0, kFirstRow - kRowGap * static_cast<float>(index)}, {kRowWidth, kRowHeight});
  // The row's well ignores presses; only the control placed on the row takes them.
  ui::AddImage(row, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  Icon(row, icon, kLeft, {kIconLeft, 4}, kIconSize);
  // The caption starts at 24 + 84 + 20 = 128, just past the icon. Caption gives back the
  // localising component, so the Text is fetched from its object to set the alignment.
  Caption(row, caption, 48, kLeft, {kIconLeft + kIconSize + 20, 4}, {340, 100})
      ->gameObject()
      ->GetComponent<platform::Text>()
      ->alignment = platform::TextAnchor::MiddleLeft;
  return row;
}

// The on/off pill: its first child is the "on" look, its second the "off" look.
ButtonSetting Switch(GameObject* contents, const char* name, int index, const char* caption,
                     const char* icon, SettingType type) {
  GameObject* row = Row(contents, name, index, caption, icon);
  auto* button = ui::Place(ui::Object("Switch", row), kRight, {-24, 0}, {240, 100})
                     ->AddComponent<ButtonAnimationClick>();
  GameObject* b = button->gameObject();
  ui::AddImage(b, "square", Color{1, 1, 1, 0});  // the hit area; the looks draw it
  auto look = [b](const char* lookName, const char* sprite, const char* text) {
    GameObject* o = Stretch(lookName, b);
    // A press must pass through the look to the transparent image of the button beneath.
    ui::AddImage(o, sprite, kWhite, platform::ImageType::Sliced)->raycastTarget = false;
    Caption(o, text, 44, kCenter, {0, 6}, {200, 80});
    return o;
  };
  // SettingUI::ShowState finds the looks by child position, not by name, so swapping these two
  // calls would show each switch the wrong way round.
  look("On", "button_green", "on");
  look("Off", "button_gray", "off");
  return {type, button};
}

// Builds one element for ProDropDown, which passes only the parent, so the item's place is counted
// from the siblings that are still live. The count must come before the new object is created, or
// the item would count itself. With two live items already there, the third gets index 2 and is
// placed at -176.
GameObject* LanguageItem(GameObject* parent) {
  // Elements of an earlier build linger until the frame ends.
  int index = 0;
  for (int i = 0; i < parent->transform().childCount(); ++i) {
    if (!parent->transform().GetChild(i)->gameObject()->destroyPending()) ++index;
  }
  GameObject* o = ui::Place(ui::Object("Item", parent), kTop,
                            {0, -kItemHeight * static_cast<float>(index)}, {340, kItemHeight - 4});
  ui::AddImage(o, "panel", P::kCream, platform::ImageType::Sliced)->pixelsPerUnitMultiplier = 2;
  // The open list fits the languages there are.
  GameObject* list = parent->parent();
  // Each call sizes the list for the items so far, and the last one leaves the final size. With
  // three items the height is 88 * 3 = 264, the list is 264 + 20 = 284 tall, and its offset of
  // -284 makes it grow downwards.
  const float height = kItemHeight * static_cast<float>(index + 1);
  ui::Rect(parent)->SetSizeDelta({340, height});
  ui::Rect(list)->SetSizeDelta({360, height + 20});
  ui::Rect(list)->SetAnchoredPosition({0, -(height + 20)});
  auto* e = o->AddComponent<DropDownElement>();
  // The text stays empty here; ProDropDown::BuildElements fills it in and sets the check mark
  // after this builder returns.
  e->itemLabel = Label(o, "", 38, P::kInk, platform::FontFace::Regular,
                       platform::TextAnchor::MiddleLeft, kLeft, {24, 0}, {250, 70});
  e->checkMask = Icon(o, "check", kRight, {-16, 0}, 52);
  return o;
}

ProDropDown* LanguageDropDown(GameObject* contents) {
  GameObject* row = Row(contents, "Language", 3, "language", "icon_language");
  GameObject* dd = ui::Place(ui::Object("DropDown", row), kRight, {-24, 0}, {360, 100});
  ui::AddImage(dd, "button_blue", kWhite, platform::ImageType::Sliced);
  auto* drop = dd->AddComponent<ProDropDown>();
  drop->labelText = Bold(dd, "", 38, kLeft, {26, 6}, {260, 80}, platform::TextAnchor::MiddleLeft);
  // Longer language names shrink to fit the label, from size 38 down to 26 at the least.
  drop->labelText->resizeTextForBestFit = true;
  drop->labelText->resizeTextMinSize = 26;
  drop->labelText->resizeTextMaxSize = 38;
  Icon(dd, "caret_down", kRight, {-18, 6}, 50);
  // Opens downwards, over the version line; each item grows it (LanguageItem).
  GameObject* list = ui::Place(ui::Object("Open", dd), kBottom, {0, -20}, {360, 20});
  ui::AddImage(list, "panel", P::kPanelEdge, platform::ImageType::Sliced)->pixelsPerUnitMultiplier =
      2;
  GameObject* items = ui::Place(ui::Object("Items", list), kTop, {0, -10}, {340, 0});
  drop->dropDownParent = list;
  drop->dropDownContent = items;
  drop->dropDownPrefab = LanguageItem;
  // Starts closed. BuildElements does not ask whether the list is active, so the items can be
  // built while it is shut.
  list->SetActive(false);
  return drop;
}

GameObject* BuildSettingUI(GameObject* parent) {
  GameObject* root = Stretch("SettingUI", parent);
  auto* popup = Window<SettingUI>(root, {kWidth, kHeight}, "settings");
  popup->popupType = PopupType::SETTINGS;
  GameObject* contents = popup->contents;

  // Built before the rows, so the open language list draws over it.
  LocalizeEvent* version = Caption(contents, "settings_version", 34, kBottom, {0, 40}, {700, 60});
  version->Add("version", GameVersion());
  // SOUND belongs to the music row and EFFECT to the sound row, as ApplySetting maps them; pairing
  // them by name would cross the two volumes.
  popup->buttonSettings = {
      Switch(contents, "Music", 0, "music", "icon_music", SettingType::SOUND),
      Switch(contents, "Sound", 1, "sound", "icon_sound", SettingType::EFFECT),
      Switch(contents, "Vibration", 2, "vibration", "icon_vibration", SettingType::VIBRATION),
  };
  popup->proDropdown = LanguageDropDown(contents);
  return root;
}

}  // namespace

void RegisterSettingTemplate() {
  // Repeated calls keep the first registration, so each AttachSettings can call this.
  if (!platform::Templates::Has(kSettingUITemplate)) {
    platform::Templates::Register(kSettingUITemplate, BuildSettingUI);
  }
}

SettingUI* AttachSettings(GameObject* canvas) {
  // The scope lasts until the function returns, so the window is whole and its channel is set
  // before the held-back waking happens.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  RegisterSettingTemplate();
  auto* popup = platform::Instantiate(kSettingUITemplate, canvas)->GetComponent<SettingUI>();
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenSettingsChannel);
  return popup;
}
