#pragma once
// Readers for the value shapes the map content uses beyond ContentReader's scalars: points as
// [x, y] / [x, y, z] lists, enumerations by number, colours, placements. Every failure is a
// ContentError naming the file and the field.

#include <string>
#include <string_view>
#include <vector>

#include "maps/b_transform.h"
#include "platform/math.h"
#include "platform/resources.h"
#include "values/number.h"

namespace map_content {

platform::Vector2 GetVector2(const platform::ContentReader& r, std::string_view key);
platform::Vector2 GetVector2(const platform::ContentReader& r, std::string_view key,
                             platform::Vector2 fallback);
platform::Vector3 GetVector3(const platform::ContentReader& r, std::string_view key);
platform::Vector3 GetVector3(const platform::ContentReader& r, std::string_view key,
                             platform::Vector3 fallback);
// [r, g, b] or [r, g, b, a], each 0 to 1.
platform::Color GetColor(const platform::ContentReader& r, std::string_view key,
                         platform::Color fallback);
// A list of [x, y, z] points; empty when absent.
std::vector<platform::Vector3> GetVector3List(const platform::ContentReader& r,
                                              std::string_view key);
// Missing fields take the record's defaults (no move, no turn, scale 1).
BTransform GetBTransform(const platform::ContentReader& r, std::string_view key);
BTransform ReadBTransform(const platform::ContentReader& transform);
// A gold amount: a number from 0 up ("1500", "2.5e12"; beyond a billion only the top two
// base-1000 groups are kept), or its base-1000 groups, least significant first ([500, 1]).
Number GetNumber(const platform::ContentReader& r, std::string_view key);
// A name of another resource (sprite, skeleton, channel, text key); empty when absent.
std::string GetName(const platform::ContentReader& r, std::string_view key);
// A sprite's name, noted with its file and field for the missing-sprite warning; empty when
// absent.
std::string GetSpriteName(const platform::ContentReader& r, std::string_view key);
// A name the content cannot do without; missing or empty fails with "expected a <what> name".
std::string GetRequiredName(const platform::ContentReader& r, std::string_view key,
                            std::string_view what);

// An enumeration stored as its number, which must lie in [first, first + count).
template <class E>
E GetEnum(const platform::ContentReader& r, std::string_view key, int first, int count) {
  return static_cast<E>(r.GetInt(key, first, first + count - 1));
}
template <class E>
E GetEnum(const platform::ContentReader& r, std::string_view key, int first, int count,
          E fallback) {
  if (!r.Has(key)) return fallback;
  return GetEnum<E>(r, key, first, count);
}

}  // namespace map_content
