#include "values/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <ostream>

#include "values/float_to_int.h"

namespace {

constexpr float kBase = 1000.0f;
constexpr float kZeroGroups[] = {0.0f};
constexpr float kOverLoadGroups[] = {0.0f, 0.0f, 0.0f, 1.0f};

float CompareGroups(std::span<const float> a, std::span<const float> b) {
  if (a.size() != b.size()) {
    return static_cast<float>(static_cast<long long>(a.size()) - static_cast<long long>(b.size()));
  }
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] - b[i];
  }
  return 0.0f;
}

// fmod(group, 1000) for group >= 1000, given quotient = trunc(group / 1000) in float, without
// the libm call. Below 2^24 the float quotient is the true one (checked over every float from
// 1000 to 2^24), so group - quotient * 1000 is exact and equals fmod; the range test and fmod
// stay as the fallback for larger groups and any quotient that was off.
float Remainder1000(float group, float quotient) {
  if (group < 16777216.0f) {
    const float rest = group - quotient * kBase;
    if (rest >= 0.0f && rest < kBase) return rest;
  }
  return std::fmod(group, kBase);
}

// The groups SetupData(int) gives a new Number, without a heap list: any int fits in four.
struct IntGroups {
  std::array<float, 4> data{};
  std::size_t size = 0;
  std::span<const float> Span() const { return {data.data(), size}; }
};

IntGroups GroupsOfInt(int value) {
  IntGroups out;
  float group = static_cast<float>(value);
  while (group >= kBase) {
    const float quotient = std::trunc(group / kBase);
    out.data[out.size++] = Remainder1000(group, quotient);
    group = quotient;
  }
  out.data[out.size++] = group;
  return out;
}

// Above this a scaled group switches to carrying in double, leaving room for the carry a group
// can still receive from below without reaching float infinity.
constexpr float kScaleLimit = 1e38f;

// Scales every group in float, as the game always has. Only a result past kScaleLimit (a factor
// near 1e35, or dividing by a denormal) is carried in double from that group on, so it spreads
// over new groups instead of turning into infinity.
template <typename Scale>
void ScaleGroups(std::vector<float>& groups, Scale scale) {
  std::size_t i = 0;
  for (; i < groups.size(); ++i) {
    const float scaled = scale(groups[i]);
    if (!(scaled <= kScaleLimit)) break;
    groups[i] = scaled;
  }
  double carry = 0.0;
  for (; i < groups.size(); ++i) {
    const double scaled = scale(static_cast<double>(groups[i])) + carry;
    if (!std::isfinite(scaled)) {
      // Only a NaN or infinite group written from outside gets here (any finite group times a
      // finite factor fits a double); it counts as 0, as Convert would have it, instead of
      // carrying infinity forever.
      groups[i] = 0.0f;
      carry = 0.0;
      continue;
    }
    groups[i] = static_cast<float>(std::fmod(scaled, 1000.0));
    carry = std::trunc(scaled / 1000.0);
  }
  while (carry > 0.0) {
    groups.push_back(static_cast<float>(std::fmod(carry, 1000.0)));
    carry = std::trunc(carry / 1000.0);
  }
}

// The general decimal text of a float as the engine's float.ToString() writes it: the shortest
// digits that read back as the same float, without an exponent at ordinary magnitudes.
void AppendFloatText(std::string& out, float value) {
  if (value == 0.0f) value = 0.0f;  // never "-0"
  char buffer[64];
  // Below 2^24 every whole number is a float of its own, so its shortest text is its digits.
  if (value == std::trunc(value) && std::fabs(value) < 16777216.0f) {
    const std::to_chars_result result =
        std::to_chars(buffer, std::end(buffer), static_cast<int>(value));
    out.append(buffer, result.ptr);
    return;
  }
  const float magnitude = std::fabs(value);
  const bool plain = magnitude >= 1e-5f && magnitude < 1e15f;
  const std::to_chars_result result =
      plain ? std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed)
            : std::to_chars(buffer, std::end(buffer), value);
  out.append(buffer, result.ptr);
}

nlohmann::ordered_json GroupToJson(float group) {
  // Whole groups as integers; a fraction by its shortest float digits, so 0.3 is saved as 0.3
  // and not as the double nearest the float.
  if (std::isfinite(group) && group == std::trunc(group) && std::fabs(group) < 9.0e15f) {
    return static_cast<long long>(group);
  }
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, std::end(buffer), group);
  double value = static_cast<double>(group);
  std::from_chars(buffer, written.ptr, value);
  return value;
}

float GroupFromJson(const nlohmann::ordered_json& group) {
  if (!group.is_number()) return 0.0f;
  const float value = static_cast<float>(group.get<double>());
  if (!std::isfinite(value) || !(value >= 0.0f)) return 0.0f;
  return value + 0.0f;  // a saved -0 would print as "-0"
}

}  // namespace

Number::Number() : listData{0.0f} {}

double Number::ToDouble() const {
  double value = 0, scale = 1;
  for (float group : Groups()) {
    value += static_cast<double>(group) * scale;
    scale *= 1000;
  }
  return value;
}

std::span<const float> Number::Groups() const {
  if (listData.empty()) return kZeroGroups;
  return listData;
}

// ---- Setup ----

Number& Number::SetupData(std::span<const int> _data) {
  if (listData.size() < _data.size()) listData.resize(_data.size(), 0.0f);
  for (std::size_t i = 0; i < _data.size(); ++i) listData[i] = static_cast<float>(_data[i]);
  return *this;
}

Number& Number::SetupData(std::initializer_list<int> _data) {
  return SetupData(std::span<const int>(_data.begin(), _data.size()));
}

Number& Number::SetupData(int valueUint) {
  if (listData.empty()) listData.push_back(0.0f);
  listData[0] += static_cast<float>(valueUint);
  ConvertToNumberStandard();
  return *this;
}

Number& Number::SetupData(const Number& numb) {
  listData = numb.listData;
  return *this;
}

Number& Number::SetupData(int powerOf, float coeff) {
  if (!std::isfinite(coeff) || !(coeff >= 0.0f)) coeff = 0.0f;
  // Loop ends once coeff underflows to 0, so even INT_MIN takes a few dozen steps.
  for (; powerOf < 0 && coeff != 0.0f; ++powerOf) coeff /= kBase;
  if (powerOf < 0) powerOf = 0;
  listData.assign(static_cast<std::size_t>(powerOf) + 1, 0.0f);
  const float whole = std::trunc(coeff);
  listData.back() = whole;
  if (powerOf > 0) listData[listData.size() - 2] = std::trunc((coeff - whole) * kBase);
  return *this;
}

Number& Number::SetupData(const ShortDataNumber& shortCut) {
  return SetupData(shortCut.powerOf, shortCut.coeff);
}

void Number::Reset() {
  listData.assign(1, 0.0f);
}

// ---- Arithmetic ----

void Number::AddNumberSelf(const Number& number, bool isRounding) {
  // number may be *this: sizes are then equal and the list is not reallocated under the span.
  const std::span<const float> other = number.Groups();
  if (listData.size() < other.size()) listData.resize(other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) listData[i] += other[i];
  Convert(isRounding);
}

void Number::AddNumberSelf(int numberDec, bool isRounding) {
  if (listData.empty()) listData.push_back(0.0f);
  listData[0] += static_cast<float>(numberDec);
  Convert(isRounding);
}

Number Number::AddNumber(int numberDec) const {
  Number result = *this;
  result.AddNumberSelf(numberDec, true);
  return result;
}

Number Number::AddNumber(const Number& number, bool isRounding) const {
  Number result = *this;
  result.AddNumberSelf(number, isRounding);
  return result;
}

void Number::SubtractGroups(std::span<const float> other, bool isRounding) {
  // Not larger (or unordered, with a NaN group written from outside): the result is zero.
  if (!(CompareGroups(Groups(), other) > 0.0f)) {
    Reset();
    return;
  }
  // Only a negative, un-normalised other can be longer than a larger this.
  if (listData.size() < other.size()) listData.resize(other.size(), 0.0f);
  for (std::size_t i = 0; i < other.size(); ++i) listData[i] -= other[i];
  Convert(isRounding);
}

void Number::SubtractSelf(const Number& number, bool isRounding) {
  SubtractGroups(number.Groups(), isRounding);
}

void Number::SubtractSelf(int numberDec, bool isRounding) {
  const IntGroups other = GroupsOfInt(numberDec);
  SubtractGroups(other.Span(), isRounding);
}

Number Number::Subtract(int numberDec, bool isRounding) const {
  Number result = *this;
  result.SubtractSelf(numberDec, isRounding);
  return result;
}

Number Number::Subtract(const Number& number, bool isRounding) const {
  Number result = *this;
  result.SubtractSelf(number, isRounding);
  return result;
}

void Number::MultiplySelf(float time, bool isRounding) {
  if (std::isfinite(time) && time >= 0.0f) {
    time += 0.0f;  // -0 would leave groups of -0, shown as "-0"
    ScaleGroups(listData, [time](auto group) { return group * time; });
  }
  Convert(isRounding);
}

Number Number::Multiply(float time, bool isRounding) const {
  Number result = *this;
  result.MultiplySelf(time, isRounding);
  return result;
}

void Number::DivideSelf(float time, bool isRounding) {
  if (std::isfinite(time) && time > 0.0f) {
    ScaleGroups(listData, [time](auto group) { return group / time; });
  }
  Convert(isRounding);
}

Number Number::Divide(float time, bool isRounding) const {
  Number result = *this;
  result.DivideSelf(time, isRounding);
  return result;
}

// ---- Comparison and conversion ----

float Number::Compare(const Number& number) const {
  return CompareGroups(Groups(), number.Groups());
}

float Number::Compare(int numberInt) const {
  const IntGroups other = GroupsOfInt(numberInt);
  return CompareGroups(Groups(), other.Span());
}

int Number::CompareTo(const Number& number) const {
  const float order = Compare(number);
  if (order > 0.0f) return -1;
  if (order < 0.0f) return 1;
  return 0;
}

bool Number::IsOverLoad() const {
  return CompareGroups(Groups(), kOverLoadGroups) >= 0.0f;
}

int Number::IntValue() const {
  if (listData.empty()) return 0;
  float sum = 0.0f;
  float scale = 1.0f;
  for (const float group : listData) {
    // Past 13 groups scale is infinite; a zero group must not add 0 * infinity = NaN.
    if (group != 0.0f) sum += group * scale;
    scale *= kBase;
  }
  return TruncateToInt(sum);
}

float Number::PercentOf(const Number& numbSample) const {
  if (Compare(numbSample) >= 0.0f) return 100.0f;
  if (!numbSample.IsOverLoad()) {
    const int sample = numbSample.IntValue();
    // A sample below 1 (a fraction kept in group 0) has no whole part to divide by.
    if (sample <= 0) return 0.0f;
    const float percent = static_cast<float>(IntValue()) / static_cast<float>(sample) * 100.0f;
    return std::clamp(percent, 0.0f, 100.0f);
  }
  return ComparePercent(numbSample);
}

float Number::ComparePercent(const Number& numbSample) const {
  Number sample = numbSample.Divide(2.0f, true);
  Number remainder = *this;
  float result = 0.0f;
  float step = 100.0f;
  for (int k = 1; k <= 10; ++k) {
    step /= 2.0f;
    if (remainder.Compare(sample) >= 0.0f) {
      remainder.SubtractSelf(sample, true);
      result += step;
    }
    sample.DivideSelf(2.0f, true);
  }
  return result;
}

ShortDataNumber Number::MakeShort() const {
  const std::span<const float> groups = Groups();
  ShortDataNumber result;
  result.powerOf = static_cast<int>(std::min<std::size_t>(groups.size() - 1, INT_MAX));
  result.coeff = groups.back();
  if (groups.size() >= 2) result.coeff += groups[groups.size() - 2] / kBase;
  return result;
}

// ---- Text ----

std::string Number::DisplayNumber() const {
  const std::span<const float> groups = Groups();
  const float top = groups.back();
  std::string text;
  AppendFloatText(text, top);
  if (groups.size() == 1) return text;
  // One decimal below 99 of a unit, truncated: 12 and 560 show as 12.5a, never rounded up.
  const float decimal = std::trunc(groups[groups.size() - 2] / 100.0f);
  if (top < 99.0f && decimal != 0.0f) {
    text += '.';
    AppendFloatText(text, decimal);
  }
  text += Parameter(static_cast<int>(std::min<std::size_t>(groups.size() - 1, INT_MAX)));
  return text;
}

std::string Number::FullInforNumber(bool ignoreZero) const {
  const std::span<const float> groups = Groups();
  std::string text;
  for (std::size_t i = groups.size(); i-- > 0;) {
    if (ignoreZero && groups[i] == 0.0f) continue;
    AppendFloatText(text, groups[i]);
    text += Parameter(static_cast<int>(std::min<std::size_t>(i, INT_MAX)));
    text += ' ';
  }
  return text;
}

std::string_view Number::Parameter(int coefficient) {
  static constexpr std::string_view kSuffixes[] = {"",   "a",  "b",  "c",  "d",  "e",  "f",  "g",
                                                   "h",  "i",  "k",  "l",  "m",  "AI", "AJ", "AK",
                                                   "AL", "AM", "AN", "AO", "AP", "AQ"};
  // No negative power occurs; one shows no suffix rather than read outside the table.
  if (coefficient < 0) return "";
  if (coefficient >= static_cast<int>(std::size(kSuffixes))) return "XX";
  return kSuffixes[coefficient];
}

// ---- Normalisation ----

void Number::Convert(bool isRounding) {
  // A group that is NaN or infinite (written from outside, or the sum of two un-normalised
  // groups near float's limit) holds no digits that could be kept: it counts as 0.
  for (float& group : listData) {
    if (!std::isfinite(group)) group = 0.0f;
  }
  ConvertToPositive();
  ConvertToUint(isRounding);
  ConvertToNumberStandard();
  ClearListDataElement();
}

void Number::ConvertToPositive() {
  if (listData.empty()) return;
  const std::size_t top = listData.size() - 1;
  for (std::size_t i = 0; i < top; ++i) {
    const float group = listData[i];
    if (!(group < 0.0f)) continue;
    if (group >= -kBase) {
      listData[i] = group + kBase;
      listData[i + 1] -= 1.0f;
      continue;
    }
    // Deeper than one borrow (only from raw groups): count the borrows at once, since adding
    // 1000 at a time never ends once 1000 is below the group's float resolution.
    double rest = std::fmod(static_cast<double>(group), 1000.0);  // (-1000, 0]
    double borrows = std::round((rest - group) / 1000.0);
    if (rest < 0.0) {
      rest += 1000.0;
      borrows += 1.0;
    }
    listData[i] = static_cast<float>(rest) + 0.0f;
    listData[i + 1] -= static_cast<float>(borrows);
  }
  if (listData[top] < 0.0f) Reset();
}

void Number::ConvertToUint(bool isRounding) {
  // The fraction moving down is held until its group is reached (the same float additions as
  // adding it in place), and whole groups, the usual case, skip the add so that one group does
  // not wait for the one above.
  float fromAbove = 0.0f;
  for (std::size_t i = listData.size(); i-- > 0;) {
    float group = listData[i];
    if (fromAbove != 0.0f) group += fromAbove;
    if (i == 0 && !isRounding) {
      listData[0] = group;
      break;
    }
    const float whole = std::trunc(group);
    listData[i] = whole;
    fromAbove = (group - whole) * kBase;
  }
}

void Number::ConvertToNumberStandard() {
  // The list may grow during the scan; a carry of 1000 or more is handled when reached.
  for (std::size_t i = 0; i < listData.size(); ++i) {
    const float group = listData[i];
    if (!std::isfinite(group)) {
      listData[i] = 0.0f;  // infinity would carry forever
      continue;
    }
    if (group < kBase) continue;
    const float carry = std::trunc(group / kBase);
    listData[i] = Remainder1000(group, carry);
    if (listData.size() < i + 2) listData.push_back(0.0f);
    listData[i + 1] += carry;
  }
}

void Number::ClearListDataElement() {
  while (listData.size() > 1 && listData.back() == 0.0f) listData.pop_back();
  if (listData.empty()) listData.push_back(0.0f);
}

// ---- Equality, text for tests, saving ----

bool operator==(const Number& a, const Number& b) {
  const std::span<const float> left = a.Groups();
  const std::span<const float> right = b.Groups();
  return std::equal(left.begin(), left.end(), right.begin(), right.end());
}

std::ostream& operator<<(std::ostream& out, const Number& number) {
  out << '(';
  for (std::size_t i = 0; i < number.listData.size(); ++i) {
    std::string text;
    AppendFloatText(text, number.listData[i]);
    out << (i == 0 ? "" : ", ") << text;
  }
  return out << ')';
}

void to_json(nlohmann::ordered_json& j, const Number& number) {
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const float group : number.listData) groups.push_back(GroupToJson(group));
  j = nlohmann::ordered_json::object();
  j["listData"] = std::move(groups);
}

void from_json(const nlohmann::ordered_json& j, Number& number) {
  number.listData.clear();
  if (j.is_object()) {
    const auto groups = j.find("listData");
    if (groups != j.end() && groups->is_array()) {
      number.listData.reserve(groups->size());
      for (const auto& group : *groups) number.listData.push_back(GroupFromJson(group));
    }
  }
  // Without rounding: a fraction saved in group 0 is a legitimate value.
  number.Convert(false);
}
