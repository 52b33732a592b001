/*
 * Plays the game by itself through pointer events, as a player would, and logs what it does and
 * how the map's economy goes. Update runs Track on every call, then alternates between waiting and
 * holding: after the wait Decide looks for one thing to tap, Tap or TapEmptySpot presses at
 * point_, and a later Update releases there. Track follows the current map in maps_, adds up
 * earned gold from change events, and times the stretches with nothing to buy or nothing new.
 * Summary turns these records into the closing report. The log lines are also input for scripts
 * and for the content replay.
 */
#include "autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "autoplay/level_up_choice.h"
#include "autoplay/tap_point.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "data/product_machine_data.h"
#include "floor/table_info_base.h"
#include "hud/main_ui.h"
#include "maps/product_stats.h"
#include "maps/theme_element.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "production/box.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"
#include "production/upgrade_machine_btn.h"
#include "progression/arena_pass_ui.h"
#include "progression/business_growth_ui.h"
#include "progression/efficient_operation_ui.h"
#include "progression/invite_helper_ask_ui.h"
#include "progression/invite_helper_ui.h"
#include "progression/map_pass_ui.h"
#include "progression/offline_revenue_ui.h"
#include "progression/pass_reward_ui.h"
#include "progression/upgrade_element.h"
#include "progression/upgrade_merchandise_popup.h"
#include "progression/upgrade_popup.h"
#include "services/ads_manager.h"
#include "ui/button_animation_base.h"
#include "ui/popup_smooth_show.h"

namespace {

// Seconds before a box or a pile of tips that was tapped may be tapped again.
constexpr double kOnceCooldown = 2.0;
// Seconds before the upgrade list is opened again after an affordable row was out of reach.
constexpr double kUpgradeRetrySeconds = 30.0;

platform::Scene& Scene() {
  return platform::Engine::Instance().activeScene();
}

// Null counts as not shown, so callers can pass an optional object straight in.
bool Shown(const platform::GameObject* object) {
  return object && object->activeInHierarchy();
}

bool Usable(const ButtonAnimationBase* button) {
  return button && button->interactable && button->isActiveAndEnabled();
}

std::string Seconds(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", t);
  return text;
}

std::string Plain(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// Without an existing ads manager the answer is no, and the callers fall back to the choice
// without a video.
bool RewardedAdReady() {
  const KVR::MaxMediation::AdsManager* ads = KVR::MaxMediation::AdsManager::Existing();
  return ads && ads->HasReward();
}

// A revenue booster multiplies what the map earns now.
bool RevenueBoosted() {
  LocalDataCustom& data = DataManager::Instance().LocalData();
  return data.IsBooster() || data.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X5).HasBuff() ||
         data.buffGlobalData.GetBuff(BuffType::GOLD_BOOSTER_X2).HasBuff();
}

// Every line at its top product level: the business growth target.
bool LinesFull(const ProductManager& registry) {
  const ProductManager::LevelSums sums = registry.SumLevels();
  // A registry without lines is not full: its sums could both be 0, and 0 <= 0 would report a
  // finished map.
  return !registry.machineLevels.empty() && sums.maxLevels <= sums.levels;
}

std::string LineName(const ProductMachineLevel& line) {
  return line.gameObject()->name();
}

}  // namespace

void Autoplayer::Update() {
  // Comes before the early returns below, so gold and times are followed while a press is held
  // too.
  Track();
  timer_ += platform::Time::deltaTime();
  if (phase_ == Phase::Holding) {
    if (timer_ < holdSeconds) return;
    // Released where the press went down, since point_ does not change while holding; no new tap
    // is decided until then.
    platform::Input::PushPointerUp(point_);
    phase_ = Phase::Waiting;
    timer_ = 0;
    return;
  }
  if (timer_ < tapInterval) return;
  // When there is nothing to do the timer keeps its value, so the next Update decides again
  // instead of waiting another tapInterval.
  if (Decide()) {
    phase_ = Phase::Holding;
    timer_ = 0;
  }
}

bool Autoplayer::Tap(ButtonAnimationBase* button, const std::string& action,
                     const std::string& detail) {
  if (!Usable(button)) return false;
  return Tap(button->gameObject(), action, detail);
}

// True means a press has gone down at point_ and Update must release it, so callers have to pass
// the true on at once. False means that nothing was pressed, and the caller may try something
// else.
bool Autoplayer::Tap(platform::GameObject* target, const std::string& action,
                     const std::string& detail) {
  if (!target) return false;
  // A target without a reachable point gets no press, so a blind tap cannot land on whatever lies
  // over it.
  std::optional<platform::Vector2> point = ReachablePoint(*target);
  if (!point) return false;
  point_ = *point;
  platform::Input::PushPointerDown(point_);
  ++taps_;
  // The action name is the key of the summary's counts and part of the log line; some names are
  // also compared just below and by the replay's log reader.
  ++actions_[action];
  platform::Log::Info("autoplay " + Seconds(platform::Time::time()) + " s: " + action +
                      (detail.empty() ? "" : " (" + detail + ")"));
  // A purchase is bought the moment it is affordable, between the once-a-second checks.
  if (!maps_.empty() &&
      (action == "level up" || action == "buy upgrade" || action == "unlock line")) {
    // Closes the stretch at the time of the purchase; waiting for the next check could find the
    // gold spent again and count on as if nothing had been bought.
    EndDryStretch(maps_.back(), platform::Time::time());
  }
  return true;
}

// The order is the priority: the first step that taps ends the round, so a round makes one press.
// Leaving a finished map comes before closing popups, and levelling up comes after the other
// purchases.
bool Autoplayer::Decide() {
  if (ChooseTheme() || Expand() || TakeGift() || DismissPopups()) return true;
  // The map's buttons answer once the game has started.
  ProductManager* registry = ProductManager::Instance();
  if (!registry || !registry->isGameStart || !registry->levelData) return false;
  return CollectTips() || OpenBoxes() || StartAdsBooster() || UnlockLines(*registry) ||
         BuyUpgrades() || ClaimPass() || BuyPerks() || RunMarketing(*registry) || TakeBoosts() ||
         InviteHelper() || LevelUp(*registry) || FollowTutorial();
}

// Asks gifts_ for a gift only once the game has started; a gift that cannot be reached leaves the
// round to the next step.
bool Autoplayer::TakeGift() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || !registry->isGameStart) return false;
  std::optional<GiftTap> gift = gifts_.Next(platform::Time::time());
  return gift && Tap(gift->target, gift->action, gift->detail);
}

bool Autoplayer::ChooseTheme() {
  for (ThemeElement* card : Scene().FindObjectsOfType<ThemeElement>()) {
    if (static_cast<int>(card->themeType) != theme) continue;
    // Takes two rounds: the first tap picks the card, and once it is shown a later round taps its
    // start button.
    if (!card->isShow) return Tap(card->gameObject(), "pick theme", card->gameObject()->name());
    return Tap(card->startThemeBtn, "start theme", card->gameObject()->name());
  }
  return false;
}

// Closes one popup a round. Windows that other steps work in are skipped, or they would be closed
// before those steps could use them.
bool Autoplayer::DismissPopups() {
  for (PopupAnimationBase* popup : Scene().FindObjectsOfType<PopupAnimationBase>()) {
    // The upgrade and perk lists are opened on purpose and closed when done with.
    if (!popup->IsShow() || dynamic_cast<UpgradePopup*>(popup) ||
        dynamic_cast<UpgradeMerchandisePopup*>(popup) ||
        dynamic_cast<EfficientOperationUI*>(popup) || dynamic_cast<ArenaPassUI*>(popup) ||
        dynamic_cast<MapPassUI*>(popup) || dynamic_cast<PassRewardUI*>(popup) ||
        dynamic_cast<InviteHelperUI*>(popup) || dynamic_cast<InviteHelperAskUI*>(popup)) {
      continue;
    }
    // The business growth window is where a finished map is left; it stays while it counts down.
    if (MapComplete()) {
      auto* growth = Scene().FindObjectOfType<BusinessGrowthUI>(true);
      if (growth && growth->businessGrowthPopup == popup) continue;
    }
    const std::string name = popup->gameObject()->name();
    // The offline payout is doubled by a video whenever one is ready.
    auto* offline = Scene().FindObjectOfType<OfflineRevenueUI>(true);
    // When the video button cannot be tapped, the payout window goes on to be closed like the
    // others.
    if (offline && offline->offlineRewardPopup == popup && RewardedAdReady() &&
        Tap(offline->x2RewardBtn, "watch ad offline x2", name)) {
      return true;
    }
    if (auto* window = dynamic_cast<PopupSmoothShow*>(popup)) {
      if (Tap(window->close, "close popup", name)) return true;
      // A window whose close button is not usable or not reachable yet is left for a later round,
      // and the next popup gets its turn.
      continue;
    }
    if (!popup->disableAutoHide && TapEmptySpot(name)) return true;
  }
  return false;
}

bool Autoplayer::TapEmptySpot(const std::string& why) {
  // A tap that hits nothing closes the popups that hide on a tap outside the interface.
  std::vector<platform::RaycastResult> hits;
  const float w = static_cast<float>(platform::Screen::width());
  const float h = static_cast<float>(platform::Screen::height());
  // Tries 7 rows of 4 points, all inside the screen edges. At 1080 x 1920 the first is (216, 240)
  // and the last (864, 1680).
  for (int row = 1; row < 8; ++row) {
    for (int column = 1; column < 5; ++column) {
      const platform::Vector2 p{w * static_cast<float>(column) / 5.f,
                                h * static_cast<float>(row) / 8.f};
      platform::EventSystem::current().RaycastAll(p, hits);
      if (!hits.empty()) continue;
      point_ = p;
      platform::Input::PushPointerDown(p);
      ++taps_;
      ++actions_["tap outside"];
      platform::Log::Info("autoplay " + Seconds(platform::Time::time()) +
                          " s: tap outside (close " + why + ")");
      // Like Tap, true means a press is down at point_ for Update to release.
      return true;
    }
  }
  return false;
}

bool Autoplayer::CollectTips() {
  const double now = platform::Time::time();
  for (TableInfoBase* table : Scene().FindObjectsOfType<TableInfoBase>()) {
    if (!table->tipsBtn || !Shown(table->tipsBtn->gameObject())) continue;
    platform::GameObject* pile = table->tipsBtn->gameObject();
    auto last = recentlyTapped_.find(pile);
    // Passes over a pile tapped a moment ago, so the same one is not tapped again and again while
    // others wait.
    if (last != recentlyTapped_.end() && now - last->second < kOnceCooldown) continue;
    if (Tap(pile, "collect tips", table->Tips().DisplayNumber())) {
      recentlyTapped_[pile] = now;
      return true;
    }
    // The pile may lie under an open line popup; closing that uses this round, and a later one can
    // reach the pile.
    if (UncoverFromLinePopup(*pile)) return true;
  }
  return false;
}

bool Autoplayer::OpenBoxes() {
  const double now = platform::Time::time();
  for (Box* box : Scene().FindObjectsOfType<Box>()) {
    platform::GameObject* object = box->gameObject();
    auto* button = object->GetComponent<ButtonAnimationBase>();
    // A box with nothing behind it yet (a staff member not hired) does nothing when tapped.
    if (!Usable(button) || button->onButtonClick.empty()) continue;
    // Shares recentlyTapped_ with the tips, keyed by the object, so boxes and piles cool down each
    // on their own.
    auto last = recentlyTapped_.find(object);
    if (last != recentlyTapped_.end() && now - last->second < kOnceCooldown) continue;
    const platform::GameObject* owner = object->parent();
    if (Tap(button, "open box", owner ? owner->name() : object->name())) {
      recentlyTapped_[object] = now;
      return true;
    }
    if (UncoverFromLinePopup(*object)) return true;
  }
  return false;
}

bool Autoplayer::StartAdsBooster() {
  // The first ad booster is free; the later ones play a video, which this player's instant ads
  // finish at once, whenever one is ready and no booster runs.
  const LocalDataCustom& local = DataManager::Instance().LocalData();
  // A booster time of 0 is taken as none started yet; the video and running-booster conditions
  // apply only after that.
  const bool free = local.boosterTime == 0;
  if (!free && (local.IsBooster() || !RewardedAdReady())) return false;
  MainUI* hud = Scene().FindObjectOfType<MainUI>();
  return hud && Tap(hud->videoAdsBoosterBtn, free ? "free booster" : "watch ad booster", "");
}

// Needs a next map as well as full lines, so on the last map the player stays and Expand does
// nothing.
bool Autoplayer::MapComplete() const {
  ProductManager* registry = ProductManager::Instance();
  return registry && registry->isGameStart && LinesFull(*registry) &&
         BusinessGrowthUI::HasNextMap();
}

bool Autoplayer::Expand() {
  if (!MapComplete()) return false;
  auto* growth = Scene().FindObjectOfType<BusinessGrowthUI>(true);
  if (!growth || !growth->businessGrowthPopup) return false;
  // Works over two rounds: one tap opens the growth window, and once it shows, a later round taps
  // its button. DismissPopups leaves that window open in between.
  if (growth->businessGrowthPopup->IsShow()) {
    return Tap(growth->businessGrowthBtn, "expand to the next map", "");
  }
  MainUI* hud = Scene().FindObjectOfType<MainUI>();
  return hud && Tap(hud->openBusinessGrowthBtn, "open business growth", "");
}

bool Autoplayer::UnlockLines(ProductManager& registry) {
  const Number& gold = registry.levelData->gold;
  for (ProductMachineLevel* line : registry.machineLevels) {
    // Level -1 marks a line not opened yet; the others are left to LevelUp.
    if (!line->productMachineData || line->productMachineData->level != -1) continue;
    if (gold.Compare(line->productStats->goldNewOpen) < 0) continue;
    const std::string detail =
        LineName(*line) + ", " + line->productStats->goldNewOpen.DisplayNumber() + " gold";
    // The buy popup has to be open before the line can be bought, so the first round opens it and
    // a later one pays.
    if (line->contentBuyMachine && line->contentBuyMachine->activeSelf()) {
      if (Tap(line->openMachineBtn, "unlock line", detail)) return true;
      continue;
    }
    if (Tap(line->openNewContentButton, "open buy popup", LineName(*line))) return true;
  }
  return false;
}

// Spread over several rounds: open the list, wait for it to land, buy a row a round while one is
// affordable, then close it.
bool Autoplayer::BuyUpgrades() {
  auto* popup = Scene().FindObjectOfType<UpgradePopup>(true);
  if (!popup) return false;
  const UpgradeCatalogue& catalogue = popup->catalogue;
  bool affordable = false;
  for (int i = 0; i < catalogue.Count() && !affordable; ++i) {
    affordable = !catalogue.IsBought(i) && catalogue.CanAfford(i);
  }
  const double now = platform::Time::time();
  if (!popup->IsShow()) {
    if (!affordable) return false;
    // Keeps the list from being opened and closed without end for a row that cannot be tapped.
    // After a futile visit at 100 s it stays shut until 130 s.
    if (upgradesOutOfReachAt_ && now - *upgradesOutOfReachAt_ < kUpgradeRetrySeconds) return false;
    MainUI* hud = Scene().FindObjectOfType<MainUI>();
    return hud && Tap(hud->openUpgradeBtn, "open upgrades", "");
  }
  // Wait for the window to land: its close button turns on then.
  if (!Usable(popup->close)) return false;
  if (affordable) {
    for (UpgradeElement* row : popup->rows) {
      if (!row || catalogue.IsBought(row->index) || !catalogue.CanAfford(row->index)) continue;
      const UpgradeElementStats* entry = catalogue.Get(row->index);
      const std::string detail = "entry " + std::to_string(row->index) + ", " +
                                 (entry ? entry->_goldCost.DisplayNumber() : "?") + " gold";
      if (Tap(row->_upgradeBtn, "buy upgrade", detail)) {
        // A purchase shows that rows can be reached, so the pause before the next opening is
        // lifted.
        upgradesOutOfReachAt_.reset();
        return true;
      }
    }
  }
  if (!Tap(popup->close, "close upgrades", "")) return false;
  // Still affordable here means no row could be tapped, so the pause starts. It is set only after
  // the close tap went through.
  if (affordable) upgradesOutOfReachAt_ = now;
  return true;
}

// The button that opens a line's popup also closes it, so only lines whose content is active are
// tapped. Null for keep closes any that is open.
bool Autoplayer::CloseOtherLinePopups(ProductManager& registry, const ProductMachineLevel* keep) {
  for (ProductMachineLevel* line : registry.machineLevels) {
    if (line == keep || !line->content || !line->content->activeSelf()) continue;
    if (Tap(line->openContentButton, "close line popup", LineName(*line))) return true;
  }
  return false;
}

// Finds out whether a line's popup is what covers the target, and closes it if so. False means
// something else is in front, or that the popup's button could not be tapped.
bool Autoplayer::UncoverFromLinePopup(const platform::GameObject& target) {
  ProductManager* registry = ProductManager::Instance();
  std::optional<platform::Vector2> point = TapPointOf(target);
  if (!registry || !point) return false;
  const platform::GameObject* front = FrontObjectAt(*point);
  for (ProductMachineLevel* line : registry->machineLevels) {
    if (line->content && IsWithin(front, *line->content)) {
      return Tap(line->openContentButton, "close line popup", LineName(*line));
    }
    if (line->contentBuyMachine && IsWithin(front, *line->contentBuyMachine)) {
      return Tap(line->openNewContentButton, "close buy popup", LineName(*line));
    }
  }
  return false;
}

bool Autoplayer::LevelUp(ProductManager& registry) {
  // Holds one entry for each line, empty ones included, so the index from BestLevelUp also fits
  // machineLevels.
  std::vector<std::optional<LevelUpOffer>> offers;
  for (ProductMachineLevel* line : registry.machineLevels) offers.push_back(OfferOf(*line));
  std::optional<size_t> best = BestLevelUp(offers);
  if (!best) return false;
  ProductMachineLevel* line = registry.machineLevels[*best];
  // Saving up for the best return beats spending on a worse one.
  if (registry.levelData->gold.ToDouble() < offers[*best]->price) return false;
  if (!line->content || !line->content->activeSelf()) {
    // Another line's popup could cover this one's buttons, so it is closed first; opening and
    // buying follow in later rounds.
    if (CloseOtherLinePopups(registry, line)) return true;
    return Tap(line->openContentButton, "open line popup", LineName(*line));
  }
  const ProductMachineData& record = *line->productMachineData;
  return Tap(line->levelUpBtn, "level up",
             LineName(*line) + " " + std::to_string(record.exp) + " -> " +
                 std::to_string(record.exp + 1) + ", " + Plain(offers[*best]->price) + " gold");
}

double Autoplayer::CurrentGold() const {
  ProductManager* registry = ProductManager::Instance();
  return registry && registry->levelData ? registry->levelData->gold.ToDouble() : 0;
}

// Adds up rises only, so spending does not lower the total: from 100 to 150, 120 and 130 it earns
// 50 + 10 = 60. Called on the change event as well as from Track, which catches a rise that is
// spent before the next Update.
void Autoplayer::CountGold() {
  ProductManager* registry = ProductManager::Instance();
  // An event during a map change can come while another level is current; its gold must not be
  // compared with the old map's.
  if (!trackedLevel_ || !registry || registry->levelData != trackedLevel_) return;
  const double gold = trackedLevel_->gold.ToDouble();
  if (lastGold_ && gold > *lastGold_) goldEarned_ += gold - *lastGold_;
  lastGold_ = gold;
}

void Autoplayer::ListenToGold(bool listen) {
  // Removed first: a channel that outlived the scene change would hear it twice.
  GameManager::Instance().RemoveEvent(EventNameType::GOLD_CHANGE, this, &Autoplayer::CountGold);
  if (listen) {
    GameManager::Instance().RegisterEvent(EventNameType::GOLD_CHANGE, this, &Autoplayer::CountGold);
  }
}

// Takes the listener off, so the event channel does not call a destroyed player.
void Autoplayer::OnDestroy() {
  ListenToGold(false);
}

// Opens a new record when the map changes, then updates gold, novelties and the offline probe on
// every call. The checks on buying stop once the lines are full.
void Autoplayer::Track() {
  ProductManager* registry = ProductManager::Instance();
  if (!registry || !registry->isGameStart || !registry->levelData) return;
  // The next map's registry may be allocated where the last one was, so the map index tells
  // the maps apart too.
  if (registry != trackedRegistry_ || maps_.empty() ||
      registry->mapIndex != maps_.back().mapIndex) {
    trackedRegistry_ = registry;
    // Closes the record of the map just left before the new one is added, since maps_.back() is
    // the current map everywhere else.
    if (!maps_.empty() && !maps_.back().endTime) {
      MapRecord& done = maps_.back();
      done.endTime = platform::Time::time();
      platform::Log::Info("autoplay " + Seconds(*done.endTime) + " s: left map " +
                          std::to_string(done.mapIndex) + " after " +
                          Seconds(*done.endTime - done.startTime) + " s");
    }
    maps_.push_back({registry->mapIndex, platform::Time::time(), std::nullopt});
    trackedLevel_ = registry->levelData;
    // Without this the new map's opening gold would be compared with the old map's last amount and
    // could count as earned.
    lastGold_.reset();
    // The old scene took its listeners with it; the new one's gold changes are heard afresh.
    ListenToGold(true);
    platform::Log::Info("autoplay " + Seconds(platform::Time::time()) + " s: playing map " +
                        std::to_string(registry->mapIndex));
    // Only sets the starting amount, as lastGold_ is empty; the probe below then starts from a
    // total without the new map's opening gold.
    CountGold();
    offlineProbe.StartMap(registry->mapIndex, platform::Time::time(), goldEarned_);
    TrackNovelties(*registry->levelData, registry->mapIndex, true);
  }
  CountGold();
  TrackNovelties(*registry->levelData, registry->mapIndex, false);
  if (std::optional<OfflineReading> reading =
          offlineProbe.Update(platform::Time::time(), goldEarned_, RevenueBoosted())) {
    platform::Log::Info("autoplay " + Seconds(reading->time) + " s: " + reading->LogText());
    readings_.push_back(*reading);
  }
  MapRecord& map = maps_.back();
  if (map.fullTime) return;
  const double now = platform::Time::time();
  // Looking for something affordable goes through the lines and the upgrade list, so it is done
  // once a game second and not on every Update.
  if (now >= nextDryCheck_) {
    nextDryCheck_ = now + 1;
    TrackDryStretch(map, *registry, now);
  }
  if (!LinesFull(*registry)) return;
  map.fullTime = now;
  // Ends a stretch still open, so that the longest one logged below includes it.
  EndDryStretch(map, now);
  // Before the line scripts stop at.
  platform::Log::Info("autoplay " + Seconds(now) + " s: map " + std::to_string(map.mapIndex) +
                      " had nothing to buy for at most " + Seconds(map.longestDry) + " s");
  platform::Log::Info("autoplay " + Seconds(now) + " s: map " + std::to_string(map.mapIndex) +
                      " has every line at its top level after " + Seconds(now - map.startTime) +
                      " s of play");
}

void Autoplayer::TrackNovelties(const LevelData& level, int mapIndex, bool newMap) {
  const double now = platform::Time::time();
  const NoveltyCounts counts = NoveltyCounts::Of(level);
  if (newMap) {
    // The finished map's longest gap is read before StartMap, while that map is still the last
    // entry.
    const std::vector<NoveltyWatch::MapStretch>& maps = novelties_.Maps();
    if (!maps.empty()) {
      platform::Log::Info("autoplay " + Seconds(now) + " s: map " +
                          std::to_string(maps.back().mapIndex) + " went at most " +
                          Seconds(NoveltyWatch::Longest(maps.back(), now)) +
                          " s without anything new");
    }
    const double since = maps.empty() ? 0 : novelties_.SinceLast(now);
    novelties_.StartMap(mapIndex, now, counts);
    platform::Log::Info("autoplay " + Seconds(now) + " s: novelty (map " +
                        std::to_string(mapIndex) + "; " + Seconds(since) + " s after the last)");
    return;
  }
  // Taken before Update, which may register something new at now; the log is to give the wait that
  // has just ended.
  const double since = novelties_.SinceLast(now);
  const std::vector<std::string> kinds = novelties_.Update(now, counts);
  if (!kinds.empty()) {
    std::string names;
    for (const std::string& kind : kinds) names += (names.empty() ? "" : ", ") + kind;
    platform::Log::Info("autoplay " + Seconds(now) + " s: novelty (" + names + "; " +
                        Seconds(since) + " s after the last)");
  }
  if (!windowReported_ && novelties_.WindowOver(now)) {
    // Keeps the window's result to a single log line, as the window stays over on later calls.
    windowReported_ = true;
    platform::Log::Info("autoplay " + Seconds(now) + " s: the first " +
                        Plain(novelties_.windowSeconds / 60) + " min of play went at most " +
                        Seconds(*novelties_.LongestInWindow(now)) + " s without anything new");
  }
}

// Weighs the three kinds of purchase: opening a line, levelling one up and buying an upgrade. It
// asks only about the price, so something out of reach for a tap still counts.
bool Autoplayer::AnythingAffordable(const ProductManager& registry) const {
  const Number& gold = registry.levelData->gold;
  for (const ProductMachineLevel* line : registry.machineLevels) {
    const ProductMachineData* record = line->productMachineData;
    if (!record || !line->productStats) continue;
    if (record->level < 0) {
      if (gold.Compare(line->productStats->goldNewOpen) >= 0) return true;
      // An unopened line has no level-up to offer, so it is judged by its opening price alone.
      continue;
    }
    const std::optional<LevelUpOffer> offer = OfferOf(*line);
    if (offer && gold.ToDouble() >= offer->price) return true;
  }
  auto* popup = Scene().FindObjectOfType<UpgradePopup>(true);
  if (!popup) return false;
  const UpgradeCatalogue& catalogue = popup->catalogue;
  for (int i = 0; i < catalogue.Count(); ++i) {
    if (!catalogue.IsBought(i) && catalogue.CanAfford(i)) return true;
  }
  return false;
}

void Autoplayer::TrackDryStretch(MapRecord& map, const ProductManager& registry, double now) {
  if (!AnythingAffordable(registry)) {
    // Set only when empty, so later checks keep the start of the stretch and do not move it on.
    if (!map.drySince) map.drySince = now;
  } else {
    EndDryStretch(map, now);
  }
}

void Autoplayer::EndDryStretch(MapRecord& map, double now) {
  // With no stretch open this changes nothing, so it may be called at any time. A stretch from 40
  // s to 52.5 s raises a longest of 8 to 12.5.
  if (map.drySince) map.longestDry = std::max(map.longestDry, now - *map.drySince);
  map.drySince.reset();
}

// Builds a single line from the records and changes none of them; a map still being played has no
// time of leaving.
std::string Autoplayer::Summary() const {
  std::ostringstream out;
  out << "autoplay summary: " << taps_ << " taps in " << Seconds(platform::Time::time())
      << " s of game time";
  for (const auto& [action, count] : actions_) out << "; " << action << " x" << count;
  for (const MapRecord& map : maps_) {
    out << "; map " << map.mapIndex << " from " << Seconds(map.startTime) << " s, ";
    if (map.fullTime) {
      out << "lines full after " << Seconds(*map.fullTime - map.startTime) << " s";
    } else {
      out << "not full";
    }
    if (map.endTime) out << ", left after " << Seconds(*map.endTime - map.startTime) << " s";
  }
  const double now = platform::Time::time();
  // Gives the minutes really played when the run was shorter than the window: after 300 s of a 600
  // s window it says 5 min.
  if (std::optional<double> longest = novelties_.LongestInWindow(now)) {
    out << "; at most " << Seconds(*longest) << " s without anything new in the first "
        << Plain(std::min(now - novelties_.Maps().front().startTime, novelties_.windowSeconds) / 60)
        << " min";
  }
  return out.str();
}

void Autoplayer::OnApplicationQuit() {
  // A second quit message must not log the totals twice.
  if (summaryWritten_) return;
  summaryWritten_ = true;
  platform::Log::Info(Summary());
  // One line for scripts: the gold the current map holds and all that was earned.
  platform::Log::Info("autoplay: gold_end=" + Plain(CurrentGold()) +
                      " earned=" + Plain(goldEarned_));
}
