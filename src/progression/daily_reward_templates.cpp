/*
 * Assembles the calendar window from code: a grid of equal day tiles and one wide tile for the
 * last day. Tile creates the parts both kinds share and hands them back, and the caller wires them
 * to their owner. Row gives them to a DailyRewardElement of its own, while LastDay gives them to
 * the DailyRewardUI itself. BuildDailyRewardUI runs these inside one build scope and calls Setup
 * at the end, once the references are in place.
 */
#include "progression/daily_reward_templates.h"

#include <string>

#include "core/channel_assets.h"
#include "maps/game_config_stats.h"
#include "platform/art_palette.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/particle_system.h"
#include "platform/ui_builder.h"
#include "platform/ui_particle.h"
#include "progression/daily_reward_element.h"
#include "progression/daily_reward_ui.h"
#include "ui/button_animation_kinds.h"
#include "ui/diamond_animation.h"
#include "ui/localize_event.h"
#include "ui/particle_effects.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace P = platform::Palette;
namespace ui = platform::ui;
using namespace ui_style;

constexpr Color kWhite = Color::white();
constexpr float kWidth = 980, kHeight = 1500;
constexpr Vector2 kTile{280, 380};
// Measured from tile centre to tile centre: 300 less the tile width of 280 leaves a gap of 20.
constexpr float kTileStep = 300;

// The parts every day tile has, whatever its size.
struct TileParts {
  GameObject* blur = nullptr;
  GameObject* noti = nullptr;
  GameObject* notDone = nullptr;
  GameObject* done = nullptr;
  ButtonAnimationBase* claim = nullptr;
  platform::Text* amount = nullptr;
  LocalizeEvent* day = nullptr;
  platform::ParticleSystem* particle = nullptr;
  GameObject* gem = nullptr;
};

// Anchored pieces sit with that edge at their offset (a top-anchored one hangs from it).
TileParts Tile(GameObject* tile, Vector2 size, const std::string& dayEntry, float gemSize,
               float gemY) {
  TileParts parts;
  // The background takes no presses, and neither does the dimming panel below, which covers the
  // whole tile.
  ui::AddImage(tile, "panel_well", kWhite, platform::ImageType::Sliced)->raycastTarget = false;
  parts.day = Caption(tile, dayEntry, 44, kTop, {0, -16}, {size.x - 20, 64});
  parts.gem = Icon(tile, "gem", kCenter, {0, gemY}, gemSize);
  // Sits 30 below the gem's lower edge. A small tile has 30 - 55 - 30 = -55, the last day 35 - 70
  // - 30 = -65.
  parts.amount = Bold(tile, "", 52, kCenter, {0, gemY - gemSize * 0.5f - 30}, {size.x - 20, 64});
  parts.notDone = Icon(tile, "icon_lock", kBottom, {0, 20}, 72);
  parts.claim = Button<SpringyButtonAnimation>(tile, "Claim", "button_green", kBottom, {0, 14},
                                               {std::min(240.f, size.x - 30), 90});
  Caption(parts.claim->gameObject(), "claim", 44, kCenter, {0, 4}, {220, 80});
  parts.noti = Icon(tile, "arrow_down", kTop, {0, 60}, 70);
  // Created after the gem, the amount and the button, and before the stamp, so that the panel dims
  // the former and the stamp lies over it. Keep this order when adding parts.
  parts.blur = ui::Place(ui::Object("Blur", tile), kCenter, {0, 0}, size);
  ui::AddImage(parts.blur, "panel_well", Color{0.15f, 0.1f, 0.05f, 0.55f},
               platform::ImageType::Sliced)
      ->raycastTarget = false;
  // Sized by the shorter side so that it fits both tile shapes: 280 gives 168, and 420 gives 252.
  parts.done = Icon(tile, "check", kCenter, {0, 0}, std::min(size.x, size.y) * 0.6f);
  GameObject* sparks = ui::Place(ui::Object("Sparks", tile), kCenter, {0, 0}, {10, 10});
  sparks->AddComponent<platform::UIParticle>();
  parts.particle = sparks->AddComponent<platform::ParticleSystem>();
  parts.particle->main = ParticleEffects::StarBurst(60);
  return parts;
}

void Row(GameObject* contents, DailyRewardUI* daily, int index) {
  const int column = index % 3, line = index / 3;
  GameObject* tile = ui::Place(ui::Object("Day" + std::to_string(index + 1), contents), kTop,
                               {(column - 1) * kTileStep, -150 - line * (kTile.y + 30)}, kTile);
  auto* row = tile->AddComponent<DailyRewardElement>();
  TileParts parts = Tile(tile, kTile, "day", 110, 30);
  row->blurPannel = parts.blur;
  row->notiObj = parts.noti;
  row->notDoneObj = parts.notDone;
  row->doneObj = parts.done;
  row->rewardBtn = parts.claim;
  row->rewardAmound = parts.amount;
  row->dayLocalizeEvent = parts.day;
  // This caption takes the variable "day", which the element's Refresh fills in. The last day uses
  // an entry of its own and its caption is not wired to anything.
  parts.day->SetReferenceWithVariables("UI", "day");
  row->doneParticle = parts.particle;
  row->doneAudio = &ChannelAssets::Get<AudioPlayEventChannel>("Sound star");
  // The day's gems are paid at the claim: the gem pops with a twinkle as they are.
  auto* pop = parts.gem->AddComponent<DiamondAnimation>();
  GameObject* twinkle = ui::Place(ui::Object("Twinkle", parts.gem), kCenter, {0, 0}, {10, 10});
  twinkle->AddComponent<platform::UIParticle>();
  pop->ParticleSystem = twinkle->AddComponent<platform::ParticleSystem>();
  pop->ParticleSystem->main = ParticleEffects::StarBurst(30);
  row->gemAnimation = pop;
  // Rows are added in index order, so a row's place in the list equals its day index.
  daily->dailyRewardElements.push_back(row);
}

void LastDay(GameObject* contents, DailyRewardUI* daily) {
  // As wide as the grid above: two steps of 300 plus one tile of 280 make 880.
  constexpr Vector2 size{880, 420};
  GameObject* tile = ui::Place(ui::Object("Day7", contents), kBottom, {0, 50}, size);
  TileParts parts = Tile(tile, size, "daily_last_day", 140, 35);
  Icon(tile, "icon_rocket", kLeft, {110, 40}, 120);
  Icon(tile, "icon_bolt", kRight, {-110, 40}, 120);
  daily->blurPannel = parts.blur;
  daily->notiObj = parts.noti;
  daily->doneObj = parts.done;
  daily->rewardBtn = parts.claim;
  daily->rewardAmound = parts.amount;
  daily->doneParticle = parts.particle;
  daily->doneAudio = &ChannelAssets::Get<AudioPlayEventChannel>("Sound star");
  // Day 7 is never shown closed behind a lock: it is the prize to come.
  parts.notDone->SetActive(false);
}

}  // namespace

DailyRewardUI* BuildDailyRewardUI(GameObject* parent, const DailyRewardStats& stats) {
  // Must be opened before the first object is created and stay alive until the wiring is done, so
  // that components do not wake with null references.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* root = Stretch("DailyRewardUI", parent);
  auto* daily = Window<DailyRewardUI>(root, {kWidth, kHeight}, "daily_title");
  daily->popupType = PopupType::DAILY_REWARDS;
  for (int i = 0; i < DailyRewardUI::kLastDay; ++i) Row(daily->contents, daily, i);
  LastDay(daily->contents, daily);
  daily->Setup(stats);
  return daily;
}
