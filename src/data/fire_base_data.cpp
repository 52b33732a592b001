/*
 * Saves and loads the single flag that tells whether remote values were fetched.
 */
#include "data/fire_base_data.h"

void to_json(SaveJsonValue& j, const FireBaseData& v) {
  j = {{"isFetchDataRemote", v.isFetchDataRemote}};
}

void from_json(const SaveJsonValue& j, FireBaseData& v) {
  SaveJson::Read(j, "isFetchDataRemote", v.isFetchDataRemote);
}
