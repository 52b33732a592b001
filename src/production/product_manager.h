#pragma once
// The current map's registry of product lines and machines, and where guest orders meet
// machines: it picks what a guest orders (favouring a marketed product) and how many, and each
// frame reserves a free machine for every unit still waiting and queues its cooking in the
// zone that works the machine. Offline revenue, rewards, map progress and the tutorial read
// its lists.

#include <memory>
#include <vector>

#include "core/game_event_base.h"
#include "production/make_task_zone.h"
#include "production/product_order_infor.h"

struct LevelData;
struct MapStats;
class ProductMachine;
class ProductMachineLevel;

class ProductManager : public GameEventBase {
 public:
  // Share of orders a running marketing campaign takes for its product.
  static constexpr float MARKETING_ORDER_RATE = 60.f;

  // The registry of the running scene, set when it is created.
  static ProductManager* Instance() { return instance; }

  IMakeTaskZone* zoneMake = nullptr;  // given to every indirect cooking task
  // The current map, its progress record and its global number (7 x group + map), bound by the
  // load before anything is spawned (BindMap); the lines read them.
  MapStats* mapStats = nullptr;
  LevelData* levelData = nullptr;
  int mapIndex = 0;
  std::vector<ProductMachineLevel*> machineLevels;                     // load order
  std::vector<ProductMachine*> machines;                               // load order
  std::vector<std::shared_ptr<ProductOrderInfor>> productOrderInfors;  // open, oldest first

  const std::vector<ProductMachineLevel*>& MachineLevels() const { return machineLevels; }
  const std::vector<ProductMachine*>& Machines() const { return machines; }

  // The map's record is its levelData, bound to the save before the spawn.
  void BindMap(MapStats* map, int index);
  void AddMachineLevel(ProductMachineLevel* productMachineLevel);
  void AddMachine(ProductMachine* productMachine);

  // Picks product and quantity for a guest and records the order.
  std::shared_ptr<ProductOrderInfor> CreateProductOrderInfor(CustomGuest* guest,
                                                             OrderPos* orderPos);
  std::shared_ptr<ProductOrderInfor> AddOrderProduct(ProductMachineLevel* productMachineLevel,
                                                     CustomGuest* guest, OrderPos* orderPos,
                                                     int number);
  ProductMachineLevel* GetAvailableProduct();
  // Distinct unlocked lines in machine order; the first machine's line when there is none.
  std::vector<ProductMachineLevel*> GetAvailableProducts();
  // Unlocked machines of the type on unlocked lines; 1 when there are none.
  int GetMachineAvailable(int productType);
  // The first free, unlocked machine of the line, or null.
  ProductMachine* GetMachine(ProductMachineLevel* productMachineLevel);
  // The first machine whose line sells the type, whatever its state, or null.
  ProductMachine* GetMachine(int productType);
  bool IsUnlockAllMachineLevel() const;
  // Product levels of the lines, now and at their maximum, summed in float: the map is fully
  // built when maxLevels <= levels (also with no line at all).
  struct LevelSums {
    float levels = 0;
    float maxLevels = 0;
  };
  LevelSums SumLevels() const;

  // One pass of the order matching; runs every frame from the first.
  void MatchOrders();
  void Update() override { MatchOrders(); }

 protected:
  void OnAwake() override { instance = this; }
  void OnDestroyed() override {
    if (instance == this) instance = nullptr;
  }

 private:
  // Product type of the marketing record (-1 for none) and whether its campaign runs.
  int MarketingProductType() const;
  bool IsMarketingActive() const;

  static inline ProductManager* instance = nullptr;
};
