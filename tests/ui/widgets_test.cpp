// The drop-down, the attention marker and the two-state helpers.

#include <gtest/gtest.h>

#include "platform/graphics.h"
#include "platform/ui_builder.h"
#include "support/graphics_fixture.h"
#include "ui/noti.h"
#include "ui/object_animation_base.h"
#include "ui/pro_drop_down.h"
#include "ui/two_state_helpers.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;

class WidgetsTest : public testing_support::GraphicsTest {
 protected:
  // Derived fixtures call this before they place anything, because their objects hang under
  // canvas.
  void SetUp() override {
    GraphicsTest::SetUp();
    canvas = ui::ScreenCanvas("Canvas");
  }
  GameObject* canvas = nullptr;
};

class DropDownTest : public WidgetsTest {
 protected:
  // Wires a drop-down by hand and then steps one frame. Label, list, prefab, items and listener
  // are all assigned before that frame, and the tests rely on the elements existing once it has
  // passed.
  void SetUp() override {
    WidgetsTest::SetUp();
    GameObject* o =
        ui::Place(ui::Object("Language", canvas), {0.5f, 0.5f}, {0, 0}, {300, 100});  // y 910..1010
    ui::AddImage(o, "");
    drop = o->AddComponent<ProDropDown>();
    drop->labelText = ui::AddText(ui::Object("Label", o), "", 30, platform::Color::white());
    // Anchored to the button's bottom edge at y 910 and moved down by its own height of 300, so
    // its top edge touches the button without covering it.
    list = ui::Place(ui::Object("List", o), {0.5f, 0}, {0, -300}, {300, 300});  // y 610..910
    drop->dropDownParent = list;
    drop->dropDownContent = list;
    // Hangs each new item from the top of the list. The child count is read before the item is
    // created, so n is the item's own index: the first lands at offset 0, the second at -100, and
    // the rows meet without gaps.
    drop->dropDownPrefab = [](GameObject* parent) {
      int n = parent->transform().childCount();
      GameObject* item =
          ui::Place(ui::Object("Item", parent), {0.5f, 1}, {0, -100.f * n}, {300, 100});
      ui::AddImage(item, "");
      auto* e = item->AddComponent<DropDownElement>();
      e->itemLabel = ui::AddText(ui::Object("Text", item), "", 30, platform::Color::white());
      e->checkMask = ui::Object("Check", item);
      return item;
    };
    drop->Items = {"English", "Tiếng Việt", "Español"};
    drop->itemsSelected = 0;
    drop->OnSelectItem.AddListener([this](int i) { selected.push_back(i); });
    list->SetActive(false);
    StepFrames(1);
  }
  // Items sit at y 860, 760, 660 on screen.
  Vector2 ItemAt(int i) const { return {540, 860.f - 100 * i}; }
  ProDropDown* drop = nullptr;
  GameObject* list = nullptr;
  // Indices reported by OnSelectItem, in order. It lets a test tell a real pick from merely
  // opening and closing.
  std::vector<int> selected;
};

TEST_F(DropDownTest, BuildsOneElementPerItemWithTheSelectionChecked) {
  ASSERT_EQ(drop->elements().size(), 3u);
  EXPECT_EQ(drop->elements()[1]->itemLabel->text, "Tiếng Việt");
  EXPECT_TRUE(drop->elements()[0]->checkMask->activeSelf());
  EXPECT_FALSE(drop->elements()[2]->checkMask->activeSelf());
  EXPECT_EQ(drop->labelText->text, "English");
}

// Both taps hit the middle of the button, above the list's top edge at 910, so the second one
// cannot land on an item.
TEST_F(DropDownTest, PressingTwiceOpensAndClosesWithoutChangingTheSelection) {
  Tap({540, 960});
  EXPECT_TRUE(drop->isOpen());
  Tap({540, 960});
  EXPECT_FALSE(drop->isOpen());
  EXPECT_EQ(drop->itemsSelected, 0);
  EXPECT_TRUE(selected.empty());
}

// ItemAt(1) is y 760, the middle of the second item, which spans 710 to 810. The pick has to show
// in four places: the index, the label, the listener and the check marks.
TEST_F(DropDownTest, PickingAnElementSelectsItAndCloses) {
  Tap({540, 960});
  Tap(ItemAt(1));
  EXPECT_FALSE(drop->isOpen());
  EXPECT_EQ(drop->itemsSelected, 1);
  EXPECT_EQ(drop->labelText->text, "Tiếng Việt");
  EXPECT_EQ(selected, (std::vector<int>{1}));
  EXPECT_FALSE(drop->elements()[0]->checkMask->activeSelf());
  EXPECT_TRUE(drop->elements()[1]->checkMask->activeSelf());
  drop->SetSelectItem(7);  // out of range: nothing
  EXPECT_EQ(drop->itemsSelected, 1);
}

// The pose is set before Noti is added and differs from the default scale of 1 and rotation of 0,
// so a stop that reset the object to defaults would fail the last two checks.
TEST_F(WidgetsTest, MarkerIsHiddenAtFirstAndReturnsToRestWhenStopped) {
  GameObject* o = ui::Place(ui::Object("Marker", canvas), {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* group = o->AddComponent<platform::CanvasGroup>();
  o->transform().SetLocalScale({1.5f, 1.5f, 1});
  o->transform().SetLocalEulerAngles({0, 0, 10});
  auto* noti = o->AddComponent<Noti>();
  StepFrames(1);
  EXPECT_FALSE(noti->IsPlay());
  // A marker that blocked raycasts would swallow touches meant for the widgets beneath it.
  EXPECT_FALSE(group->blocksRaycasts);
  noti->PlayNoti();
  EXPECT_TRUE(noti->IsPlay());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  StepSeconds(0.55);  // the bounce starts after half a second
  EXPECT_NE(o->transform().localScale(), (platform::Vector3{1.5f, 1.5f, 1}));
  // Stopped in the middle of the bounce, when the scale is known to be off its rest value, so the
  // exact comparisons below prove that the pose is put back.
  noti->SetStatsNoti(false);
  EXPECT_FALSE(noti->IsPlay());
  EXPECT_EQ(o->transform().localScale(), (platform::Vector3{1.5f, 1.5f, 1}));
  EXPECT_EQ(o->transform().localEulerAngles(), (platform::Vector3{0, 0, 10}));
}

// All the helpers sit on one object and three of them write to the same image: one its colour, two
// its sprite. The sprite array therefore runs last, after the checks on the on/off sprites.
TEST_F(WidgetsTest, TwoStateHelpersSwapTheirLook) {
  GameObject* o = ui::Object("Icon", canvas);
  auto* img = ui::AddImage(o, "star");
  auto* shadow = o->AddComponent<platform::Shadow>();
  auto* colors = o->AddComponent<ImageColorStats>();
  colors->icon = img;
  colors->enableColor = {1, 0, 0, 1};
  colors->disableColor = {0, 0, 1, 1};
  auto* shadows = o->AddComponent<ShadowColorStats>();
  shadows->shadow = shadow;
  auto* sprites = o->AddComponent<ImageStats>();
  sprites->icon = img;
  sprites->enableSpriteChanges = platform::Graphics::GetSprite("star");
  sprites->disableSpriteChanges = platform::Graphics::GetSprite("star_empty");
  auto* array = o->AddComponent<ImageArrayStats>();
  array->icon = img;
  array->sprites = {platform::Graphics::GetSprite("coin"), platform::Graphics::GetSprite("gem")};

  // Off comes first because the image starts with the "star" sprite, which is also the enabled
  // one. Switching on at once would pass without any swap.
  colors->ChangeStats(false);
  shadows->ChangeStats(false);
  sprites->ChangeStats(false);
  EXPECT_EQ(img->color, colors->disableColor);
  EXPECT_EQ(shadow->effectColor, shadows->shadowDisableColor);
  EXPECT_EQ(img->sprite->name, "star_empty");
  colors->ChangeStats(true);
  shadows->ChangeStats(true);
  sprites->ChangeStats(true);
  EXPECT_EQ(img->color, colors->enableColor);
  EXPECT_EQ(shadow->effectColor, shadows->shadowEnableColor);
  EXPECT_EQ(img->sprite->name, "star");
  array->ChangeStats(1);
  EXPECT_EQ(img->sprite->name, "gem");
  // With two sprites, 2 is the first index out of range, and the sprite from index 1 has to stay.
  array->ChangeStats(2);
  EXPECT_EQ(img->sprite->name, "gem");
}

// Both star objects are switched off beforehand, so ShowMax has to turn one on itself and leave
// the other alone.
TEST_F(WidgetsTest, StarsShowTheChosenObjectAndTextOutlineApplies) {
  auto* star = ui::Object("Stars", canvas)->AddComponent<StarAnimation>();
  star->startOpen = ui::Object("Open", star->gameObject());
  star->startMax = ui::Object("Max", star->gameObject());
  star->startOpen->SetActive(false);
  star->startMax->SetActive(false);
  star->ShowMax();
  EXPECT_TRUE(star->startMax->activeSelf());
  EXPECT_FALSE(star->startOpen->activeSelf());

  GameObject* label = ui::Object("Label", canvas);
  auto* text = ui::AddText(label, "12", 40, platform::Color::white());
  label->AddComponent<TextOutline>()->outLineColor = {0.3f, 0.1f, 0, 1};
  // The colour is assigned after the component is added, and the text is checked only once a frame
  // has passed. The width of 0.25 is not set here, so it has to come from the component.
  StepFrames(1);
  EXPECT_FLOAT_EQ(text->outlineWidth, 0.25f);
  EXPECT_EQ(text->outlineColor, (platform::Color{0.3f, 0.1f, 0, 1}));
}

}  // namespace
