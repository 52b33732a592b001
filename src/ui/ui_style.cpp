#include "ui/ui_style.h"

#include "platform/art_palette.h"
#include "ui/localize_event.h"

namespace ui_style {

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;
using platform::Vector2;

platform::Text* Label(GameObject* parent, const std::string& text, float size, Color color,
                      platform::FontFace face, platform::TextAnchor align, Vector2 anchor,
                      Vector2 pos, Vector2 box) {
  GameObject* o = ui::Place(ui::Object("Text", parent), anchor, pos, box);
  platform::Text* t = ui::AddText(o, text, size, color, face, align);
  t->raycastTarget = false;
  return t;
}

platform::Text* Bold(GameObject* parent, const std::string& text, float size, Vector2 anchor,
                     Vector2 pos, Vector2 box, platform::TextAnchor align) {
  platform::Text* t =
      Label(parent, text, size, Color::white(), platform::FontFace::Bold, align, anchor, pos, box);
  t->outlineColor = platform::Palette::kOutline;
  t->outlineWidth = 0.3f;
  return t;
}

LocalizeEvent* Caption(GameObject* parent, const std::string& entry, float size, Vector2 anchor,
                       Vector2 pos, Vector2 box) {
  platform::Text* t = Bold(parent, "", size, anchor, pos, box);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  t->resizeTextMinSize = size * 0.6f;
  auto* localize = t->gameObject()->AddComponent<LocalizeEvent>();
  localize->localizedString = platform::LocalizedString("UI", entry);
  localize->textChange = [t](const std::string& s) { t->SetText(s); };
  return localize;
}

GameObject* Icon(GameObject* parent, const std::string& sprite, Vector2 anchor, Vector2 pos,
                 float size) {
  GameObject* o = ui::Place(ui::Object(sprite, parent), anchor, pos, {size, size});
  platform::Image* img = ui::AddImage(o, sprite);
  img->preserveAspect = true;
  img->raycastTarget = false;
  return o;
}

}  // namespace ui_style
