// The load's product-line and machine generators on the fixture map.

#include <gtest/gtest.h>

#include "grid/grid.h"
#include "platform/sprite_renderer.h"
#include "production/box.h"
#include "production/cooking_effect.h"
#include "production_fixture.h"
#include "support/vibration_recorder.h"
#include "ui/button_animation_base.h"

namespace {

using production_test::ProductionTest;
using production_test::RecordingZone;

class ProductGeneratorsTest : public ProductionTest {
 protected:
  // The fixture map's lines spawned and the game started: its first machine.
  ProductMachine* StartedGrill() {
    MapStats& map = BindMap("maps/town_0", 1);
    SpawnLines(map, &zone_);
    StartGame();
    return registry_->machines[0];
  }
  RecordingZone zone_;
};

TEST_F(ProductGeneratorsTest, LinesAndMachinesAreSpawnedPlacedAndRegisteredInLoadOrder) {
  MapStats& map = BindMap("maps/town_0", 1);
  RecordingZone zone;
  std::vector<ProductMachineLevel*> lines = SpawnLines(map, &zone);

  ASSERT_EQ(registry_->machineLevels, lines);
  std::vector<std::string> lineNames, machineNames;
  for (auto* line : registry_->machineLevels) lineNames.push_back(line->gameObject()->name());
  for (auto* machine : registry_->machines) machineNames.push_back(machine->gameObject()->name());
  EXPECT_EQ(lineNames, (std::vector<std::string>{"Burger line", "Drinks line", "Sushi line"}));
  EXPECT_EQ(machineNames, (std::vector<std::string>{"Grill 1", "Grill 2", "Tap", "Sushi board"}));
  ASSERT_EQ(machineTemps_.size(), 4u);
  EXPECT_EQ(machineTemps_[3].machineStats->name, "Sushi board");
  EXPECT_EQ(machineTemps_[3].productMachine, registry_->machines[3]);

  ProductMachineLevel* burger = lines[0];
  EXPECT_EQ(burger->gameObject()->parent(), registry_->gameObject());
  EXPECT_EQ(burger->productStats->productName, "product_burger");
  EXPECT_EQ(burger->myZone, &zone);
  EXPECT_EQ(burger->productMachinePopupMode, ProductMachinePopupMode::LEFT);
  // A mirrored line mirrors its pop-ups with it.
  EXPECT_EQ(burger->transform()->localScale(), (platform::Vector3{-1, 1, 1}));
  EXPECT_EQ(burger->content->transform().localScale(), (platform::Vector3{-1, 1, 1}));
  EXPECT_EQ(burger->openNewContentButton->transform()->localScale(), (platform::Vector3{-1, 1, 1}));
  EXPECT_EQ(burger->productMachines,
            (std::vector<ProductMachine*>{registry_->machines[0], registry_->machines[1]}));

  ProductMachine* grill = registry_->machines[0];
  EXPECT_EQ(grill->productMachineLevel, burger);
  EXPECT_EQ(grill->type, 0);
  EXPECT_EQ(grill->levelUnlock, 0);
  EXPECT_EQ(registry_->machines[1]->levelUnlock, 1);
  EXPECT_TRUE(grill->isAvailable);
  EXPECT_TRUE(grill->itemMakeIcon->gameObject()->activeSelf());
  EXPECT_FALSE(registry_->machines[1]->itemMakeIcon->gameObject()->activeSelf());
  EXPECT_EQ(grill->machineIcon->transform()->localScale(), (platform::Vector3{0.9f, 0.9f, 1}));
  EXPECT_EQ(grill->makeProductPos->transform().localPosition(), (platform::Vector3{0, -0.8f, 0}));

  // Each line and machine stands on its cell and blocks it.
  Grid& grid = Grid::Instance();
  for (auto [x, y] : {std::pair{2, 9}, {2, 10}, {3, 10}, {8, 9}, {8, 10}, {10, 11}, {11, 11}}) {
    EXPECT_TRUE(grid.GetGridObjectXY(x, y)->IsCollider) << x << ", " << y;
  }
  EXPECT_FALSE(grid.GetGridObjectXY(4, 10)->IsCollider);
  const float cell = grid.CellSize();
  EXPECT_FLOAT_EQ(grill->transform()->position().x, 2 * cell);
  EXPECT_FLOAT_EQ(grill->transform()->position().y, 10 * cell);
}

TEST_F(ProductGeneratorsTest, ReloadingAMapShowsOpenedMachinesAndUnopenedBoxesAgain) {
  MapStats& map = BindMap("maps/town_0", 1);
  ProductMachineData& burger = map.levelData->GetProductMachineData(0);
  burger.level = 1;
  burger.machineUnboxs = {0};  // the first grill was opened earlier; the second never
  RecordingZone zone;
  SpawnLines(map, &zone);
  StartGame();
  ProductMachine* opened = registry_->machines[0];
  ProductMachine* boxed = registry_->machines[1];
  EXPECT_TRUE(opened->isUnlock);
  EXPECT_FALSE(opened->boxAnimation->gameObject()->activeSelf());
  EXPECT_TRUE(opened->openUpgradeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(boxed->isUnlock);
  EXPECT_TRUE(boxed->boxAnimation->gameObject()->activeSelf());
  EXPECT_FALSE(boxed->openUpgradeBtn->gameObject()->activeSelf());
  EXPECT_FALSE(boxed->machineIcon->enabled());

  // Opening it: usable at once, visible half a second later, remembered in the record.
  boxed->Unbox();
  EXPECT_TRUE(boxed->isUnlock);
  EXPECT_FALSE(boxed->machineIcon->enabled());
  StepSeconds(0.6);
  EXPECT_TRUE(boxed->machineIcon->enabled());
  StepSeconds(0.2);
  EXPECT_FALSE(boxed->boxAnimation->gameObject()->activeSelf());  // its burst has played
  EXPECT_EQ(burger.machineUnboxs, (std::vector<int>{0, 1}));
  boxed->Unbox();  // a second tap does nothing
  EXPECT_EQ(burger.machineUnboxs.size(), 2u);
}

TEST_F(ProductGeneratorsTest, OpeningAMachinesBoxBuzzesOnce) {
  MapStats& map = BindMap("maps/town_0", 1);
  ProductMachineData& burger = map.levelData->GetProductMachineData(0);
  burger.level = 1;
  burger.machineUnboxs = {0};
  RecordingZone zone;
  SpawnLines(map, &zone);
  StartGame();
  testing_support::VibrationRecorder motor;
  registry_->machines[0]->Unbox();  // opened on an earlier visit: nothing to feel
  EXPECT_TRUE(motor.buzzes.empty());
  registry_->machines[1]->Unbox();
  registry_->machines[1]->Unbox();
  EXPECT_EQ(motor.buzzes,
            (std::vector<testing_support::VibrationRecorder::Buzz>{
                {platform::Vibration::kTapMilliseconds, platform::Vibration::kTapAmplitude}}));
}

TEST_F(ProductGeneratorsTest, CookingLookEndsAtTheConfiguredIconScale) {
  ProductMachine* grill = StartedGrill();
  grill->PlayAnimationMake();
  EXPECT_TRUE(grill->machineMakeParticle[0]->activeSelf());
  StepSeconds(0.13);  // cut mid-squash
  grill->StopAnimationMake();
  EXPECT_EQ(grill->machineIcon->transform()->localScale(), (platform::Vector3{0.9f, 0.9f, 1}));
  EXPECT_FALSE(grill->machineMakeParticle[0]->activeSelf());
  StepSeconds(0.2);
  // Back to its resting lean, -26 degrees (a mirrored machine leans the other way).
  EXPECT_NEAR(grill->itemMakeIcon->transform()->eulerAngles().z, 360.f - 26.f, 0.01f);
}

// The effect is switched on for every dish and moves while it is on; it starts each dish from
// the hob, whatever point of its loop the last dish ended at.
TEST_F(ProductGeneratorsTest, CookingEffectPlaysForEveryDish) {
  ProductMachine* grill = StartedGrill();
  auto* smoke = grill->machineMakeParticle[0]->GetComponent<CookingEffect>();
  ASSERT_NE(smoke, nullptr);
  ASSERT_FALSE(smoke->pieces().empty());
  platform::Transform& piece = smoke->pieces()[0]->gameObject()->transform();
  for (int dish = 0; dish < 2; ++dish) {
    grill->PlayAnimationMake();
    EXPECT_NEAR(piece.localPosition().y, 0.f, 1e-4f) << "dish " << dish;
    StepSeconds(smoke->cycle() * 0.3);
    EXPECT_GT(piece.localPosition().y, 0.05f) << "dish " << dish << ": rising";
    grill->StopAnimationMake();
    EXPECT_FALSE(grill->machineMakeParticle[0]->activeSelf());
  }
}

}  // namespace
