#pragma once
// What a conveyor guest eats and owes: 3 to 5 products, paid one by one as they are eaten.

#include "values/number.h"

class Bill {
 public:
  static constexpr int MAX_PRODUCT_NUMBER = 6;  // exclusive upper bound of a bill's products

  const Number& GoldToPlay() const { return goldToPay; }
  int ProductNumber() const { return productNumber; }

  // A new bill: 3, 4 or 5 products, nothing paid yet.
  void Order();
  // One product eaten and its price added.
  void AddGoldToPay(const Number& gold);
  void SubtracProductNumber() { --productNumber; }
  bool IsEatDone() const { return productNumber <= 0; }

 private:
  Number goldToPay;
  int productNumber = 0;  // still to come
};
