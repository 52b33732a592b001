#pragma once
// One slot of the belt: it steps from path point to path point forever, two points behind the
// slot ahead of it, and shows the product it carries (nothing when empty).

#include "platform/component.h"
#include "platform/tween.h"

struct ProductConveyor;

namespace platform {
class SpriteRenderer;
}

class ConveyorObject : public platform::Component {
 public:
  static constexpr float STEP_SECONDS = 0.15f;  // game seconds from one path point to the next

  platform::SpriteRenderer* bodySprite = nullptr;  // the product's icon on the plate
  ProductConveyor* productConveyor = nullptr;      // none when empty
  int currentIndex = 0;                            // the path point it is heading to

  // Heads from point `index` to the next one, then on; the path is the manager's.
  void Move(int index);
  // Empties a carrying slot first: its line has one product less in play and one request less.
  void SetProductConveyor(ProductConveyor* product);
  void RemoveProductConveryor() { SetProductConveyor(nullptr); }
  void UpdateStatsBody();
  void SetStatusBodySprite(bool isEnable);
  bool IsMachineProductType(int productType) const;
  bool IsAvailable() const { return productConveyor == nullptr; }

 private:
  platform::Tween step_;
};
