#pragma once
// Remote configuration state.

#include "data/save_json.h"

struct FireBaseData {
  bool isFetchDataRemote = false;  // values were fetched and stored at least once

  bool IsFetchDataRemoteConfig() const { return isFetchDataRemote; }
  void SetLoadRemoteConfig(bool fetched) { isFetchDataRemote = fetched; }

  bool operator==(const FireBaseData&) const = default;
};

void to_json(SaveJsonValue& j, const FireBaseData& v);
void from_json(const SaveJsonValue& j, FireBaseData& v);
