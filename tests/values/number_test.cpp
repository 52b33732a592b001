/*
 * Checks base-1000 arithmetic on Number, whose listData holds float groups with the least
 * significant first, so {550, 1} is 1550. Most checks compare the whole group list, which exposes
 * a lost carry, a leftover zero on top or a dropped fraction that the short display text would
 * hide. Tables of cases feed parameterised tests, and their inputs are built group by group
 * without normalising, so malformed lists can be used as well. Results too large to list by hand
 * are judged by their form and by their approximate value. The later parts cover setup,
 * comparison, percentages, text and loading from JSON.
 */
#include "values/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "values/short_data_number.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A Number holding exactly these groups (least significant first), normal or not.
Number Raw(std::vector<float> groups) {
  // Assigning the list directly bypasses setup and carrying, so groups above 999, negative or NaN
  // groups and an empty list reach the tested call as written.
  Number number;
  number.listData = std::move(groups);
  return number;
}

// `count` groups, all 0 but the most significant one, `top`.
std::vector<float> TopOf(std::size_t count, float top) {
  // count must be at least 1, since back() on an empty vector is undefined. TopOf(11, 3) stands
  // for 3 * 1000^10.
  std::vector<float> groups(count, 0.0f);
  groups.back() = top;
  return groups;
}

// Folds the groups from the top down: {7, 1} gives 1 * 1000 + 7 = 1007. It works in long double
// because the huge cases go past the largest float, about 3.4e38. An empty list gives 0.
long double ValueOf(const Number& number) {
  long double value = 0.0L;
  for (std::size_t i = number.listData.size(); i-- > 0;) {
    value = value * 1000.0L + number.listData[i];
  }
  return value;
}

// Normal form means at least one group, each from 0 to below 1000, a fraction in group 0 only, and
// no zero on top unless it is the sole group. The ASSERT leaves only this helper, so the calling
// test carries on after it fails.
void ExpectNormalForm(const Number& number) {
  ASSERT_FALSE(number.listData.empty());
  for (std::size_t i = 0; i < number.listData.size(); ++i) {
    const float group = number.listData[i];
    EXPECT_GE(group, 0.0f) << "group " << i << " of " << number;
    EXPECT_LT(group, 1000.0f) << "group " << i << " of " << number;
    if (i > 0) {
      EXPECT_EQ(group, std::trunc(group)) << "group " << i << " of " << number;
    }
  }
  if (number.listData.size() > 1) {
    EXPECT_NE(number.listData.back(), 0.0f) << number;
  }
}

// ---- Arithmetic ----

enum class Op { kAdd, kAddInt, kSubtract, kSubtractInt, kMultiply, kDivide };

// One row of the arithmetic table. The op decides which operand is read; the others keep neutral
// values. Both the in-place and the returning form are run against the same expected groups.
struct ArithmeticCase {
  const char* name;
  Op op;
  std::vector<float> start;
  std::vector<float> number;  // operand of the Number forms
  int value = 0;              // operand of the int forms
  float factor = 0.0f;        // operand of multiply and divide
  std::vector<float> expected;
  // When true, the fraction of group 0 is dropped: 0.5 + 0.25 gives 0 instead of 0.75.
  bool isRounding = true;
};

ArithmeticCase WithNumber(const char* name, Op op, std::vector<float> start,
                          std::vector<float> number, std::vector<float> expected,
                          bool isRounding = true) {
  return {name, op, std::move(start), std::move(number), 0, 0.0f, std::move(expected), isRounding};
}

// Takes no rounding flag, because ApplyReturning calls the int form of AddNumber without one. A
// row that did not round would test different things in the two forms.
ArithmeticCase WithInt(const char* name, Op op, std::vector<float> start, int value,
                       std::vector<float> expected) {
  return {name, op, std::move(start), {}, value, 0.0f, std::move(expected), true};
}

ArithmeticCase WithFactor(const char* name, Op op, std::vector<float> start, float factor,
                          std::vector<float> expected, bool isRounding = true) {
  return {name, op, std::move(start), {}, 0, factor, std::move(expected), isRounding};
}

// GoogleTest finds this overload by argument type and prints the case name, where it would
// otherwise dump the raw bytes of the struct.
void PrintTo(const ArithmeticCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs the in-place form of the operation on n. It has to cover the same ops as ApplyReturning, as
// each row goes through both.
void ApplySelf(Number& n, const ArithmeticCase& c) {
  switch (c.op) {
    case Op::kAdd:
      n.AddNumberSelf(Raw(c.number), c.isRounding);
      break;
    case Op::kAddInt:
      n.AddNumberSelf(c.value, c.isRounding);
      break;
    case Op::kSubtract:
      n.SubtractSelf(Raw(c.number), c.isRounding);
      break;
    case Op::kSubtractInt:
      n.SubtractSelf(c.value, c.isRounding);
      break;
    case Op::kMultiply:
      n.MultiplySelf(c.factor, c.isRounding);
      break;
    case Op::kDivide:
      n.DivideSelf(c.factor, c.isRounding);
      break;
  }
}

Number ApplyReturning(const Number& n, const ArithmeticCase& c) {
  switch (c.op) {
    case Op::kAdd:
      return n.AddNumber(Raw(c.number), c.isRounding);
    case Op::kAddInt:
      return n.AddNumber(c.value);  // int cases all round
    case Op::kSubtract:
      return n.Subtract(Raw(c.number), c.isRounding);
    case Op::kSubtractInt:
      return n.Subtract(c.value, c.isRounding);
    case Op::kMultiply:
      return n.Multiply(c.factor, c.isRounding);
    case Op::kDivide:
      return n.Divide(c.factor, c.isRounding);
  }
  // Reached only if op holds none of the listed values; it gives the function a return on every
  // path.
  return n;
}

// Expected lists are exact. For {1, 1} times 0.3, the top group's 0.3 moves down as 300, and the
// 0.3 left in group 0 is rounded away, giving {300}. For a million over 3, 333.33 leaves a third
// that moves down as another 333.33, giving {333, 333}. Results below zero clamp to {0}: 1005 -
// 2000 does not go negative.
const ArithmeticCase kArithmeticCases[] = {
    // Add and carry.
    WithNumber("ZeroPlusZero", Op::kAdd, {0}, {0}, {0}),
    WithNumber("999PlusOneCarries", Op::kAdd, {999}, {1}, {0, 1}),
    WithNumber("CarryRunsThroughEveryGroup", Op::kAdd, {999, 999, 999}, {1}, {0, 0, 0, 1}),
    WithNumber("CarryIntoLongerOperand", Op::kAdd, {500}, {500, 999, 2}, {0, 0, 3}),
    WithNumber("FractionKeptWithoutRounding", Op::kAdd, {0.5f}, {0.25f}, {0.75f}, false),
    WithNumber("FractionDroppedWithRounding", Op::kAdd, {0.5f}, {0.25f}, {0}),
    WithNumber("FractionsCarryPastAWhole", Op::kAdd, {999.75f}, {0.5f}, {0.25f, 1}, false),
    WithInt("IntCarries", Op::kAddInt, {999}, 1, {0, 1}),
    // INT_MAX reaches the groups through float, as 2147483648.
    WithInt("IntMaxThroughFloat", Op::kAddInt, {0}, INT_MAX, {648, 483, 147, 2}),
    WithInt("NegativeIntBorrows", Op::kAddInt, {5, 1}, -10, {995}),
    WithInt("NegativeIntPastZeroClamps", Op::kAddInt, {5}, -10, {0}),
    WithInt("NegativeIntDeepBorrowPastZeroClamps", Op::kAddInt, {5, 1}, -2000, {0}),
    // Subtract and borrow.
    WithNumber("SubtractEqualIsZero", Op::kSubtract, {5, 1}, {5, 1}, {0}),
    WithNumber("SubtractLargerIsZero", Op::kSubtract, {5, 1}, {0, 2}, {0}),
    WithNumber("BorrowAcrossZeroGroups", Op::kSubtract, {0, 0, 1}, {1}, {999, 999}),
    WithNumber("BorrowTrimsTop", Op::kSubtract, {5, 1}, {6}, {999}),
    WithNumber("FractionBorrowKept", Op::kSubtract, {0.5f, 1}, {0.75f}, {999.75f}, false),
    WithNumber("FractionBorrowRounded", Op::kSubtract, {0.5f, 1}, {0.75f}, {999}),
    WithInt("SubtractIntBorrows", Op::kSubtractInt, {0, 1}, 1, {999}),
    WithInt("SubtractIntEqualIsZero", Op::kSubtractInt, {0, 1}, 1000, {0}),
    WithInt("SubtractNegativeIntAdds", Op::kSubtractInt, {7}, -5, {12}),
    // Multiply: fractions flow down a group at a time.
    WithFactor("DoubleCarriesTwice", Op::kMultiply, {999, 999}, 2, {998, 999, 1}),
    WithFactor("HalfOfOneRounded", Op::kMultiply, {1}, 0.5f, {0}),
    WithFactor("HalfOfOneKept", Op::kMultiply, {1}, 0.5f, {0.5f}, false),
    WithFactor("HalfOfThousandMovesDown", Op::kMultiply, {0, 1}, 0.5f, {500}),
    WithFactor("FractionOfBothGroups", Op::kMultiply, {1, 1}, 0.3f, {300}),
    WithFactor("ThousandShiftsAGroup", Op::kMultiply, {12, 0, 3}, 1000, {0, 12, 0, 3}),
    WithFactor("TimesZero", Op::kMultiply, {12, 0, 3}, 0, {0}),
    // Divide.
    WithFactor("HalveThousand", Op::kDivide, {0, 1}, 2, {500}),
    WithFactor("HalveOneKept", Op::kDivide, {1}, 2, {0.5f}, false),
    WithFactor("QuarterOfMillion", Op::kDivide, {0, 0, 1}, 4, {0, 250}),
    WithFactor("ThirdOfMillion", Op::kDivide, {0, 0, 1}, 3, {333, 333}),
};

class NumberArithmetic : public testing::TestWithParam<ArithmeticCase> {};

// The two forms start from separate copies of the groups, so the first run cannot influence the
// second. The last check catches a returning form that writes through to its source.
TEST_P(NumberArithmetic, SelfChangesTheInstanceAndReturningFormLeavesItAlone) {
  const ArithmeticCase& c = GetParam();
  Number self = Raw(c.start);
  ApplySelf(self, c);
  EXPECT_EQ(self.listData, c.expected) << "got " << self;

  const Number source = Raw(c.start);
  const Number returned = ApplyReturning(source, c);
  EXPECT_EQ(returned.listData, c.expected) << "got " << returned;
  EXPECT_EQ(source.listData, c.start);
}

// The case name becomes part of the test name, so names must be unique within the table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, NumberArithmetic, testing::ValuesIn(kArithmeticCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 1000 / 7 is 142.857..., and times 60 that is 8571.4, so the final rounding gives {571, 8}.
// Rounding belongs on the last step of such a chain.
TEST(NumberArithmeticFlow, DivisionKeepsItsFractionForTheMultiplyThatFollows) {
  // Revenue per minute: 1000 gold every 7 seconds, times 60.
  const Number revenue = Number().SetupData(1000);
  EXPECT_EQ(revenue.Divide(7, false).Multiply(60, true).listData, (std::vector<float>{571, 8}));
  // Rounding the division first loses 0.857 per second: 142 * 60.
  EXPECT_EQ(revenue.Divide(7, true).Multiply(60, true).listData, (std::vector<float>{520, 8}));
}

// The operand is the very list being written, so a loop that reads a group after changing it would
// go wrong. Doubling 999,550 gives 1,999,100, and subtracting that from itself must leave a single
// zero group.
TEST(NumberArithmeticFlow, AddingOrSubtractingItselfIsSafe) {
  Number gold = Raw({550, 999});
  gold.AddNumberSelf(gold);
  EXPECT_EQ(gold.listData, (std::vector<float>{100, 999, 1}));
  gold.SubtractSelf(gold);
  EXPECT_EQ(gold.listData, (std::vector<float>{0}));
}

// ---- Huge values ----

struct HugeCase {
  const char* name;
  std::vector<float> start;
  // Chooses between DivideSelf and MultiplySelf; factor is the divisor or the multiplier
  // accordingly.
  bool divide;
  float factor;
};

void PrintTo(const HugeCase& c, std::ostream* out) {
  *out << c.name;
}

const HugeCase kHugeCases[] = {
    {"TimesTenToThe30", {1}, false, 1e30f},                      // one group far past 1000
    {"TimesFloatMaxSpillsPastFloat", {999, 999}, false, 3e38f},  // group products overflow float
    {"DivideByDenormal", {7, 1}, true, 1e-40f},                  // so do quotients
};

class NumberHugeValues : public testing::TestWithParam<HugeCase> {};

TEST_P(NumberHugeValues, CarrySpreadsOverGroupsAndKeepsTheValue) {
  const HugeCase& c = GetParam();
  Number number = Raw(c.start);
  // Worked out before the call below, which overwrites number in place.
  const long double expected = c.divide ? ValueOf(number) / c.factor : ValueOf(number) * c.factor;
  if (c.divide) {
    number.DivideSelf(c.factor);
  } else {
    number.MultiplySelf(c.factor);
  }
  ExpectNormalForm(number);
  // Each group covers three decimal digits, so 1e30 needs floor(30 / 3) + 1 = 11 groups. The value
  // itself is compared as a ratio, because float groups cannot hold such results exactly.
  EXPECT_EQ(number.listData.size(),
            static_cast<std::size_t>(std::floor(std::log10(expected) / 3)) + 1);
  EXPECT_NEAR(static_cast<double>(ValueOf(number) / expected), 1.0, 1e-5) << number;
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberHugeValues, testing::ValuesIn(kHugeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberCarry, RemainderIsFloatFmodAndCarryIsTheTruncatedFloatQuotient) {
  // Near multiples of 1000, with fractions, and around 2^24 where floats stop holding fractions.
  const float groups[] = {1000.0f,    1999.9999f,   2999.9998f,  1000.0001f,  123456.79f,
                          999999.94f, 16777215.0f,  16777216.0f, 16777218.0f, 2147483648.0f,
                          1e9f,       4.2949673e9f, 1e20f,       999999.0f,   1000999.5f};
  // Take 1000999.5: the remainder 999.5 stays in group 0 with its fraction, and the truncated
  // quotient 1000 spreads into {0, 1}, so the whole list is {999.5, 0, 1}.
  for (const float group : groups) {
    Number number = Raw({group});
    number.ConvertToNumberStandard();
    // Each input is at least 1000 and so must carry. The ASSERT also guards the begin() + 1 range
    // below.
    ASSERT_GE(number.listData.size(), 2u) << group;
    EXPECT_EQ(number.listData[0], std::fmod(group, 1000.0f)) << group;
    // The upper groups hold trunc(group / 1000) in float, spread again in base 1000.
    Number quotient = Raw({std::trunc(group / 1000.0f)});
    quotient.ConvertToNumberStandard();
    EXPECT_EQ(std::vector<float>(number.listData.begin() + 1, number.listData.end()),
              quotient.listData)
        << group;
  }
}

// Compares two routes to 1e30, carrying one oversized group and multiplying 1. If they spread the
// value differently, equal amounts would compare as unequal.
TEST(NumberHugeValuesFlow, RawHugeGroupNormalisesToTheSameGroups) {
  Number raw = Raw({1e30f});
  raw.Convert(true);
  Number multiplied = Raw({1});
  multiplied.MultiplySelf(1e30f);
  ExpectNormalForm(raw);
  EXPECT_EQ(raw.listData, multiplied.listData);
  // Eleven groups put the top one at index 10, whose suffix is k.
  EXPECT_EQ(raw.DisplayNumber(), "1k");
}

// ---- Sound handling of input the game should never produce ----

TEST(NumberUnsoundInput, FactorThatIsNotFiniteAndNonNegativeLeavesTheValue) {
  const std::vector<float> start = {550, 1};
  for (float factor : {kNaN, kInf, -kInf, -2.0f}) {
    Number number = Raw(start);
    number.MultiplySelf(factor);
    EXPECT_EQ(number.listData, start) << "multiply by " << factor;
  }
  // Both zeros are refused as divisors, while as multipliers they are accepted and give {0}.
  for (float factor : {0.0f, -0.0f, kNaN, kInf, -kInf, -2.0f}) {
    Number number = Raw(start);
    number.DivideSelf(factor);
    EXPECT_EQ(number.listData, start) << "divide by " << factor;
  }
  // Still normalised when the factor is refused.
  EXPECT_EQ(Raw({1500}).Multiply(kNaN).listData, (std::vector<float>{500, 1}));
}

// Infinity divided by 1000 is still infinity, so a carry loop waiting for the group to shrink
// would never finish. Non-finite groups count as 0 and the finite ones are scaled as usual: {1,
// inf} over 0.5 becomes {2}.
TEST(NumberUnsoundInput, ScalingNonFiniteGroupsEnds) {
  EXPECT_EQ(Raw({kInf, 1}).Multiply(2).listData, (std::vector<float>{0, 2}));
  EXPECT_EQ(Raw({1, kInf}).Divide(0.5f).listData, (std::vector<float>{2}));
  EXPECT_EQ(Raw({kNaN, 3}).Multiply(2).listData, (std::vector<float>{0, 6}));
  EXPECT_EQ(Raw({5, -kInf}).Multiply(2).listData, (std::vector<float>{10}));
}

TEST(NumberUnsoundInput, TimesNegativeZeroIsPlainZero) {
  const Number number = Raw({550, 1}).Multiply(-0.0f);
  EXPECT_EQ(number.listData, (std::vector<float>{0}));
  // -0.0 compares equal to 0.0, so the list check above cannot tell them apart. Only the sign bit
  // shows a negative zero, which would otherwise print as "-0".
  EXPECT_FALSE(std::signbit(number.listData[0]));
  EXPECT_EQ(number.DisplayNumber(), "0");
}

TEST(NumberUnsoundInput, EmptyListReadsAsZero) {
  const Number empty = Raw({});
  EXPECT_EQ(empty.DisplayNumber(), "0");
  EXPECT_EQ(empty.FullInforNumber(false), "0 ");
  EXPECT_EQ(empty.IntValue(), 0);
  EXPECT_EQ(empty.Compare(0), 0.0f);
  EXPECT_EQ(empty, Number());
  EXPECT_FALSE(empty.IsOverLoad());
  EXPECT_EQ(empty.MakeShort().powerOf, 0);
  EXPECT_EQ(empty.MakeShort().coeff, 0.0f);
  EXPECT_EQ(empty.PercentOf(Raw({5})), 0.0f);
  // A value at or above its sample counts as 100 percent, and 5 is above 0, so no division by zero
  // takes place.
  EXPECT_EQ(Raw({5}).PercentOf(empty), 100.0f);

  EXPECT_EQ(empty.AddNumber(Raw({5})).listData, (std::vector<float>{5}));
  EXPECT_EQ(empty.AddNumber(7).listData, (std::vector<float>{7}));
  EXPECT_EQ(empty.Subtract(Raw({5})).listData, (std::vector<float>{0}));
  EXPECT_EQ(empty.Multiply(3).listData, (std::vector<float>{0}));
  EXPECT_EQ(Raw({5}).AddNumber(empty).listData, (std::vector<float>{5}));
  EXPECT_EQ(Raw({5}).Subtract(empty).listData, (std::vector<float>{5}));
  // After taking an empty Number, the int form must still end up with a group 0 to add to.
  EXPECT_EQ(Number().SetupData(empty).SetupData(1500).listData, (std::vector<float>{500, 1}));
}

struct RawConvertCase {
  const char* name;
  std::vector<float> start;
  std::vector<float> expected;
};

void PrintTo(const RawConvertCase& c, std::ostream* out) {
  *out << c.name;
}

// Negative groups borrow from above: {-5000, 10} is 10000 - 5000, so {0, 5}. When the groups above
// cannot cover the debt, as in {5, -1}, the whole value becomes 0. The -1e30 row would take far
// too long if it borrowed one unit at a time.
const RawConvertCase kRawConvertCases[] = {
    {"NaNGroupIsZero", {kNaN, 1}, {0, 1}},
    {"InfiniteTopIsDropped", {5, kInf}, {5}},
    {"NegativeInfinityIsZero", {-kInf, 3}, {0, 3}},
    {"DeepNegativeBorrowsAtOnce", {-5000, 10}, {0, 5}},
    {"NegativeBeyondFloatResolution", {-1e30f, 5}, {0}},
    {"NegativeTopClampsToZero", {5, -1}, {0}},
    {"EmptyGetsOneGroup", {}, {0}},
};

class NumberRawConvert : public testing::TestWithParam<RawConvertCase> {};

TEST_P(NumberRawConvert, NormalisesToASoundValue) {
  Number number = Raw(GetParam().start);
  number.Convert(true);
  EXPECT_EQ(number.listData, GetParam().expected) << "got " << number;
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberRawConvert, testing::ValuesIn(kRawConvertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each step is called directly, without Convert, on groups that are not finite. Every call has to
// return, and a group has to remain after the last one; normal form is demanded only after the
// full Convert.
TEST(NumberUnsoundInput, EveryStepAloneStopsOnNonFiniteGroups) {
  Number number = Raw({kInf, -kInf, kNaN, 5});
  number.ConvertToNumberStandard();
  number.ConvertToPositive();
  number.ConvertToUint(true);
  number.ClearListDataElement();
  EXPECT_FALSE(number.listData.empty());
  number.Convert(true);
  ExpectNormalForm(number);
}

// ---- Setup ----

TEST(NumberSetup, IntArraySetsGroupsAndKeepsTheRest) {
  // Only as many groups as the array holds are overwritten, counted from group 0. {7} over {1, 2,
  // 3} leaves {7, 2, 3}, so a shorter array neither shrinks nor clears the list.
  Number number = Raw({1, 2, 3});
  number.SetupData({7});
  EXPECT_EQ(number.listData, (std::vector<float>{7, 2, 3}));
  const std::vector<int> designerGroups = {1500, -3};
  number.SetupData(std::span<const int>(designerGroups));
  EXPECT_EQ(number.listData, (std::vector<float>{1500, -3, 3}));  // no normalisation
}

// This form adds to the present value and does not replace it: 600 twice is 1200, which carries
// into {200, 1}.
TEST(NumberSetup, IntAddsToGroupZeroAndCarries) {
  EXPECT_EQ(Number().SetupData(1234567).listData, (std::vector<float>{567, 234, 1}));
  EXPECT_EQ(Number().SetupData(600).SetupData(600).listData, (std::vector<float>{200, 1}));
}

TEST(NumberSetup, NumberFormCopiesTheList) {
  Number source = Raw({5, 1});
  Number copy;
  // Changing the copy afterwards shows that the two do not share one list.
  copy.SetupData(source).AddNumberSelf(1);
  EXPECT_EQ(source.listData, (std::vector<float>{5, 1}));
  EXPECT_EQ(copy.listData, (std::vector<float>{6, 1}));
}

TEST(NumberSetup, ResetIsZero) {
  Number number = Raw({5, 1, 7});
  // Going back to one group matters: three zero groups would not be normal form.
  number.Reset();
  EXPECT_EQ(number.listData, (std::vector<float>{0}));
}

// A value written as coeff * 1000^powerOf, with the groups it should produce.
struct PowerCase {
  const char* name;
  int powerOf;
  float coeff;
  std::vector<float> expected;
};

void PrintTo(const PowerCase& c, std::ostream* out) {
  *out << c.name;
}

// The whole part of coeff goes into the top group and its thousandths into the group below: power
// 2 with 12.56 gives {0, 560, 12}. A zero top is kept here, so {500, 0} is not normal form.
// INT_MIN is listed because negating it overflows int.
const PowerCase kPowerCases[] = {
    {"OneAndAHalfThousand", 1, 1.5f, {500, 1}},    {"SingleGroupTruncates", 0, 7.9f, {7}},
    {"ThreeGroups", 2, 12.56f, {0, 560, 12}},      {"BelowOneLeavesAZeroTop", 1, 0.5f, {500, 0}},
    {"NegativePowerScalesDown", -1, 5000.0f, {5}}, {"NegativePowerBelowOne", -1, 500.0f, {0}},
    {"MostNegativePower", INT_MIN, 1e30f, {0}},    {"NaNCoeff", 1, kNaN, {0, 0}},
    {"NegativeCoeff", 1, -2.0f, {0, 0}},           {"InfiniteCoeff", 0, kInf, {0}},
};

class NumberSetupPower : public testing::TestWithParam<PowerCase> {};

TEST_P(NumberSetupPower, BuildsTopGroupAndThousandths) {
  const PowerCase& c = GetParam();
  // Five groups are more than any row expects, so an old group left behind would show up in the
  // comparison.
  Number number = Raw({4, 4, 4, 4, 4});
  EXPECT_EQ(number.SetupData(c.powerOf, c.coeff).listData, c.expected);
  const ShortDataNumber record{c.powerOf, c.coeff};
  EXPECT_EQ(record.NumberValue().listData, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberSetupPower, testing::ValuesIn(kPowerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Compare, percent, int and short forms ----

struct CompareCase {
  std::vector<float> a;
  std::vector<float> b;
  // Not limited to a sign: {0.5} against {0.25} gives 0.25.
  float expected;
};

TEST(NumberCompare, OrdersByGroupCountThenTopDown) {
  const CompareCase cases[] = {
      {{5, 1}, {999}, 1},  // more groups wins
      {{5, 1}, {6, 1}, -1},       {{5, 1}, {5, 1}, 0},
      {{0, 0, 1}, {999, 999}, 1}, {{999, 2}, {0, 3}, -1},  // top group decides before lower ones
      {{0.5f}, {0.25f}, 0.25f},   {{}, {0}, 0},
  };
  for (const CompareCase& c : cases) {
    EXPECT_EQ(Raw(c.a).Compare(Raw(c.b)), c.expected) << Raw(c.a) << " vs " << Raw(c.b);
  }
}

TEST(NumberCompare, IntFormComparesWithTheIntsGroups) {
  EXPECT_EQ(Number().Compare(0), 0.0f);
  EXPECT_EQ(Raw({0, 1}).Compare(1000), 0.0f);
  EXPECT_EQ(Raw({0, 1}).Compare(999), 1.0f);
  // The int is turned into groups through float, which rounds INT_MAX up to 2147483648; hence 648
  // and not 647 in the lowest group.
  EXPECT_EQ(Raw({648, 483, 147, 2}).Compare(INT_MAX), 0.0f);
  EXPECT_GT(Number().Compare(-5), 0.0f);
}

// The sign is the reverse of Compare: the larger value yields -1, so sorting on "less than 0" puts
// the largest first. Equal values yield 0, which keeps that predicate a valid strict ordering for
// std::sort.
TEST(NumberCompare, CompareToSortsLargestFirst) {
  EXPECT_EQ(Raw({0, 1}).CompareTo(Raw({999})), -1);
  EXPECT_EQ(Raw({999}).CompareTo(Raw({0, 1})), 1);
  EXPECT_EQ(Raw({7, 1}).CompareTo(Raw({7, 1})), 0);

  std::vector<Number> prices = {Raw({5}), Raw({0, 0, 1}), Raw({999}), Raw({0, 1}), Raw({5})};
  std::sort(prices.begin(), prices.end(),
            [](const Number& a, const Number& b) { return a.CompareTo(b) < 0; });
  const std::vector<Number> expected = {Raw({0, 0, 1}), Raw({0, 1}), Raw({999}), Raw({5}),
                                        Raw({5})};
  EXPECT_EQ(prices, expected);
}

// The fourth group stands for 1000^3, so the limit is passed as soon as a normalised value has
// four groups.
TEST(NumberCompare, OverLoadStartsAtOneBillion) {
  EXPECT_FALSE(Raw({999, 999, 999}).IsOverLoad());
  EXPECT_TRUE(Raw({0, 0, 0, 1}).IsOverLoad());
  EXPECT_TRUE(Raw({0, 0, 0, 0, 1}).IsOverLoad());
}

// Converting a float outside the range of int is undefined behaviour in C++, so the limit has to
// be applied before the cast. Thirty groups sum to infinity in float and must end at INT_MAX too.
TEST(NumberIntValue, SumsInFloatAndSaturates) {
  const struct {
    std::vector<float> groups;
    int expected;
  } cases[] = {
      {{}, 0},
      {{0.75f}, 0},
      {{0, 1}, 1000},
      {{999, 999, 999}, 1000000000},  // 999,999,999 has no float; the nearest is 1e9
      {{648, 483, 147, 2}, INT_MAX},  // 2^31 itself is out of range
      {{0, 0, 0, 3}, INT_MAX},
      {TopOf(30, 999), INT_MAX},  // past float range
  };
  for (const auto& c : cases) EXPECT_EQ(Raw(c.groups).IntValue(), c.expected) << Raw(c.groups);
}

TEST(NumberPercent, SmallSamplesDivideIntValues) {
  EXPECT_EQ(Raw({5}).PercentOf(Raw({5})), 100.0f);
  EXPECT_EQ(Raw({6}).PercentOf(Raw({5})), 100.0f);
  EXPECT_EQ(Raw({0, 2}).PercentOf(Raw({999})), 100.0f);
  // Zero of zero is 100 because the value is not below its sample; 0 / 0 would give NaN.
  EXPECT_EQ(Number().PercentOf(Number()), 100.0f);
  EXPECT_EQ(Raw({250}).PercentOf(Raw({0, 1})), 25.0f);
  EXPECT_FLOAT_EQ(Raw({1}).PercentOf(Raw({3})), 100.0f / 3.0f);
  // A sample below one whole unit has no int value to divide by.
  EXPECT_EQ(Raw({0.25f}).PercentOf(Raw({0.5f})), 0.0f);
}

// The results move in steps of 1/1024 of the sample, which is ten halvings. 300 is 256 + 32 + 8 +
// 4, so its percentage adds up as 25 + 3.125 + 0.78125 + 0.390625 = 29.296875. A value of 5 is
// below the smallest step and gives 0.
TEST(NumberPercent, OverloadedSamplesApproximateByHalving) {
  const Number sample = Raw({0, 0, 0, 24, 1});  // 1,024 billion: every halving is exact
  const struct {
    std::vector<float> value;
    float expected;
  } cases[] = {
      {{0, 0, 0, 512}, 50.0f},
      {{0, 0, 0, 300}, 29.296875f},      // 300/1024
      {{0, 0, 0, 750}, 73.2421875f},     // 750/1024
      {{0, 0, 0, 23, 1}, 99.90234375f},  // the most it gives below the sample
      {{5}, 0.0f},
      {{0, 0, 0, 24, 1}, 100.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Raw(c.value).PercentOf(sample), c.expected) << Raw(c.value);
  }
}

// The coefficient joins the top group and the one below it, 12 + 560 / 1000 = 12.56, and
// NumberValue turns it back into the same groups.
TEST(NumberShort, MakeShortGivesPowerAndCoefficient) {
  const ShortDataNumber twelveA = Raw({560, 12}).MakeShort();
  EXPECT_EQ(twelveA.powerOf, 1);
  EXPECT_FLOAT_EQ(twelveA.coeff, 12.56f);
  EXPECT_EQ(twelveA.NumberValue().listData, (std::vector<float>{560, 12}));

  const ShortDataNumber seven = Raw({7}).MakeShort();
  EXPECT_EQ(seven.powerOf, 0);
  EXPECT_EQ(seven.coeff, 7.0f);
}

// A coefficient of 0 must give 0 even with power INT_MAX, where 1000^powerOf is past float range
// and 0 times infinity would be NaN. At the other end, a negative power scales down: 500 at power
// -1 is 0.5, truncated to 0.
TEST(NumberShort, ShortDataIntValueTruncatesAndSaturates) {
  const struct {
    ShortDataNumber record;
    int expected;
  } cases[] = {
      {{1, 1.5f}, 1500},    {{0, 7.9f}, 7},    {{2, 2.5f}, 2500000},       {{4, 1.0f}, INT_MAX},
      {{-1, 5000.0f}, 5},   {{-1, 500.0f}, 0}, {{INT_MAX, 1.0f}, INT_MAX}, {{INT_MAX, 0.0f}, 0},
      {{INT_MIN, 1.0f}, 0}, {{0, kNaN}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.record.IntValue(), c.expected) << c.record.powerOf << ", " << c.record.coeff;
  }
}

// ---- Text ----

TEST(NumberDisplay, ShortFormWithOneTruncatedDecimalBelow99) {
  const struct {
    std::vector<float> groups;
    const char* expected;
  } cases[] = {
      {{0}, "0"},
      {{}, "0"},
      {{999}, "999"},
      {{0, 1}, "1a"},
      {{550, 1}, "1.5a"},
      {{50, 1}, "1a"},
      {{550, 99}, "99a"},
      {{550, 98}, "98.5a"},
      {{999, 150}, "150a"},
      {{560, 12}, "12.5a"},
      {{199, 1}, "1.1a"},  // truncated, not rounded
      {{999, 999, 5}, "5.9b"},
      {{0.5f}, "0.5"},
      {{0.0001f}, "0.0001"},
      {{16777215.0f}, "16777215"},  // un-normalised single groups show their float text
      {{16777216.0f}, "16777216"},
      {{1e30f}, "1e+30"},
      {TopOf(11, 3), "3k"},
      {TopOf(22, 7), "7AQ"},
      {TopOf(23, 1), "1XX"},
      {TopOf(40, 2), "2XX"},
  };
  for (const auto& c : cases) EXPECT_EQ(Raw(c.groups).DisplayNumber(), c.expected) << Raw(c.groups);
  EXPECT_EQ(Number().DisplayNumber(), "0");
}

// The index is the position of the top group, and group 0 has no suffix. The letters skip j: 9 is
// i and 10 is k. From 22 on every index shares XX, so the text no longer tells such magnitudes
// apart.
TEST(NumberDisplay, SuffixTable) {
  const struct {
    int coefficient;
    const char* expected;
  } cases[] = {{0, ""},    {1, "a"},   {9, "i"},   {10, "k"},       {11, "l"}, {12, "m"},
               {13, "AI"}, {21, "AQ"}, {22, "XX"}, {INT_MAX, "XX"}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(Number::Parameter(c.coefficient), c.expected);
}

// With true, zero groups are left out, so the value 0 yields an empty string. With false they are
// listed too.
TEST(NumberDisplay, FullInforListsEveryGroupWithATrailingBlank) {
  EXPECT_EQ(Raw({500, 0, 3}).FullInforNumber(true), "3b 500 ");
  EXPECT_EQ(Raw({500, 0, 3}).FullInforNumber(false), "3b 0a 500 ");
  EXPECT_EQ(Raw({0}).FullInforNumber(true), "");
  EXPECT_EQ(Raw({0.5f}).FullInforNumber(false), "0.5 ");
}

// ---- Saving ----

TEST(NumberJson, RoundTripsEveryGroupExactly) {
  const std::vector<std::vector<float>> values = {
      {0}, {550, 1}, {0.3f}, {1.0f / 3.0f, 7}, TopOf(13, 1)};
  for (const auto& groups : values) {
    nlohmann::ordered_json j = Raw(groups);
    EXPECT_EQ(j.get<Number>().listData, groups) << j.dump();
  }
  EXPECT_EQ(nlohmann::ordered_json(Raw({550, 1})).dump(), R"({"listData":[550,1]})");
  // The stored text must be the shortest one that reads back as the same float. Widened to double,
  // 0.3f would be written as 0.3000000119...
  EXPECT_EQ(nlohmann::ordered_json(Raw({0.3f})).dump(), R"({"listData":[0.3]})");
}

// Entries that are no number, negative or beyond float range become 0 but keep their place, so
// ["5", null, true, 7] leaves 7 in the fourth group. The result is then normalised: 1.5 in group 1
// moves 500 down, and zero groups on top are trimmed.
TEST(NumberJson, DamagedSaveLoadsAsASoundValue) {
  const struct {
    const char* text;
    std::vector<float> expected;
  } cases[] = {
      {R"({})", {0}},
      {R"([1, 2])", {0}},
      {R"("12a")", {0}},
      {R"({"listData": 5})", {0}},
      {R"({"listData": []})", {0}},
      {R"({"listData": ["5", null, true, 7]})", {0, 0, 0, 7}},
      {R"({"listData": [{"a": 1}, [2]]})", {0}},
      {R"({"listData": [-5, 3]})", {0, 3}},
      {R"({"listData": [1500]})", {500, 1}},
      {R"({"listData": [0, 1.5]})", {500, 1}},
      {R"({"listData": [0.5]})", {0.5f}},
      {R"({"listData": [-0.0]})", {0}},
      {R"({"listData": [1e300, 2]})", {0, 2}},
      {R"({"listData": [5, 0, 0]})", {5}},
  };
  for (const auto& c : cases) {
    const Number number = nlohmann::ordered_json::parse(c.text).get<Number>();
    EXPECT_EQ(number.listData, c.expected) << c.text << " gave " << number;
    EXPECT_FALSE(std::signbit(number.listData[0])) << c.text;
  }

  // Built in code because JSON text has no way to write NaN.
  nlohmann::ordered_json notANumber;
  notANumber["listData"] = {kNaN, 4.0f};
  EXPECT_EQ(notANumber.get<Number>().listData, (std::vector<float>{0, 4}));
}

}  // namespace
