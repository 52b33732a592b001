#pragma once
// The house window: a darkened full-screen background whose button closes it, a framed panel
// of a given size in the middle, a title ribbon with a localised caption (table "UI") and, when
// asked, the round close button at the panel's top right corner. Every game window starts
// from it, so they all look alike; the caller fills popup->contents.

#include <string>

#include "platform/game_object.h"
#include "platform/math.h"
#include "ui/popup_smooth_show.h"

class ButtonAnimationBase;
class GridControlSize;

namespace ui_style {

enum class CloseCross { kNone, kShown };

// Dresses a placed `panel` as the window's panel: the frame, the title ribbon and, when asked,
// the close button, given back (else null).
ButtonAnimationBase* DressPanel(platform::GameObject* panel, const std::string& titleKey,
                                CloseCross cross);

// Dresses `popup` (a component of `root`, which is stretched over its parent) as the house
// window, hidden; gives back the close button, also set as popup->close, or null.
ButtonAnimationBase* DressWindow(PopupSmoothShow* popup, platform::Vector2 size,
                                 const std::string& titleKey, CloseCross cross);

template <class Popup>
Popup* Window(platform::GameObject* root, platform::Vector2 size, const std::string& titleKey,
              CloseCross cross = CloseCross::kShown) {
  auto* popup = root->AddComponent<Popup>();
  DressWindow(popup, size, titleKey, cross);
  return popup;
}

// A scrolling list of one-column rows at the bottom of `parent` (a window's contents), `up`
// units above its edge: a masked viewport of `size` whose content the grid lays out and sizes to
// its rows. The viewport is the grid's mainParent.
GridControlSize* ScrollList(platform::GameObject* parent, platform::Vector2 size, float up,
                            platform::Vector2 rowSize, float rowSpace);

}  // namespace ui_style
