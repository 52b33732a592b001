// The theme choice cards: fly-in, unfold, fold and start, and the choice reaching the load.

#include <gtest/gtest.h>

#include "loader_fixture.h"
#include "maps/theme_element.h"
#include "maps/theme_order.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"

namespace maps_test {
namespace {

using platform::GameObject;
namespace ui = platform::ui;
using E = EventNameType;

// One frame at 60 frames a second. It is added to waits that end exactly when an animation does,
// so that the finishing frame has certainly run.
constexpr float kDt = 1.f / 60.f;

class ThemeCardTest : public LoaderTest {
 protected:
  // A screen of two cards (the second is the one under test) with three map icons on it.
  ThemeElement* MakeCard(ThemeType type) {
    // Stays open until the function returns, so every field of the card is filled in before the
    // build ends.
    platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
    GameObject* screen =
        ui::Place(ui::Object("Cards", nullptr), {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    // Children are numbered in the order they are made: Other 0, StartPoint 1, Card 2. The sibling
    // index checks in the tests rely on this order.
    other_ = ui::Place(ui::Object("Other", screen), {0.5f, 0.5f}, {0, 600}, {960, 576});
    // Lies off the screen: a card 960 wide centred at -1400 has its right edge at -920, while the
    // screen's left edge is at -540.
    GameObject* start =
        ui::Place(ui::Object("StartPoint", screen), {0.5f, 0.5f}, {-1400, 0}, {0, 0});
    GameObject* card = ui::Place(ui::Object("Card", screen), {0.5f, 0.5f}, {0, 0},
                                 {960, ThemeElement::MIN_HEIGHT});
    GameObject* dim = ui::Object("Dim", card);
    dim->SetActive(false);
    GameObject* levels = ui::Object("Levels", card);
    levels->SetActive(false);
    for (int i = 0; i < 3; ++i) {
      // A scale other than 1 lets the tests tell an icon that springs back to its own size from
      // one that is simply set to 1.
      ui::Object("Map" + std::to_string(i), levels)->transform().SetLocalScale({1.5f, 1.5f, 1});
    }
    GameObject* header = ui::Object("Header", card);
    auto button = [card](const char* name) {
      GameObject* o = ui::Object(name, card);
      // The buttons, like the dim and the levels, begin hidden, so finding them active later
      // proves that the card showed them.
      o->SetActive(false);
      return o->AddComponent<ButtonAnimationClick>();
    };
    card_ = card->AddComponent<ThemeElement>();
    card_->themeType = type;
    card_->startPoint = start;
    card_->levelContent = levels;
    card_->rectTrans = ui::Rect(card);
    card_->blackBackground = ui::AddImage(dim, "");
    card_->closeBtn = button("Close");
    card_->startThemeBtn = button("Start");
    card_->hideObjects = {header};
    return card_;
  }
  float Height() const { return card_->rectTrans->sizeDelta().y; }
  platform::Transform* Icon(int i) const {
    return card_->levelContent->transform().children()[static_cast<size_t>(i)];
  }
  void Release() {
    // Calls the card's handler directly with blank event data, so the tap does not depend on where
    // the card is on the screen.
    platform::PointerEventData data;
    card_->OnPointerUp(data);
  }
  void Unfolded() {
    Release();
    // Long enough for the whole sequence: 0.6 s of growth, the staggered icons, then the buttons.
    // The fly-in has to be over first, which is why callers step a second before this.
    StepSeconds(1.5);
  }

  ThemeElement* card_ = nullptr;
  GameObject* other_ = nullptr;
};

TEST_F(ThemeCardTest, CardsFlyInFromTheirStartPointAndSettleUpright) {
  MakeCard(ThemeType::THEME_JAPAN);
  // Both checks hold before any frame is stepped: the card has already stored its resting place in
  // localPos and moved itself to the start point.
  EXPECT_EQ(card_->localPos, platform::Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(card_->transform()->localPosition().x, -1400);
  StepSeconds(0.35);
  EXPECT_GT(std::abs(card_->transform()->localEulerAngles().z), 0.5f);  // tilted on the way
  StepSeconds(0.4);
  // By now 0.75 s have passed in all, and the flight is over.
  EXPECT_NEAR(card_->transform()->localPosition().x, 0, 1e-3);
  EXPECT_NEAR(card_->transform()->localEulerAngles().z, 0, 1e-3);
  EXPECT_FALSE(card_->isShow);
}

TEST_F(ThemeCardTest, UnfoldGrowsTheCardThenSpringsTheIconsLastFirstThenShowsTheButtons) {
  MakeCard(ThemeType::THEME_JAPAN);
  StepSeconds(1);
  Release();
  EXPECT_TRUE(card_->isShow);
  EXPECT_EQ(card_->transform()->GetSiblingIndex(), 2);  // drawn over the other card
  EXPECT_TRUE(card_->blackBackground->gameObject()->activeSelf());
  // Halfway through the 0.6 s of growth, so the height lies strictly between the two limits and
  // the icons are still hidden.
  StepSeconds(0.3);
  EXPECT_GT(Height(), ThemeElement::MIN_HEIGHT);
  EXPECT_LT(Height(), ThemeElement::MAX_HEIGHT);
  EXPECT_FALSE(card_->levelContent->activeSelf());
  StepSeconds(0.3 + kDt);
  EXPECT_FLOAT_EQ(Height(), ThemeElement::MAX_HEIGHT);
  EXPECT_NEAR(card_->blackBackground->color.a, 0.5f, 1e-4);
  EXPECT_TRUE(card_->levelContent->activeSelf());
  // Falls between the second icon's start at 0.075 s and the first icon's at 0.15 s, even with the
  // extra frame already stepped.
  StepSeconds(0.1);
  // The last icon starts first; the first one waits 2 x 0.075 s.
  EXPECT_GT(Icon(2)->localScale().x, 0.f);
  EXPECT_EQ(Icon(0)->localScale().x, 0.f);
  EXPECT_FALSE(card_->startThemeBtn->gameObject()->activeSelf());
  StepSeconds(0.15);  // past 3 x 0.075 s after the card stopped growing
  EXPECT_TRUE(card_->startThemeBtn->gameObject()->activeSelf());
  EXPECT_TRUE(card_->closeBtn->gameObject()->activeSelf());
  StepSeconds(0.5);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Icon(i)->localScale().x, 1.5f) << i;
  EXPECT_FLOAT_EQ(card_->startThemeBtn->transform()->localScale().x, 1.f);
  EXPECT_NEAR(card_->startThemeBtn->transform()->localEulerAngles().z, 0, 1e-3);
}

// Tries each gesture in the state where it must do nothing: a tap on an unfolded card, and close
// or start on a folded one.
TEST_F(ThemeCardTest, EachGestureActsOnlyInItsState) {
  struct Case {
    const char* gesture;
    bool unfoldFirst;
  };
  for (const Case c : {Case{"tap", true}, Case{"close", false}, Case{"start", false}}) {
    SCOPED_TRACE(c.gesture);
    // Clears the scene left by the previous case; MakeCard then points card_ at the new card.
    platform::Engine::Reset();
    MakeCard(ThemeType::THEME_NORWAY);
    StepSeconds(1);
    if (c.unfoldFirst) Unfolded();
    const float height = Height();
    const bool shown = card_->isShow;
    const std::string gesture = c.gesture;
    if (gesture == "tap") Release();
    if (gesture == "close") card_->HideTheme();
    if (gesture == "start") card_->StartTheme();
    // Gives a wrongly started animation time to show. The heights are then compared exactly,
    // because even a small movement would mean that the gesture had been taken.
    StepSeconds(0.2);
    EXPECT_EQ(Height(), height);
    EXPECT_EQ(card_->isShow, shown);
    EXPECT_FALSE(Data().mapGroupThemeData.isSelectTheme);
    EXPECT_TRUE(card_->gameObject()->activeSelf());
  }
}

TEST_F(ThemeCardTest, CloseFoldsTheCardBackBehindTheOthers) {
  MakeCard(ThemeType::THEME_OUR_TOWN);
  StepSeconds(1);
  Unfolded();
  // Folding has two stages. The buttons and icons vanish at once, while isShow, the sibling index
  // and the dim change only when the height is back at its minimum, about 0.5 s later.
  card_->HideTheme();
  EXPECT_FALSE(card_->startThemeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(card_->closeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(card_->levelContent->activeSelf());
  EXPECT_TRUE(card_->isShow);  // until the card is folded
  StepSeconds(0.5 + kDt);
  EXPECT_FLOAT_EQ(Height(), ThemeElement::MIN_HEIGHT);
  EXPECT_FALSE(card_->isShow);
  // Index 0 is drawn first, so the folded card lies behind its siblings.
  EXPECT_EQ(card_->transform()->GetSiblingIndex(), 0);
  EXPECT_FALSE(card_->blackBackground->gameObject()->activeSelf());
  // Folded, it unfolds again.
  Release();
  EXPECT_TRUE(card_->isShow);
}

TEST_F(ThemeCardTest, StartRecordsTheThemeFirstAndLoadsTheFirstMapInIt) {
  SaveState(0, false);
  RecordEvent(E::START_GAME);
  // The driver is made before the card so that it is already waiting when the choice is recorded.
  MakeDriver();
  ASSERT_EQ(driver_->MapStats(), nullptr);  // waiting for the choice
  MakeCard(ThemeType::THEME_NORWAY);
  StepSeconds(1);
  Unfolded();
  card_->StartTheme();
  const MapGroupThemeData& themes = Data().mapGroupThemeData;
  EXPECT_TRUE(themes.isSelectTheme);
  // The chosen theme moves to the front, and Our Town stays ahead of Japan behind it.
  EXPECT_EQ(ThemeOrderOf(themes), (ThemeOrder{ThemeType::THEME_NORWAY, ThemeType::THEME_OUR_TOWN,
                                              ThemeType::THEME_JAPAN}));
  EXPECT_FALSE(card_->hideObjects[0]->activeSelf());
  EXPECT_FALSE(card_->startThemeBtn->gameObject()->activeSelf());
  EXPECT_EQ(card_->rectTrans->pivot(), platform::Vector2(0.5f, 0.5f));
  EXPECT_EQ(card_->transform()->localPosition(), platform::Vector3(0, 0, 0));
  EXPECT_EQ(driver_->MapStats(), nullptr);  // the load waits for the card to close
  StepSeconds(0.5 + kDt);
  EXPECT_FALSE(card_->gameObject()->activeSelf());
  ASSERT_NE(driver_->LevelConfigStats(), nullptr);
  const MapGroupTheme& norway = MapManager::Instance()
                                    .mapGroupStats[0]
                                    .mapGroupThemes[static_cast<size_t>(ThemeType::THEME_NORWAY)];
  // Compares addresses, not contents: the driver must be using the catalogue's own entry for
  // Norway's first map.
  EXPECT_EQ(driver_->LevelConfigStats(), &norway.levelConfigs[0]);
  StepUntilStarted();
  // A frame number of zero or more means that the event was recorded; if it was not, the message
  // shows the driver's configuration error.
  EXPECT_GE(FrameOf(E::START_GAME), 0) << driver_->ConfigurationError();
}

}  // namespace
}  // namespace maps_test
