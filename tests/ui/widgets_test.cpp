// The drop-down, the attention marker, the spotlight and the two-state helpers.

#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/graphics.h"
#include "platform/touch_camera.h"
#include "platform/ui_builder.h"
#include "progression/un_mask.h"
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
  void SetUp() override {
    GraphicsTest::SetUp();
    canvas = ui::ScreenCanvas("Canvas");
  }
  GameObject* canvas = nullptr;
};

class DropDownTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    GameObject* o =
        ui::Place(ui::Object("Language", canvas), {0.5f, 0.5f}, {0, 0}, {300, 100});  // y 910..1010
    ui::AddImage(o, "");
    drop = o->AddComponent<ProDropDown>();
    drop->labelText = ui::AddText(ui::Object("Label", o), "", 30, platform::Color::white());
    list = ui::Place(ui::Object("List", o), {0.5f, 0}, {0, -300}, {300, 300});  // y 610..910
    drop->dropDownParent = list;
    drop->dropDownContent = list;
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
  std::vector<int> selected;
};

TEST_F(DropDownTest, BuildsOneElementPerItemWithTheSelectionChecked) {
  ASSERT_EQ(drop->elements().size(), 3u);
  EXPECT_EQ(drop->elements()[1]->itemLabel->text, "Tiếng Việt");
  EXPECT_TRUE(drop->elements()[0]->checkMask->activeSelf());
  EXPECT_FALSE(drop->elements()[2]->checkMask->activeSelf());
  EXPECT_EQ(drop->labelText->text, "English");
}

TEST_F(DropDownTest, PressingTwiceOpensAndClosesWithoutChangingTheSelection) {
  Tap({540, 960});
  EXPECT_TRUE(drop->isOpen());
  Tap({540, 960});
  EXPECT_FALSE(drop->isOpen());
  EXPECT_EQ(drop->itemsSelected, 0);
  EXPECT_TRUE(selected.empty());
}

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

TEST_F(WidgetsTest, MarkerIsHiddenAtFirstAndReturnsToRestWhenStopped) {
  GameObject* o = ui::Place(ui::Object("Marker", canvas), {0.5f, 0.5f}, {0, 0}, {80, 80});
  auto* group = o->AddComponent<platform::CanvasGroup>();
  o->transform().SetLocalScale({1.5f, 1.5f, 1});
  o->transform().SetLocalEulerAngles({0, 0, 10});
  auto* noti = o->AddComponent<Noti>();
  StepFrames(1);
  EXPECT_FALSE(noti->IsPlay());
  EXPECT_FALSE(group->blocksRaycasts);
  noti->PlayNoti();
  EXPECT_TRUE(noti->IsPlay());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  StepSeconds(0.55);  // the bounce starts after half a second
  EXPECT_NE(o->transform().localScale(), (platform::Vector3{1.5f, 1.5f, 1}));
  noti->SetStatsNoti(false);
  EXPECT_FALSE(noti->IsPlay());
  EXPECT_EQ(o->transform().localScale(), (platform::Vector3{1.5f, 1.5f, 1}));
  EXPECT_EQ(o->transform().localEulerAngles(), (platform::Vector3{0, 0, 10}));
}

class SpotlightTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    platform::GameObject* camObj = platform::CreateGameObject("Camera");
    camObj->AddComponent<platform::Camera>()->orthographicSize = 5;
    touch = camObj->AddComponent<platform::MobileTouchCamera>();
    framing = camObj->AddComponent<CameraAutoScale>();
    // The spotlight comes after (in front of) the interface it covers.
    target = ui::Place(ui::Object("Target", canvas), {0, 0}, {100, 200},
                       {200, 100});  // centre (200, 250)
    ui::AddImage(target, "");
    GameObject* root = ui::Object("Spotlight", canvas);
    ui::Rect(root)->Stretch();
    auto* group = root->AddComponent<platform::CanvasGroup>();
    group->alpha = 0;
    GameObject* hole = ui::Place(ui::Object("Hole", root), {0.5f, 0.5f}, {0, 0}, {10, 10});
    unmask = root->AddComponent<UnMask>();
    unmask->mask = ui::Rect(hole);
    unmask->maskImage = ui::AddImage(hole, "spot_hole");
    unmask->canvasGroup = group;
    unmask->cameraAutoScale = framing;
    unmask->mobileTouchCamera = touch;
    unmask->rateStartDistance = 3;
    unmask->speed = 0.3f;
    unmask->BuildPanels({0, 0, 0, 0.7f}, nullptr);
    StepFrames(1);
  }
  UnMask* unmask = nullptr;
  platform::MobileTouchCamera* touch = nullptr;
  CameraAutoScale* framing = nullptr;
  GameObject* target = nullptr;
};

TEST_F(SpotlightTest, ClosesInOnTheTargetThenLetsTapsThrough) {
  // On the 9:16 reference screen the rate is 0.5 x 1920 / 1080 = 0.889, so both factors grow by
  // 11.1 %.
  float grow = 1 + (1 - 0.5f * 1920 / 1080);
  unmask->Execute(target, 1.2f, 0.1f);
  EXPECT_EQ(UnMask::Instance(), unmask);
  EXPECT_FALSE(touch->enabled());
  EXPECT_TRUE(unmask->canvasGroup->blocksRaycasts);
  EXPECT_TRUE(unmask->maskImage->raycastTarget);
  EXPECT_NEAR(unmask->HoleSize().x, 200 * 3 * grow, 0.01);
  EXPECT_NEAR(unmask->mask->transform()->position().x, 200, 1e-3);
  EXPECT_NEAR(unmask->mask->transform()->position().y, 250, 1e-3);
  // A tap while it closes in hits the spotlight, not the target.
  std::vector<platform::RaycastResult> hits;
  StepFrames(1);
  platform::EventSystem::current().RaycastAll({200, 250}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Hole");
  StepSeconds(0.5);
  EXPECT_NEAR(unmask->HoleSize().x, 200 * 1.2f * grow, 0.01);
  EXPECT_NEAR(unmask->HoleSize().y, 100 * 1.2f * grow, 0.01);
  EXPECT_FLOAT_EQ(unmask->canvasGroup->alpha, 1);
  EXPECT_FALSE(unmask->maskImage->raycastTarget);
  platform::EventSystem::current().RaycastAll({200, 250}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().gameObject->name(), "Target");
  // Beside the hole the panels still catch the tap.
  platform::EventSystem::current().RaycastAll({700, 1200}, hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_NE(hits.front().gameObject->name(), "Target");

  unmask->RemoveUnmask();
  EXPECT_TRUE(touch->enabled());
  EXPECT_FLOAT_EQ(unmask->canvasGroup->alpha, 0);
  EXPECT_FALSE(unmask->canvasGroup->blocksRaycasts);
}

TEST_F(SpotlightTest, BorderPanelsFollowTheHole) {
  unmask->UpdateBorder({300, 120});
  const float a = 2300, b = 2120;
  struct Case {
    platform::RectTransform* panel;
    Vector2 position;
  };
  const Case cases[] = {{unmask->bottomLeft, {a, -b}}, {unmask->bottomRight, {-a, -b}},
                        {unmask->topRight, {2000, b}}, {unmask->topLeft, {-2000, b}},
                        {unmask->left, {a, 0}},        {unmask->right, {-a, 0}},
                        {unmask->top, {0, b}},         {unmask->bottom, {0, -b}}};
  for (const Case& c : cases)
    EXPECT_EQ(c.panel->anchoredPosition(), c.position) << c.panel->gameObject()->name();
  EXPECT_FLOAT_EQ(unmask->left->sizeDelta().y, 120);
  EXPECT_FLOAT_EQ(unmask->top->sizeDelta().x, 300);
  // Together the panels and the hole tile the screen: every point is in exactly one of them.
  StepFrames(1);
  for (Vector2 p :
       {Vector2{0, 0}, {540, 960}, {1079, 1919}, {540 + 151, 960}, {540, 960 + 61}, {100, 960}}) {
    int inside = 0;
    for (platform::Transform* child : unmask->mask->transform()->children()) {
      platform::Vector3 c[4];
      child->gameObject()->GetComponent<platform::RectTransform>()->GetWorldCorners(c);
      inside += p.x >= c[0].x && p.x < c[2].x && p.y >= c[0].y && p.y < c[2].y;
    }
    platform::Vector3 h[4];
    unmask->mask->GetWorldCorners(h);
    inside += p.x >= h[0].x && p.x < h[2].x && p.y >= h[0].y && p.y < h[2].y;
    EXPECT_EQ(inside, 1) << p.x << "," << p.y;
  }
}

TEST_F(SpotlightTest, CameraMoveTweensTheHeightThenCallsBack) {
  bool done = false;
  unmask->CameraMove(4, 0.5f, [&] { done = true; });
  EXPECT_FALSE(touch->enabled());
  StepSeconds(0.52);
  EXPECT_NEAR(platform::Camera::main()->transform()->position().y, 4, 1e-4);
  EXPECT_FALSE(done);  // 0.1 s after the move
  StepSeconds(0.1);
  EXPECT_TRUE(done);
}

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
  array->ChangeStats(2);
  EXPECT_EQ(img->sprite->name, "gem");
}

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
  StepFrames(1);
  EXPECT_FLOAT_EQ(text->outlineWidth, 0.25f);
  EXPECT_EQ(text->outlineColor, (platform::Color{0.3f, 0.1f, 0, 1}));
}

}  // namespace
