/*
 * Runs one product line's economy and its two pop-ups from a saved record, in which level is -1
 * while the line is locked and counts stars from 0 up, and exp counts paid levels. InitBase binds
 * that record and resets the multipliers; StartBase then draws the displays and wires the buttons,
 * so it has to come second. A purchase writes the record first and redraws the pop-ups from it
 * afterwards. Gold changes come back through UpdateUpgradeButton, which weighs the line against
 * its siblings before showing the arrow. Bought map upgrades arrive by index in OnUnlockUpgrade
 * and scale revenue or cooking time.
 */
#include "production/product_machine_level.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/dotween_animation.h"
#include "core/audio_play_event_channel.h"
#include "data/data_manager.h"
#include "data/level_data.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/rect_transform.h"
#include "platform/text.h"
#include "production/line_economy.h"
#include "production/product_machine.h"
#include "production/product_manager.h"
#include "production/short_gold_press.h"
#include "production/upgrade_machine_btn.h"
#include "services/ga_log.h"
#include "ui/bar_image_animation.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"

namespace {

// An event with no channel is skipped, so the economy code can raise without checking first.
void Raise(EventNameType type) {
  if (auto* channel = GameManager::Instance().GetEvent<VoidEventChannel>(type)) {
    channel->RaiseEvent();
  }
}

void SetShown(platform::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the component's whole game object, so siblings on the same object and its children go
// with it.
void SetShown(platform::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}
// Reads the object's own flag, not its parents': a pop-up under a hidden parent still counts as
// shown here. Null counts as hidden.
bool IsShown(const platform::GameObject* object) {
  return object && object->activeSelf();
}
void SetInteractable(ButtonAnimationBase* button, bool value) {
  if (button) button->SetInteractable(value);
}
// A price button: interactable when the gold pays it; otherwise a press sounds the error.
void SetPayable(ButtonAnimationBase* button, bool payable) {
  ShortGoldPress::SetPayable(button, payable, true);
}

// A particle effect stand-in: shown while it plays.
void Play(platform::GameObject* effect) {
  if (!effect) return;
  // Turning the object off first makes the next line a real activation, so an effect still showing
  // from the last level-up starts over.
  effect->SetActive(false);
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<platform::ParticleSystem>()) particles->Play();
}

// "{0}s" of the float in its shortest general form ("2.5s", "3s").
std::string SecondsText(float seconds) {
  std::ostringstream out;
  out << seconds << "s";
  return out.str();
}

// The first map's tutorial reveals the buy button of the first line. Without a tutorial to do
// it (none built into the scene, or no stages for this map) the button shows at once, or the
// map could never be opened.
bool TutorialRevealsBuyButton() {
  MapLoadManager* driver = MapLoadManager::Instance();
  return driver && driver->spawners.tutorialStage && driver->LevelConfigStats() &&
         !driver->LevelConfigStats()->tutorialStats.empty();
}

}  // namespace

// Looked up at each call instead of being stored, so callers must handle null when no registry
// exists.
LevelData* ProductMachineLevel::CurrentLevelData() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->levelData : nullptr;
}

// Falls back to 0 without a registry, which the callers treat as the first map: no gems for stars
// and no unlock reward.
int ProductMachineLevel::MapIndex() const {
  ProductManager* registry = ProductManager::Instance();
  return registry ? registry->mapIndex : 0;
}

// Null for the locked level -1 and for a level past the last threshold, so callers can pass level
// or level - 1 unchecked.
const ProductLevel* ProductMachineLevel::StarThreshold(int starLevel) const {
  const auto& levels = MapManager::Instance().productLevels;
  if (starLevel < 0 || static_cast<size_t>(starLevel) >= levels.size()) return nullptr;
  return &levels[static_cast<size_t>(starLevel)];
}

void ProductMachineLevel::InitBase() {
  // The lists and rates start over here because OnUnlockUpgrade multiplies into them; replaying
  // the bought upgrades without this reset would apply them twice.
  _upgradeGoldRewards.clear();
  _upgradeCooldowns.clear();
  _upgradeAllProductReward.clear();
  upgradeCooldownRate = 1.f;
  upgradeGoldRewardRate = 1.f;
  upgradeAllGoldRewardRate = 1.f;
  if (LevelData* levelData = CurrentLevelData()) {
    // A pointer into the map's record, not a copy: SetExp and SetLevel through it change the
    // record itself, which must outlive this line. Without a map record it isn't assigned, and the
    // display methods return early on null.
    productMachineData = &levelData->GetProductMachineData(productStats->ProductType());
  } else {
    platform::Log::Error("Product line " + gameObject()->name() + " has no map record to read");
  }
  RegisterEvent(EventNameType::UPGRADE_MAP_UNLOCK, &ProductMachineLevel::OnUnlockUpgrade);
  RegisterEvent(EventNameType::TUTORIAL_ACTIVATE, &ProductMachineLevel::OnTutorialActivate);
  // Each gold change re-evaluates the arrow and the price buttons, so spending on one line also
  // updates the others.
  RegisterEvent(EventNameType::GOLD_CHANGE, &ProductMachineLevel::UpdateUpgradeButton);
}

void ProductMachineLevel::StartBase() {
  GridColliderBase::StartBase();
  UpdatePopupMode();
  // Comes before UpdateUpgradeButton, which tests whether the buy button is active in the
  // hierarchy before showing a locked line's arrow; ReloadProductInfo sets that state.
  ReloadProductInfo();
  LevelUpUpdateStar();
  UpdateUpgradeButton();
  if (levelUpBtn) levelUpBtn->onButtonClick.AddListener([this] { Upgrade(); });
  if (openContentButton) openContentButton->onButtonClick.AddListener([this] { ShowUpgrade(); });
  if (openNewContentButton) {
    openNewContentButton->onButtonClick.AddListener([this] { ShowNewUpgrade(); });
  }
  if (openMachineBtn) openMachineBtn->onButtonClick.AddListener([this] { UnlockMachine(); });
  if (arrowUp) {
    // A loop count of -1 repeats without end, so the arrow keeps moving whenever its object is
    // shown.
    DOTweenAnimation::AnimationArrowUp(arrowUp->transform())
        .SetDelay(0.5f)
        .SetLoops(-1, platform::LoopType::Restart);
  }
}

// Computed anew from exp, stars and both reward rates at each call, so a rate change needs no
// cache to be cleared. The record must be bound first.
Number ProductMachineLevel::GetGoldReward() const {
  return SaleRevenue(*productStats, productMachineData->exp, productMachineData->level,
                     upgradeGoldRewardRate, upgradeAllGoldRewardRate);
}

// A rate below 1 shortens cooking: 2.5 seconds at a rate of 0.8 gives 2 seconds.
float ProductMachineLevel::GetCooldownMake() const {
  return productStats->cooldownMake * upgradeCooldownRate;
}

// Measures exp within the current star's span, not from zero. With thresholds of 10 and 25, one
// star and exp 16, the result is (16 - 10) / (25 - 10) = 0.4. A locked line, or one past the last
// threshold, gives 0.
float ProductMachineLevel::GetRateExp() const {
  const int level = productMachineData->level;
  const ProductLevel* next = StarThreshold(level);
  if (!next) return 0.f;
  const ProductLevel* previous = level > 0 ? StarThreshold(level - 1) : nullptr;
  const int from = previous ? previous->MaxExp() : 0;
  return static_cast<float>(productMachineData->exp - from) /
         static_cast<float>(next->MaxExp() - from);
}

// Priced from the current exp, so the value goes stale as soon as exp rises.
std::optional<Number> ProductMachineLevel::GetUpgradePrice() const {
  return productStats->upgradeCostGraph.Calculator(productMachineData->exp, true);
}

void ProductMachineLevel::Upgrade() {
  LevelData* levelData = CurrentLevelData();
  // Taken before exp moves, because the price depends on exp; asking again after SetExp would
  // charge for the following level.
  std::optional<Number> price = GetUpgradePrice();
  // Affordability is checked again here rather than trusting the button state. An exp outside the
  // price curve has no price and also stops here.
  if (!levelData || !price || levelData->gold.Compare(*price) < 0) return;
  productMachineData->SetExp(productMachineData->exp + 1);
  levelData->SubtractGold(*price);
  Raise(EventNameType::MACHINE_LEVEL_UP);
  if (levelUpEffect) levelUpEffect->RaiseEvent();
  // Tests for at least the tutorial level, not equality, so later level-ups raise the event again
  // while the tutorial stays at stage 6.
  if (productMachineData->exp >= TUTORIAL_MAP_UPGRADE_LEVEL && levelData->levelId == 0 &&
      levelData->tutorialStage == 6) {
    Raise(EventNameType::PRODUCT_MACHINE_UP_LEVEl_6);
  }
  // Stars are settled before the redraw, since the revenue, the progress bar and the next price
  // row all read the new star level.
  CheckExpLevelUp();
  ReloadProductInfo();
  UpdateUpgradeButton();
  if (const ProductManager* registry = ProductManager::Instance()) {
    const auto& lines = registry->MachineLevels();
    // The logged index is the line's position in the registry's list; a line not found there is
    // upgraded but not logged.
    const auto it = std::find(lines.begin(), lines.end(), this);
    if (it != lines.end()) {
      GALog::LogUpgradeMachine(*levelData, static_cast<int>(it - lines.begin()),
                               productMachineData->exp);
    }
  }
  Play(levelUpParticle);
}

void ProductMachineLevel::CheckExpLevelUp() {
  const int stars = StarsAfterLevel(*productStats, MapManager::Instance().productLevels,
                                    productMachineData->exp, productMachineData->level);
  // Most level-ups may cross no threshold; leaving here keeps the notices, sounds and gems for a
  // real change of stars.
  if (stars == productMachineData->level) return;
  // Stored before the two calls below, because the machines and the star row both read level from
  // the record.
  productMachineData->SetLevel(stars);
  LevelUpBoardCast();
  LevelUpUpdateStar();
  Raise(EventNameType::MACHINE_STAR_UP);
  if (machineRankUpEffect) machineRankUpEffect->RaiseEvent();
  // The first map teaches the stars without paying for them.
  if (MapIndex() == 0) return;
  Play(starFirework);
  // Paid before the gems fly: a scene change while they are in the air must not lose them.
  DataManager::Instance().LocalData().AddDiamond(DIAMOND_GIFT_STAR_UP);
  // The completion callback is empty because the gems are already credited; adding them in it
  // would pay twice.
  StartRewardFly(MagnetType::DIAMOND, std::to_string(DIAMOND_GIFT_STAR_UP),
                 diamondIcon ? diamondIcon->gameObject() : nullptr, [] {});
}

void ProductMachineLevel::LevelUpBoardCast() {
  SetShown(popupRevenue, true);
  // The machines are set up as a side effect of this condition, so the call is needed even when
  // there is no popupWorktop to show.
  if (UpdateMachine()) SetShown(popupWorktop, true);
  StartRoutine(HideStarNotices());
}

platform::Routine ProductMachineLevel::HideStarNotices() {
  // Counts real time, so a paused or scaled game clock doesn't hold the notices on screen.
  co_await platform::WaitForSecondsRealtime(STAR_NOTICE_SECONDS);
  if (IsShown(popupWorktop)) SetShown(popupWorktop, false);
  SetShown(popupRevenue, false);
}

void ProductMachineLevel::UnlockMachine() {
  // Disabled first, so a second press can't raise the level and take the gold again.
  SetInteractable(openMachineBtn, false);
  SetShown(openContentButton, true);
  SetShown(openNewContentButton, false);
  // Takes the line from -1 to 0: open, with no stars. It precedes UpdateMachine and
  // ReloadProductInfo, which would otherwise still treat the line as locked.
  productMachineData->SetLevel(productMachineData->level + 1);
  SetShown(contentBuyMachine, false);
  UpdateMachine();
  ReloadProductInfo();
  if (LevelData* levelData = CurrentLevelData()) levelData->SubtractGold(productStats->goldNewOpen);
  // Asked after this line's level has been raised, so that opening the last locked line can be
  // counted.
  if (ProductManager* registry = ProductManager::Instance();
      registry && registry->IsUnlockAllMachineLevel()) {
    Raise(EventNameType::MAP_UNLOCK_ALL_MACHINE);
  }
  // The line's gems go into the new-menu pot; with no pot to receive them nothing would be
  // credited, so nothing flies either.
  if (MapIndex() >= 2 && addUnlockReward) {
    StartRewardFly(MagnetType::UNLOCK_REWARD, std::to_string(DIAMOND_UNLOCK_REWARD),
                   openContentButton ? openContentButton->gameObject() : nullptr,
                   [this] { addUnlockReward(DIAMOND_UNLOCK_REWARD); });
  }
}

void ProductMachineLevel::StartRewardFly(MagnetType type, const std::string& text,
                                         platform::GameObject* from,
                                         std::function<void()> onComplete) {
  // With no animation installed the completion runs at once, so a reward credited in it, such as
  // the unlock gems, isn't lost.
  if (rewardFly) {
    rewardFly(type, text, from, std::move(onComplete));
  } else {
    onComplete();
  }
}

void ProductMachineLevel::OnUnlockUpgrade(int index) {
  ProductManager* registry = ProductManager::Instance();
  // The index comes with the event, so it is checked against the map's upgrade list before use.
  if (!registry || !registry->mapStats || index < 0 ||
      static_cast<size_t>(index) >= registry->mapStats->upgradeElmentsList.size()) {
    return;
  }
  const UpgradeElementStats* upgrade = registry->mapStats->upgradeElmentsList[index].get();
  const int type = productStats->ProductType();
  // Tries the types in turn. The first two must also match this line's product; a cooldown or
  // reward for another product falls through to the final return, while the all-products upgrade
  // applies regardless.
  if (auto* cooldown = dynamic_cast<const UpgradeProductCooldown*>(upgrade);
      cooldown && cooldown->productType == type) {
    _upgradeCooldowns.push_back(cooldown);
    // Rates compound rather than add: two cooldown upgrades of 0.8 and 0.5 leave 0.8 x 0.5 = 0.4
    // of the base time.
    upgradeCooldownRate *= cooldown->rateReducedTime;
  } else if (auto* reward = dynamic_cast<const UpgradeProductReward*>(upgrade);
             reward && reward->productType == type) {
    _upgradeGoldRewards.push_back(reward);
    upgradeGoldRewardRate *= reward->rateReward;
  } else if (auto* all = dynamic_cast<const UpgradeAllProductReward*>(upgrade)) {
    _upgradeAllProductReward.push_back(all);
    upgradeAllGoldRewardRate *= all->rateReward;
  } else {
    return;
  }
  ReloadProductInfo();
}

bool ProductMachineLevel::UpdateMachine() {
  bool opensNow = false;
  for (ProductMachine* machine : productMachines) {
    machine->SetupMachine(productMachineData->level);
    // The comparison is for equality, so a machine counts just at the star that brings it: with
    // levelUnlock 1 it reports true at level 1 and false at level 2. The loop doesn't stop at a
    // match, since the remaining machines still need the level.
    opensNow |= machine->levelUnlock == productMachineData->level;
  }
  return opensNow;
}

// The fields are whether the step can be taken now, whether it opens the line, and its cost. A
// default candidate stands for a line with no step: no record, at a maximum, or off the price
// curve.
ArrowCandidate ProductMachineLevel::ArrowStep() const {
  const LevelData* levelData = CurrentLevelData();
  if (!levelData || !productMachineData || !productStats) return {};
  const Number& gold = levelData->gold;
  if (productMachineData->level == -1) {
    // A buy button hidden in the hierarchy, for instance until the tutorial reveals it, makes the
    // step unavailable however much gold there is.
    const bool offered =
        openNewContentButton && openNewContentButton->gameObject()->activeInHierarchy();
    return {offered && gold.Compare(productStats->goldNewOpen) >= 0, true,
            productStats->goldNewOpen.ToDouble()};
  }
  if (productMachineData->exp >= productStats->MaxLevel() ||
      productMachineData->level >= productStats->productMaxStar) {
    return {};
  }
  const std::optional<Number> price = GetUpgradePrice();
  if (!price) return {};
  return {gold.Compare(*price) >= 0, false, price->ToDouble()};
}

namespace {

// Whether the line is among the few the arrows point at; a line outside a registry (a lone
// test line) always is.
bool AmongArrowed(const ProductMachineLevel& line) {
  // The steps are collected in registry order so that this line's position also indexes the
  // result. Each call walks the whole list, which is worth remembering because it runs on gold
  // changes.
  const ProductManager* registry = ProductManager::Instance();
  if (!registry) return true;
  const auto& lines = registry->MachineLevels();
  const auto it = std::find(lines.begin(), lines.end(), &line);
  if (it == lines.end()) return true;
  std::vector<ArrowCandidate> steps;
  steps.reserve(lines.size());
  for (const ProductMachineLevel* other : lines) steps.push_back(other->ArrowStep());
  return ArrowsShown(steps)[static_cast<size_t>(it - lines.begin())];
}

}  // namespace

void ProductMachineLevel::UpdateUpgradeButton() {
  LevelData* levelData = CurrentLevelData();
  if (!levelData || !productMachineData) return;
  const bool locked = productMachineData->level == -1;
  if (arrowUp) {
    ButtonAnimationBase* holder = locked ? openNewContentButton : openContentButton;
    // One arrow serves both buttons, so it moves under the one that fits the line's state. The
    // false argument keeps its local placement, so it sits the same way on either button.
    if (holder) arrowUp->gameObject()->SetParent(holder->gameObject(), false);
  }
  const Number& gold = levelData->gold;
  if (locked) {
    if (gold.Compare(productStats->goldNewOpen) >= 0) {
      SetShown(arrowUp, openNewContentButton &&
                            openNewContentButton->gameObject()->activeInHierarchy() &&
                            AmongArrowed(*this));
      SetPayable(openMachineBtn, true);
      // Map index 2 and up, the same condition under which UnlockMachine sends gems to the pot.
      SetShown(unlockReward, MapIndex() > 1);
    } else {
      SetShown(arrowUp, false);
      SetPayable(openMachineBtn, false);
    }
    return;
  }
  // Level and star limits are judged separately because the record can reach one without the
  // other; the three branches below cover both open, both reached, and a mismatch.
  const bool belowMaxLevel = productMachineData->exp < productStats->MaxLevel();
  const bool belowMaxStar = productMachineData->level < productStats->productMaxStar;
  if (belowMaxLevel && belowMaxStar) {
    std::optional<Number> price = GetUpgradePrice();
    // A missing price counts as unaffordable, which hides the arrow and leaves the value text
    // empty.
    const bool affordable = price && gold.Compare(*price) >= 0;
    SetShown(arrowUp, affordable && AmongArrowed(*this));
    SetPayable(levelUpBtn, affordable);
    if (productGoldUpgradeTxt) {
      productGoldUpgradeTxt->Add("value", price ? price->DisplayNumber() : std::string());
      productGoldUpgradeTxt->Add("text", costUpgradeLocalized);
      productGoldUpgradeTxt->Refresh();
    }
    SetShown(productFillMax, false);
  } else if (!belowMaxLevel && !belowMaxStar) {
    if (productGoldUpgradeTxt) {
      productGoldUpgradeTxt->Add("text", maxLocalized);
      productGoldUpgradeTxt->Refresh();
    }
    ShortGoldPress::SetPayable(levelUpBtn, false, false);  // at the top nothing is short
    SetShown(arrowUp, false);
    SetShown(unlockReward, false);
    SetShown(productFillMax, true);
  } else {
    // One maximum without the other (a record the levels and stars disagree on, as a built-out
    // start writes): nothing to buy, so no arrow, though the button keeps its state.
    SetShown(arrowUp, false);
  }
}

void ProductMachineLevel::ReloadProductInfo() {
  LevelData* levelData = CurrentLevelData();
  if (!productMachineData) return;
  const int mapIndex = MapIndex();
  if (mapIndex == 0) SetShown(diamondIcon, false);
  if (productMachineData->level == -1) {
    // On the very first map the tutorial reveals the buy button.
    const int tutorialStage = levelData ? levelData->tutorialStage : 0;
    // Stays hidden just when the map is the first, the tutorial is at stage 0 and a tutorial
    // exists to reveal it; OnTutorialActivate then shows it.
    SetShown(openNewContentButton,
             mapIndex != 0 || tutorialStage != 0 || !TutorialRevealsBuyButton());
    SetShown(openContentButton, false);
    if (productNewOpenTxt) {
      const bool free = productStats->goldNewOpen.Compare(0) <= 0;
      // A free line shows its caption alone, not a price of 0.
      productNewOpenTxt->SetReferenceWithVariables("UI", free ? "price_label_free" : "price_label");
      productNewOpenTxt->Add("value", productStats->goldNewOpen.DisplayNumber());
      productNewOpenTxt->Add("text", free ? freeLocalized : costLocalized);
      productNewOpenTxt->Refresh();
    }
    return;
  }
  SetShown(openContentButton, true);
  SetShown(openNewContentButton, false);
  // The product's name is a text key of the UI table.
  if (productNameTxt) {
    productNameTxt->SetText(
        platform::LocalizedString("UI", productStats->productName).GetLocalizedString());
  }
  if (productLevelTxt) {
    productLevelTxt->Add("level", productMachineData->exp);
    productLevelTxt->Refresh();
  }
  // Fills toward the new share; after a star the share is measured from the new threshold, so the
  // bar drops back.
  if (barExp) barExp->AnimationFill(GetRateExp(), 0.1f);
  if (productGoldReward) productGoldReward->SetText(GetGoldReward().DisplayNumber());
  if (productNextGainTxt) {
    const NextLevelGain next =
        NextLevelOf(*productStats, MapManager::Instance().productLevels, productMachineData->exp,
                    productMachineData->level, upgradeGoldRewardRate, upgradeAllGoldRewardRate);
    // A gain too small to change the revenue leaves zero here, and the text switches to counting
    // levels to the next star.
    const bool gains = next.revenue.Compare(0) > 0;
    const bool top = productMachineData->exp >= productStats->MaxLevel();
    // Hidden at the top level, and also when there is neither a gain nor a coming star to report.
    SetShown(productNextGainTxt, !top && (gains || next.levelsToStar > 0));
    if (gains) {
      productNextGainTxt->SetReferenceWithVariables("UI", "line_next_gain");
      productNextGainTxt->Add("value", next.revenue.DisplayNumber());
    } else {
      productNextGainTxt->SetReferenceWithVariables("UI", "line_star_in");
      productNextGainTxt->Add("count", next.levelsToStar);
    }
    productNextGainTxt->Refresh();
  }
  if (productCooldownMake) productCooldownMake->SetText(SecondsText(GetCooldownMake()));
}

void ProductMachineLevel::OnTutorialActivate() {
  LevelData* levelData = CurrentLevelData();
  // The same map and stage that keep the button hidden in ReloadProductInfo; at a later stage the
  // button is already handled there.
  if (MapIndex() != 0 || !levelData || levelData->tutorialStage != 0) return;
  SetShown(openNewContentButton, true);
  SetShown(arrowUp, true);
}

void ProductMachineLevel::ShowUpgrade() {
  // The button is a toggle: a second press closes the pop-up and skips the refresh.
  if (IsShown(content)) {
    SetShown(content, false);
    return;
  }
  SetShown(content, true);
  UpdateUpgradeButton();
}

void ProductMachineLevel::ShowNewUpgrade() {
  if (IsShown(contentBuyMachine)) {
    SetShown(contentBuyMachine, false);
    return;
  }
  SetShown(contentBuyMachine, true);
  LevelData* levelData = CurrentLevelData();
  // The buy button is refreshed on opening, so it matches the gold held now. Without a map record
  // it isn't payable.
  SetPayable(openMachineBtn, levelData && levelData->gold.Compare(productStats->goldNewOpen) >= 0);
}

void ProductMachineLevel::LevelUpUpdateStar() {
  if (starGroups.empty() || !productMachineData) return;
  const int level = productMachineData->level;
  const int maxStar = productStats->productMaxStar;
  StarGroup* shown = nullptr;
  int offset = 0;
  for (size_t g = 0; g < starGroups.size(); ++g) {
    // Picks the first row whose range reaches the level; offset is where the previous row ended.
    // With rows ending at 3 and 6, level 4 takes the second row with offset 3. A level past the
    // last row hides them all.
    if (!shown && starGroups[g].maxStar >= level) {
      shown = &starGroups[g];
      offset = g > 0 ? starGroups[g - 1].maxStar : 0;
      continue;
    }
    SetShown(starGroups[g].parent, false);
  }
  if (!shown) return;
  SetShown(shown->parent, true);
  for (size_t i = 0; i < shown->starAnimations.size(); ++i) {
    const int star = static_cast<int>(i);
    // Compared with the whole star level, not the row's share of it.
    StarAnimation* anim = shown->starAnimations[i];
    if (!anim) continue;
    // Slots the line can't reach are hidden: with productMaxStar 5 and offset 3, slots 0 and 1
    // remain and slot 2 goes.
    const bool beyondLine = star >= maxStar - offset;
    anim->gameObject()->SetActive(!beyondLine);
    platform::GameObject* want = nullptr;
    // At the line's maximum the lit stars change to the startMax look together, not just the
    // newest one.
    if (!beyondLine && star < level) want = level >= maxStar ? anim->startMax : anim->startOpen;
    for (platform::GameObject* look : {anim->startOpen, anim->startMax}) {
      if (look && look != want) look->SetActive(false);
    }
    // A star already showing the right look is left alone, so a refresh doesn't replay its
    // animation.
    if (!want || want->activeSelf()) continue;
    // A star earned now pops in; one the row already had (a load, a reopened row) just shows.
    if (starRowShown_ && star >= earnedStars_) {
      want == anim->startMax ? anim->ShowMax() : anim->ShowOpen();
    } else {
      anim->showObject = want;
      anim->ShowIdle();
    }
  }
  starRowShown_ = true;
  // Remembered for the next update: going from 2 to 3 stars pops slot 2 alone, as slots 0 and 1
  // are below the stored 2.
  earnedStars_ = level;
}

void ProductMachineLevel::UpdatePopupMode() {
  // The enum's value doubles as the index into the sprite lists, so their order must follow the
  // enum.
  const auto mode = static_cast<size_t>(productMachinePopupMode);
  float pivotX = 0.f;
  switch (productMachinePopupMode) {
    case ProductMachinePopupMode::CENTER:
      pivotX = 0.5f;
      break;
    case ProductMachinePopupMode::LEFT:
      // LEFT and RIGHT mirror each other about the centre (0.18 + 0.82 = 1), so changing one calls
      // for changing the other.
      pivotX = 0.18f;
      break;
    case ProductMachinePopupMode::RIGHT:
      pivotX = 0.82f;
      break;
  }
  auto apply = [&](platform::GameObject* popup,
                   const std::vector<const platform::Sprite*>& sprites) {
    if (!popup) return;
    // A list too short for the mode keeps the current sprite, while the pivot is still set below.
    if (mode < sprites.size()) {
      if (auto* image = popup->GetComponent<platform::Image>()) image->sprite = sprites[mode];
    }
    if (auto* rect = popup->GetComponent<platform::RectTransform>()) rect->SetPivot({pivotX, 0.f});
  };
  apply(content, popupUpgradeModeSprites);
  apply(contentBuyMachine, popupBuyModeSprites);
}
