/*
 * Reads points, colours, placements, amounts and names out of a JSON content record and turns them
 * into engine values. The public readers first settle whether a field is present, then check its
 * shape and convert it. Points go through one shared number reader, and placements are assembled
 * from point fields. Bad input ends in the reader's Fail with the field key, and the code after
 * each check relies on Fail not returning.
 */
#include "maps/content_fields.h"

#include <cmath>
#include <sstream>

#include "platform/sprite_sources.h"

namespace map_content {
namespace {

// The numbers of a point field; `size` of them, each a number.
void ReadNumbers(const platform::ContentReader& r, std::string_view key,
                 const platform::Json& value, float* out, int size) {
  const char* shape = size == 2 ? "a list [x, y]" : "a list [x, y, z]";
  // The length must match exactly, so [1, 2, 3] is refused for a two-number point instead of
  // losing its last number. The message gives the length for a list and the JSON type for anything
  // else.
  if (!value.is_array() || value.size() != static_cast<size_t>(size)) {
    r.Fail(key, std::string("expected ") + shape + ", found " +
                    (value.is_array() ? "a list of " + std::to_string(value.size())
                                      : std::string(platform::JsonTypeName(value))));
  }
  for (int i = 0; i < size; ++i) {
    const platform::Json& n = value[static_cast<size_t>(i)];
    if (!n.is_number()) {
      r.Fail(key, std::string("expected ") + shape + " of numbers, found " +
                      platform::JsonTypeName(n) + " at " + std::to_string(i));
    }
    out[i] = n.get<float>();
  }
}

// An explicit null counts as absent, so "rotation": null takes the fallback just as a missing
// field does. The Has test comes first because at() throws on a key that isn't there.
bool Present(const platform::ContentReader& r, std::string_view key) {
  return r.Has(key) && !r.json().at(std::string(key)).is_null();
}

}  // namespace

platform::Vector2 GetVector2(const platform::ContentReader& r, std::string_view key) {
  if (!Present(r, key)) r.Fail(key, "missing");
  float v[2];
  ReadNumbers(r, key, r.json().at(std::string(key)), v, 2);
  return {v[0], v[1]};
}

platform::Vector2 GetVector2(const platform::ContentReader& r, std::string_view key,
                             platform::Vector2 fallback) {
  // The fallback covers absence only; a field that is present but malformed still fails.
  return Present(r, key) ? GetVector2(r, key) : fallback;
}

platform::Vector3 GetVector3(const platform::ContentReader& r, std::string_view key) {
  if (!Present(r, key)) r.Fail(key, "missing");
  float v[3];
  ReadNumbers(r, key, r.json().at(std::string(key)), v, 3);
  return {v[0], v[1], v[2]};
}

platform::Vector3 GetVector3(const platform::ContentReader& r, std::string_view key,
                             platform::Vector3 fallback) {
  return Present(r, key) ? GetVector3(r, key) : fallback;
}

platform::Color GetColor(const platform::ContentReader& r, std::string_view key,
                         platform::Color fallback) {
  if (!Present(r, key)) return fallback;
  const platform::Json& value = r.json().at(std::string(key));
  if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
    r.Fail(key, "expected a colour [r, g, b] or [r, g, b, a]");
  }
  // Alpha starts at 1, so a three-part colour comes out opaque: [1, 0, 0] becomes (1, 0, 0, 1).
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number() || value[i].get<float>() < 0.f || value[i].get<float>() > 1.f) {
      r.Fail(key, "expected colour parts from 0 to 1");
    }
    c[i] = value[i].get<float>();
  }
  return {c[0], c[1], c[2], c[3]};
}

std::vector<platform::Vector3> GetVector3List(const platform::ContentReader& r,
                                              std::string_view key) {
  std::vector<platform::Vector3> out;
  if (!Present(r, key)) return out;
  const platform::Json& list = r.json().at(std::string(key));
  if (!list.is_array())
    r.Fail(key, std::string("expected a list of [x, y, z] points, found ") +
                    platform::JsonTypeName(list));
  for (size_t i = 0; i < list.size(); ++i) {
    float v[3];
    // The index joins the key, so a bad third point of "path" is reported as "path[2]".
    ReadNumbers(r, std::string(key) + "[" + std::to_string(i) + "]", list[i], v, 3);
    out.push_back({v[0], v[1], v[2]});
  }
  return out;
}

BTransform GetBTransform(const platform::ContentReader& r, std::string_view key) {
  if (!Present(r, key)) return BTransform{};
  return ReadBTransform(r.Child(key));
}

BTransform ReadBTransform(const platform::ContentReader& t) {
  BTransform out;
  // A fresh BTransform supplies each fallback, so the defaults live in that type alone.
  out.position = GetVector3(t, "position", out.position);
  out.localPosition = GetVector3(t, "localPosition", out.localPosition);
  out.rotation = GetVector3(t, "rotation", out.rotation);
  out.localScale = GetVector3(t, "localScale", out.localScale);
  return out;
}

Number GetNumber(const platform::ContentReader& r, std::string_view key) {
  if (!Present(r, key)) r.Fail(key, "missing");
  const platform::Json& value = r.json().at(std::string(key));
  Number out;
  if (value.is_array()) {
    // The groups must replace whatever a default Number holds, and Convert runs once all of them
    // are in.
    out.listData.clear();
    for (size_t i = 0; i < value.size(); ++i) {
      const platform::Json& group = value[i];
      if (!group.is_number() || group.get<double>() < 0.0 || group.get<double>() >= 1000.0) {
        r.Fail(key, "expected base-1000 groups from 0 to 999, least significant first");
      }
      out.listData.push_back(group.get<float>());
    }
    out.Convert(true);
    return out;
  }
  // Writing the test as !(x >= 0) also rejects NaN, for which every ordered comparison is false.
  if (!value.is_number() || !(value.get<double>() >= 0.0) || !std::isfinite(value.get<double>())) {
    r.Fail(key,
           std::string("expected an amount from 0 up, found ") + platform::JsonTypeName(value));
  }
  const double amount = value.get<double>();
  // Below a billion the amount fits an int; the cast drops any fraction, so 1500.9 becomes 1500.
  if (amount < 1e9) return out.SetupData(static_cast<int>(amount));
  // The power counts base-1000 steps. For 2.5e12, log10 is about 12.4, a third of that is 4.13, so
  // power is 4 and SetupData receives 4 and 2.5.
  const int power = static_cast<int>(std::floor(std::log10(amount) / 3.0));
  return out.SetupData(power, static_cast<float>(amount / std::pow(1000.0, power)));
}

std::string GetName(const platform::ContentReader& r, std::string_view key) {
  return r.Get<std::string>(key, std::string());
}

std::string GetSpriteName(const platform::ContentReader& r, std::string_view key) {
  std::string name = GetName(r, key);
  // The source is noted on every call, even when the name came back empty.
  platform::NoteSpriteSource(name, r.file() + ": " + r.FieldPath(key));
  return name;
}

std::string GetRequiredName(const platform::ContentReader& r, std::string_view key,
                            std::string_view what) {
  std::string name = r.Get<std::string>(key);
  // The fallback-free Get deals with a missing field; this check adds the empty text, which is a
  // valid string to it.
  if (name.empty()) r.Fail(key, "expected a " + std::string(what) + " name, found an empty text");
  return name;
}

}  // namespace map_content
