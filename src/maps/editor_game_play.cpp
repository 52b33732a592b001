/*
 * Drives an in-game tool panel for jumping between maps and changing saved progress. Start wires
 * buttons to handlers, which edit the shared local data or the running map. Stepping only changes
 * the level shown; a separate action makes it current and reloads the scene. Handlers that write
 * the data directly mark it as changed afterwards.
 */
#include "maps/editor_game_play.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "maps/map_load_manager.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/theme_order.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/text.h"
#include "ui/button_animation_base.h"
#include "values/number.h"

namespace {

// Buttons left unassigned are skipped, so a panel may carry just some of them.
void Bind(ButtonAnimationBase* button, std::function<void()> action) {
  if (button) button->onButtonClick.AddListener(std::move(action));
}

LocalDataCustom& Data() {
  return DataManager::Instance().LocalData();
}

bool MapExists(int levelId) {
  try {
    // A content error while looking up the map counts as "no such map", so broken content can't
    // end the stepping.
    return MapManager::Instance().HasMap(levelId, ThemeOrderOf(Data().mapGroupThemeData));
  } catch (const platform::ContentError&) {
    return false;
  }
}

void ReloadPlayScene() {
  if (MapLoadManager* driver = MapLoadManager::Instance()) driver->ResetMap();
}

}  // namespace

void EditorGamePlay::Start() {
  if (mainPanel) mainPanel->SetActive(false);
  levelId_ = Data().mapCurrentId;
  ShowLevelId();
  // The listeners capture this, so the object must stay alive as long as the buttons can fire.
  Bind(editorModeBtn, [this] { ToggleMainPanel(); });
  Bind(levelDownBtn, [this] { StepLevel(-1); });
  Bind(levelUpBtn, [this] { StepLevel(1); });
  Bind(goMapBtn, [this] { GoMap(); });
  Bind(resetMapBtn, [this] { ResetMap(); });
  Bind(buffCoin, [this] { BuffCoin(); });
  Bind(buffDiamond, [this] { BuffDiamond(); });
  Bind(piggyReset, [this] { PiggyReset(); });
  Bind(piggyBuff, [this] { PiggyBuff(); });
  Bind(buffOffline, [this] { BuffOffline(); });
  Bind(attDaily, [this] { AttDaily(); });
  Bind(resetDaily, [this] { ResetDaily(); });
}

// Moves by step existing maps, skipping gaps. With maps 0, 1 and 4, a step of 1 from 1 lands on 4.
void EditorGamePlay::StepLevel(int step) {
  if (step == 0) return;
  int slots = 0;
  try {
    // Ids are bounded by groups times slots per group, which ends the search even when no further
    // map exists.
    slots = static_cast<int>(MapManager::Instance().mapGroupStats.size()) * MapStats::kMapSlots;
  } catch (const platform::ContentError&) {
    return;
  }
  const int direction = step > 0 ? 1 : -1;
  int id = levelId_;
  for (int moved = 0; moved != step;) {
    int next = id + direction;
    while (next >= 0 && next < slots && !MapExists(next)) next += direction;
    // Running off either end keeps the last map found, so the shown id stays put at the edges.
    if (next < 0 || next >= slots) break;
    id = next;
    moved += direction;
  }
  levelId_ = id;
  ShowLevelId();
}

void EditorGamePlay::ToggleMainPanel() {
  if (mainPanel) mainPanel->SetActive(!mainPanel->activeSelf());
}

void EditorGamePlay::GoMap() {
  // Checked again before saving, since the starting id comes from the data and not from a search.
  if (!MapExists(levelId_)) return;
  Data().SetMapCurrentId(levelId_);
  DataManager::MarkDataChange();
  ReloadPlayScene();
}

// Resets the map being played, not the level picked in the panel.
void EditorGamePlay::ResetMap() {
  // The record's marketing campaign goes with it.
  Data().ResetLevelData(Data().mapCurrentId);
  ReloadPlayScene();
}

void EditorGamePlay::BuffCoin() {
  MapLoadManager* driver = MapLoadManager::Instance();
  // Without a loaded map there is no level record to pay into, and nothing happens.
  LevelData* level = driver && driver->MapStats() ? driver->MapStats()->levelData : nullptr;
  if (!level) return;
  // All groups are zero except the last, at index kBuffCoinGroup, which holds kBuffCoin.
  std::vector<int> groups(kBuffCoinGroup + 1, 0);
  groups.back() = kBuffCoin;
  Number gold;
  gold.SetupData(groups);
  level->AddGold(gold);
}

void EditorGamePlay::BuffDiamond() {
  Data().AddDiamond(kBuffDiamond);
}

void EditorGamePlay::PiggyReset() {
  Data().piggyBankData.ResetPiggyBank();
  DataManager::MarkDataChange();
}

void EditorGamePlay::PiggyBuff() {
  // The data is marked as changed only when AddReward returns true.
  if (Data().piggyBankData.AddReward(kBuffPiggy)) DataManager::MarkDataChange();
}

void EditorGamePlay::BuffOffline() {
  Data().offlineData.SetOfflineMin(kBuffOfflineMinutes);
  DataManager::MarkDataChange();
}

void EditorGamePlay::ShowLevelId() {
  if (levelInput) levelInput->text = std::to_string(levelId_);
}

void EditorGamePlay::AttDaily() {
  Data().dailyRewardData.ForceAttendance();
  DataManager::MarkDataChange();
}

void EditorGamePlay::ResetDaily() {
  Data().dailyRewardData.Reset();
  DataManager::MarkDataChange();
}
