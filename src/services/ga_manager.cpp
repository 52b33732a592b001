/*
 * Keeps the single analytics manager and appends its events and properties to a file as JSON
 * lines. Instance fills the shared slot behind Loaded, Created only reads it and ResetInstance
 * empties it. LogEvent and SetUserProperties check the two flags, build a line stamped with the
 * UTC time and pass it to Append.
 */
#include "services/ga_manager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/storage.h"

namespace {

std::unique_ptr<GAManager>& Loaded() {
  static std::unique_ptr<GAManager> manager;
  return manager;
}

// "2026-12-25T22:30:05.123Z": what a reader of the file can line up with a play.
std::string IsoTime(platform::Clock::TimePoint now) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  // Integer division rounds toward zero, so a time before 1970 needs one second less. For ms = -1
  // this gives second -1, and the fraction below becomes 999, which reads 23:59:59.999.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];  // room for any int the format could be handed
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(((ms % 1000) + 1000) % 1000));
  return text;
}

}  // namespace

GAManager& GAManager::Instance() {
  std::unique_ptr<GAManager>& manager = Loaded();
  if (manager) return *manager;
  try {
    const platform::Json json = platform::Resources::LoadJson(AssetName);
    const platform::ContentReader reader(json, platform::Resources::FileNameFor(AssetName));
    auto loaded = std::make_unique<GAManager>();
    loaded->debug = reader.Get<bool>("debug", true);
    loaded->sendTracking = reader.Get<bool>("sendTracking", true);
    // Stored only after both settings were read, so a ContentError on the way leaves the slot
    // empty instead of half configured.
    manager = std::move(loaded);
    return *manager;
  } catch (const platform::ContentError& e) {
    platform::Log::Error(std::string("Missing GA setting SO in Resources folder: ") + e.what());
  }
  // This fallback stays out of the shared slot, so Created() still returns null while the asset
  // cannot be loaded. The flags are public and are therefore switched off again on each call.
  static GAManager silent;
  silent.debug = false;
  silent.sendTracking = false;
  return silent;
}

GAManager* GAManager::Created() {
  return Loaded().get();
}

// Destroys the loaded manager; references and pointers to it taken earlier must not be used
// afterwards.
void GAManager::ResetInstance() {
  Loaded().reset();
}

std::filesystem::path GAManager::File() {
  return platform::Storage::PathFor(std::string(kFileName));
}

void GAManager::LogEvent(std::string_view name, const GAParameters& parameters) {
  if (debug) platform::Log::Debug(std::string("GA log: ") + std::string(name));
  // The debug log above does not depend on this flag; only the file does.
  if (!sendTracking) return;
  platform::Json line = platform::Json::object();
  line["time"] = IsoTime(platform::Clock::Current().UtcNow());
  line["event"] = name;
  platform::Json params = platform::Json::object();
  for (const auto& [key, value] : parameters) params[key] = value;
  line["params"] = std::move(params);
  Append(line.dump());
}

void GAManager::SetUserProperties(std::string_view name, std::string_view property) {
  if (debug) {
    platform::Log::Debug(std::string("GA properties: ") + std::string(name) + "_" +
                         std::string(property));
  }
  if (!sendTracking) return;
  platform::Json line = platform::Json::object();
  line["time"] = IsoTime(platform::Clock::Current().UtcNow());
  line["property"] = name;
  line["value"] = property;
  Append(line.dump());
}

void GAManager::Append(const std::string& line) {
  // Opened per line: events are rare, and a crash loses nothing written before it.
  const std::filesystem::path file = File();
  // With an error code the call does not throw on a file system error. A folder that could not be
  // made shows up as the failed open below.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app);
  if (!out) {
    platform::Log::Warning("analytics: cannot write " + file.string());
    return;
  }
  out << line << '\n';
}
