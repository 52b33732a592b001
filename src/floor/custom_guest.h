#pragma once
// A guest: waits out of sight on its home cell until the order zone sends it to a free order
// position, asks for service there, shows a bubble with the product and the units still to
// come, pays for each unit as it arrives and, after the last one, walks to its exit cell and
// is put back home as a free guest. Guests have no patience limit.

#include <memory>

#include "floor/custom_base.h"

class OrderPos;
class ProductOrderInfor;
class ZoneOrder;
struct ProductStats;

namespace platform {
class SpriteRenderer;
class Text;
}  // namespace platform

class CustomGuest : public CustomBase {
 public:
  platform::Vector2 outPos;                    // exit cell
  platform::GameObject* productBox = nullptr;  // the request bubble
  platform::Text* countText = nullptr;
  platform::SpriteRenderer* productIcon = nullptr;       // fetched at START_GAME
  std::shared_ptr<ProductOrderInfor> productOrderInfor;  // the current or last order

  platform::Vector2 OutPos() const { return outPos; }

  void InitDoneBase() override {}
  void StartBase() override;
  void UpdateLayer() override;
  float GetMovementSpeed() const override;

  void SetupInfor();
  // Walks to the position's guest point, turns to the counter and asks for service.
  void DoOrder(OrderPos* orderPos, ZoneOrder* zoneOrder);
  // Queues the order task at the head of the kitchen's queue.
  virtual void OrderSuccess(OrderPos* orderPos, ZoneOrder* zoneOrder);
  void ShowRequestProduct(const ProductStats* productStats,
                          std::shared_ptr<ProductOrderInfor> order);
  void UpdateRequestProduct();
  void HideRequestProduct();
  GridObject* GetOutPos() const;
  // Back on the home cell at once.
  void ResetPos();
};
