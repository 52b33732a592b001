#pragma once
// A theme's own dishes: the name and art each product type takes on the maps the theme dresses.
// Designer data, one file per theme (assets/dishes/<theme>.json) named by the theme's layouts.
// Only the name and the icon are the theme's: the product's number, economy and saved meaning
// stay in its product file, shared by every theme.

#include <memory>
#include <string>
#include <vector>

#include "maps/machine_product_type.h"
#include "platform/resources.h"

struct ProductStats;

struct ThemeDish {
  MachineProductType productType = MachineProductType::None;
  std::string productName;  // localised string key
  std::string productIcon;  // sprite
};

struct ThemeDishes {
  // Loads assets/<resourceName>.json (e.g. "dishes/japan"); ContentError naming the file and
  // field when the table is not usable.
  static std::unique_ptr<ThemeDishes> Load(const std::string& resourceName);
  static std::unique_ptr<ThemeDishes> FromJson(const platform::Json& json, const std::string& file);

  std::string name;               // resource name it was loaded from
  std::vector<ThemeDish> dishes;  // one per product type, in type order

  const ThemeDish& Dish(MachineProductType type) const;
  // The product as this theme serves it: its own economy under the dish's name and icon.
  std::shared_ptr<const ProductStats> Dress(const ProductStats& product) const;
};
