#pragma once
// A pass table of an indirect kitchen: chefs put finished products here, waiters pick them up.
// Free -> product waiting -> picked up. A chef who finds every table taken still puts the
// product on one; its icon then shows the newer product.

#include "grid/grid_collider_base.h"
#include "grid/grid_object.h"

class ProductMachineLevel;

namespace platform {
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace platform

class OrderTablePos : public GridColliderBase {
 public:
  platform::GameObject* canvas = nullptr;  // the waiting product's icon and price
  platform::SpriteRenderer* productIcon = nullptr;
  platform::Text* productGoldRewardTxt = nullptr;
  platform::GameObject* placeOrderPos = nullptr;         // the chef's placing point
  platform::GameObject* requestPlaceOrderPos = nullptr;  // the waiter's pick-up point
  bool isAvailible = true;                               // no product waiting

  platform::GameObject* PlaceOrderPos() const { return placeOrderPos; }
  platform::GameObject* RequestPlaceOrderPos() const { return requestPlaceOrderPos; }
  bool IsAvailible() const { return isAvailible; }
  void SetAvailible(bool value) { isAvailible = value; }

  void StartBase() override;
  GridObject* GetPlaceOrderPos() const;
  GridObject* GetRequestOrderPos() const;
  void ShowProductRequest(const ProductMachineLevel* productMachineLevel);
  void HideProductRequest();
};
