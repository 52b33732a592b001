/*
 * Sets the icon's drawing order, turns the two standing points into grid cells and switches the
 * display of the waiting product. Showing and hiding never touch isAvailible; the caller keeps
 * that flag in step, as TakeCompleteProductTask does at pick-up.
 */
#include "floor/order_table_pos.h"

#include "floor/order_pos.h"
#include "maps/game_layer_update.h"
#include "maps/product_stats.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"
#include "production/product_machine_level.h"

void OrderTablePos::StartBase() {
  SetupDefaultPos();
  // The layer is worked out once, from the table's y at start, and the icon is put two above it.
  const int layer = GameLayerUpdate::GetLayerFormY(gameObject()->transform().position().y) + 2;
  if (productIcon) productIcon->sortingOrder = layer;
}

GridObject* OrderTablePos::GetPlaceOrderPos() const {
  return StandingCell(placeOrderPos);
}

GridObject* OrderTablePos::GetRequestOrderPos() const {
  return StandingCell(requestPlaceOrderPos);
}

// The price shown is the line's plain revenue; the seller's factor and the boosters come in only
// at the sale, so the gold paid can differ.
void OrderTablePos::ShowProductRequest(const ProductMachineLevel* productMachineLevel) {
  if (productIcon) productIcon->SetSprite(productMachineLevel->productStats->productIcon);
  if (productGoldRewardTxt) {
    productGoldRewardTxt->SetText("<sprite=0>" +
                                  productMachineLevel->GetGoldReward().DisplayNumber());
  }
  if (canvas) canvas->SetActive(true);
}

void OrderTablePos::HideProductRequest() {
  if (canvas) canvas->SetActive(false);
}
