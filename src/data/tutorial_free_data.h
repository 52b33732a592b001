#pragma once
// One-time free claims.

#include "data/save_json.h"

struct TutorialFreeData {
  bool isAlienFreeClaim = false;          // the first visitor gift was taken for free
  bool isItemX2RevenueFreeClaim = false;  // the first double-revenue item was taken for free

  bool operator==(const TutorialFreeData&) const = default;
};

void to_json(SaveJsonValue& j, const TutorialFreeData& v);
void from_json(const SaveJsonValue& j, TutorialFreeData& v);
