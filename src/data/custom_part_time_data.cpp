/*
 * Converts the helper's timers and buff type to and from save JSON; the type is stored as its
 * number, so NONE is written as -1.
 */
#include "data/custom_part_time_data.h"

void to_json(SaveJsonValue& j, const CustomPartTimeData& v) {
  j = {{"endTime", v.endTime},
       {"cooldown", v.cooldown},
       {"customBuffType", static_cast<int>(v.customBuffType)}};
}

void from_json(const SaveJsonValue& j, CustomPartTimeData& v) {
  SaveJson::Read(j, "endTime", v.endTime);
  SaveJson::Read(j, "cooldown", v.cooldown);
  SaveJson::Read(j, "customBuffType", v.customBuffType);
}
