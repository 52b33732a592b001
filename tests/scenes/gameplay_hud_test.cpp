// The play scene as a newcomer meets it, on the first shipped map: the HUD is bound to the
// loaded map, the tutorial's first stage shows the first line's price tag, and every step is a
// tap through the event system: open the line, buy it, unbox its machine, watch a sale reach
// the gold counter, level the line until the map upgrades appear, open them from the HUD, buy
// a seat (the free first row, where the tutorial's pointer follows into the list); then the game
// is closed and opened again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/audio_player.h"
#include "common/load_scene_manager.h"
#include "data/save_store_fixture.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "grid/grid.h"
#include "hud/main_ui.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "platform/audio_silent_backend.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/render_device.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "production/box.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/upgrade_machine_btn.h"
#include "progression/tutorial_guide.h"
#include "progression/un_mask.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_popup.h"
#include "scenes/gameplay_scene.h"
#include "scenes/play_scene_fixture.h"
#include "ui/button_animation_base.h"
#include "ui/magnet_coin_control.h"
#include "ui/sound_manager.h"

namespace {

using platform::GameObject;

bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

class GamePlayHudTest : public scene_testing::PlaySceneTest {
 protected:
  GamePlayHudTest() : PlaySceneTest(Content::Shipped) {}
  void SetUp() override {
    PlaySceneTest::SetUp();
    Data().MapGroupThemeData().isSelectTheme = true;  // the theme is chosen: straight to map 0
  }

  MapLoadManager* Load() {
    MapLoadManager* driver = LoadUntilStarted();
    StepFrames(10);  // the camera in place, the start-of-game popups done
    return driver;
  }

  // Under a tutorial spotlight the finger waits until the hole has closed in and lets taps
  // through.
  void Tap(const GameObject* object) {
    ASSERT_TRUE(Shown(object)) << object->name() << " is not on screen";
    WaitForSpotlight();
    PlaySceneTest::Tap(object);
  }
  void Tap(const platform::Component* c) { Tap(c->gameObject()); }
  void WaitForSpotlight() {
    UnMask* spotlight = UnMask::Instance();
    for (int i = 0; i < 180 && spotlight && spotlight->Target() && !spotlight->IsOpen(); ++i) {
      StepFrames(1);
    }
  }

  static ProductMachineLevel* FirstLine() {
    return ProductManager::Instance()->machineLevels.front();
  }
  LevelData& Level() { return *MapLoadManager::Instance()->MapStats()->levelData; }
  void AddGold(int amount) {
    Number gold;
    gold.SetupData(amount);
    Level().AddGold(gold);
  }
  static std::string GoldShown() { return MainUI::Instance()->goldText->text; }
};

TEST_F(GamePlayHudTest, ANewcomerPlaysTheFirstMapByTapsAndFindsItAgainAfterARestart) {
  Load();
  MainUI* hud = MainUI::Instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(GoldShown(), "0");
  // The first map of the game: no gems, no settings, no map upgrades yet.
  EXPECT_FALSE(Shown(hud->diamondText->gameObject()->parent()));
  EXPECT_FALSE(Shown(hud->upgradeMainUI));
  EXPECT_FALSE(LogContains("no variable")) << "a template rendered its text before binding it";

  // The first stage points at the locked line's price tag, which only it reveals.
  ProductMachineLevel* line = FirstLine();
  ASSERT_EQ(line->productMachineData->level, -1);
  ASSERT_TRUE(Shown(line->openNewContentButton->gameObject()));
  Tap(line->openNewContentButton);
  EXPECT_EQ(Level().tutorialStage, 1) << "opening the buy pop-up completes the first stage";
  ASSERT_TRUE(Shown(line->contentBuyMachine));
  Tap(line->openMachineBtn);  // the first line is free
  EXPECT_EQ(line->productMachineData->level, 0);
  EXPECT_TRUE(Shown(line->openContentButton->gameObject()));
  EXPECT_EQ(Level().tutorialStage, 2);

  // Guests order, the waiter cooks and serves: gold rises, the counter follows, coins fly.
  auto* saleCoins =
      platform::Engine::Instance().activeScene().Find("Canvas/Panels/Flyins/SaleCoins");
  ASSERT_NE(saleCoins, nullptr);
  bool coinsFlew = false;
  // Its first machine arrives in a box, which the newcomer taps open.
  ProductMachine* machine = line->productMachines.front();
  EXPECT_FALSE(machine->IsUnlock());
  // Pointed at, the box and its machine draw over the floor's figures, who walk in front.
  StepFrames(2);
  EXPECT_EQ(TutorialGuide::Instance()->Lifted().Owner(), machine->gameObject());
  for (auto* drawn : machine->gameObject()->GetComponentsInChildren<platform::Renderer>()) {
    EXPECT_EQ(drawn->sortingLayerName, DrawnOnTop::kLayer) << drawn->gameObject()->name();
  }
  Tap(machine->boxAnimation);
  StepSeconds(2);
  EXPECT_TRUE(machine->IsUnlock());
  for (int i = 0; i < 60 * 60 && Level().gold.Compare(0) <= 0; ++i) StepFrames(1);
  ASSERT_GT(Level().gold.Compare(0), 0) << "no sale in a minute";
  for (int i = 0; i < 30 && !coinsFlew; ++i) {
    coinsFlew = !saleCoins->GetComponent<MagnetCoinControl>()->flying().empty();
    StepFrames(1);
  }
  EXPECT_TRUE(coinsFlew) << "the sale's coins fly to the gold counter";
  EXPECT_EQ(GoldShown(), Level().gold.DisplayNumber());

  // The line's pop-up, then one level bought with each tap of its button.
  EXPECT_EQ(Level().tutorialStage, 3);
  AddGold(1000);
  EXPECT_EQ(GoldShown(), Level().gold.DisplayNumber());
  Tap(line->openContentButton);
  ASSERT_TRUE(Shown(line->content));
  ASSERT_TRUE(line->levelUpBtn->interactable);
  // The spotlight is on the level-up button: a tap on the floor beside it closes nothing.
  WaitForSpotlight();
  const platform::Vector3 beside = platform::Camera::main()->WorldToScreenPoint({8, 3, 0});
  TapAt({beside.x, beside.y});
  EXPECT_TRUE(Shown(line->content)) << "a tap beside the spotlight closed the pop-up";
  EXPECT_EQ(Level().tutorialStage, 4);
  const Number before = Level().gold;
  Tap(line->levelUpBtn);
  EXPECT_EQ(line->productMachineData->exp, 2);
  EXPECT_LT(Level().gold.Compare(before), 0) << "the level was paid for";
  EXPECT_EQ(GoldShown(), Level().gold.DisplayNumber());

  // At level 6 the tutorial shows the map upgrades, and the list opens from the HUD.
  EXPECT_FALSE(Shown(hud->upgradeMainUI));
  for (int i = 0; i < 4; ++i) Tap(line->levelUpBtn);
  EXPECT_EQ(line->productMachineData->exp, 6);
  EXPECT_EQ(Level().tutorialStage, 6);
  ASSERT_TRUE(Shown(hud->upgradeMainUI));
  auto* list = platform::Engine::Instance()
                   .activeScene()
                   .Find("Canvas/Panels/UpgradePopup")
                   ->GetComponent<UpgradePopup>();
  Tap(hud->openUpgradeBtn);
  EXPECT_TRUE(list->IsShow());
  EXPECT_EQ(Level().tutorialStage, 7);

  // The pointer follows into the list, to the free first row, and its purchase ends the tutorial.
  StepSeconds(1);
  UpgradeElement* first = list->rows.front();
  EXPECT_EQ(TutorialGuide::Instance()->CurrentTarget(), first->_upgradeBtn->gameObject());
  Tap(first->_upgradeBtn);
  EXPECT_TRUE(Level().IsUnlockUpgrade(0));
  EXPECT_EQ(Level().tutorialStage, 8);
  EXPECT_FALSE(TutorialGuide::Instance()->IsShown());

  // The taps on the HUD closed the line's pop-up; opened again, a tap on the floor closes it.
  StepSeconds(1);
  Tap(list->close);
  EXPECT_FALSE(list->IsShow());
  EXPECT_FALSE(Shown(line->content));
  Tap(line->openContentButton);
  ASSERT_TRUE(Shown(line->content));
  const platform::Vector3 floor = platform::Camera::main()->WorldToScreenPoint({8, 3, 0});
  TapAt({floor.x, floor.y});
  EXPECT_FALSE(Shown(line->content));

  // Closed and opened again: the game goes on where it was.
  const Number gold = Level().gold;
  DataManager::Instance().SaveLocalData();
  Restart();
  InstallPlayScene();
  Load();
  line = FirstLine();
  EXPECT_EQ(line->productMachineData->exp, 6);
  EXPECT_TRUE(line->productMachines.front()->IsUnlock());
  EXPECT_FALSE(Shown(line->openNewContentButton->gameObject()));
  EXPECT_TRUE(Shown(MainUI::Instance()->upgradeMainUI));
  EXPECT_EQ(Level().gold.Compare(gold), 0);
  EXPECT_EQ(GoldShown(), gold.DisplayNumber());
}

// A line's open button is a disc over the line: a tap in the clear corner of its square is the
// floor's and opens nothing, a tap on the disc opens the line's pop-up.
TEST_F(GamePlayHudTest, ATapInTheClearCornerOfALinesRoundButtonOpensNothing) {
  LevelData& level = Data().GetLevelData(0);
  level.tutorialStage = 100;  // no spotlight holding the taps
  level.isFirstStart = false;
  Load();
  ProductMachineLevel* line = FirstLine();
  Tap(line->openNewContentButton);
  Tap(line->openMachineBtn);  // the first line is free
  ASSERT_EQ(line->productMachineData->level, 0);
  StepSeconds(1);
  ASSERT_TRUE(Shown(line->openContentButton->gameObject()));
  ASSERT_FALSE(Shown(line->content));

  platform::Vector3 corners[4];
  line->openContentButton->GetComponent<platform::RectTransform>()->GetWorldCorners(corners);
  platform::Camera* camera = platform::Camera::main();
  const platform::Vector3 corner = camera->WorldToScreenPoint(corners[1]);  // top left
  const platform::Vector3 middle = camera->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
  // A tenth of the way in towards the middle: inside the square, well off the disc.
  TapAt({corner.x + (middle.x - corner.x) * 0.1f, corner.y + (middle.y - corner.y) * 0.1f});
  StepFrames(5);
  EXPECT_FALSE(Shown(line->content)) << "the clear corner opened the pop-up";
  TapAt({middle.x, middle.y});
  StepFrames(5);
  EXPECT_TRUE(Shown(line->content));
}

TEST_F(GamePlayHudTest, TheHudsUpgradeButtonOpensTheListAndASeatBoughtThereOpensOnTheFloor) {
  // Past the first map's tutorial, where the HUD shows the map upgrades.
  Data().GetLevelData(0).tutorialStage = 8;
  MapLoadManager* driver = Load();
  MainUI* hud = MainUI::Instance();
  ASSERT_TRUE(Shown(hud->upgradeMainUI));
  auto* popup = platform::Engine::Instance().activeScene().Find("Canvas/Panels/UpgradePopup");
  ASSERT_NE(popup, nullptr);
  auto* list = popup->GetComponent<UpgradePopup>();
  EXPECT_FALSE(list->IsShow());
  Tap(hud->openUpgradeBtn);
  EXPECT_TRUE(list->IsShow());
  StepSeconds(1);  // the window has landed

  // Entry 0 of the first map is a seat.
  int lockedBefore = 0;
  for (OrderPos* seat : driver->zoneOrder->OrderPosList()) lockedBefore += !seat->IsUnLock();
  AddGold(100);
  UpgradeElement* row = list->rows.front();
  ASSERT_TRUE(row->_upgradeBtn->interactable);
  Tap(row->_upgradeBtn);
  EXPECT_TRUE(Level().IsUnlockUpgrade(0));
  int lockedAfter = 0;
  for (OrderPos* seat : driver->zoneOrder->OrderPosList()) lockedAfter += !seat->IsUnLock();
  EXPECT_EQ(lockedAfter, lockedBefore - 1) << "the bought seat opened";
  EXPECT_EQ(GoldShown(), Level().gold.DisplayNumber());
}

TEST_F(GamePlayHudTest, TheAdBoosterOnTheMapRunsAtTheMerchandiseLinesBaseValues) {
  Data().GetLevelData(0).tutorialStage = 8;
  Load();
  LocalDataCustom& local = Data();
  // Unbought, the lines read their base values: twice the gold for five minutes.
  EXPECT_FLOAT_EQ(local.GetBoosterEffect(), 2.f);
  EXPECT_FLOAT_EQ(local.GetBoosterDuration(), 5 * 60000.f);
  local.Booster();
  ASSERT_TRUE(local.IsBooster());
  const Number before = Level().gold;
  AddGold(100);
  Number expected = before;
  expected.AddNumberSelf(200, true);
  EXPECT_EQ(Level().gold.Compare(expected), 0) << Level().gold.DisplayNumber();

  // A bought level of the booster's effect line makes it stronger.
  local.GetUpgradeMerchandiseData(UpgradeMerchandiseType::AD_BOOSTER_EFFECT).level = 3;
  EXPECT_FLOAT_EQ(local.GetBoosterEffect(),
                  MapManager::Instance().GetRateUpgradeMerchandiseStats(
                      UpgradeMerchandiseType::AD_BOOSTER_EFFECT, true, 3));
  EXPECT_GT(local.GetBoosterEffect(), 2.f);
}

// A newcomer who quits in the middle of the opening tutorial and comes back is led on: from
// every stage the guide points at something that can be tapped, and following it (levelling the
// line alone where the tutorial leaves that to the player) reaches the end of the tutorial.

// What the player hears, through the audio engine: every button clicks, a paid level sounds
// its level-up, a star its star and fills a place of the line's star row; leaving the scene
// silences effects and music as the audio setting says.
class GamePlaySoundTest : public GamePlayHudTest {
 protected:
  void SetUp() override {
    GamePlayHudTest::SetUp();
    // Past the tutorial, whose stage at level 6 waits for the map upgrades.
    Data().GetLevelData(0).tutorialStage = 100;
    auto backend = std::make_unique<platform::SilentAudioBackend>(32);
    backend_ = backend.get();
    platform::AudioEngine::Instance().SetBackend(std::move(backend));
  }
  int Played(const std::string& clip) const {
    const auto clips = backend_->PlayedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
  }
  static int FilledStars(const ProductMachineLevel* line) {
    int filled = 0;
    for (const StarAnimation* star : line->starGroups.front().starAnimations) {
      if (Shown(star->startOpen) || Shown(star->startMax)) ++filled;
    }
    return filled;
  }
  static int Places(const ProductMachineLevel* line) {
    int places = 0;
    for (const StarAnimation* star : line->starGroups.front().starAnimations) {
      if (Shown(star->gameObject())) ++places;
    }
    return places;
  }
  platform::SilentAudioBackend* backend_ = nullptr;
};

TEST_F(GamePlaySoundTest, ButtonsClickLevelsAndStarsSoundAndTheStarRowFills) {
  Load();
  ProductMachineLevel* line = FirstLine();
  Tap(line->openNewContentButton);
  EXPECT_EQ(Played("click"), 1) << "the price tag's tap";
  Tap(line->openMachineBtn);
  EXPECT_EQ(Played("click"), 2);
  EXPECT_EQ(Played("level_up"), 0) << "buying the line is no level-up";
  Tap(line->productMachines.front()->boxAnimation);
  StepSeconds(2);

  AddGold(1000000);
  Tap(line->openContentButton);
  ASSERT_TRUE(Shown(line->content));
  ASSERT_EQ(line->starGroups.size(), 1u);
  EXPECT_EQ(Places(line), line->productStats->productMaxStar);
  EXPECT_EQ(FilledStars(line), 0);
  Tap(line->levelUpBtn);
  EXPECT_EQ(Played("level_up"), 1);
  EXPECT_EQ(Played("star"), 0);

  // Up to the first star threshold, each level paid for and heard.
  int taps = 1;
  for (; taps < 200 && line->productMachineData->level < 1; ++taps) {
    if (!Shown(line->content)) Tap(line->openContentButton);
    Tap(line->levelUpBtn);
  }
  ASSERT_EQ(line->productMachineData->level, 1)
      << "no star after " << taps << " taps, exp " << line->productMachineData->exp;
  EXPECT_EQ(Played("level_up"), taps);
  EXPECT_EQ(Played("star"), 1);
  EXPECT_EQ(FilledStars(line), 1);
  EXPECT_EQ(Places(line), line->productStats->productMaxStar);
}

// A star earned now pops into its place; those the row had stay still. With every star of the
// line earned the row turns to the max look, only the new star popping.
TEST_F(GamePlayHudTest, TheStarRowPopsInANewStarAndTurnsToTheMaxLookWhenTheLineIsFull) {
  Data().GetLevelData(0).tutorialStage = 100;
  Load();
  ProductMachineLevel* line = FirstLine();
  const int maxStar = line->productStats->productMaxStar;
  ASSERT_GE(maxStar, 3);
  const std::vector<StarAnimation*>& stars = line->starGroups.front().starAnimations;
  auto scale = [](const platform::GameObject* o) { return o->transform().localScale().x; };
  auto setLevel = [&](int level) {
    line->productMachineData->level = level;
    line->LevelUpUpdateStar();
  };
  setLevel(1);
  ASSERT_TRUE(stars[0]->startOpen->activeSelf());
  EXPECT_LT(scale(stars[0]->startOpen), 0.01f) << "the new star starts from nothing";
  StepSeconds(1);
  EXPECT_FLOAT_EQ(scale(stars[0]->startOpen), 1.f);

  setLevel(2);
  EXPECT_FLOAT_EQ(scale(stars[0]->startOpen), 1.f) << "an earned star does not pop again";
  EXPECT_LT(scale(stars[1]->startOpen), 0.01f);
  StepSeconds(1);

  setLevel(maxStar);
  for (int i = 0; i < maxStar; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(stars[i]->startOpen->activeSelf());
    ASSERT_TRUE(stars[i]->startMax->activeSelf());
    if (i < 2) EXPECT_FLOAT_EQ(scale(stars[i]->startMax), 1.f) << "no pop for a star it had";
  }
  EXPECT_LT(scale(stars[maxStar - 1]->startMax), 0.01f) << "the star just earned pops";
  for (size_t i = maxStar; i < stars.size(); ++i) {
    EXPECT_FALSE(stars[i]->gameObject()->activeSelf()) << "no place past the line's last star";
  }
}

// A price the gold cannot pay greys its button out; a press on it sounds the error instead of
// the click and buys nothing, and once the gold is there the same press pays as usual.
TEST_F(GamePlaySoundTest, APressOnAPriceTheGoldCannotPaySoundsTheErrorAndBuysNothing) {
  Load();
  ProductMachineLevel* line = FirstLine();
  // The first line is free; give it a price for this test and put the catalogue back after.
  Number& price = const_cast<ProductStats*>(line->productStats)->goldNewOpen;
  const Number shipped = price;
  struct Restore {
    Number& price;
    Number value;
    ~Restore() { price = value; }
  } restore{price, shipped};
  price.SetupData(500);
  Level().SetGold(Number());

  Tap(line->openNewContentButton);
  ASSERT_FALSE(line->openMachineBtn->Interactable());
  const int clicks = Played("click");
  Tap(line->openMachineBtn);
  EXPECT_EQ(Played("error"), 1);
  EXPECT_EQ(Played("click"), clicks);
  EXPECT_EQ(line->productMachineData->level, -1) << "still locked";
  AddGold(500);
  line->UpdateUpgradeButton();
  Tap(line->openMachineBtn);
  EXPECT_EQ(Played("error"), 1) << "a paid unlock is no error";
  ASSERT_EQ(line->productMachineData->level, 0);
  Tap(line->productMachines.front()->boxAnimation);
  StepSeconds(2);

  Level().SetGold(Number());
  line->UpdateUpgradeButton();
  Tap(line->openContentButton);
  ASSERT_TRUE(Shown(line->content));
  ASSERT_FALSE(line->levelUpBtn->Interactable());
  const int exp = line->productMachineData->exp;
  Tap(line->levelUpBtn);
  EXPECT_EQ(Played("error"), 2);
  EXPECT_EQ(Played("level_up"), 0);
  EXPECT_EQ(line->productMachineData->exp, exp);
  AddGold(1000000);
  line->UpdateUpgradeButton();
  Tap(line->levelUpBtn);
  EXPECT_EQ(Played("level_up"), 1);
  EXPECT_EQ(Played("error"), 2) << "a paid level is no error";
}

// The upgrade list's buy buttons sound the error on a tap the gold cannot pay, but not when the
// press starts a scroll of the list; a paid tap buys without it.
TEST_F(GamePlaySoundTest, AnUpgradeRowTheGoldCannotPaySoundsTheErrorOnATapNotOnAScroll) {
  Load();
  auto* list = platform::Engine::Instance()
                   .activeScene()
                   .Find("Canvas/Panels/UpgradePopup")
                   ->GetComponent<UpgradePopup>();
  Tap(MainUI::Instance()->openUpgradeBtn);
  ASSERT_TRUE(list->IsShow());
  StepSeconds(1);  // the window has landed
  Level().SetGold(Number());
  // The first map's first row is free; the next has a price.
  UpgradeElement* row = list->rows.at(1);
  ASSERT_GT(row->upgradeElementStats->GoldCost().Compare(Number()), 0);
  row->UpdateButton();
  ASSERT_FALSE(row->_upgradeBtn->Interactable());

  Tap(row->_upgradeBtn);
  EXPECT_EQ(Played("error"), 1);
  EXPECT_FALSE(Level().IsUnlockUpgrade(row->index));
  platform::Vector3 at = row->_upgradeBtn->transform()->position();
  platform::Input::PushPointerDown({at.x, at.y});
  StepFrames(1);
  for (int i = 1; i <= 4; ++i) {
    platform::Input::PushPointerMove({at.x, at.y + 20.f * static_cast<float>(i)});
    StepFrames(1);
  }
  platform::Input::PushPointerUp({at.x, at.y + 80});
  StepFrames(1);
  EXPECT_EQ(Played("error"), 1) << "a scroll from a grey button is no error";

  AddGold(1000000);
  ASSERT_TRUE(row->_upgradeBtn->Interactable()) << "the gold change lit the button";
  const int clicks = Played("click");
  Tap(row->_upgradeBtn);
  EXPECT_TRUE(Level().IsUnlockUpgrade(row->index));
  EXPECT_EQ(Played("click"), clicks + 1);
  EXPECT_EQ(Played("error"), 1) << "a paid upgrade is no error";
}

// A machine's box pops in with a few stars when its line is bought and bursts into a ring of
// stars when tapped; the burst is not hidden with the box.
TEST_F(GamePlayHudTest, AMachineBoxPopsInAndBurstsWhenOpened) {
  Data().GetLevelData(0).tutorialStage = 100;
  Load();
  ProductMachineLevel* line = FirstLine();
  Box* box = line->productMachines.front()->boxAnimation;
  ASSERT_NE(box->appearEffect, nullptr);
  ASSERT_NE(box->openEffect, nullptr);
  EXPECT_FALSE(box->appearEffect->isPlaying()) << "no box yet, no pop";
  Tap(line->openNewContentButton);
  Tap(line->openMachineBtn);
  ASSERT_TRUE(Shown(box->gameObject()));
  EXPECT_GT(box->appearEffect->particleCount(), 0) << "the box popped in";
  EXPECT_FALSE(box->openEffect->isPlaying());

  Tap(box);
  StepFrames(2);
  EXPECT_GT(box->openEffect->particleCount(), 0) << "the box burst open";
  for (int i = 0; i < 300 && Shown(box->gameObject()); ++i) StepFrames(1);
  EXPECT_FALSE(Shown(box->gameObject())) << "the box is gone";
  EXPECT_TRUE(Shown(box->openEffect->gameObject())) << "its burst is not hidden with it";
  StepSeconds(2);
  EXPECT_FALSE(box->openEffect->isPlaying()) << "a burst, not a loop";
}

// What the player sees on a level-up and a star: stars burst over the line at every paid
// level; a star gained pops its notices above the pop-up for two seconds and, past the first
// map (which teaches stars without paying for them), sets off a firework and flies its gems
// into the save. The parameter: the map index.
class GamePlayStarEffectsTest : public GamePlaySoundTest,
                                public ::testing::WithParamInterface<int> {
 protected:
  static int Particles(const GameObject* effect) {
    auto* particles = effect ? effect->GetComponent<platform::ParticleSystem>() : nullptr;
    return particles ? particles->particleCount() : -1;
  }
};

TEST_P(GamePlayStarEffectsTest, ALevelUpBurstsAndAStarPopsItsNoticesForTwoSeconds) {
  const int map = GetParam();
  Data().mapCurrentId = map;
  Data().GetLevelData(map).tutorialStage = 100;
  Data().GetLevelData(map).isFirstStart = false;
  Load();
  AddGold(1000000);
  ProductMachineLevel* line = FirstLine();
  if (line->productMachineData->level < 0) {
    Tap(line->openNewContentButton);
    Tap(line->openMachineBtn);
  }
  for (ProductMachine* machine : line->productMachines) {
    if (Shown(machine->boxAnimation->gameObject())) Tap(machine->boxAnimation);
  }
  StepSeconds(2);
  ASSERT_EQ(line->productMachineData->level, 0) << "the line is open, without a star yet";
  EXPECT_EQ(Particles(line->levelUpParticle), 0);

  Tap(line->openContentButton);
  Tap(line->levelUpBtn);
  EXPECT_GT(Particles(line->levelUpParticle), 0) << "a paid level bursts";
  EXPECT_FALSE(Shown(line->popupRevenue));

  const float gems = Data().diamond;
  for (int taps = 0; taps < 200 && line->productMachineData->level < 1; ++taps) {
    if (!Shown(line->content)) Tap(line->openContentButton);
    Tap(line->levelUpBtn);
  }
  ASSERT_EQ(line->productMachineData->level, 1);
  const bool newMachine =
      std::any_of(line->productMachines.begin(), line->productMachines.end(),
                  [](const ProductMachine* m) { return m->levelUnlock == 1; });
  EXPECT_TRUE(Shown(line->popupRevenue));
  EXPECT_EQ(Shown(line->popupWorktop), newMachine);
  EXPECT_EQ(Particles(line->starFirework) > 0, map != 0);
  StepSeconds(2.1f);
  EXPECT_FALSE(Shown(line->popupRevenue)) << "the notices go after two seconds";
  EXPECT_FALSE(Shown(line->popupWorktop));
  StepSeconds(2);
  EXPECT_FLOAT_EQ(Data().diamond - gems, map == 0 ? 0.f : ProductMachineLevel::DIAMOND_GIFT_STAR_UP);
}

INSTANTIATE_TEST_SUITE_P(Maps, GamePlayStarEffectsTest, ::testing::Values(0, 1));

TEST_F(GamePlaySoundTest, LeavingTheSceneStopsWhatTheAudioSettingSays) {
  struct Case {
    bool stopSound, stopMusic;
  } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
  Load();
  auto& player = KVR::Audio::AudioPlayer::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stopSound << c.stopMusic);
    player.StopSoundList();
    player.StopMusicList();
    player.setting.isStopSoundOnLoadScene = c.stopSound;
    player.setting.isStopMusicOnLoadScene = c.stopMusic;
    player.PlaySound({"click"}, true);
    player.PlayMusic({"music_our_town"});
    KVR::Common::LoadSceneManager::Instance().LoadScene(kGamePlaySceneName);
    EXPECT_EQ(player.listCurrentSound.empty(), c.stopSound);
    EXPECT_EQ(player.listCurrentMusic.empty(), c.stopMusic);
    StepUntilStarted();
  }
}

struct QuitPoint {
  int stage;           // the saved stage at the quit
  bool whilePointing;  // after that stage started pointing (for stage 6: the line at level 6)
};

class TutorialRestartTest : public GamePlayHudTest,
                            public ::testing::WithParamInterface<QuitPoint> {
 protected:
  static constexpr int kStages = 7;

  // One step of a newcomer: tap what the guide points at once its spotlight lets taps through.
  // Between stages 5 and 6 the tutorial leaves levelling the line to level 6 to the player.
  // False when there is nothing to do: the guide stalled.
  bool Step() {
    for (int i = 0; i < 120 && !Pointed(); ++i) StepFrames(1);
    if (const GameObject* target = Pointed()) {
      WaitForSpotlight();
      EXPECT_TRUE(UnMask::Instance()->IsOpen()) << "the spotlight never let the tap through";
      TapCentre(target);
      StepSeconds(0.5);  // a box opens, a pop-up lands
      return true;
    }
    ProductMachineLevel* line = FirstLine();
    if (Level().tutorialStage != 6 || line->productMachineData->exp >= 6) return false;
    TapCentre(Shown(line->levelUpBtn->gameObject()) ? line->levelUpBtn->gameObject()
                                                    : line->openContentButton->gameObject());
    StepFrames(2);
    return true;
  }
  static const GameObject* Pointed() {
    TutorialGuide* guide = TutorialGuide::Instance();
    return guide && guide->IsShown() ? guide->CurrentTarget() : nullptr;
  }
  void TapCentre(const GameObject* object) {
    ASSERT_TRUE(Shown(object)) << object->name() << " is not on screen";
    const platform::Rect r = UnMask::ScreenRect(object);
    TapAt(r.center());
  }
  // Plays on until the saved stage is `stage`; false when the guide stalls first.
  bool PlayTo(int stage) {
    for (int i = 0; i < 60 && Level().tutorialStage < stage; ++i) {
      AddGold(1000);
      if (!Step()) return false;
    }
    return Level().tutorialStage >= stage;
  }
  void Relaunch() {
    DataManager::Instance().SaveLocalData();
    Restart();
    InstallPlayScene();
    Load();
  }
};

TEST_P(TutorialRestartTest, AQuitAtAnyStageResumesThereAndTheGuideLeadsToTheEnd) {
  const QuitPoint quit = GetParam();
  Load();
  ASSERT_TRUE(PlayTo(quit.stage));
  if (quit.whilePointing) {
    for (int i = 0; i < 10 && !Pointed(); ++i) ASSERT_TRUE(Step());
    ASSERT_NE(Pointed(), nullptr);
  }
  ASSERT_EQ(Level().tutorialStage, quit.stage);
  const int exp = FirstLine()->productMachineData->exp;
  Relaunch();
  EXPECT_EQ(Level().tutorialStage, quit.stage) << "the counter was saved";
  EXPECT_EQ(FirstLine()->productMachineData->exp, exp);
  EXPECT_TRUE(PlayTo(kStages)) << "stalled at stage " << Level().tutorialStage;
  EXPECT_EQ(Level().tutorialStage, kStages);
  EXPECT_TRUE(Shown(MainUI::Instance()->upgradeMainUI));
}

INSTANTIATE_TEST_SUITE_P(Stages, TutorialRestartTest,
                         ::testing::Values(QuitPoint{1, false}, QuitPoint{2, false},
                                           QuitPoint{3, false}, QuitPoint{4, false},
                                           QuitPoint{5, false}, QuitPoint{6, false},
                                           QuitPoint{6, true}),
                         [](const ::testing::TestParamInfo<QuitPoint>& info) {
                           return "Stage" + std::to_string(info.param.stage) +
                                  (info.param.whilePointing ? "Pointing" : "");
                         });

}  // namespace
