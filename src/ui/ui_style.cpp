/*
 * Builds text and image objects in the house look and returns the component or object the caller
 * goes on to set up. Label makes the plain text, Bold adds the outline to it, and Caption makes a
 * Bold text that follows a localised entry. The Localize overloads link a text to a LocalizeEvent
 * on the same object, so later string changes reach it through a callback.
 */
#include "ui/ui_style.h"

#include "platform/art_palette.h"
#include "ui/localize_event.h"
#include "ui/two_state_helpers.h"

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
  // Otherwise a label lying over a button would catch the taps meant for the button.
  t->raycastTarget = false;
  return t;
}

platform::Text* Bold(GameObject* parent, const std::string& text, float size, Vector2 anchor,
                     Vector2 pos, Vector2 box, platform::TextAnchor align) {
  platform::Text* t =
      Label(parent, text, size, Color::white(), platform::FontFace::Bold, align, anchor, pos, box);
  auto* outline = t->gameObject()->AddComponent<TextOutline>();
  outline->outLineColor = platform::Palette::kOutline;
  outline->outLineWidth = 0.3f;
  outline->faceDilate = 0;  // the house face is drawn as it is
  // Copies the fields to the text now, so they must be set first; Start later applies the same
  // values again.
  outline->Apply();
  return t;
}

GameObject* Stretch(const std::string& name, GameObject* parent) {
  GameObject* o = ui::Object(name, parent);
  ui::Rect(o)->Stretch();
  return o;
}

LocalizeEvent* Localize(platform::Text* text) {
  auto* localize = text->gameObject()->AddComponent<LocalizeEvent>();
  // The callback holds a plain pointer to the text, which works because the event is a component
  // of the text's own object.
  localize->textChange = [text](const std::string& s) { text->SetText(s); };
  return localize;
}

LocalizeEvent* Localize(platform::Text* text, const std::string& table, const std::string& entry) {
  LocalizeEvent* localize = Localize(text);
  localize->localizedString = platform::LocalizedString(table, entry);
  return localize;
}

LocalizeEvent* LocalizedText(GameObject* parent, const std::string& name, Vector2 anchor,
                             Vector2 pos, Vector2 box, float size, Color color,
                             platform::FontFace face) {
  GameObject* o = ui::Place(ui::Object(name, parent), anchor, pos, box);
  // Starts empty and without a reference: the caller sets localizedString on the returned event.
  return Localize(ui::AddText(o, "", size, color, face));
}

LocalizeEvent* Caption(GameObject* parent, const std::string& entry, float size, Vector2 anchor,
                       Vector2 pos, Vector2 box) {
  platform::Text* t = Bold(parent, "", size, anchor, pos, box);
  t->resizeTextForBestFit = true;
  t->resizeTextMaxSize = size;
  // Translations differ in length, so the text may shrink to 60% of its size: a caption of 40 is
  // fitted between 24 and 40.
  t->resizeTextMinSize = size * 0.6f;
  return Localize(t, "UI", entry);
}

GameObject* Icon(GameObject* parent, const std::string& sprite, Vector2 anchor, Vector2 pos,
                 float size) {
  GameObject* o = ui::Place(ui::Object(sprite, parent), anchor, pos, {size, size});
  platform::Image* img = ui::AddImage(o, sprite);
  // The box is square, so a 200 x 100 sprite in a box of 80 is drawn 80 x 40 instead of being
  // stretched.
  img->preserveAspect = true;
  img->raycastTarget = false;
  return o;
}

}  // namespace ui_style
