/*
 * Runs the belt from three events and a frame update. INIT derives the caps from the slots, lines
 * and seats, INIT_DONE builds the counters for each line and the list of lines a cook works, and
 * START_GAME sets the slots moving. From then on a frame may hand one cook a task, places waiting
 * products on empty slots and serves waiting guests from passing ones. Cooks and guests reach the
 * last two steps through the two request lists, and the slots point at the counters in
 * productConveyors.
 */
#include "conveyor/conveyor_manager.h"

#include <algorithm>
#include <memory>

#include "conveyor/conveyor_object.h"
#include "conveyor/custom_guest_conveyor.h"
#include "conveyor/custom_staff_conveyor.h"
#include "conveyor/make_conveyor_task.h"
#include "conveyor/zone_conveyor.h"
#include "floor/floor_events.h"
#include "floor/order_pos.h"
#include "floor/zone_order.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "production/product_machine.h"
#include "production/product_machine_level.h"
#include "production/product_manager.h"

void ConveyorManager::OnRegisterEvent() {
  // Slots find the belt through this pointer: ConveyorObject::Move does nothing while it is null.
  instance = this;
  RegisterEvent(EventNameType::INIT, &ConveyorManager::InitConveyorManager);
  RegisterEvent(EventNameType::INIT_DONE, &ConveyorManager::InitDoneConveyorManager);
  RegisterEvent(EventNameType::START_GAME, &ConveyorManager::StartConveyorManager);
}

void ConveyorManager::InitConveyorManager() {
  // Set before the early return because the slots need it to know the length of their loop, even
  // on a map without lines.
  maxConveyor = static_cast<int>(conveyorObjects.size());
  const float lines =
      productManager ? static_cast<float>(productManager->MachineLevels().size()) : 0.f;
  if (lines <= 0.f) return;
  const float seats = orderZone ? static_cast<float>(orderZone->OrderPosList().size()) : 0.f;
  // Both shares round down: 10 seats and 4 lines allow 2 open requests per line, and 20 slots and
  // 3 lines allow 6 products per line. With fewer seats than lines the cap is 0 and every line
  // counts as full, which GetProductMachineLevelAvailableInConveyor answers with its fallback.
  maxOrderProduct = static_cast<int>(seats / lines);
  maxOneProduct = static_cast<int>(static_cast<float>(maxConveyor) / lines);
}

// Needs the cooks wired to their machines first, since a cook without myMachine does not put its
// line into beltLines.
void ConveyorManager::InitDoneConveyorManager() {
  productConveyors.clear();
  beltLines.clear();
  if (!productManager) return;
  for (ProductMachineLevel* line : productManager->MachineLevels()) {
    productConveyors.push_back({line, 0, 0});
    if (!myZone) continue;
    for (CustomBase* custom : myZone->CustomBases()) {
      auto* cook = dynamic_cast<CustomStaffConveyor*>(custom);
      if (cook && cook->myMachine && cook->myMachine->productMachineLevel == line) {
        beltLines.push_back(line);
        // One cook is enough; going on would list the line once for each of its cooks.
        break;
      }
    }
  }
}

void ConveyorManager::StartConveyorManager() {
  for (size_t i = 0; i < conveyorObjects.size(); ++i) {
    // Slot i starts from path point 2 * i, the point it was spawned on, which keeps the slots two
    // points apart.
    conveyorObjects[i]->Move(2 * static_cast<int>(i));
  }
}

// The pointer leads into productConveyors and is kept by slots and requests, so growing or
// clearing that vector while the belt runs would leave them dangling. Null when no line makes this
// type.
ProductConveyor* ConveyorManager::GetProductConveyor(int machineProductType) {
  for (ProductConveyor& product : productConveyors) {
    if (product.productMachineLevel &&
        LineProductType(*product.productMachineLevel) == machineProductType) {
      return &product;
    }
  }
  return nullptr;
}

bool ConveyorManager::IsMaxProductConveyor(int machineProductType) {
  const ProductConveyor* product = GetProductConveyor(machineProductType);
  return product && product->productCount < maxOneProduct;
}

bool ConveyorManager::IsMaxProductOrder(const ProductConveyor* productConveyor) const {
  return productConveyor && productConveyor->productOrderCount >= maxOrderProduct;
}

std::vector<ProductMachineLevel*> ConveyorManager::GetProductMachineLevelAvailableInConveyor(
    ProductManager& registry) {
  std::vector<ProductMachineLevel*> available;
  for (ProductMachineLevel* line : registry.GetAvailableProducts()) {
    if (std::find(beltLines.begin(), beltLines.end(), line) != beltLines.end()) {
      available.push_back(line);
    }
  }
  std::vector<ProductMachineLevel*> open;
  for (ProductMachineLevel* line : available) {
    // A line without a counter entry is not at its cap and stays open. With a cap of 2, lines at 2
    // and 1 requests give only the second; at 2 and 2 both are returned, so a guest can still
    // order.
    if (!IsMaxProductOrder(GetProductConveyor(LineProductType(*line)))) {
      open.push_back(line);
    }
  }
  return open.empty() ? available : open;
}

// Products are placed before guests are served, so one put on a slot can be taken in the same
// frame, while a slot emptied by a guest is refilled in the next frame at the earliest.
void ConveyorManager::Update() {
  if (!isGameStart) return;
  HandlerCustomerTask();
  HandlerFindConveyor();
  HandlerGuestFindConveyor();
}

// Looks at one available cook per frame and hands out at most one task. With three cooks and no
// work, `selected` runs 0, 1, 2, 0; after a task it returns to the front of the list.
void ConveyorManager::HandlerCustomerTask() {
  if (!myZone) return;
  const auto& available = myZone->CustomAvailables();
  if (selected >= static_cast<int>(available.size())) return;
  auto* staff = dynamic_cast<CustomStaffConveyor*>(available[static_cast<size_t>(selected)]);
  ProductMachine* machine = staff ? staff->myMachine : nullptr;
  if (machine && IsMaxProductConveyor(machine->Type())) {
    myZone->AddTask(std::make_shared<MakeConveyorTask>(GetProductConveyor(machine->Type()), staff));
    selected = 0;
    return;
  }
  ++selected;
  if (selected >= static_cast<int>(available.size())) selected = 0;
}

void ConveyorManager::HandlerFindConveyor() {
  // Only the requests present at the start are handled; `placed` has no entry for later ones, so
  // the rebuild below keeps those by index before reading it.
  const size_t waiting = productFindConveyorInfors.size();
  std::vector<bool> placed(waiting, false);
  for (size_t i = 0; i < waiting; ++i) {
    const ProductFindConveyorInfor infor = productFindConveyorInfors[i];
    if (!infor.findPos) continue;
    for (ConveyorObject* slot : conveyorObjects) {
      // A slot filled for an earlier request fails this test for the next one, so two products
      // cannot land on the same slot.
      if (!slot->IsAvailable()) continue;
      const platform::Vector3 at = slot->gameObject()->transform().position();
      if (infor.findPos->Distance({at.x, at.y}) > MIN_MAKE_DISTANCE) continue;
      slot->SetProductConveyor(infor.productConveyor);
      if (infor.customStaffConveyor) {
        // The cook becomes available again only once the product is on the belt; until a slot
        // comes within reach, the request stays queued and is retried each frame.
        if (myZone) myZone->AddCustomAvailable(infor.customStaffConveyor);
        infor.customStaffConveyor->HideProduct();
      }
      placed[i] = true;
      break;
    }
  }
  std::vector<ProductFindConveyorInfor> left;
  for (size_t i = 0; i < productFindConveyorInfors.size(); ++i) {
    if (i >= waiting || !placed[i]) left.push_back(productFindConveyorInfors[i]);
  }
  productFindConveyorInfors = std::move(left);
}

void ConveyorManager::HandlerGuestFindConveyor() {
  const size_t open = productOrderConveyorInfors.size();
  std::vector<bool> served(open, false);
  for (size_t i = 0; i < open; ++i) {
    // A copy: a completion appends the guest's next request to the list.
    const ProductOrderConveyorInfor infor = productOrderConveyorInfors[i];
    if (!infor.orderPos || !infor.orderPos->requestOrderPos || !infor.productMachineLevel) continue;
    const platform::Vector3 point = infor.orderPos->requestOrderPos->transform().position();
    const int type = LineProductType(*infor.productMachineLevel);
    for (ConveyorObject* slot : conveyorObjects) {
      if (!slot->IsMachineProductType(type)) continue;
      const platform::Vector3 at = slot->gameObject()->transform().position();
      if (platform::Vector2::Distance({at.x, at.y}, {point.x, point.y}) > MIN_REQUEST_DISTANCE) {
        continue;
      }
      // The served request is only marked here and dropped after the loop, because the completion
      // below may append to the list being walked.
      served[i] = true;
      CompleteConveyorProductOrder(infor, slot);
      break;
    }
  }
  std::vector<ProductOrderConveyorInfor> left;
  for (size_t i = 0; i < productOrderConveyorInfors.size(); ++i) {
    if (i >= open || !served[i]) left.push_back(productOrderConveyorInfors[i]);
  }
  productOrderConveyorInfors = std::move(left);
}

// Empties the slot, then bills the guest. A guest still eating orders again and keeps the seat;
// one who is done gives the seat back and goes to pay. Without a guest the slot is emptied but no
// gold, tip or sale event follows.
void ConveyorManager::CompleteConveyorProductOrder(const ProductOrderConveyorInfor& infor,
                                                   ConveyorObject* slot) {
  ProductMachineLevel* line = infor.productMachineLevel;
  const Number revenue = line->GetGoldReward();
  slot->SetProductConveyor(nullptr);
  CustomGuestConveyor* guest = infor.guestConveyor;
  if (!guest) return;
  guest->bill.AddGoldToPay(revenue);
  if (infor.orderPos && infor.orderPos->baseInfo) infor.orderPos->baseInfo->RandomTip(line);
  RaiseFloorEvent(EventNameType::PRODUCT_SELL);
  if (!guest->bill.IsEatDone()) {
    guest->OrderProduct(infor.orderPos);
    return;
  }
  guest->HideRequestProduct();
  guest->PlayAnimation(AnimationType::Run_c, true);
  if (orderZone && infor.orderPos) orderZone->AddAvailableOrderPos(infor.orderPos);
  guest->DoPayTheBill(myZone ? myZone->GetCashierPos() : nullptr);
}
