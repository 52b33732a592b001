/*
 * Puts the quit question together on a canvas of its own: the house window with its cross, a
 * caption and two buttons. Yes quits the application and No hides the window. The popup is handed
 * back hidden, for the caller to show.
 */
#include "ui/quit_confirm_ui.h"

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"
#include "ui/popup_window.h"
#include "ui/ui_style.h"

namespace {

namespace ui = platform::ui;
using namespace ui_style;

constexpr int kCanvasOrder = 20;  // above the map's windows and the greeting
constexpr platform::Vector2 kSize{820, 560};
constexpr platform::Vector2 kButton{300, 130};

}  // namespace

QuitConfirmUI* AttachQuitConfirm() {
  // The texts' localisation wakes once the window is whole.
  platform::Scene::BuildScope build(platform::Engine::Instance().activeScene());
  platform::GameObject* canvas = ui::ScreenCanvas("QuitCanvas", kCanvasOrder);
  platform::GameObject* root = Stretch("QuitConfirmUI", canvas);
  auto* popup = Window<QuitConfirmUI>(root, kSize, "quit_title");
  platform::GameObject* contents = popup->contents;
  Caption(contents, "quit_question", 50, kCenter, {0, 40}, {700, 160});
  // The buttons are 300 wide and centred 170 to each side of the middle, so their inner edges lie
  // at -20 and 20, which leaves a gap of 40.
  popup->yesButton =
      Button<ButtonAnimationClick>(contents, "Yes", "button_red", kBottom, {-170, 70}, kButton);
  Caption(popup->yesButton->gameObject(), "quit_yes", 48, kCenter, {0, 6}, {280, 110});
  popup->noButton =
      Button<ButtonAnimationClick>(contents, "No", "button_green", kBottom, {170, 70}, kButton);
  Caption(popup->noButton->gameObject(), "quit_no", 48, kCenter, {0, 6}, {280, 110});
  popup->yesButton->onButtonClick.AddListener([] { platform::Application::Quit(); });
  // The button sits inside the popup's own contents, so the captured pointer lasts as long as the
  // button does.
  popup->noButton->onButtonClick.AddListener([popup] { popup->Hide(); });
  return popup;
}
