/*
 * Builds the business growth screen in code and hands the parts that change at run time to one
 * BusinessGrowthUI component. BuildBusinessGrowthUI makes the root, then the main window, whose
 * sections the helpers fill, then the world map window and the countdown overlay beside it. The
 * helpers share only the growth pointer, in which they store icons, texts, buttons and containers.
 * Texts with variables get starting values here, and the component is expected to set the live
 * ones. Registration gives platform::Templates a factory that builds the whole tree under a given
 * parent.
 */
#include "progression/business_growth_templates.h"

#include "core/channel_assets.h"
#include "maps/mini_map.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/scroll_rect.h"
#include "platform/templates.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "progression/business_growth_ui.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/noti.h"
#include "ui/particle_effects.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"
#include "ui/vertical_stack.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
constexpr float kWidth = 960;
// The window's two looks: the first maps have no map-pass row.
constexpr float kMiniHeight = 880, kSmartHeight = 1020;
constexpr float kRowHeight = 330;  // one theme of the mini-map
constexpr float kRowWidth = 800;
// Slots in each theme row. A float, so the loop in MiniMapRow casts it back to int.
constexpr float kMapSlots = 7;

// A round plate with a map's icon and its name under it.
struct MapCard {
  platform::Image* icon;
  LocalizeEvent* name;
};
// Returns just the two parts that can change later, the icon and the caption; the card and plate
// objects stay reachable through the hierarchy.
MapCard Card(GameObject* parent, const char* name, float x, const char* caption) {
  GameObject* card = ui::Place(ui::Object(name, parent), kTop, {x, 0}, {360, 300});
  GameObject* plate = ui::Place(ui::Object("Plate", card), kTop, {0, 0}, {210, 210});
  ui::AddImage(plate, "circle", P::kCreamDark)->raycastTarget = false;
  auto* icon = Icon(plate, "icon_map", kCenter, {0, 0}, 150)->GetComponent<platform::Image>();
  LocalizeEvent* text = Caption(card, caption, 38, kBottom, {0, 8}, {360, 70});
  return {icon, text};
}

// The current map, an arrow, the next one. `caption` names the entry both cards' texts use.
GameObject* MapPair(GameObject* parent, const char* name, const char* left, const char* right,
                    MapCard* from, MapCard* to) {
  // Sections are placed by hand, with offsets running down from the top of the contents. This one
  // spans -110 to -410 and the target starts at -430, so a taller pair means moving everything
  // below it.
  GameObject* pair = ui::Place(ui::Object(name, parent), kTop, {0, -110}, {880, 300});
  *from = Card(pair, "From", -250, left);
  *to = Card(pair, "To", 250, right);
  GameObject* arrow = Icon(pair, "arrow_down", kTop, {0, -60}, 96);
  arrow->transform().SetLocalEulerAngles({0, 0, 90});  // pointing from the first to the second
  return pair;
}

// Makes two card pairs in the same place: the current and next map, and this area and the next.
// They overlap exactly, so only one may be active at a time, and the area pair starts hidden.
void TopContent(GameObject* contents, BusinessGrowthUI* growth) {
  MapCard current{}, next{};
  growth->mapContent =
      MapPair(contents, "MapContent", "bg_level_name", "bg_level_name", &current, &next);
  growth->currentIconMap = current.icon;
  // The map names are set when the window opens.
  current.name->SetReferenceWithVariables("UI", "bg_level_name");
  // Both cards use the same entry, but each has its own LocalizeEvent, so their variables can
  // differ.
  next.name->SetReferenceWithVariables("UI", "bg_level_name");
  growth->currentMapLocalizeEvent = current.name;
  growth->nextIconMap = next.icon;
  growth->nextMapLocalizeEvent = next.name;
  MapCard thisArea{}, nextArea{};
  growth->nextMapContent =
      MapPair(contents, "NextMapContent", "bg_this_area", "bg_next_area", &thisArea, &nextArea);
  // Only the icons are kept for this pair, because its captions are fixed texts.
  growth->oldMap = thisArea.icon;
  growth->newMap = nextArea.icon;
  growth->nextMapContent->SetActive(false);
}

// The target and the big expansion button under it, with its attention arrow.
void Expansion(GameObject* contents, BusinessGrowthUI* growth) {
  GameObject* target = ui::Place(ui::Object("Target", contents), kTop, {0, -430}, {860, 150});
  ui::AddImage(target, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  Icon(target, "icon_trophy", kLeft, {30, 0}, 110);
  growth->targetProgressEvent = Caption(target, "bg_target_title", 40, kLeft, {170, 30}, {640, 56});
  growth->targetProgressEvent->SetReferenceWithVariables("UI", "bg_target_progress");
  growth->expansionSubtileEvent = Caption(target, "bg_target", 36, kLeft, {170, -30}, {640, 56});
  // Gives the variable a value from the start, so the sentence has something to put there before
  // the real level is known.
  growth->expansionSubtileEvent->Add("level", "");

  auto* button = ui::Place(ui::Object("Expand", contents), kTop, {0, -680}, {560, 150})
                     ->AddComponent<ButtonAnimationChangeObject>();
  GameObject* b = button->gameObject();
  ui::AddImage(b, "square", Color{1, 1, 1, 0});  // the hit area; the looks below draw it
  auto look = [b](const char* name, const char* sprite) {
    GameObject* o = Stretch(name, b);
    // The looks take no raycasts, which leaves the transparent image on the button object as the
    // one hit area whichever look is on.
    ui::AddImage(o, sprite, kWhite, platform::ImageType::Sliced)->raycastTarget = false;
    return o;
  };
  button->enableClickBackground = look("On", "button_green");
  button->disableClickBackground = look("Off", "button_gray");
  Icon(b, "icon_rocket", kLeft, {30, 6}, 100);
  growth->expansionLocalizeEvent =
      Caption(b, "bg_expand_caption", 56, kCenter, {50, 6}, {400, 100});
  // Both captions are kept on the component, so the button text can change by replacing the "text"
  // variable alone; it starts as the expand caption.
  growth->expansionString = platform::LocalizedString("UI", "bg_expand");
  growth->comingSoonString = platform::LocalizedString("UI", "bg_coming_soon");
  growth->expansionLocalizeEvent->Add("text", growth->expansionString);
  growth->businessGrowthBtn = button;

  // Between the target and the button, pointing at the button.
  GameObject* arrow = Icon(b, "arrow_down", kTop, {0, 86}, 80);
  arrow->AddComponent<platform::CanvasGroup>();
  growth->noti = arrow->AddComponent<Noti>();
}

// From map index 6 on: the gems still waiting in the group's map passes and the way there.
// The gem text is the whole row, so a group with nothing left shows no empty panel.
GameObject* PassRow(GameObject* contents, BusinessGrowthUI* growth) {
  // Spans -860 to -980, which fits the 1020 high window but not the 880 one, where the button
  // above ends at -830. That is why the row and the window height have to change together.
  GameObject* row = ui::Place(ui::Object("MapPass", contents), kTop, {0, -860}, {860, 120});
  ui::AddImage(row, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  Icon(row, "icon_ticket", kLeft, {30, 0}, 90);
  platform::Text* text = Bold(row, "", 36, kLeft, {140, 0}, {450, 100});
  // A long translation shrinks from 36 down to 24 to stay inside the 450 wide box beside the
  // button.
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 24;
  text->resizeTextMaxSize = 36;
  auto* gems = row->AddComponent<LocalizeEvent>();
  gems->localizedString = platform::LocalizedString("UI", "bg_pass_gems");
  // The event writes into the text through a captured pointer; both live in this row, so the text
  // must not be destroyed on its own.
  gems->textChange = [text](const std::string& s) { text->SetText(s); };
  gems->Add("diamond_reward", 0);
  growth->battleDiamondLocalizeEvent = gems;
  growth->showBattlePass =
      Button<SpringyButtonAnimation>(row, "OpenPass", "button_blue", kRight, {-20, 0}, {220, 96});
  Caption(growth->showBattlePass->gameObject(), "bg_open_pass", 40, kCenter, {0, 4}, {200, 80});
  return row;
}

// Over everything while the countdown before the ad runs; it also keeps taps away.
void Countdown(GameObject* root, BusinessGrowthUI* growth) {
  GameObject* overlay = Stretch("InterAds", root);
  // Unlike the box, this image keeps its raycast target, and since it stretches over the root it
  // catches taps meant for either window.
  ui::AddImage(overlay, "square", Color{0.1f, 0.06f, 0.03f, 0.75f});
  GameObject* box = ui::Place(ui::Object("Box", overlay), kCenter, {0, 0}, {760, 320});
  ui::AddImage(box, "panel_frame", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  Icon(box, "icon_hourglass", kTop, {0, 70}, 140);
  growth->adsStart = Caption(box, "bg_next_map_in", 64, kCenter, {0, -20}, {700, 120});
  growth->adsStart->Add("value", 3);
  // Hidden once its children are in place; showing adsStart's countdown means activating this
  // object through interAdsContent.
  overlay->SetActive(false);
  growth->interAdsContent = overlay;
}

// One theme's row: its name and the seven map slots on a winding road; MiniMap lights them.
void MiniMapRow(GameObject* parent, ThemeType theme, const char* name) {
  GameObject* row = ui::Place(ui::Object(name, parent), kTop, {0, 0}, {kRowWidth, kRowHeight});
  ui::AddImage(row, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  auto* miniMap = row->AddComponent<MiniMap>();
  miniMap->themeType = theme;
  // Indexed by the theme's enum value, so the order must follow ThemeType. A new theme needs an
  // entry here, or the read below runs past the end.
  static constexpr const char* kNames[] = {"theme_our_town", "theme_japan", "theme_norway"};
  Caption(row, kNames[static_cast<int>(theme)], 40, kTop, {0, -14}, {600, 56});
  for (int i = 0; i < static_cast<int>(kMapSlots); ++i) {
    // Seven slots 110 apart run from -330 to 330, centred on the row; with a half width of 52 the
    // outer edges reach 382, inside the row's 400. Even slots sit at 20 and odd ones at -60, which
    // makes the road wind.
    const float x = -330 + 110 * static_cast<float>(i);
    const float y = i % 2 == 0 ? 20 : -60;
    GameObject* slot = ui::Place(ui::Object("Slot", row), kCenter, {x, y}, {104, 104});
    GameObject* image = ui::Place(ui::Object("Image", slot), kCenter, {0, 0}, {96, 96});
    ui::AddImage(image, "icon_lock")->preserveAspect = true;
    Bold(slot, std::to_string(i + 1), 30, kBottom, {0, -34}, {60, 36});
    // The slot is stored, not its image, and in road order, so levelIcons[i] is the one labelled i
    // + 1.
    miniMap->levelIcons.push_back(slot);
  }
}

// Builds the world map as a second window under the same root. Its header is filled through
// mapIcon and mapNameEvent, and its rows scroll inside a masked view.
PopupSmoothShow* MiniMapWindow(GameObject* root, BusinessGrowthUI* growth) {
  GameObject* windowRoot = Stretch("MiniMap", root);
  auto* window = Window<PopupSmoothShow>(windowRoot, {kWidth, 1400}, "bg_world_map");
  // Its close button is the business growth's closeMiniMap, so the window does not wire it too.
  growth->closeMiniMap = window->close;
  window->close = nullptr;
  GameObject* header = ui::Place(ui::Object("Area", window->contents), kTop, {0, -110}, {860, 120});
  GameObject* icon = Icon(header, "icon_map", kLeft, {20, 0}, 100);
  growth->mapIcon = icon->GetComponent<platform::Image>();
  growth->mapNameEvent = Caption(header, "bg_area_name", 48, kLeft, {140, 0}, {700, 90});
  growth->mapNameEvent->Add("groupId", 1);
  growth->mapNameEvent->Add("mapName", "");

  // Scaled up to 1.11 on a 9:16 screen (OpenMiniMap): sized so it still fits the panel.
  GameObject* view = ui::Place(ui::Object("View", window->contents), kTop, {0, -240}, {820, 1000});
  view->AddComponent<platform::Mask>();
  // The row panels take no raycasts, so this transparent image gives the scroll view a surface to
  // drag.
  ui::AddImage(view, "square", Color{1, 1, 1, 0});
  // Three rows and two gaps: 3 * 330 + 2 * 20 = 1030, slightly more than the 1000 high view. A
  // fourth theme needs both counts raised, and the 20 must match the stack's spacing below.
  const float contentHeight = 3 * kRowHeight + 2 * 20;
  GameObject* content =
      ui::Place(ui::Object("Rows", view), kTop, {0, 0}, {kRowWidth, contentHeight});
  // The stack lays out the rows, which is why MiniMapRow places each one at offset 0.
  content->AddComponent<VerticalStack>()->spacing = 20;
  MiniMapRow(content, ThemeType::THEME_OUR_TOWN, "OurTown");
  MiniMapRow(content, ThemeType::THEME_JAPAN, "Japan");
  MiniMapRow(content, ThemeType::THEME_NORWAY, "Norway");
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  scroll->viewport = ui::Rect(view);
  growth->contentMinimaps = content;
  growth->contentScroll = scroll;
  return window;
}

}  // namespace

BusinessGrowthUI* BuildBusinessGrowthUI(GameObject* parent) {
  // Held until the function returns, so the scope covers every object made and every field wired
  // below.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch(kBusinessGrowthTemplate, parent);
  auto* growth = root->AddComponent<BusinessGrowthUI>();

  GameObject* windowRoot = Stretch("Window", root);
  auto* window = Window<PopupSmoothShow>(windowRoot, {kWidth, kSmartHeight}, "bg_title");
  window->popupType = PopupType::BUSINESS_GROW;
  // Found by name, so whatever opens this window needs only the channel's name and no pointer to
  // it.
  window->openEventChannel = &ChannelAssets::Get<VoidEventChannel>(kOpenBusinessGrowthChannel);
  growth->businessGrowthPopup = window;
  GameObject* contents = window->contents;

  growth->goToWorldMap = Button<ButtonAnimationClick>(contents, "WorldMap", "button_blue", kTopLeft,
                                                      {-22, 40}, {108, 108});
  Icon(growth->goToWorldMap->gameObject(), "icon_map", kCenter, {0, 5}, 72);
  TopContent(contents, growth);
  Expansion(contents, growth);
  GameObject* pass = PassRow(contents, growth);
  // The first list holds what a mode hides and the second what it shows: MINI hides the pass row
  // at height 880, SMART shows it at 1020. Both must name the row, or it would keep the state of
  // the previous mode.
  growth->bussinessGrowthConfigs = {
      {BussinessGrowthMode::MINI, kMiniHeight, {pass}, {}},
      {BussinessGrowthMode::SMART, kSmartHeight, {}, {pass}},
  };

  // Falls from the window's top edge over its contents.
  GameObject* rain =
      ui::Place(ui::Object("Confetti", window->gameObject()), kTop, {0, 0}, {10, 10});
  rain->AddComponent<platform::UIParticle>();
  growth->growthConfetti = rain->AddComponent<platform::ParticleSystem>();
  // Takes the window's width, so the confetti falls across all of it rather than from the 10 wide
  // object that carries it.
  growth->growthConfetti->main = ParticleEffects::Confetti(kWidth, 1.6f, 100);
  growth->confettiEffect = &ChannelAssets::Get<AudioPlayEventChannel>("Sound confetti");

  PopupSmoothShow* miniMap = MiniMapWindow(root, growth);
  growth->minimap = miniMap;
  // Built last, so the overlay lies above both windows.
  Countdown(root, growth);
  return growth;
}

// Has to run before anything asks for the template by name. The factory captures nothing and
// returns the root object, from which callers can get the BusinessGrowthUI component.
void RegisterBusinessGrowthTemplates() {
  platform::Templates::Register(kBusinessGrowthTemplate, [](GameObject* parent) {
    return BuildBusinessGrowthUI(parent)->gameObject();
  });
}
