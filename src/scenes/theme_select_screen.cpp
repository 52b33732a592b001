#include "scenes/theme_select_screen.h"

#include <algorithm>
#include <string>

#include "maps/map_manager.h"
#include "maps/theme_element.h"
#include "platform/art_palette.h"
#include "platform/log.h"
#include "platform/raw_image.h"
#include "platform/ui_builder.h"
#include "scenes/map_dishes.h"
#include "ui/background_scrolling.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Keyframe;
using platform::TextAnchor;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;

using ui_style::kBottom, ui_style::kCenter, ui_style::kTop, ui_style::kTopRight, ui_style::Stretch;
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kCardWidth = 960;
constexpr float kCardGap = 14;

struct ThemeLook {
  ::ThemeType type;
  const char* entry;      // name in the "Map" table
  const char* about;      // its blurb there
  const char* art;        // the card's picture
  const char* banner;     // the header's button colour
};
constexpr ThemeLook kThemes[] = {
    {::ThemeType::THEME_OUR_TOWN, "theme_our_town", "theme_our_town_about", "icon_our_town",
     "button_orange"},
    {::ThemeType::THEME_JAPAN, "theme_japan", "theme_japan_about", "icon_japan", "button_red"},
    {::ThemeType::THEME_NORWAY, "theme_norway", "theme_norway_about", "icon_norway", "button_blue"},
};

platform::Text* Localized(GameObject* object, const char* table, const std::string& entry,
                          float size, Color color, platform::FontFace face,
                          TextAnchor align = TextAnchor::MiddleCenter) {
  platform::Text* text = ui::AddText(object, "", size, color, face, align);
  ui_style::Localize(text, table, entry);
  return text;
}

void Outline(platform::Text* text) {
  text->outlineColor = P::kOutline;
  text->outlineWidth = 0.3f;
}

// Eases of the cards: a spring that overshoots and settles, and a soft landing.
platform::AnimationCurve Spring() {
  return platform::AnimationCurve({{0, 0, 0, 4.2f}, {0.55f, 1.16f, 0, 0}, {1, 1, 0, 0}});
}
platform::AnimationCurve Landing() {
  return platform::AnimationCurve({{0, 0, 0, 2.6f}, {0.7f, 1.03f, 0, 0}, {1, 1, 0, 0}});
}
platform::AnimationCurve Smooth() {
  return platform::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// The sprites of the group's maps in this theme: the first lit, the rest locked, as a new
// player will find them.
std::vector<std::string> MapIcons(::ThemeType type) {
  std::vector<std::string> icons;
  try {
    MapManager& catalogue = MapManager::Instance();
    MapGroupStats* group = catalogue.GetMapGroupStatsByIndex(0);
    if (!group) return icons;
    const MapGroupTheme& theme = group->mapGroupThemes.at(static_cast<size_t>(type));
    for (size_t i = 0; i < theme.levelConfigs.size(); ++i) {
      const MinimapStats& mini = theme.levelConfigs[i].mapStats->minimapStats;
      icons.push_back(i == 0 ? mini.unlockIcon : mini.lockIcon);
    }
  } catch (const platform::ContentError&) {
    // The catalogue does not load: the load driver reports it, once, on its error panel.
  } catch (const std::exception& e) {
    platform::Log::Warning(std::string("theme cards without map icons: ") + e.what());
  }
  return icons;
}

// The first dishes a player of the theme will sell: its maps' menus in play order.
std::vector<std::string> FirstDishes(::ThemeType type, size_t count) {
  std::vector<std::string> dishes;
  try {
    MapGroupStats* group = MapManager::Instance().GetMapGroupStatsByIndex(0);
    if (!group) return dishes;
    const MapGroupTheme& theme = group->mapGroupThemes.at(static_cast<size_t>(type));
    for (const LevelConfigStats& config : theme.levelConfigs) {
      for (const std::string& dish : MapDishes(*config.mapStats)) {
        if (dishes.size() == count) return dishes;
        if (std::find(dishes.begin(), dishes.end(), dish) == dishes.end()) dishes.push_back(dish);
      }
    }
  } catch (const platform::ContentError&) {
    // As above: the load driver reports a catalogue that does not load.
  } catch (const std::exception& e) {
    platform::Log::Warning(std::string("theme cards without dishes: ") + e.what());
  }
  return dishes;
}

// A row of the theme's dishes under the map icons; it springs in with them.
void Menu(GameObject* content, const ThemeLook& look) {
  GameObject* menu = ui::Place(ui::Object("Menu", content), kCenter, {0, -440}, {900, 250});
  ui::AddImage(menu, "panel", P::kCreamDark, platform::ImageType::Sliced);
  const std::vector<std::string> dishes = FirstDishes(look.type, 4);
  const auto count = static_cast<float>(dishes.size());
  for (size_t i = 0; i < dishes.size(); ++i) {
    const float x = (static_cast<float>(i) - (count - 1) / 2) * 212.f;
    GameObject* plate = ui::Place(ui::Object("Dish", menu), kCenter, {x, 0}, {190, 190});
    ui::AddImage(plate, "circle", kWhite);
    ui::AddImage(ui::Place(ui::Object("Food", plate), kCenter, {0, 0}, {140, 140}), dishes[i]);
  }
}

void LevelIcons(GameObject* content, ::ThemeType type) {
  const std::vector<std::string> icons = MapIcons(type);
  const int n = static_cast<int>(icons.size());
  const int perRow = 4;
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow;
    const int inRow = std::min(perRow, n - row * perRow);
    const float x = (static_cast<float>(i % perRow) - (inRow - 1) * 0.5f) * 214.f;
    const float y = 118.f - static_cast<float>(row) * 236.f;
    GameObject* slot =
        ui::Place(ui::Object("Map" + std::to_string(i + 1), content), kCenter, {x, y}, {188, 188});
    ui::AddImage(slot, "circle", i == 0 ? P::kGoldLight : P::kCreamDark);
    ui::AddImage(ui::Place(ui::Object("Icon", slot), kCenter, {0, 8}, {116, 116}), icons[i]);
    GameObject* number = ui::Place(ui::Object("Number", slot), kBottom, {0, -18}, {76, 76});
    ui::AddImage(number, "circle", i == 0 ? P::kOrange : P::kGrayDark);
    Outline(ui::AddText(ui::Place(ui::Object("Text", number), kCenter, {0, 2}, {76, 70}),
                        std::to_string(i + 1), 44, kWhite, platform::FontFace::Bold));
  }
}

template <class Kind>
Kind* Button(GameObject* parent, const char* name, const char* sprite, Vector2 anchor, Vector2 pos,
             Vector2 size) {
  GameObject* o = ui::Place(ui::Object(name, parent), anchor, pos, size);
  ui::AddImage(o, sprite, kWhite, platform::ImageType::Sliced);
  o->SetActive(false);
  return o->AddComponent<Kind>();
}

ThemeElement* Card(GameObject* screen, const ThemeLook& look, int index) {
  // The top card grows down from its top edge, the middle one from its centre and the bottom
  // one up from its bottom edge, so an unfolded card stays on the screen.
  const float pivotY = 1.f - 0.5f * static_cast<float>(index);
  const float centreY = (ThemeElement::MIN_HEIGHT + kCardGap) * (1.f - static_cast<float>(index));
  const float edgeY = centreY + (pivotY - 0.5f) * ThemeElement::MIN_HEIGHT;

  GameObject* start = ui::Place(ui::Object("StartPoint", screen), kCenter,
                                {index % 2 == 0 ? -1350.f : 1350.f, edgeY}, {0, 0});
  GameObject* card = ui::Object(std::string("Card ") + look.entry, screen);
  platform::RectTransform* rect = ui::Rect(card);
  rect->SetAnchorMin(kCenter);
  rect->SetAnchorMax(kCenter);
  rect->SetPivot({0.5f, pivotY});
  rect->SetSizeDelta({kCardWidth, ThemeElement::MIN_HEIGHT});
  rect->SetAnchoredPosition({0, edgeY});

  GameObject* dim = ui::Place(ui::Object("Dim", card), kCenter, {0, 0}, {4000, 6000});
  platform::Image* dimImage = ui::AddImage(dim, "", Color{0.08f, 0.05f, 0.03f, 0});
  dim->SetActive(false);
  ui::AddImage(Stretch("Body", card), "panel", kWhite, platform::ImageType::Sliced);

  GameObject* header = ui::Place(ui::Object("Header", card), kTop, {0, -26}, {908, 150});
  ui::AddImage(header, look.banner, kWhite, platform::ImageType::Sliced);
  Outline(Localized(ui::Place(ui::Object("Name", header), kCenter, {0, 6}, {860, 120}), "UI",
                    look.entry, 76, kWhite, platform::FontFace::Bold));

  GameObject* art = ui::Place(ui::Object("Art", card), kTop, {-262, -200}, {330, 330});
  ui::AddImage(art, "glow", Color{1, 0.93f, 0.7f, 0.9f});
  ui::AddImage(ui::Place(ui::Object("Picture", art), kCenter, {0, 0}, {270, 270}), look.art);
  GameObject* about = ui::Place(ui::Object("About", card), kTop, {168, -212}, {540, 300});
  Localized(about, "Map", look.about, 44, P::kInk, platform::FontFace::Regular,
            TextAnchor::MiddleLeft);

  GameObject* levels = ui::Place(ui::Object("Levels", card), kTop, {0, -560}, {900, 500});
  ui::AddImage(levels, "panel_well", kWhite, platform::ImageType::Sliced);
  LevelIcons(levels, look.type);
  Menu(levels, look);
  levels->SetActive(false);

  auto* startBtn =
      Button<ButtonAnimationClick>(card, "Start", "button_green", kBottom, {0, 64}, {600, 176});
  Outline(
      Localized(ui::Place(ui::Object("Text", startBtn->gameObject()), kCenter, {0, 8}, {560, 140}),
                "Map", "start_here", 70, kWhite, platform::FontFace::Bold));
  auto* closeBtn =
      Button<ButtonAnimationClick>(card, "Close", "button_red", kTopRight, {-14, -40}, {124, 124});
  ui::AddImage(ui::Place(ui::Object("Cross", closeBtn->gameObject()), kCenter, {0, 6}, {64, 64}),
               "cross");

  auto* element = card->AddComponent<ThemeElement>();
  element->themeType = look.type;
  element->startPoint = start;
  element->levelContent = levels;
  element->rectTrans = rect;
  element->blackBackground = dimImage;
  element->closeBtn = closeBtn;
  element->startThemeBtn = startBtn;
  element->hideObjects = {header, art, about, levels};
  element->springCurve = Spring();
  element->btnShowCurve = Spring();
  element->moveCurve = Landing();
  element->showCurve = Smooth();
  element->hideCurve = Smooth();
  element->startCurve = Smooth();
  return element;
}

}  // namespace

void AddSkyBackdrop(GameObject* parent) {
  ui::AddImage(Stretch("Sky", parent), "", kThemeSky)->raycastTarget = false;
  // Faint stars drifting up and to the right behind everything. The pattern is larger than
  // the tallest phone's screen (the screen cuts it), so its tiles stay square at any shape.
  constexpr float kTile = 240;
  constexpr int kAcross = 5, kDown = 11;
  GameObject* stars =
      ui::Place(ui::Object("Stars", parent), kCenter, {0, 0}, {kTile * kAcross, kTile * kDown});
  auto* pattern = stars->AddComponent<platform::RawImage>();
  pattern->SetTexture("pattern_stars");
  pattern->color = Color{1, 1, 1, 0.45f};
  pattern->uvRect = {0, 0, kAcross, kDown};
  pattern->raycastTarget = false;
  // Tiles a second: the picture moves the other way from its texture rectangle.
  auto* scrolling = stars->AddComponent<BackgroundScrolling>();
  scrolling->_img = pattern;
  scrolling->_x = -0.05f;
  scrolling->_y = -0.08f;
  struct Puff {
    Vector2 at;
    float width;
    float alpha;
  };
  for (const Puff& p : {Puff{{-380, 820}, 520, 0.9f}, Puff{{420, 420}, 440, 0.7f},
                        Puff{{-420, -260}, 480, 0.75f}, Puff{{380, -780}, 560, 0.9f}}) {
    GameObject* o =
        ui::Place(ui::Object("Puff", parent), kCenter, p.at, {p.width, p.width * 220.f / 360.f});
    ui::AddImage(o, "cloud", Color{1, 1, 1, p.alpha})->raycastTarget = false;
  }
}

ThemeSelectScreen BuildThemeSelectScreen(GameObject* canvas) {
  ThemeSelectScreen screen;
  screen.root = Stretch("SelectTheme", canvas);
  AddSkyBackdrop(screen.root);
  // The title ends just above the top card's edge, which an unfolded card keeps.
  GameObject* title = ui::Place(ui::Object("Title", screen.root), kTop, {0, -4}, {1000, 74});
  Outline(Localized(title, "Map", "choose_theme", 54, kWhite, platform::FontFace::Bold));
  // The cards are alone in their container: folding sends a card to the front of its
  // siblings, which must not put it behind the sky.
  GameObject* cards = Stretch("Cards", screen.root);
  for (int i = 0; i < 3; ++i) screen.cards.push_back(Card(cards, kThemes[i], i));
  screen.root->SetActive(false);
  return screen;
}
