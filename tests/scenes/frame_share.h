#pragma once
// Reading a drawn frame: the share of the pixels over an interface object that pass a colour
// test, counted over the middle `part` of its rectangle (screen pixels, bottom-left origin).

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/pixel_image.h"
#include "platform/rect_transform.h"

namespace scene_testing {

template <class Test>
float Share(const platform::PixelImage& frame, const platform::GameObject* object, Test test,
            float part = 0.8f) {
  const platform::Vector3 centre = object->transform().position();
  const float scale = object->GetComponentInParent<platform::Canvas>()->rootCanvas()->scaleFactor();
  const platform::Vector2 half =
      object->GetComponent<platform::RectTransform>()->rect().size() * scale * (part / 2);
  int hits = 0, all = 0;
  for (int y = static_cast<int>(centre.y - half.y); y < centre.y + half.y; ++y) {
    for (int x = static_cast<int>(centre.x - half.x); x < centre.x + half.x; ++x) {
      if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
      ++all;
      hits += test(frame.Get(x, frame.height - 1 - y)) ? 1 : 0;
    }
  }
  return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.f;
}

}  // namespace scene_testing
