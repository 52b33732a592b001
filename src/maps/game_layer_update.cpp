/*
 * Turns a map object's height into drawing order once, at Start, for the object and its listed
 * children; an object moved later keeps its old order until UpdateLayer runs again.
 */
#include "maps/game_layer_update.h"

#include <cmath>

#include "platform/canvas.h"
#include "platform/sprite_renderer.h"

namespace {
// A canvas if the object has one, else a renderer; false when it has neither.
bool SetOrder(platform::GameObject* object, int order) {
  if (!object) return false;
  if (auto* canvas = object->GetComponent<platform::Canvas>()) {
    canvas->sortingOrder = order;
    return true;
  }
  if (auto* renderer = object->GetComponent<platform::Renderer>()) {
    renderer->sortingOrder = order;
    return true;
  }
  return false;
}
}  // namespace

// The cast cuts toward zero: y 1.5 gives 4970 and y -2 gives 5040.
int GameLayerUpdate::GetLayerFormY(float y) {
  return 5000 - static_cast<int>(std::trunc(20.f * y));
}

void GameLayerUpdate::UpdateLayer() {
  int base = GetLayerFormY(transform()->position().y);
  SetOrder(gameObject(), base + deltaOrder);
  // Children count from the height without deltaOrder: base 4970 and startChildAddLayer 0 give
  // 4971, then 4972.
  for (size_t i = 0; i < childLayers.size(); ++i) {
    SetOrder(childLayers[i], base + static_cast<int>(i) + 1 + startChildAddLayer);
  }
}

void GameLayerUpdate::OnRegisterEvent() {
  RegisterEvent(EventNameType::START_GAME, &GameLayerUpdate::OnStartGame);
}

void GameLayerUpdate::Start() {
  UpdateLayer();
}
