#pragma once
// The game's currency: a non-negative decimal of unbounded size, held as base-1000 groups of
// 32-bit floats. Every gold amount, price, reward and tip is one, and every amount on screen
// comes from DisplayNumber, so the float arithmetic here is part of what players see.

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "values/short_data_number.h"

class Number {
 public:
  // Base-1000 groups, least significant first: the value is the sum of group i * 1000^i.
  // Normal form, restored by every add, subtract, multiply and divide: at least one group, each
  // in [0, 1000) and whole, except that group 0 keeps a fraction after an operation run with
  // isRounding false; no leading zero group. The SetupData forms for int arrays, powers and
  // ShortDataNumber do not normalise. Saved as is; an empty list reads as zero.
  std::vector<float> listData;

  Number();

  // Setup; each returns *this so calls chain.
  // Sets group i to _data[i], growing the list as needed; later groups keep their values.
  Number& SetupData(std::span<const int> _data);
  Number& SetupData(std::initializer_list<int> _data);
  // Adds to group 0 and carries: on a new Number, the normal form of the int.
  Number& SetupData(int valueUint);
  Number& SetupData(const Number& numb);
  // powerOf + 1 groups: the top one is the whole part of coeff, the one below it the fraction
  // in thousandths. A negative power scales coeff down first (value coeff * 1000^powerOf); a
  // coeff that is NaN, infinite or negative counts as 0.
  Number& SetupData(int powerOf, float coeff);
  Number& SetupData(const ShortDataNumber& shortCut);
  void Reset();

  // Arithmetic. isRounding false keeps the fraction that reaches group 0, for a division whose
  // result is multiplied again (revenue / cooking time * 60).
  void AddNumberSelf(const Number& number, bool isRounding = true);
  // A negative numberDec subtracts, stopping at zero.
  void AddNumberSelf(int numberDec, bool isRounding = true);
  Number AddNumber(int numberDec) const;
  Number AddNumber(const Number& number, bool isRounding = true) const;
  // Stops at zero: subtracting an equal or larger value gives exactly 0.
  void SubtractSelf(const Number& number, bool isRounding = true);
  void SubtractSelf(int numberDec, bool isRounding = true);
  Number Subtract(int numberDec, bool isRounding = true) const;
  Number Subtract(const Number& number, bool isRounding = true) const;
  // A factor that is NaN, infinite or negative (or 0, to divide by) leaves the value as it was
  // (normalised): scaling by it would leave NaN or negative groups behind.
  void MultiplySelf(float time, bool isRounding = true);
  Number Multiply(float time, bool isRounding = true) const;
  void DivideSelf(float time, bool isRounding = true);
  Number Divide(float time, bool isRounding = true) const;

  // Sign orders the values: the difference of the group counts if they differ, else of the
  // first differing group from the top. Meaningful for normal-form values.
  float Compare(const Number& number) const;
  float Compare(int numberInt) const;
  // For sorting largest first: -1 when this is larger, 1 when smaller, 0 when equal.
  int CompareTo(const Number& number) const;
  // At least 1,000,000,000, where IntValue stops being meaningful.
  bool IsOverLoad() const;
  // The value summed in float and truncated; saturates at INT_MAX (check IsOverLoad first).
  int IntValue() const;
  // The value as a double, for ratios and logs (infinity past the double range).
  double ToDouble() const;
  // What percentage of numbSample this is, in [0, 100]; for an overloaded sample, approximated
  // by halving in steps of 100/1024.
  float PercentOf(const Number& numbSample) const;
  // (group count - 1, top group + next group / 1000).
  ShortDataNumber MakeShort() const;

  // The short form shown everywhere: "12.5a", "150a", "999".
  std::string DisplayNumber() const;
  // Every group from the top, each as value, suffix and a blank: "3b 0a 500 ".
  std::string FullInforNumber(bool ignoreZero) const;
  // The suffix for a power of 1000: "" for 0, "a" .. "m" (no "j"), "AI" .. "AQ", then "XX".
  static std::string_view Parameter(int coefficient);

  // Normalisation, in this order. Public for code that edits listData directly; each step is
  // safe on any list, including empty or non-finite groups.
  void Convert(bool isRounding);
  // Negative groups borrow from the group above; a negative top means the value went below
  // zero, which clamps to zero as subtraction does.
  void ConvertToPositive();
  // Upper groups become whole, their fractions flowing down one group at a time; below group 0
  // they are dropped when isRounding, else group 0 keeps its fraction.
  void ConvertToUint(bool isRounding);
  // Groups of 1000 or more carry upward, growing the list.
  void ConvertToNumberStandard();
  // Drops leading zero groups, keeping at least one.
  void ClearListDataElement();

  friend bool operator==(const Number& a, const Number& b);

 private:
  // listData, or a single zero group when it is empty.
  std::span<const float> Groups() const;
  void SubtractGroups(std::span<const float> other, bool isRounding);
  float ComparePercent(const Number& numbSample) const;
};

// Groups least significant first, for test failures and logs: "(550, 1)".
std::ostream& operator<<(std::ostream& out, const Number& number);

// Saved as {"listData": [...]}. Loading never fails: a missing or damaged list, and groups that
// are not non-negative finite numbers, read as zero; the result is normalised (group 0 keeps a
// fraction, groups of 1000 or more carry).
void to_json(nlohmann::ordered_json& j, const Number& number);
void from_json(const nlohmann::ordered_json& j, Number& number);
