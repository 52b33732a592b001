#pragma once
// The belt of a conveyor map: owns its slots and their path, decides which cook works next and,
// once per frame, puts cooked products on empty slots passing their machines and hands guests
// the first passing slot that carries what they asked for. Nothing of the belt is saved: every
// load starts with an empty belt and no open request.

#include <vector>

#include "conveyor/product_conveyor.h"
#include "core/game_event_base.h"
#include "platform/math.h"

class ConveyorObject;
class ProductManager;
class ZoneConveyor;
class ZoneOrder;

class ConveyorManager : public GameEventBase {
 public:
  static constexpr float MIN_MAKE_DISTANCE = 0.5f;     // slot to the make-product cell's centre
  static constexpr float MIN_REQUEST_DISTANCE = 0.2f;  // slot to the guest's request point

  static ConveyorManager* Instance() { return instance; }

  ProductManager* productManager = nullptr;
  ZoneConveyor* myZone = nullptr;
  ZoneOrder* orderZone = nullptr;
  std::vector<ProductFindConveyorInfor> productFindConveyorInfors;
  std::vector<ProductOrderConveyorInfor> productOrderConveyorInfors;
  std::vector<ProductConveyor> productConveyors;  // registry order; never resized after INIT_DONE
  std::vector<ConveyorObject*> conveyorObjects;   // spawn order
  // Lines a belt cook works, in registry order: guests ask only for what the belt can carry.
  std::vector<ProductMachineLevel*> beltLines;
  std::vector<platform::Vector3> dataPos;  // the belt path, world points
  int maxConveyor = 0;
  int maxOrderProduct = 0;
  int selected = 0;
  int maxOneProduct = 0;

  const std::vector<platform::Vector3>& DataPos() const { return dataPos; }

  void OnRegisterEvent() override;
  void InitConveyorManager();
  void InitDoneConveyorManager();
  void StartConveyorManager();

  ProductConveyor* GetProductConveyor(int machineProductType);
  // True while the line may have one more product cooked (below its share of the slots).
  bool IsMaxProductConveyor(int machineProductType);
  bool IsMaxProductOrder(const ProductConveyor* productConveyor) const;
  void AddProductFindConveyorInfor(const ProductFindConveyorInfor& infor) {
    productFindConveyorInfors.push_back(infor);
  }
  void AddProductOrderConveyorInfor(const ProductOrderConveyorInfor& infor) {
    productOrderConveyorInfors.push_back(infor);
  }
  // The registry's available lines the belt carries whose requests are below their cap; all the
  // belt's available lines when none is; empty when the belt carries none of them.
  std::vector<ProductMachineLevel*> GetProductMachineLevelAvailableInConveyor(
      ProductManager& registry);

  void Update() override;
  void HandlerCustomerTask();
  void HandlerFindConveyor();
  void HandlerGuestFindConveyor();
  void CompleteConveyorProductOrder(const ProductOrderConveyorInfor& infor, ConveyorObject* slot);

 protected:
  void OnDestroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline ConveyorManager* instance = nullptr;
};
