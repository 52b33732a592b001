/*
 * Turns a look's JSON into part, skin and animation tables, and evaluates one motion channel at a
 * time. Load looks in a process-wide cache before handing the JSON to Parse, which reads parts
 * first, then skins, then the shared motion set and last the look's own animations. That order
 * matters, because skins and animations keep part indices found through FindPart, and a later
 * animation displaces an earlier one of the same name. Bad input ends in Fail, so a caller gets a
 * complete look or none.
 */
#include "platform/skeleton_data.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite_sources.h"

namespace platform {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vector3 ReadPoint(const ContentReader& r, std::string_view key, Vector3 fallback) {
  if (!r.Has(key)) return fallback;
  auto v = r.Get<std::vector<float>>(key);
  // Two values leave z at 0 whatever the fallback holds; the fallback counts only when the key is
  // absent.
  if (v.size() < 2 || v.size() > 3) r.Fail(key, "expected [x, y] or [x, y, z]");
  return {v[0], v[1], v.size() > 2 ? v[2] : 0.f};
}

MotionProperty ReadProperty(const ContentReader& r) {
  auto name = r.Get<std::string>("property");
  if (name == "x") return MotionProperty::X;
  if (name == "y") return MotionProperty::Y;
  if (name == "rotation") return MotionProperty::Rotation;
  if (name == "scaleX") return MotionProperty::ScaleX;
  if (name == "scaleY") return MotionProperty::ScaleY;
  if (name == "alpha") return MotionProperty::Alpha;
  r.Fail("property", "expected x, y, rotation, scaleX, scaleY or alpha, found \"" + name + "\"");
}

MotionWave ReadWave(const ContentReader& r) {
  auto name = r.Get<std::string>("wave", std::string("constant"));
  if (name == "constant") return MotionWave::Constant;
  if (name == "sine") return MotionWave::Sine;
  if (name == "bounce") return MotionWave::Bounce;
  if (name == "curve") return MotionWave::Curve;
  r.Fail("wave", "expected constant, sine, bounce or curve, found \"" + name + "\"");
}

}  // namespace

float MotionChannel::Evaluate(float time, float duration) const {
  // The position in waves: 2 cycles over 0.5 s at time 0.125 give u = 0.5, where a sine is back at
  // its offset and a bounce is at its peak. A duration of zero or less leaves just the phase
  // instead of dividing by it.
  float u = (duration > 0 ? cycles * time / duration : 0.f) + phase;
  switch (wave) {
    case MotionWave::Constant:
      return offset;
    case MotionWave::Sine:
      return offset + amplitude * std::sin(kTwoPi * u);
    case MotionWave::Bounce:
      // The absolute value repeats every half turn, so the angle is halved to get one hop per
      // cycle.
      return offset + amplitude * std::fabs(std::sin(kTwoPi * 0.5f * u));
    case MotionWave::Curve:
      // Takes the raw time, so cycles, phase and amplitude have no effect on a curve.
      return offset + curve.Evaluate(time);
  }
  return offset;
}

int SkeletonData::FindPart(std::string_view partName) const {
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].name == partName) return static_cast<int>(i);
  }
  return -1;
}

// The pointer leads into the animations vector, so it holds only while that vector is unchanged.
const AnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations) {
    if (a.name == animationName) return &a;
  }
  return nullptr;
}

const SkinData* SkeletonData::FindSkin(std::string_view skinName) const {
  for (const auto& s : skins) {
    if (s.name == skinName) return &s;
  }
  return nullptr;
}

void SkeletonData::ReadAnimations(const ContentReader& reader, const std::string& key) {
  if (!reader.Has(key)) return;
  ContentReader all = reader.Child(key);
  if (!all.json().is_object()) reader.Fail(key, "expected an object of animations by name");
  // Indices can stand in for names because Parse has completed the part list before it calls this
  // method.
  auto partIndex = [this](const ContentReader& r, std::string_view field) {
    auto partName = r.Get<std::string>(field);
    int i = FindPart(partName);
    if (i < 0) r.Fail(field, "no part named \"" + partName + "\"");
    return i;
  };
  auto order = [&](const ContentReader& r, std::string_view field) {
    std::vector<int> out;
    if (!r.Has(field)) return out;
    for (const auto& n : r.Get<std::vector<std::string>>(field)) {
      int i = FindPart(n);
      if (i < 0) r.Fail(field, "no part named \"" + n + "\"");
      out.push_back(i);
    }
    return out;
  };
  for (const auto& [animName, value] : all.json().items()) {
    ContentReader a = all.Child(animName);
    AnimationData anim;
    anim.name = animName;
    // The lower bound keeps the duration above zero, and the event times below are checked against
    // it, so it is read first.
    anim.duration = a.GetFloat("duration", 0.001f, 3600.f);
    anim.loop = a.Get<bool>("loop", true);
    anim.speed = a.Has("speed") ? a.GetFloat("speed", 0.f, 100.f) : 1.f;
    for (const ContentReader& m : a.Array("motions", true)) {
      MotionChannel c;
      c.part = partIndex(m, "part");
      c.property = ReadProperty(m);
      c.wave = ReadWave(m);
      c.amplitude = m.Get<float>("amplitude", 0.f);
      c.cycles = m.Get<float>("cycles", 1.f);
      c.phase = m.Get<float>("phase", 0.f);
      c.offset = m.Get<float>("offset", 0.f);
      // Keys are read for curve waves only; on another wave they are ignored.
      if (c.wave == MotionWave::Curve) c.curve = AnimationCurve::Read(m, "keys");
      anim.channels.push_back(std::move(c));
    }
    for (const ContentReader& t : a.Array("attachments", true)) {
      AttachmentTimeline timeline;
      timeline.part = partIndex(t, "part");
      for (const ContentReader& k : t.Array("keys")) {
        timeline.keys.push_back({k.Get<float>("time"), k.Get<std::string>("name")});
      }
      // A stable sort leaves keys with equal times in file order.
      std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                       [](const auto& x, const auto& y) { return x.time < y.time; });
      anim.attachments.push_back(std::move(timeline));
    }
    for (const ContentReader& e : a.Array("events", true)) {
      // An event must fall inside its animation: with a duration of 0.5, a time of 0.25 fits and
      // 0.6 does not.
      anim.events.push_back({e.Get<std::string>("name"), e.GetFloat("time", 0.f, anim.duration)});
    }
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const auto& x, const auto& y) { return x.time < y.time; });
    anim.drawOrder = order(a, "drawOrder");
    // A later definition (the look's own) replaces one from the shared set.
    auto same = std::find_if(animations.begin(), animations.end(),
                             [&](const AnimationData& d) { return d.name == anim.name; });
    // The whole animation is swapped, not merged: an override that lists no events drops those of
    // the shared one. It keeps the old place in the list.
    if (same != animations.end()) {
      *same = std::move(anim);
    } else {
      animations.push_back(std::move(anim));
    }
  }
}

SkeletonData SkeletonData::Parse(const Json& json, const std::string& file) {
  ContentReader r(json, file);
  SkeletonData data;
  data.name = file;
  for (const ContentReader& p : r.Array("parts")) {
    PartData part;
    part.name = p.Get<std::string>("name");
    // Searches the parts read so far, so the second of two equal names fails. Unique names keep
    // FindPart's first match unambiguous.
    if (data.FindPart(part.name) >= 0) p.Fail("name", "two parts named \"" + part.name + "\"");
    part.position = ReadPoint(p, "position", {});
    part.rotation = p.Get<float>("rotation", 0.f);
    Vector3 s = ReadPoint(p, "scale", {1, 1, 1});
    part.scale = {s.x, s.y};
    data.parts.push_back(std::move(part));
  }
  if (data.parts.empty()) r.Fail("parts", "a look needs at least one part");

  ContentReader skins = r.Child("skins");
  // At least one skin is required, since the default below falls back to the first.
  if (!skins.json().is_object() || skins.json().empty()) {
    r.Fail("skins", "expected an object of skins by name");
  }
  for (const auto& [skinName, value] : skins.json().items()) {
    ContentReader s = skins.Child(skinName);
    SkinData skin;
    skin.name = skinName;
    skin.sprites = s.Get<std::map<std::string, std::string>>("sprites");
    // Entry names are not checked against the parts, as an entry may be an alternative picture
    // such as "head_sad" that an attachment key shows later.
    for (const auto& [part, sprite] : skin.sprites) {
      NoteSpriteSource(sprite, file + ": " + s.FieldPath("sprites") + "." + part);
    }
    if (s.Has("drawOrder")) {
      for (const auto& n : s.Get<std::vector<std::string>>("drawOrder")) {
        int i = data.FindPart(n);
        if (i < 0) s.Fail("drawOrder", "no part named \"" + n + "\"");
        skin.drawOrder.push_back(i);
      }
    }
    data.skins.push_back(std::move(skin));
  }
  data.defaultSkin = r.Get<std::string>("defaultSkin", data.skins.front().name);
  if (!data.FindSkin(data.defaultSkin))
    r.Fail("defaultSkin", "no skin \"" + data.defaultSkin + "\"");

  if (r.Has("motions")) {
    // The shared set is read against this look's parts, so its part names must exist here.
    auto setName = r.Get<std::string>("motions");
    // The shared set gets a reader with its own file name, so its errors point there and not at
    // the look.
    Json shared = Resources::LoadJson(setName);
    ContentReader sharedReader(shared, Resources::FileNameFor(setName));
    data.ReadAnimations(sharedReader, "animations");
  }
  // Read last so that the look's own animations win over shared ones.
  data.ReadAnimations(r, "animations");
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourceName) {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  if (auto it = cache.find(resourceName); it != cache.end()) return it->second;
  Json json = Resources::LoadJson(resourceName);
  // A failed parse throws before the cache is filled, so the next call tries again. Parse names
  // the data after the file, which is then replaced by the resource name used as the cache key.
  auto data = std::make_shared<SkeletonData>(Parse(json, Resources::FileNameFor(resourceName)));
  data->name = std::string(resourceName);
  cache.emplace(std::string(resourceName), data);
  return data;
}

}  // namespace platform
