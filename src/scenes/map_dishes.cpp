/*
 * Collects the product icons of a map and lays them out where a screen's placeholder icon stands.
 * ShowDishes takes a plain list of icon names, so its caller chooses between the whole menu and a
 * single dish.
 */
#include "scenes/map_dishes.h"

#include <algorithm>

#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "maps/zone_stats.h"
#include "platform/image.h"
#include "platform/rect_transform.h"
#include "platform/ui_builder.h"
#include "ui/ui_style.h"

namespace {

using platform::GameObject;
using platform::Vector2;
namespace ui = platform::ui;
using namespace ui_style;

constexpr float kDishRowWidth = 960;  // the loading screens' text box is 1000 wide

}  // namespace

std::vector<std::string> MapDishes(const MapStats& map) {
  std::vector<std::string> dishes;
  for (const auto& zone : map.zoneBaseStats) {
    const auto* lines = ProductLinesOf(zone.get());
    // A zone without product lines adds nothing. Icons are not merged, so one used by two lines
    // appears twice.
    if (!lines) continue;
    for (const ProductMachineLevelStats& line : *lines) {
      if (line.productStats && !line.productStats->productIcon.empty())
        dishes.push_back(line.productStats->productIcon);
    }
  }
  return dishes;
}

void ShowDishes(GameObject* screen, const std::vector<std::string>& dishes) {
  platform::Transform* slot = screen->transform().Find("Icon");
  if (!slot || dishes.empty()) return;
  GameObject* icon = slot->gameObject();
  auto* rect = ui::Rect(icon);
  const Vector2 at = rect->anchoredPosition();
  const float full = rect->sizeDelta().y;
  if (dishes.size() == 1) {
    if (auto* image = icon->GetComponent<platform::Image>()) image->SetSprite(dishes.front());
    return;
  }
  icon->SetActive(false);
  const auto count = static_cast<float>(dishes.size());
  // Each dish gets 60% of the icon's height until the row would pass 960: with a 300 tall icon,
  // four get 180 each, but six shrink to 160.
  const float size = std::min(full * 0.6f, kDishRowWidth / count);
  GameObject* row = ui::Place(ui::Object("Dishes", screen), kCenter, at, {size * count, size});
  for (size_t i = 0; i < dishes.size(); ++i) {
    // Centres the row on zero: four dishes of 180 land at -270, -90, 90 and 270.
    const float x = (static_cast<float>(i) - (count - 1) / 2.f) * size;
    Icon(row, dishes[i], kCenter, {x, 0}, size * 0.92f);
  }
}
