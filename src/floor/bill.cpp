/*
 * Draws a bill's size at random, then counts products down as their prices add up.
 */
#include "floor/bill.h"

#include "platform/random.h"

void Bill::Order() {
  productNumber = platform::Random::Range(3, MAX_PRODUCT_NUMBER);
  goldToPay = Number();
}

void Bill::AddGoldToPay(const Number& gold) {
  goldToPay.AddNumberSelf(gold, true);
  --productNumber;
}
