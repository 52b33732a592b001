/*
 * Simulates an ad network inside the game. Load() starts a timed request in a slot keyed by kind
 * and unit, Tick() finishes those that are due, and FinishLoad() draws at random whether an ad was
 * found. Show() spends a ready slot and hands the ad to the presenter, whose close function leads
 * to Close(). Callbacks run synchronously and may call back into the network, so slot and showing
 * state is updated before they are invoked. Load times depend on the clock passed to Tick().
 */
#include "platform/house_ad_network.h"

#include <charconv>
#include <fstream>
#include <vector>

#include "platform/resources.h"

namespace platform {

namespace {

// The whole text has to be a number: "5s" fails because parsing stops before the end, and an empty
// text fails as well.
bool ParseNumber(std::string_view text, float& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Works on its own copy of the settings, so a bad item late in the list returns nullopt rather
// than half-applied values. Items apply from left to right and a repeated name takes the last
// value; empty items, as in "fill=80,,instant", are skipped.
std::optional<HouseAdSettings> ParseHouseAdSettings(std::string_view options, HouseAdSettings base,
                                                    std::string* error) {
  auto fail = [&](std::string_view item, const std::string& why) -> std::optional<HouseAdSettings> {
    if (error) *error = "ads setting '" + std::string(item) + "': " + why;
    return std::nullopt;
  };
  while (!options.empty()) {
    const size_t comma = options.find(',');
    const std::string_view item = options.substr(0, comma);
    options = comma == std::string_view::npos ? std::string_view() : options.substr(comma + 1);
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string_view key = item.substr(0, eq);
    if (eq == std::string_view::npos) {
      if (key != "instant") return fail(item, "expected NAME=VALUE or instant");
      base.instant = true;
      continue;
    }
    float value = 0;
    if (!ParseNumber(item.substr(eq + 1), value)) return fail(item, "expected a number");
    auto percent = [&](float& field) {
      if (value < 0 || value > 100) return false;
      field = value;
      return true;
    };
    auto seconds = [&](float& field) {
      if (value < 0) return false;
      field = value;
      return true;
    };
    if (key == "fill") {
      if (!percent(base.fill)) return fail(item, "expected a percentage from 0 to 100");
    } else if (key == "fail") {
      if (!percent(base.loadFailure)) return fail(item, "expected a percentage from 0 to 100");
    } else if (key == "load") {
      if (!seconds(base.loadSeconds)) return fail(item, "expected seconds, 0 or more");
    } else if (key == "length") {
      if (!seconds(base.adSeconds)) return fail(item, "expected seconds, 0 or more");
    } else if (key == "instant") {
      base.instant = value != 0;
    } else {
      return fail(item, "unknown name (fill, fail, load, length, instant)");
    }
  }
  return base;
}

HouseAdSettings ReadHouseAdSettings(const std::filesystem::path& file, HouseAdSettings base,
                                    std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return base;
  const std::string name = file.filename().string();
  try {
    std::ifstream in(file);
    // The last two arguments make the parser throw on bad syntax and accept comments in the file.
    Json json = Json::parse(in, nullptr, true, true);
    if (!json.is_object()) throw ContentError(name, "", "expected an object of ad settings");
    ContentReader root(json, name);
    // Fields go into a copy, so an exception halfway through still returns the untouched base.
    HouseAdSettings read = base;
    if (root.Has("fill")) read.fill = root.GetFloat("fill", 0, 100);
    if (root.Has("loadFailure")) read.loadFailure = root.GetFloat("loadFailure", 0, 100);
    if (root.Has("loadSeconds")) read.loadSeconds = root.GetFloat("loadSeconds", 0, 3600);
    if (root.Has("adSeconds")) read.adSeconds = root.GetFloat("adSeconds", 0, 3600);
    if (root.Has("instant")) read.instant = root.Get<bool>("instant");
    return read;
  } catch (const Json::parse_error& e) {
    // This handler has to come before the std::exception one, which would also catch parse errors.
    if (error) *error = name + ": not valid JSON (" + e.what() + ")";
  } catch (const std::exception& e) {
    if (error) *error = e.what();
  }
  return base;
}

HouseAdNetwork& HouseAdNetwork::Shared() {
  static HouseAdNetwork network;
  return network;
}

void HouseAdNetwork::Reset() {
  // Assigning over the object keeps its address, so references from Shared() stay valid. The
  // random generator returns to its default seed too.
  HouseAdNetwork fresh;
  *this = std::move(fresh);
}

bool HouseAdNetwork::bannerShown(const std::string& adUnitId) const {
  auto it = banners_.find(adUnitId);
  return it != banners_.end() && it->second;
}

void HouseAdNetwork::Initialize(std::function<void()> onInitialized) {
  initialized_ = true;
  if (onInitialized) onInitialized();
}

void HouseAdNetwork::SetCallbacks(AdKind kind, AdCallbacks callbacks) {
  callbacks_[static_cast<int>(kind)] = std::move(callbacks);
}

void HouseAdNetwork::CreateBanner(const std::string& adUnitId, int) {
  // emplace leaves an existing banner alone, so creating it again does not hide it, though the
  // loaded callback still runs.
  banners_.emplace(adUnitId, false);
  if (const auto& loaded = Callbacks(AdKind::Banner).loaded) loaded();
}

void HouseAdNetwork::ShowBanner(const std::string& adUnitId) {
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second = true;
}

void HouseAdNetwork::HideBanner(const std::string& adUnitId) {
  if (auto it = banners_.find(adUnitId); it != banners_.end()) it->second = false;
}

// Does nothing if an ad is ready or on its way. The due time counts from the last Tick(): with
// now_ at 10 and loadSeconds 2, the first tick at 12 or later finishes the load. With zero seconds
// the callback runs before Load() returns.
void HouseAdNetwork::Load(AdKind kind, const std::string& adUnitId) {
  Slot& slot = slots_[{kind, adUnitId}];
  if (slot.ready || slot.loading) return;
  slot.loading = true;
  slot.doneAt = now_ + settings.loadSeconds;
  if (settings.loadSeconds <= 0) FinishLoad({kind, adUnitId});
}

bool HouseAdNetwork::IsReady(AdKind kind, const std::string& adUnitId) const {
  auto it = slots_.find({kind, adUnitId});
  return it != slots_.end() && it->second.ready;
}

void HouseAdNetwork::Tick(double now) {
  now_ = now;
  // Callbacks may start new loads, so the finished ones are picked before any is answered.
  std::vector<Key> done;
  for (const auto& [key, slot] : slots_) {
    if (slot.loading && slot.doneAt <= now_) done.push_back(key);
  }
  for (const Key& key : done) FinishLoad(key);
}

// The limits are decided without touching the generator, so 0 never succeeds, 100 never fails, and
// neither shifts the random sequence.
bool HouseAdNetwork::Draw(float percent) {
  if (percent <= 0) return false;
  if (percent >= 100) return true;
  return std::uniform_real_distribution<float>(0.f, 100.f)(rng_) < percent;
}

void HouseAdNetwork::FinishLoad(const Key& key) {
  Slot& slot = slots_[key];
  if (!slot.loading) return;
  slot.loading = false;
  // The two chances are drawn one after the other: loadFailure 10 and fill 80 give 0.9 * 0.8, or
  // 72 percent of loads with an ad. Both kinds of miss are reported through loadFailed.
  const bool filled = !Draw(settings.loadFailure) && Draw(settings.fill);
  slot.ready = filled;
  const AdCallbacks& callbacks = Callbacks(key.first);
  if (filled) {
    if (callbacks.loaded) callbacks.loaded();
  } else if (callbacks.loadFailed) {
    callbacks.loadFailed();
  }
}

void HouseAdNetwork::Show(AdKind kind, const std::string& adUnitId) {
  auto it = slots_.find({kind, adUnitId});
  // Only one ad can be on screen at a time, across all kinds; a refused request leaves a ready ad
  // in its slot.
  if (showing_ || it == slots_.end() || !it->second.ready) {
    if (const auto& failed = Callbacks(kind).displayFailed) failed();
    return;
  }
  // Spending the ad before the callbacks lets them start the next Load() for the same unit
  // straight away.
  it->second.ready = false;
  showing_ = true;
  const AdCallbacks& callbacks = Callbacks(kind);
  if (callbacks.displayed) callbacks.displayed();
  // House ads are the game's own: an impression, but nothing earned.
  if (callbacks.revenuePaid) callbacks.revenuePaid({0.0, kNetworkName, adUnitId, AdKindName(kind)});
  if (settings.instant || !presenter_) {
    Close(kind, true);
    return;
  }
  // showing_ stays true until the presenter calls close, so other ads are refused in the meantime.
  presenter_(
      {kind, adUnitId, settings.adSeconds, [this, kind](bool watched) { Close(kind, watched); }});
}

void HouseAdNetwork::Close(AdKind kind, bool watchedToEnd) {
  // When nothing is showing, a further close neither pays a reward nor reports hidden again.
  if (!showing_) return;
  showing_ = false;
  const AdCallbacks& callbacks = Callbacks(kind);
  // The reward is reported before hidden, so a game that resumes on hidden has already received
  // it.
  if (watchedToEnd && kind == AdKind::Rewarded && callbacks.receivedReward) {
    callbacks.receivedReward();
  }
  if (callbacks.hidden) callbacks.hidden();
}

}  // namespace platform
