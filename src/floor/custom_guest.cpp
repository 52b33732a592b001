/*
 * Runs a guest's visit through callbacks: DoOrder starts a walk, and its completion poses the
 * guest and queues an OrderTask with the zone. The request bubble then reads its count from the
 * shared order object, which holds a callback into the guest for refreshing the text. StartBase
 * has to run before ShowRequestProduct, because the bubble's icon is looked up there.
 */
#include "floor/custom_guest.h"

#include <string>

#include "data/data_manager.h"
#include "floor/order_pos.h"
#include "floor/order_task.h"
#include "floor/zone_order.h"
#include "maps/map_manager.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "production/product_order_infor.h"

void CustomGuest::StartBase() {
  CustomBase::StartBase();
  SetupInfor();
}

void CustomGuest::SetupInfor() {
  // The icon is the first child of the box; once it is found, further calls do nothing.
  if (!productBox || productIcon) return;
  const auto& children = productBox->transform().children();
  if (!children.empty()) {
    productIcon = children.front()->gameObject()->GetComponent<platform::SpriteRenderer>();
  }
}

void CustomGuest::UpdateLayer() {
  ChangeLayerSekeleton(LayerOfHeight() + 3);
}

float CustomGuest::GetMovementSpeed() const {
  MapManager& catalogue = MapManager::Instance();
  // Without a save store the upgrade counts as level 0.
  const int level =
      DataManager::HasInstance()
          ? DataManager::Instance()
                .LocalData()
                .GetUpgradeMerchandiseData(UpgradeMerchandiseType::CUSTOMER_MOVE_SPEED_INCREASES)
                .level
          : 0;
  return catalogue.guestStats.speed *
         catalogue.GetRateUpgradeMerchandiseStats(
             UpgradeMerchandiseType::CUSTOMER_MOVE_SPEED_INCREASES, true, level);
}

void CustomGuest::DoOrder(OrderPos* orderPos, ZoneOrder* zoneOrder) {
  PlayAnimation(AnimationType::Run_c, true);
  // Both captured pointers must outlive the walk. An abandoned walk never gets here, so it queues
  // no order.
  DOMovePath(orderPos->GetOrderPos(), [orderPos, zoneOrder](CustomBase* custom) {
    auto* guest = static_cast<CustomGuest*>(custom);
    guest->ChangeDirection(orderPos->orderPosFace == Face::DOWN);
    guest->ChangeFace(orderPos->faceTarget == FaceTarget::RIGHT);
    guest->PlayAnimation(AnimationType::Idle, true);
    guest->OrderSuccess(orderPos, zoneOrder);
  });
}

void CustomGuest::OrderSuccess(OrderPos* orderPos, ZoneOrder* zoneOrder) {
  zoneOrder->AddTaskOrder(std::make_shared<OrderTask>(this, orderPos));
}

void CustomGuest::ShowRequestProduct(const ProductStats* productStats,
                                     std::shared_ptr<ProductOrderInfor> order) {
  productOrderInfor = std::move(order);
  if (productBox) productBox->SetActive(true);
  if (productIcon && productStats) productIcon->SetSprite(productStats->productIcon);
  if (productOrderInfor) {
    // The order may be shared, and this callback holds a bare `this`: it must not be called once
    // the guest is gone.
    productOrderInfor->updateRequestProduct = [this] { UpdateRequestProduct(); };
  }
  if (countText) {
    // Without an order the bubble shows 1.
    countText->SetText(std::to_string(productOrderInfor ? productOrderInfor->numberReceived : 1));
  }
}

void CustomGuest::UpdateRequestProduct() {
  if (countText && productOrderInfor) {
    countText->SetText(std::to_string(productOrderInfor->numberReceived));
  }
}

void CustomGuest::HideRequestProduct() {
  if (productBox) productBox->SetActive(false);
}

GridObject* CustomGuest::GetOutPos() const {
  return CellAt(outPos);
}

void CustomGuest::ResetPos() {
  SetupDefaultPos();
}
