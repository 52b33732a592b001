#pragma once
// Field helpers for the saved records' JSON. Each record lists its fields explicitly, in
// declaration order, in a to_json/from_json pair built from these.
//
// Reading follows the store's rules: a field absent from the text keeps the value the record's
// constructor gave it, fields the record does not know are ignored, and a field of the wrong
// type is an error naming its path ("levelDatas[2].gold.listData[0]"), so a damaged save is
// recognised as such instead of loading half-filled. A null record or list counts as absent (a
// record missing from an older file); a null number or bool is wrong.
//
// Floats are written as the shortest decimal that reads back as the same float (0.1f is "0.1",
// not "0.10000000149011612"); doubles as the shortest that reads back the same double.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

using SaveJsonValue = nlohmann::ordered_json;

class SaveDataError : public std::runtime_error {
 public:
  SaveDataError(std::string field, std::string problem);
  const std::string& field() const { return field_; }
  const std::string& problem() const { return problem_; }
  // The same error seen from the enclosing record: `key` goes in front of the path.
  SaveDataError Within(const std::string& key) const;

 private:
  std::string field_, problem_;
};

namespace SaveJson {

// The double whose shortest text reads back as `value`; non-finite values are written as 0,
// since JSON has no form for them and a null would make the file unreadable.
double Float(float value);
double Double(double value);

const char* TypeName(const SaveJsonValue& value);

// Far longer than any list the game writes (the longest real ones hold a few dozen entries):
// a read keeps the first this many entries of a list, so a damaged file cannot grow the data
// without bound.
inline constexpr size_t kMaxListLength = 1024;

// What reading left out to keep within bounds, for the store to log; taken once per read.
void Note(std::string what);
std::vector<std::string> TakeNotes();

template <class T>
void ReadValue(const SaveJsonValue& j, T& out);

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsList<std::deque<T, A>> : std::true_type {};

// Reads j[key] into out when present; out is untouched when the key is absent.
template <class T>
void Read(const SaveJsonValue& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    ReadValue(*it, out);
  } catch (const SaveDataError& e) {
    throw e.Within(key);
  }
  if constexpr (IsList<T>::value) {
    if (it->is_array() && it->size() > kMaxListLength) {
      Note(std::string(key) + ": kept the first " + std::to_string(kMaxListLength) + " of " +
           std::to_string(it->size()) + " entries");
    }
  }
}

// A list of records keyed by an integer field (a map's record by level id, a line's by product
// type). Lookups take the first record of a key, so later ones were never read by the game:
// they are left out, which keeps what the player has seen.
template <class T, class Record>
void ReadKeyed(const SaveJsonValue& j, const char* key, const char* keyField, int Record::*keyOf,
               T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (!it->is_array()) {
    throw SaveDataError(key, std::string("expected a list, found ") + TypeName(*it));
  }
  T list;
  std::unordered_set<int> seen;
  size_t duplicates = 0, over = 0;
  for (size_t i = 0; i < it->size(); ++i) {
    const SaveJsonValue& e = (*it)[i];
    Record element{};
    try {
      if (e.is_object()) {
        if (auto k = e.find(keyField); k != e.end()) {
          try {
            ReadValue(*k, element.*keyOf);
          } catch (const SaveDataError& err) {
            throw err.Within(keyField);
          }
        }
      }
      if (seen.count(element.*keyOf)) {
        ++duplicates;
        continue;
      }
      if (list.size() >= kMaxListLength) {
        ++over;
        continue;
      }
      seen.insert(element.*keyOf);
      ReadValue(e, element);
    } catch (const SaveDataError& err) {
      throw err.Within("[" + std::to_string(i) + "]").Within(key);
    }
    list.push_back(std::move(element));
  }
  if (duplicates) {
    Note(std::string(key) + ": left out " + std::to_string(duplicates) + " records whose " +
         keyField + " an earlier record has");
  }
  if (over) {
    Note(std::string(key) + ": kept " + std::to_string(kMaxListLength) + " records, left out " +
         std::to_string(over));
  }
  out = std::move(list);
}

template <class T>
void ReadValue(const SaveJsonValue& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean())
      throw SaveDataError("", std::string("expected true or false, found ") + TypeName(j));
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadValue(j, raw);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer())
      throw SaveDataError("", std::string("expected a whole number, found ") + TypeName(j));
    bool fits = j.is_number_unsigned()
                    ? j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                    : j.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                          j.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
    if (!fits) throw SaveDataError("", "number " + j.dump() + " is out of range");
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number())
      throw SaveDataError("", std::string("expected a number, found ") + TypeName(j));
    double d = j.get<double>();
    if constexpr (std::is_same_v<T, float>) {
      // Texts just above the largest float still round to it (other writers print FLT_MAX as
      // 3.4028235E+38); past half a step above, the value does not fit.
      constexpr double kMax = std::numeric_limits<float>::max();
      constexpr double kLimit = kMax + 0x1p103;
      if (!(std::abs(d) < kLimit))
        throw SaveDataError("", "number " + j.dump() + " is too large for this field");
      out = std::abs(d) > kMax ? static_cast<float>(std::copysign(kMax, d)) : static_cast<float>(d);
    } else {
      out = d;
    }
  } else if constexpr (IsList<T>::value) {
    if (j.is_null()) return;
    if (!j.is_array())
      throw SaveDataError("", std::string("expected a list, found ") + TypeName(j));
    T list;
    for (size_t i = 0; i < std::min(j.size(), kMaxListLength); ++i) {
      typename T::value_type element{};
      try {
        ReadValue(j[i], element);
      } catch (const SaveDataError& e) {
        throw e.Within("[" + std::to_string(i) + "]");
      }
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else {
    // A nested record: its own from_json, found by argument-dependent lookup.
    if (j.is_null()) return;
    if (!j.is_object())
      throw SaveDataError("", std::string("expected a record, found ") + TypeName(j));
    try {
      from_json(j, out);
    } catch (const SaveDataError&) {
      throw;
    } catch (const std::exception& e) {
      throw SaveDataError("", e.what());
    }
  }
}

}  // namespace SaveJson
