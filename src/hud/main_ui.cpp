/*
 * Keeps the play scene's HUD in step with the save records and the map bound in the product
 * registry. Game events drive the refreshes of gold, level progress and buttons, while Update runs
 * the booster, income and helper parts each frame once the game has started. StartMainUI sets the
 * first picture; after that InitMainUI's visibility rules and the tutorial handler work as a pair,
 * one hiding what a stage has not reached and the other revealing it. Refreshes recompute from the
 * records; only the income figure and the booster caption remember what they last wrote, to avoid
 * needless re-rendering.
 */
#include "hud/main_ui.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/dotween_animation.h"
#include "core/rewarded_ads.h"
#include "data/data_manager.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "services/ga_log.h"
#include "ui/bar_scale_animation.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "values/time_utils.h"

namespace {

constexpr float kLevelBarSeconds = 0.1f;
constexpr float kArrowDelay = 0.5f;
// Map 0 keeps its map-upgrade group and arrow to the tutorial until this stage.
constexpr int kFirstMapUpgradeStage = 6;
// The sixth map of every group has no helper.
constexpr int kNoHelperMapId = 5;
// Shop offers with claims left today: ads for gems, the speed booster, the x5 booster.
constexpr int kShopGemClaims = 3, kShopSpeedClaims = 2, kShopX5Claims = 1;

// Passes null through, so the component overload of Show can forward an unset reference without
// its own check.
platform::GameObject* ObjectOf(platform::Component* c) {
  return c ? c->gameObject() : nullptr;
}

void Show(platform::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void Show(platform::Component* c, bool shown) {
  Show(ObjectOf(c), shown);
}

void SetText(platform::Text* t, std::string text) {
  if (t) t->SetText(std::move(text));
}

// The general number text: 2 -> "2", 2.5 -> "2.5".
std::string General(float value) {
  // to_chars writes the shortest text that reads back as the same float and adds no terminator, so
  // the string is cut at the returned end pointer.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

LocalDataCustom& Local() {
  return DataManager::Instance().LocalData();
}

// Shared by the free booster and the one paid with an ad. It uses no MainUI member, which lets the
// ad's callback run it after the HUD is gone.
void StartBooster() {
  Local().Booster();
  DataManager::MarkDataChange();
  // Only the log entry depends on a loaded map; without one the booster still starts and is simply
  // not logged.
  if (const MapLoadManager* load = MapLoadManager::Instance();
      load && load->mapStats && load->mapStats->levelData) {
    GALog::LogClickAdsBooster(*load->mapStats->levelData);
  }
}

}  // namespace

void MainUI::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &MainUI::StartMainUI);
  RegisterEvent(EventNameType::GOLD_CHANGE, &MainUI::OnGoldChange);
  RegisterEvent(EventNameType::MACHINE_LEVEL_UP, &MainUI::OnMachineLevelUp);
  RegisterEvent(EventNameType::MAP_LOAD_UPDATE, &MainUI::MapUpdate);
  RegisterEvent(EventNameType::TUTORIAL_ACTIVATE, &MainUI::OnTutorialActivate);
}

void MainUI::OnDestroyed() {
  // A newer HUD may already have put itself here in OnAwake, and an older one destroyed later must
  // not clear that pointer.
  if (instance == this) instance = nullptr;
}

// Looked up on every call instead of being kept, so a handler sees the map bound at that moment.
// Callers must handle null.
LevelData* MainUI::CurrentLevelData() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->levelData : nullptr;
}

MapStats* MainUI::CurrentMapStats() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->mapStats : nullptr;
}

int MainUI::MapIndex() const {
  ProductManager* registry = ProductManager::Instance();
  // Without a registry this is 0, the same as the first map, so the first map's stricter hiding
  // rules apply until a map is bound.
  return registry ? registry->mapIndex : 0;
}

// Stages count from zero: a tutorial with four entries has stage 3 but not stage 4.
bool MainUI::TutorialHasStage(int stage) const {
  MapLoadManager* driver = MapLoadManager::Instance();
  const LevelConfigStats* config = driver ? driver->LevelConfigStats() : nullptr;
  // Without a load there is no telling; the stage may come.
  return !config || static_cast<int>(config->tutorialStats.size()) > stage;
}

int MainUI::Stage() const {
  LevelData* level = CurrentLevelData();
  return level ? level->tutorialStage : 0;
}

void MainUI::Update() {
  if (!isGameStart) return;
  BoosterTimeHandler();
  GoldRateHandler(platform::Time::deltaTime());
  // Every frame: the part-timers count the helper's seconds after the HUD's per-second refresh.
  HelperHandler();
}

void MainUI::GoldRateHandler(float seconds) {
  LevelData* level = CurrentLevelData();
  // Leaves before Advance, so time without a label or a bound level is not counted towards the
  // income.
  if (!goldRateText || !level) return;
  // Another map has its own gold: its income starts over.
  if (level != goldRateLevel_) {
    goldRate_.Reset();
    goldRateLevel_ = level;
  }
  goldRate_.Advance(seconds);
  goldRate_.Observe(level->gold);
  const std::optional<Number> perMinute = goldRate_.PerMinute();
  // No figure becomes an empty string, which is also the initial goldRateShown_, so the label is
  // left alone until there is a first amount. Comparing the formatted text skips a refresh when
  // the number changes too little to show.
  const std::string shown = perMinute ? perMinute->DisplayNumber() : std::string();
  if (shown == goldRateShown_) return;
  goldRateShown_ = shown;
  goldRateText->gameObject()->SetActive(perMinute.has_value());
  goldRateText->Add("amount", shown);
  goldRateText->Refresh();
}

// Meant to run once per HUD: a second call would add another click listener, so one tap would act
// twice, and would start the marker animations again.
void MainUI::StartMainUI() {
  OnGoldChange();
  OnMachineLevelUp();
  InitMainUI();
  if (videoAdsBoosterBtn)
    videoAdsBoosterBtn->onButtonClick.AddListener([this] { ShowVideoAdsBooster(); });
  InitNoti();
  InitIntroFirstStart();
}

void MainUI::OnGoldChange() {
  LevelData* level = CurrentLevelData();
  LocalDataCustom& local = Local();
  if (level) SetText(goldText, level->gold.DisplayNumber());
  SetText(diamondText, local.GetDiamond());

  int m = MapIndex(), s = Stage();
  MapStats* map = CurrentMapStats();
  // On map 0 up to and including stage 6 the arrow is left as it was, not hidden; from stage 7 it
  // follows the gold.
  if (!(m == 0 && s <= kFirstMapUpgradeStage) && level && map) {
    bool affordable = false;
    for (size_t i = 0; i < map->upgradeElmentsList.size(); ++i) {
      const UpgradeElementStats* upgrade = map->upgradeElmentsList[i].get();
      // The position in the list is also the upgrade's id in the level record, so null entries are
      // skipped in place and the index must not shift.
      if (!upgrade || level->IsUnlockUpgrade(static_cast<int>(i))) continue;
      // Having exactly the cost is enough, and one affordable upgrade settles the arrow.
      if (level->gold.Compare(upgrade->_goldCost) >= 0) {
        affordable = true;
        break;
      }
    }
    Show(arrowUp, affordable);
  }

  int next = local.GetNextUpgradeMerchandise();
  // A negative id means there is no further merchandise upgrade to buy.
  if (next < 0) {
    Show(arrowUpgradeBooster, false);
  } else {
    // A catalogue that does not load has stopped the map load already; no arrow for it here.
    float cost = std::numeric_limits<float>::infinity();
    // If the lookup throws, the cost stays infinite and the comparison below hides the arrow.
    try {
      cost = MapManager::Instance()
                 .GetUpgradeMerchandiseStats(static_cast<UpgradeMerchandiseType>(next))
                 .unlockDiamondCost;
    } catch (const platform::ContentError&) {
    }
    Show(arrowUpgradeBooster, local.diamond >= cost);
  }
}

MainUI::LevelSums MainUI::SumLevels() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->SumLevels() : LevelSums{};
}

bool MainUI::IsUpgradeFull() const {
  LevelSums sums = SumLevels();
  return sums.levels >= sums.maxLevels;
}

void MainUI::OnMachineLevelUp() {
  auto [levels, maxLevels] = SumLevels();
  // No line at all: 0 / 0 is not a number, which the bar reads as full.
  float progress = maxLevels > 0 ? levels / maxLevels : 1.f;
  if (levelBar) levelBar->AnimationFill(progress, kLevelBarSeconds);
  bool full = maxLevels <= levels;
  // With 299 of 300 levels the bar stands at 99.67 % and the caption says 99. The cap also holds
  // if the division rounds up to 1 just short of the top.
  if (levelBarCaption) {
    // Rounded down, so 100 % means every line at its top.
    const int percent = full ? 100 : std::min(99, static_cast<int>(progress * 100.f));
    levelBarCaption->Add("percent", percent);
    levelBarCaption->Refresh();
  }
  Show(arrowUpMapUp, full);
  // Raised on every call while the map is full, the one from StartMainUI included, so listeners
  // must expect repeats.
  if (full) {
    if (auto* channel = GetEvent<VoidEventChannel>(EventNameType::MAP_UPGRADE_FULL_LEVEL)) {
      channel->RaiseEvent();
    }
  }
}

void MainUI::InitMainUI() {
  LevelData* level = CurrentLevelData();
  MapStats* map = CurrentMapStats();
  int m = MapIndex(), s = Stage();
  // A finished map hides the whole HUD object, whatever the single buttons are set to below.
  if (level) gameObject()->SetActive(!level->isBuildDone);

  Show(openSetting, m > 0);
  // The stage tests are strict on purpose: at stage 3 itself the group stays hidden until
  // OnTutorialActivate reveals it. The helper, daily reward and shop lines pair with that handler
  // in the same way.
  Show(marketingBtn, marketingFeature && (m >= 3 || (m == 2 && s > 3)));
  // The map's own id is tested because m runs on across groups: with seven maps in each, m = 5 and
  // m = 12 are both a sixth map.
  bool helperMap = m >= 3 && !(map && map->mapId == kNoHelperMapId);
  Show(inviteHelperBtn, inviteHelperFeature && helperMap && (m >= 4 || (m == 3 && s > 3)));
  // A finished calendar never comes back, not even for the second before the first refresh.
  bool calendarOver = Local().dailyRewardData.IsEndDailyReward();
  Show(dailyRewardBtn, dailyRewardFeature && !calendarOver && (m >= 4 || (m == 3 && s > 0)));
  Show(openShopBtn, shopFeature && (m >= 3 || (m == 2 && s > 0)));
  // The Boosts window opens where the marketing indicator does; on the third map that waits for
  // the tutorial's marketing stage, unless the map's tutorial has no such stage to reveal it.
  Show(openEfficientOperationBtn, m >= 3 || (m == 2 && (s > 3 || !TutorialHasStage(3))));
  // These branches only hide, since the template builds these objects visible. On map 1, stage 0
  // hides both buttons, stage 1 only the merchandise one, and stage 2 neither.
  if (m == 0) {
    Show(videoAdsBoosterBtn, false);
    Show(openUpgradeMerchandiseBtn, false);
    if (diamondText) Show(diamondText->gameObject()->parent(), false);
    if (s <= kFirstMapUpgradeStage) Show(upgradeMainUI, false);
  } else if (m == 1) {
    if (s == 0) Show(videoAdsBoosterBtn, false);
    if (s <= 1) Show(openUpgradeMerchandiseBtn, false);
  }
}

// Reads the stage from the level record, so the record must already hold the activated stage when
// the event arrives. Each case matches a condition in InitMainUI; change the two together, or a
// button stays hidden during its own tutorial step.
void MainUI::OnTutorialActivate() {
  int m = MapIndex(), s = Stage();
  if (m == 0 && s >= kFirstMapUpgradeStage) {
    Show(upgradeMainUI, true);
  } else if (m == 1 && s == 0) {
    Show(videoAdsBoosterBtn, true);
  } else if (m == 1 && s == 1) {
    Show(openUpgradeMerchandiseBtn, true);
  } else if (m == 2 && s == 3) {
    if (marketingFeature) Show(marketingBtn, true);
    // Outside the feature check, so the Boosts window opens at this stage even in a build without
    // marketing.
    Show(openEfficientOperationBtn, true);
  } else if (m == 3 && s == 0) {
    // A finished calendar stays hidden even if a tutorial points there.
    if (dailyRewardFeature && !Local().dailyRewardData.IsEndDailyReward()) {
      Show(dailyRewardBtn, true);
    }
  } else if (m == 2 && s == 0) {
    if (shopFeature) Show(openShopBtn, true);
  } else if (m == 3 && s == 3) {
    if (inviteHelperFeature) Show(inviteHelperBtn, true);
  }
}

void MainUI::MapUpdate() {
  LocalDataCustom& local = Local();
  int m = MapIndex(), s = Stage();

  DailyRewardData& daily = local.dailyRewardData;
  if (daily.IsEndDailyReward()) {
    Show(dailyRewardBtn, false);
  } else {
    Show(notiDailyRewards, dailyRewardFeature && daily.HasRecevie());
    // Repeats InitMainUI's condition, so the button also appears once the stage moves past 0
    // during play.
    if (dailyRewardFeature && (m >= 4 || (m == 3 && s > 0))) Show(dailyRewardBtn, true);
    // The save is marked only when the day really moves, not on every refresh. The dot above was
    // read before Attendance, so a change made here reaches it on the next refresh.
    int before = daily.currentDay;
    daily.Attendance();
    if (daily.currentDay != before) DataManager::MarkDataChange();
  }

  struct Row {
    BuffType type;
    platform::GameObject* row;
    platform::Text* text;
  };
  const Row rows[] = {{BuffType::GOLD_BOOSTER_X5, boosterRevenue, boosterRevenueTxt},
                      {BuffType::GOLD_BOOSTER_X2, boosterRevenueX2, boosterRevenueX2Txt},
                      {BuffType::STAFF_SPEED, boosterSpeed, boosterSpeedTxt}};
  for (const Row& r : rows) {
    const BuffData& buff = local.buffGlobalData.GetBuff(r.type);
    Show(r.row, buff.HasBuff());
    SetText(r.text, buff.GetBuffCooldownString());
  }

  auto claims = [&](ButtonType type) {
    const ButtonShopData* data = local.shopData.GetButtonShopData(type);
    // An offer with no record counts as unclaimed, so it keeps the arrow on.
    return data ? data->claimCount : 0;
  };
  // One open offer is enough: with 3 gem, 2 speed and 0 x5 claims the arrow still shows.
  Show(arrowShop, shopFeature && (claims(ButtonType::ADS_GET_GEM) < kShopGemClaims ||
                                  claims(ButtonType::ADS_SPEED) < kShopSpeedClaims ||
                                  claims(ButtonType::ADS_X5_REVENUE) < kShopX5Claims));

  LevelData* level = CurrentLevelData();
  if (marketingFeature && level) {
    const MarketingData& marketing = level->marketingData;
    bool running = marketing.IsMarketing(), waiting = marketing.IsDelay();
    Show(noMarketingImage, !running && !waiting);
    Show(productImage, running && !waiting);
    Show(marketingImage, waiting && !running);
    Show(cooldown, running || waiting);
    if (running || waiting) {
      SetText(cooldown, running ? marketing.GetMarketingTime() : marketing.GetDelayTime());
    }
    if (productImage) {
      // Cleared first so that an earlier campaign's product does not linger when no machine or
      // stats are found for the current one.
      productImage->sprite = nullptr;
      ProductManager* registry = ProductManager::Instance();
      ProductMachine* machine =
          running && registry ? registry->GetMachine(marketing.productType) : nullptr;
      if (machine && machine->productMachineLevel && machine->productMachineLevel->productStats) {
        productImage->SetSprite(machine->productMachineLevel->productStats->productIcon);
      }
    }
    Show(arrowMarketing, !running && !waiting);
  }

  HelperHandler();
}

void MainUI::HelperHandler() {
  if (!inviteHelperFeature) return;
  const CustomPartTimeData& helper = Local().customPartTimeData;
  // The arrow needs both a free slot, waiting or with no helper chosen, and neither a helper at
  // work nor a cooldown running.
  Show(arrowInvite, (helper.IsWait() || helper.customBuffType == CustomBuffType::NONE) &&
                        !helper.IsInvite() && !helper.IsCooldown());
  bool counting = helper.IsInvite() || helper.IsCooldown();
  Show(inviteHelperCooldownTxt, counting);
  if (counting) {
    // A helper at work takes precedence over the cooldown. Both values are in seconds and the
    // formatter takes milliseconds, so 90 becomes 90000.
    double seconds = helper.IsInvite() ? helper.endTime : helper.cooldown;
    SetText(inviteHelperCooldownTxt,
            TimeUtils::ConvertMilliseacondsToMinuteAndSeconds(1000.0 * seconds));
  }
}

void MainUI::BoosterTimeHandler() {
  LocalDataCustom& local = Local();
  float effect = local.GetBoosterEffect();
  BuffData& x5 = local.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X5);
  BuffData& x2 = local.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2);
  bool x5On = x5.HasBuff(), x2On = x2.HasBuff();
  platform::GameObject* timerPanel = timeText ? timeText->gameObject()->parent() : nullptr;
  // Both branches set it: the ad booster's effect while it runs, otherwise 1. The buffs then
  // multiply, so an effect of 2 with rates 5 and 2 gives x20.
  float total;
  if (local.IsBooster()) {
    Show(timerPanel, true);
    SetText(timeText, local.GetBoosterTime());
    Show(boosterGoldInfoText, true);
    Show(warning, false);
    total = effect;
  } else {
    Show(timerPanel, false);
    Show(boosterGoldInfoText, x5On || x2On);
    Show(warning, true);
    total = 1;
  }
  if (x5On) total *= x5.buffRate;
  if (x2On) total *= x2.buffRate;
  // Written even while the booster is off, so the button shows what a tap would give, while the
  // total counts it only when running.
  SetText(boosterText, "x" + General(effect));
  SetText(boosterGoldInfoText, "x" + General(total));
  // Uses the same zero test as ShowVideoAdsBooster, so the caption says free exactly when a tap
  // costs no ad.
  SetCaption(local.boosterTime == 0,
             TimeUtils::ConvertMilliseacondsToMinute(local.GetBoosterDuration()));
}

void MainUI::SetCaption(bool free, const std::string& value) {
  if (!videoAdsText) return;
  // captionFree_ starts at -1, which matches neither false nor true, so the first caption is
  // always written.
  if (captionFree_ == static_cast<int>(free) && captionValue_ == value) return;
  captionFree_ = free;
  captionValue_ = value;
  // The caption variants name the duration too, so they get it as well as the outer string.
  platform::LocalizedString variant = free ? freeLocalized : valueLocalized;
  variant.Add("value", value);
  videoAdsText->Add("value", value);
  videoAdsText->Add("text", variant);
  videoAdsText->Refresh();
}

void MainUI::ShowVideoAdsBooster() {
  if (Local().boosterTime == 0) {
    StartBooster();
    return;
  }
  // The answer may come after this scene has gone: it touches only the save.
  RewardedAds::Current().ShowRewardAds(AdsLocation::ads_booster, [](AdsResult result) {
    // Any other result leaves the save untouched, and the player can tap again.
    if (result == AdsResult::success) StartBooster();
  });
}

void MainUI::InitIntroFirstStart() {
  LevelData* level = CurrentLevelData();
  if (!level) return;
  if (level->levelId != 0 && level->isFirstStart && registerPopupJoinGame) {
    // The intro call is copied into the queued function, so it does not reach back into this HUD
    // when its turn comes.
    registerPopupJoinGame([show = showIntroUnlock] {
      if (show) show();
    });
  }
  // Cleared when the intro is queued, not when it is shown, and also where none is queued, so a
  // level gets this chance once.
  level->ChangeFirstStart(false);
  DataManager::MarkDataChange();
}

void MainUI::InitNoti() {
  platform::GameObject* markers[] = {warning,
                                     ObjectOf(arrowUp),
                                     ObjectOf(arrowUpMapUp),
                                     ObjectOf(arrowUpBtnUpgradeMain),
                                     ObjectOf(notiDailyRewards),
                                     ObjectOf(arrowShop),
                                     ObjectOf(arrowMarketing),
                                     ObjectOf(arrowUpgradeBooster),
                                     ObjectOf(arrowInvite)};
  for (platform::GameObject* marker : markers) {
    if (!marker) continue;
    // Hidden markers are animated too; the refreshes then only switch them on or off and never
    // have to start a tween.
    DOTweenAnimation::AnimationArrowUp(&marker->transform())
        .SetDelay(kArrowDelay)
        .SetLoops(-1, platform::LoopType::Restart);
  }
}
