#pragma once
// Short-hands for building interface objects in code (templates, the demo scene, tests):
// every object made here is on the "UI" layer and has a RectTransform.

#include <string>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/text.h"

namespace platform::ui {

GameObject* Object(const std::string& name, GameObject* parent);
RectTransform* Rect(GameObject* object);
// Anchored at `anchor` (also the pivot), offset by `position`, of `size`.
GameObject* Place(GameObject* object, Vector2 anchor, Vector2 position, Vector2 size);
GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0);
// `sprite` empty: a flat rectangle of the colour.
Image* AddImage(GameObject* object, const std::string& sprite, Color color = Color::white(),
                ImageType type = ImageType::Simple);
Text* AddText(GameObject* object, const std::string& text, float size, Color color,
              FontFace face = FontFace::Regular, TextAnchor alignment = TextAnchor::MiddleCenter);

}  // namespace platform::ui
