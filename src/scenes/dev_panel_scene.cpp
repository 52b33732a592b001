/*
 * Builds a canvas of developer buttons and stores each one in a field of the EditorGamePlay
 * component on that canvas; no press handler is attached here. AttachDevPanel creates the
 * component first, because LevelRow and the action loop write into it. One flag decides whether
 * the panel exists at all, and the play scene reads it while being built, so SetDevPanel has to be
 * called before that.
 */
#include "scenes/dev_panel_scene.h"

#include <string>

#include "maps/editor_game_play.h"
#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"
#include "ui/localize_event.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;
using namespace ui_style;

// Over the window canvas and the HUD, under the scene loader's clouds.
constexpr int kDevCanvasOrder = 20;
// Rows 104 tall at a step of 124 leave 20 units between them, and a 640 wide row in a 760 wide
// panel leaves 60 on each side.
constexpr float kPanelWidth = 760, kRowWidth = 640, kRowHeight = 104, kRowStep = 124;

bool g_devPanel = false;

ButtonAnimationBase* ActionButton(GameObject* parent, const char* name, const char* sprite,
                                  const char* caption, Vector2 pos, Vector2 size) {
  auto* button = Button<ButtonAnimationClick>(parent, name, sprite, kTop, pos, size);
  Caption(button->gameObject(), caption, 40, kCenter, {0, 4}, {size.x - 30, size.y - 20});
  return button;
}

// Level id: - [id] + Go
void LevelRow(GameObject* panel, EditorGamePlay* editor, float y) {
  // Left to right the parts span 0 to 104, 118 to 288, 302 to 406 and 420 to 640, with gaps of 14;
  // changing one width means moving its neighbours.
  GameObject* row = ui::Place(ui::Object("Level", panel), kTop, {0, y}, {kRowWidth, kRowHeight});
  editor->levelDownBtn =
      Button<ButtonAnimationClick>(row, "Down", "button_blue", kLeft, {0, 0}, {104, kRowHeight});
  Bold(editor->levelDownBtn->gameObject(), "-", 64, kCenter, {0, 6}, {80, 90});
  GameObject* well = ui::Place(ui::Object("Input", row), kLeft, {118, 0}, {170, kRowHeight});
  ui::AddImage(well, "panel_well", platform::Color::white(), platform::ImageType::Sliced)
      ->raycastTarget = false;
  editor->levelInput =
      ui::AddText(well, "0", 54, platform::Palette::kInk, platform::FontFace::Bold);
  editor->levelUpBtn =
      Button<ButtonAnimationClick>(row, "Up", "button_blue", kLeft, {302, 0}, {104, kRowHeight});
  Bold(editor->levelUpBtn->gameObject(), "+", 64, kCenter, {0, 6}, {80, 90});
  editor->goMapBtn =
      Button<ButtonAnimationClick>(row, "GoMap", "button_green", kRight, {0, 0}, {220, kRowHeight});
  Caption(editor->goMapBtn->gameObject(), "dev_go_map", 40, kCenter, {0, 4}, {190, 84});
}

}  // namespace

void SetDevPanel(bool shown) {
  g_devPanel = shown;
}

bool DevPanelShown() {
  return g_devPanel;
}

EditorGamePlay* AttachDevPanel() {
  // The scope lasts until the function returns, so the editor fields set below are filled before
  // it closes.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  GameObject* canvas = ui::ScreenCanvas("DevCanvas", kDevCanvasOrder);
  auto* editor = canvas->AddComponent<EditorGamePlay>();

  auto* toggle = Button<ButtonAnimationClick>(canvas, "EditorMode", "button_gray", kLeft, {16, -40},
                                              {112, 112});
  Icon(toggle->gameObject(), "icon_settings", kCenter, {0, 14}, 60);
  Caption(toggle->gameObject(), "dev_toggle", 28, kBottom, {0, 14}, {100, 36});
  editor->editorModeBtn = toggle;

  struct Action {
    const char* name;
    const char* sprite;
    const char* caption;
    // The pointer to member picks the EditorGamePlay field that receives the button, so a new
    // action needs only a field and a table row; the loop and the panel height follow.
    ButtonAnimationBase* EditorGamePlay::*button;
  };
  const Action actions[] = {
      {"ResetMap", "button_red", "dev_reset_map", &EditorGamePlay::resetMapBtn},
      {"BuffCoin", "button_yellow", "dev_buff_coin", &EditorGamePlay::buffCoin},
      {"BuffDiamond", "button_blue", "dev_buff_diamond", &EditorGamePlay::buffDiamond},
      {"PiggyBuff", "button_orange", "dev_piggy_buff", &EditorGamePlay::piggyBuff},
      {"PiggyReset", "button_gray", "dev_piggy_reset", &EditorGamePlay::piggyReset},
      {"BuffOffline", "button_green", "dev_buff_offline", &EditorGamePlay::buffOffline},
      {"AttDaily", "button_blue", "dev_att_daily", &EditorGamePlay::attDaily},
      {"ResetDaily", "button_gray", "dev_reset_daily", &EditorGamePlay::resetDaily},
  };
  constexpr float kFirstRowY = -150;
  // Distance to the first row, one step each for the level row and the actions, and 30 at the
  // bottom: with eight actions, 150 + 124 * 9 + 30 = 1296.
  const float height = -kFirstRowY + kRowStep * (1 + static_cast<float>(std::size(actions))) + 30;
  GameObject* panel =
      ui::Place(ui::Object("MainPanel", canvas), kCenter, {0, 0}, {kPanelWidth, height});
  DressPanel(panel, "dev_title", CloseCross::kNone);
  LevelRow(panel, editor, kFirstRowY);
  // The level row holds the first place, so the actions start at -274 and the eighth sits at
  // -1142.
  float y = kFirstRowY - kRowStep;
  for (const Action& a : actions) {
    editor->*a.button =
        ActionButton(panel, a.name, a.sprite, a.caption, {0, y}, {kRowWidth, kRowHeight});
    y -= kRowStep;
  }
  editor->mainPanel = panel;
  return editor;
}
