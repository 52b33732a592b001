/*
 * Chooses the window's look from the map index and applies it to the popup's content and parts.
 */
#include "progression/bussiness_growth_config.h"

#include "platform/game_object.h"
#include "platform/rect_transform.h"

namespace {
constexpr int kLastMiniMapIndex = 5;
}

BussinessGrowthMode BussinessGrowthModeOf(int mapIndex) {
  return mapIndex > kLastMiniMapIndex ? BussinessGrowthMode::SMART : BussinessGrowthMode::MINI;
}

void BussinessGrowthConfig::InitContent(platform::GameObject* content) const {
  if (content) {
    if (auto* rect = content->GetComponent<platform::RectTransform>()) {
      rect->SetSizeDelta({rect->sizeDelta().x, contentHeight});
    }
    content->transform().SetLocalPosition({0, 0, 0});
  }
  // Hiding runs before showing, so an object in both lists ends up visible. This also happens when
  // content is null.
  for (platform::GameObject* o : hideObject) {
    if (o) o->SetActive(false);
  }
  for (platform::GameObject* o : showObject) {
    if (o) o->SetActive(true);
  }
}
