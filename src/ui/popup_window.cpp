/*
 * Builds the shared window look out of plain objects and stores the finished pieces in the popup's
 * fields. DressWindow makes the background and the contents, then hands the contents to DressPanel
 * for the frame, the ribbon and the optional cross. ScrollList stands apart: it hangs a masked,
 * scrolling grid under a parent the caller picks, and the caller fills the rows.
 */
#include "ui/popup_window.h"

#include "platform/art_palette.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/scroll_rect.h"
#include "platform/ui_builder.h"
#include "ui/button_animation_kinds.h"
#include "ui/grid_control_size.h"
#include "ui/ui_style.h"

namespace ui_style {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

ButtonAnimationBase* DressPanel(GameObject* panel, const std::string& titleKey, CloseCross cross) {
  ui::AddImage(panel, "panel_frame", Color::white(), platform::ImageType::Sliced);
  GameObject* ribbon = ui::Place(ui::Object("Title", panel), kTop, {0, 56}, {600, 124});
  ui::AddImage(ribbon, "button_orange", Color::white(), platform::ImageType::Sliced);
  Caption(ribbon, titleKey, 58, kCenter, {0, 6}, {560, 100});
  // Null is a normal result here; DressWindow stores it in popup->close as it is.
  if (cross == CloseCross::kNone) return nullptr;
  auto* close =
      Button<ButtonAnimationClick>(panel, "Close", "button_red", kTopRight, {22, 40}, {108, 108});
  Icon(close->gameObject(), "cross", kCenter, {0, 5}, 66);
  return close;
}

ButtonAnimationBase* DressWindow(PopupSmoothShow* popup, platform::Vector2 size,
                                 const std::string& titleKey, CloseCross cross) {
  GameObject* root = popup->gameObject();
  ui::Rect(root)->Stretch();
  popup->canvasGroup = root->AddComponent<platform::CanvasGroup>();
  GameObject* background = Stretch("Background", root);
  popup->backGround = ui::AddImage(background, "square", platform::Palette::kShadow);
  // The popup reads this button at INIT, so it has to sit on the same object as the backGround
  // image.
  background->AddComponent<ButtonAnimationClick>()->enableAnimation = false;
  popup->contents = ui::Place(ui::Object("Contents", root), kCenter, {0, 0}, size);
  popup->close = DressPanel(popup->contents, titleKey, cross);
  // Hiding comes last, when canvasGroup, backGround, contents and close have all been set.
  popup->SetStatsPopup(false);
  return popup->close;
}

GridControlSize* ScrollList(platform::GameObject* parent, platform::Vector2 size, float up,
                            platform::Vector2 rowSize, float rowSpace) {
  platform::GameObject* view = ui::Place(ui::Object("List", parent), kBottom, {0, up}, size);
  view->AddComponent<platform::Mask>();
  ui::AddImage(view, "square", platform::Color{1, 1, 1, 0});
  // Starts with no height, since the grid sets it from its rows; the width is the viewport's own.
  platform::GameObject* content = ui::Place(ui::Object("Content", view), kTop, {0, 0}, {size.x, 0});
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  scroll->content = ui::Rect(content);
  scroll->viewport = ui::Rect(view);
  auto* grid = content->AddComponent<GridControlSize>();
  grid->numberOfItemInRow = 1;
  grid->heightItem = rowSize.y;
  grid->widthItem = rowSize.x;
  grid->spaceOfRow = rowSpace;
  grid->topDistance = 10;
  grid->botDistance = 10;
  grid->mainParent = ui::Rect(view);
  return grid;
}

}  // namespace ui_style
