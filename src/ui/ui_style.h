#pragma once
// The house look of interface pieces built in code: white bold labels with a dark outline,
// icons that keep their aspect, sliced buttons, localised captions. Sizes are reference-screen
// units (1080 x 1920).

#include <string>

#include "platform/game_object.h"
#include "platform/text.h"
#include "platform/ui_builder.h"

class LocalizeEvent;

namespace ui_style {

inline constexpr platform::Vector2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kBottom{0.5f, 0},
    kCenter{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottomLeft{0, 0}, kBottomRight{1, 0};

platform::Text* Label(platform::GameObject* parent, const std::string& text, float size,
                      platform::Color color, platform::FontFace face, platform::TextAnchor align,
                      platform::Vector2 anchor, platform::Vector2 pos, platform::Vector2 box);
// White bold text with a dark outline, the look of every counter and button label.
platform::Text* Bold(platform::GameObject* parent, const std::string& text, float size,
                     platform::Vector2 anchor, platform::Vector2 pos, platform::Vector2 box,
                     platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A child that fills its parent.
platform::GameObject* Stretch(const std::string& name, platform::GameObject* parent);
// Makes `text` follow a localised string: the returned event writes every change into it.
// Set its reference (and variables) on the event.
LocalizeEvent* Localize(platform::Text* text);
LocalizeEvent* Localize(platform::Text* text, const std::string& table, const std::string& entry);
// A new text of the given look that follows a localised string (see Localize).
LocalizeEvent* LocalizedText(platform::GameObject* parent, const std::string& name,
                             platform::Vector2 anchor, platform::Vector2 pos, platform::Vector2 box,
                             float size, platform::Color color,
                             platform::FontFace face = platform::FontFace::Regular);
// A bold label whose text follows a localised string (table "UI").
LocalizeEvent* Caption(platform::GameObject* parent, const std::string& entry, float size,
                       platform::Vector2 anchor, platform::Vector2 pos, platform::Vector2 box);
// An image that takes no taps.
platform::GameObject* Icon(platform::GameObject* parent, const std::string& sprite,
                           platform::Vector2 anchor, platform::Vector2 pos, float size);

template <class Kind>
Kind* Button(platform::GameObject* parent, const std::string& name, const std::string& sprite,
             platform::Vector2 anchor, platform::Vector2 pos, platform::Vector2 size) {
  namespace ui = platform::ui;
  platform::GameObject* o = ui::Place(ui::Object(name, parent), anchor, pos, size);
  ui::AddImage(o, sprite, platform::Color::white(), platform::ImageType::Sliced);
  return o->AddComponent<Kind>();
}

}  // namespace ui_style
