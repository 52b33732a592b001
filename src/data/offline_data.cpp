#include "data/offline_data.h"

void to_json(SaveJsonValue& j, const OfflineData& v) {
  j = {{"lastOnlineTime", SaveJson::Double(v.lastOnlineTime)},
       {"minOffline", SaveJson::Float(v.minOffline)}};
}

void from_json(const SaveJsonValue& j, OfflineData& v) {
  SaveJson::Read(j, "lastOnlineTime", v.lastOnlineTime);
  SaveJson::Read(j, "minOffline", v.minOffline);
}
