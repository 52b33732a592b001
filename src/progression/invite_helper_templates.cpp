/*
 * Builds the three helper windows in code and registers each builder under a template name.
 * AttachInviteHelper registers the builders and then instantiates them under the canvas. Each
 * builder creates a root, adds its popup with the shared open channel, lays out the contents and
 * stores the widgets in the popup's fields, which the popup reads when it binds buttons and shows
 * itself. No texts or looks of a particular helper are set here; the popups and rows do that later
 * through invite_helper.
 */
#include "progression/invite_helper_templates.h"

#include <string>

#include "core/channel_assets.h"
#include "maps/game_config_stats.h"
#include "maps/map_manager.h"
#include "platform/art_palette.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/resources.h"
#include "platform/skeleton_animation.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "progression/invite_helper_ask_ui.h"
#include "progression/invite_helper_element.h"
#include "progression/invite_helper_infor_ui.h"
#include "progression/invite_helper_ui.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
// Rows hang from the top of the contents: place 0 is at y -130, place 1 at -410, place 2 at -690.
// The step of 280 leaves 20 between rows 260 high, so a change of height needs a matching step.
constexpr float kRowWidth = 880, kRowHeight = 260, kRowStep = 280, kFirstRowY = -130;

// A standing figure of `height` units whose feet are at `pos` of its anchor.
platform::SkeletonGraphic* Figure(GameObject* parent, Vector2 anchor, Vector2 pos, float height) {
  GameObject* body = ui::Place(ui::Object("Figure", parent), anchor, pos, {10, 10});
  // The figure is sized by scale, not by its 10 by 10 box; x and y share one factor, so its
  // proportions stay.
  body->transform().SetLocalScale({height, height, 1});
  return body->AddComponent<platform::SkeletonGraphic>();
}

LocalizeEvent* LeftText(GameObject* parent, const char* name, Vector2 pos, Vector2 box, float size,
                        Color color, platform::FontFace face) {
  LocalizeEvent* text = LocalizedText(parent, name, kLeft, pos, box, size, color, face);
  // LocalizedText takes no alignment, so it is set afterwards on the Text component of the same
  // object.
  text->gameObject()->GetComponent<platform::Text>()->alignment = platform::TextAnchor::MiddleLeft;
  return text;
}

InviteHelperElement* BuildRow(GameObject* parent, const CustomBuffStats& stats, int place) {
  // The place number makes the object name distinct (Helper0, Helper1) and also sets the row's
  // height on the list.
  GameObject* card =
      ui::Place(ui::Object("Helper" + std::to_string(place), parent), kTop,
                {0, kFirstRowY - kRowStep * static_cast<float>(place)}, {kRowWidth, kRowHeight});
  // The background takes no raycasts, so it does not catch touches meant for other widgets.
  ui::AddImage(card, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* row = card->AddComponent<InviteHelperElement>();
  // The row keeps its own copy of the stats, which Setup and the click use later.
  row->customBuffStats = stats;
  row->skeletonGraphic = Figure(card, kLeft, {110, -95}, 150);
  row->title = LeftText(card, "Title", {220, 55}, {380, 70}, 40, P::kInk, platform::FontFace::Bold);
  row->descreptionLocalizeEvent = LeftText(card, "Description", {220, -40}, {380, 120}, 30,
                                           P::kInkSoft, platform::FontFace::Regular);
  // The outer string holds a "description" variable; ShowTexts fills it with the helper's own
  // text.
  row->descreptionLocalizeEvent->SetReferenceWithVariables("UI", "helper_description");

  // The same test as in InviteHelperUI::Invite, which plays the video for ALL. Change both
  // together, or the mark will no longer match what the button does.
  const bool video = stats.customBuffType == CustomBuffType::ALL;
  auto* invite = Button<SpringyButtonAnimation>(
      card, "Invite", video ? "button_orange" : "button_green", kRight, {-24, 0}, {250, 140});
  if (video) Icon(invite->gameObject(), "icon_ad", kLeft, {14, 6}, 70);
  // With the video mark the caption moves 40 to the right and narrows from 230 to 160, leaving the
  // left side of the button to the icon.
  Caption(invite->gameObject(), "helper_invite", 38, kCenter, {video ? 40.f : 0.f, 6},
          {video ? 160.f : 230.f, 110});
  row->inviteButton = invite;
  return row;
}

GameObject* BuildInviteList(GameObject* parent) {
  GameObject* root = ui::Object(kInviteHelperTemplate, parent);
  auto* popup = Window<InviteHelperUI>(root, {960, 1340}, "helper_invite_title");
  popup->popupType = PopupType::INVITE_HELPER;
  // All three windows listen to this one channel. A raise reaches each of them, and the state
  // checks in their Show methods decide which one opens.
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenInviteHelperChannel);
  try {
    int place = 0;
    for (const CustomBuffStats& stats : MapManager::Instance().customBuffStats) {
      // The popup runs Setup on the rows in this list at INIT; a row left out would keep an empty
      // look and a dead button.
      popup->inviteHelperElements.push_back(BuildRow(popup->contents, stats, place++));
    }
  } catch (const platform::ContentError&) {
    // The load driver stops the map with this problem on its error panel.
  }
  return root;
}

// The look, name and description of the helper at the top of the ask and information windows.
void HelperHeader(GameObject* contents, platform::SkeletonGraphic*& figure, LocalizeEvent*& name,
                  LocalizeEvent*& description) {
  GameObject* well = ui::Place(ui::Object("Helper", contents), kTop, {0, -120}, {760, 300});
  ui::AddImage(well, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  // The figure and both texts are handed back through the reference parameters, straight into the
  // fields of the calling popup.
  figure = Figure(well, kBottom, {0, 30}, 200);
  name = LocalizedText(contents, "Name", kTop, {0, -470}, {760, 70}, 44, P::kInk,
                       platform::FontFace::Bold);
  description =
      LocalizedText(contents, "Description", kTop, {0, -560}, {760, 100}, 34, P::kInkSoft);
  description->SetReferenceWithVariables("UI", "helper_description");
}

GameObject* BuildAsk(GameObject* parent) {
  GameObject* root = ui::Object(kInviteHelperAskTemplate, parent);
  auto* popup = Window<InviteHelperAskUI>(root, {900, 1100}, "helper_ask_title");
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenInviteHelperChannel);
  HelperHeader(popup->contents, popup->skeletonGraphic, popup->helperNameTxt,
               popup->descriptionLocalizeEvent);
  // A fixed text without variables, so no pointer to it is kept in the popup.
  LocalizedText(popup->contents, "Question", kTop, {0, -660}, {760, 100}, 36, P::kInk)
      ->localizedString.SetReference("UI", "helper_ask_text");
  auto* ask = Button<SpringyButtonAnimation>(popup->contents, "Ask", "button_green", kBottom,
                                             {170, 70}, {340, 140});
  Icon(ask->gameObject(), "icon_ad", kLeft, {22, 6}, 80);
  Caption(ask->gameObject(), "helper_ask_stay", 40, kCenter, {36, 6}, {240, 110});
  popup->askBtn = ask;
  auto* giveUp = Button<ButtonAnimationClick>(popup->contents, "GiveUp", "button_blue", kBottom,
                                              {-170, 70}, {300, 140});
  Caption(giveUp->gameObject(), "helper_give_up", 40, kCenter, {0, 6}, {270, 110});
  popup->giveUpBtn = giveUp;
  return root;
}

GameObject* BuildInfor(GameObject* parent) {
  GameObject* root = ui::Object(kInviteHelperInforTemplate, parent);
  auto* popup = Window<InviteHelperInforUI>(root, {900, 760}, "helper_info_title");
  popup->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenInviteHelperChannel);
  HelperHeader(popup->contents, popup->skeletonGraphic, popup->helperNameTxt,
               popup->descriptionLocalizeEvent);
  // Replaces the plain name with a string that takes "name" and "time". That is why the
  // information window passes no name widget to ShowTexts, which would point the text at the bare
  // title again.
  popup->helperNameTxt->SetReferenceWithVariables("UI", "helper_on_duty");
  return root;
}

}  // namespace

void RegisterInviteHelperTemplates() {
  // The three names are registered together, so finding the first one stands for all of them and a
  // repeated call does nothing. A new template belongs below this check with the others.
  if (platform::Templates::Has(kInviteHelperTemplate)) return;
  platform::Templates::Register(kInviteHelperTemplate, BuildInviteList);
  platform::Templates::Register(kInviteHelperAskTemplate, BuildAsk);
  platform::Templates::Register(kInviteHelperInforTemplate, BuildInfor);
}

void AttachInviteHelper(GameObject* canvas) {
  // The scope object lives until the function returns, so it spans all three instantiations.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  // Has to come before the loop, which asks for the templates by name.
  RegisterInviteHelperTemplates();
  for (const char* name :
       {kInviteHelperTemplate, kInviteHelperAskTemplate, kInviteHelperInforTemplate}) {
    platform::Instantiate(name, canvas);
  }
}
