/*
 * Stores an upgrade line's level as a JSON record with one key.
 */
#include "data/upgrade_merchandise_data.h"

void to_json(SaveJsonValue& j, const UpgradeMerchandiseData& v) {
  j = {{"level", v.level}};
}

void from_json(const SaveJsonValue& j, UpgradeMerchandiseData& v) {
  SaveJson::Read(j, "level", v.level);
}
