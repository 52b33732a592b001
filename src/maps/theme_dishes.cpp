/*
 * Reads a theme's table of dishes and lays its names and icons over products. FromJson accepts
 * only a table with one entry per product type, each standing at its own type's number; Dish
 * relies on that to find a dish by index instead of searching, and Dress builds on Dish.
 */
#include "maps/theme_dishes.h"

#include "maps/content_fields.h"
#include "maps/product_stats.h"

using platform::ContentReader;

std::unique_ptr<ThemeDishes> ThemeDishes::Load(const std::string& resourceName) {
  auto table = FromJson(platform::Resources::LoadJson(resourceName),
                        platform::Resources::FileNameFor(resourceName));
  // FromJson is given only the file name, so a table built through it directly keeps an empty
  // name.
  table->name = resourceName;
  return table;
}

std::unique_ptr<ThemeDishes> ThemeDishes::FromJson(const platform::Json& json,
                                                   const std::string& file) {
  ContentReader r(json, file);
  auto table = std::make_unique<ThemeDishes>();
  auto list = r.Array("dishes");
  // Every type needs its dish: a map of the theme may sell any of them.
  if (list.size() != static_cast<size_t>(kMachineProductTypeCount)) {
    r.Fail("dishes", "expected " + std::to_string(kMachineProductTypeCount) +
                         " dishes, one per product type in order, found " +
                         std::to_string(list.size()));
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const ContentReader& d = list[i];
    ThemeDish dish;
    const int type = d.GetInt("productType", 0, kMachineProductTypeCount - 1);
    // Together with the size check this rules out duplicates and gaps: a second entry of type 3 at
    // index 4 fails here.
    if (type != static_cast<int>(i)) {
      d.Fail("productType", "expected " + std::to_string(i) +
                                " (dishes stand in product type order), found " +
                                std::to_string(type));
    }
    dish.productType = static_cast<MachineProductType>(type);
    dish.productName = map_content::GetName(d, "productName");
    dish.productIcon = map_content::GetName(d, "productIcon");
    if (dish.productName.empty()) d.Fail("productName", "expected the dish's text key");
    if (dish.productIcon.empty()) d.Fail("productIcon", "expected the dish's sprite");
    table->dishes.push_back(std::move(dish));
  }
  return table;
}

const ThemeDish& ThemeDishes::Dish(MachineProductType type) const {
  // at() throws for a type number past the end of the table instead of reading beyond it.
  return dishes.at(static_cast<size_t>(type));
}

std::shared_ptr<const ProductStats> ThemeDishes::Dress(const ProductStats& product) const {
  // The name and icon are replaced on a copy, so the product passed in keeps its own.
  auto dressed = std::make_shared<ProductStats>(product);
  const ThemeDish& dish = Dish(product.productType);
  dressed->productName = dish.productName;
  dressed->productIcon = dish.productIcon;
  return dressed;
}
