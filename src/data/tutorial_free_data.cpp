/*
 * Maps two claim flags to and from JSON; a missing key leaves its flag unchanged, false in a new
 * record.
 */
#include "data/tutorial_free_data.h"

void to_json(SaveJsonValue& j, const TutorialFreeData& v) {
  j = {{"isAlienFreeClaim", v.isAlienFreeClaim},
       {"isItemX2RevenueFreeClaim", v.isItemX2RevenueFreeClaim}};
}

void from_json(const SaveJsonValue& j, TutorialFreeData& v) {
  SaveJson::Read(j, "isAlienFreeClaim", v.isAlienFreeClaim);
  SaveJson::Read(j, "isItemX2RevenueFreeClaim", v.isItemX2RevenueFreeClaim);
}
