// Feeds one JSON text to every content loader. A loader may refuse it only with a ContentError
// naming the file and the field; any other exception, a crash or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "common/load_scene_settings.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "grid/grid.h"
#include "maps/map_manager.h"
#include "maps/map_stats.h"
#include "maps/product_stats.h"
#include "platform/resources.h"
#include "platform/skeleton_data.h"
#include "ui/sound_manager.h"

namespace {

void Refused(const std::function<void()>& load) {
  try {
    load();
  } catch (const platform::ContentError&) {
    // The designer's message; what the loader is meant to do with bad content.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::Json json =
      platform::Json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;
  Refused([&] { MapStats::FromJson(json, "maps/fuzz.json"); });
  Refused([&] { ProductStats::FromJson(json, "products/fuzz.json"); });
  Refused([&] { MapManager::FromJson(json, "map_manager.json"); });
  Refused([&] { Grid::FromJson(json, "grid.json"); });
  Refused([&] { KVR::Common::LoadSceneSettings::FromJson(json, "load_scene_settings.json"); });
  Refused([&] { platform::SkeletonData::Parse(json, "skeletons/fuzz.json"); });
  Refused([&] { SoundManager::FromJson(json, "sound_manager.json"); });
  Refused([&] { GameManager::FromJson(json, "game_manager.json"); });
  // Channels are shared by name for the process; without this every input's names would stay.
  ChannelAssets::Reset();
  return 0;
}
