/*
 * Checks easing functions and keyed animation curves against values worked out by hand. The easing
 * tests cover the end points, known points in between and the eases that leave the range from 0 to
 * 1. The curve tests build curves from keys, from the ready-made builders and from JSON content,
 * then evaluate them inside, at and beyond their keys. The JSON test reuses the first segment of
 * the hand-computed curve, so both ways of building it must give the same value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/animation_curve.h"
#include "platform/ease.h"
#include "platform/resources.h"
#include "support/content_error_matcher.h"

using platform::AnimationCurve;
using platform::Ease;
using platform::EaseValue;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Counts on the enum running from 0 without gaps and on InOutBounce being its last value; an
  // ease added after that would not be visited.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(e, 0.f), 0.f, 1e-5f) << platform::EaseName(e);
    EXPECT_NEAR(EaseValue(e, 1.f), 1.f, 1e-5f) << platform::EaseName(e);
    Ease parsed;
    // Each name has to parse back to the same ease, so that what EaseName writes can be read
    // again.
    ASSERT_TRUE(platform::ParseEase(platform::EaseName(e), parsed));
    EXPECT_EQ(parsed, e);
  }
  Ease unused;
  EXPECT_FALSE(platform::ParseEase("OutQuadratic", unused));
}

TEST(EaseTest, KnownPointsOfTheStandardCurves) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Worked from the closed forms: out-quad 1-(1-t)^2, in-out-cubic 4t^3 below one half,
  // back t^2((s+1)t-s) with s = 1.70158, bounce 7.5625 t^2 on its first arc.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1.f - 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBounce, 1.f / 2.75f, 1.f},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::InOutSine, 0.5f, 0.5f},
  };
  // Two of the cases worked through: in-out-quad at 0.75 is 1 - 2 * 0.25^2 = 0.875, and out-bounce
  // at 1/2.75 is 7.5625 / 7.5625 = 1, the end of its first arc.
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f)
        << platform::EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, BackAndElasticLeaveTheRange) {
  // The starting values lie on the wrong side of each limit, so the checks can pass only through a
  // sampled value. The samples run from 0.01 to 0.99.
  float minIn = 1, maxOut = 0, maxElastic = 0;
  for (int i = 1; i < 100; ++i) {
    float t = i / 100.f;
    minIn = std::min(minIn, EaseValue(Ease::InBack, t));
    maxOut = std::max(maxOut, EaseValue(Ease::OutBack, t));
    maxElastic = std::max(maxElastic, EaseValue(Ease::OutElastic, t));
  }
  EXPECT_LT(minIn, -0.09f) << "in-back pulls back about 10% first";
  EXPECT_GT(maxOut, 1.09f) << "out-back overshoots about 10%";
  EXPECT_GT(maxElastic, 1.2f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, 3.f), EaseValue(Ease::OutBack, 0.6f))
      << "a larger overshoot goes further";
}

TEST(AnimationCurveTest, HermiteSegmentsMatchHandComputedValues) {
  // Hermite basis at s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875;
  // at s = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
  AnimationCurve curve({{0, 0, 0, 2}, {2, 1, -1, 0.5f}, {3, -1, 0, 0}});
  // The keys above are written as time, value, incoming tangent, outgoing tangent. A segment uses
  // the outgoing tangent of its left key and the incoming one of its right key, each multiplied by
  // the segment's length dt.
  struct Case {
    float time;
    float expected;
  };
  const Case cases[] = {
      // First segment, dt = 2: 0.140625*2*2 + 0.15625*1 + (-0.046875)*2*(-1).
      {0.5f, 0.8125f},
      // dt = 2, s = 0.5: 0.125*2*2 + 0.5*1 + (-0.125)*2*(-1).
      {1.f, 1.25f},
      // Second segment, dt = 1, s = 0.5: 0.5*1 + 0.125*0.5 + 0.5*(-1) + (-0.125)*0.
      {2.5f, 0.0625f},
      // Keys themselves, and clamped outside.
      {0.f, 0.f},
      {2.f, 1.f},
      {3.f, -1.f},
      {-4.f, 0.f},
      {9.f, -1.f},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6f) << c.time;
}

TEST(AnimationCurveTest, BuildersStepsAndDegenerateCurves) {
  // The line runs from value 2 at time 0 to value 10 at time 4, so it climbs 2 per unit and is at
  // 4 when the time is 1.
  EXPECT_NEAR(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4.f, 1e-6f);
  // Flat ends: 0.15625 of the way at a quarter, symmetric about the middle.
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(smooth.Evaluate(0.75f), 0.84375f, 1e-6f);
  EXPECT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.4f), 7.f);

  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve stepped({{0, 3, 0, inf}, {1, 5, 0, 0}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 3.f) << "an infinite tangent holds the value";

  // A curve without keys gives 0, and one with a single key gives that key's value at other times
  // too.
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0.f);
  EXPECT_EQ(AnimationCurve({{1, 4, 0, 0}}).Evaluate(0), 4.f);

  AnimationCurve unsorted({{1, 1, 0, 0}, {0, 0, 0, 0}});
  // The constructor sorts its keys by time. AddKey keeps that order and returns the new key's
  // index: 0.5 falls between 0 and 1, so it is 1.
  EXPECT_EQ(unsorted.keys().front().time, 0.f);
  EXPECT_EQ(unsorted.AddKey({0.5f, 9, 0, 0}), 1);
}

TEST(AnimationCurveTest, ReadsKeysFromContentAndRejectsDisorder) {
  platform::Json json = platform::Json::parse(
      R"({"curve": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 2, "value": 1, "inTangent": -1}]})");
  platform::ContentReader reader(json, "test.json");
  // The outer tangents are left out of the JSON, which is allowed; they play no part in the one
  // segment between the two keys.
  AnimationCurve curve = AnimationCurve::Read(reader, "curve");
  ASSERT_EQ(curve.length(), 2u);
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.8125f, 1e-6f);

  platform::Json bad =
      platform::Json::parse(R"({"curve": [{"time": 1, "value": 0}, {"time": 0, "value": 1}]})");
  platform::ContentReader badReader(bad, "test.json");
  // Keys that go back in time are refused when read from content, whereas the constructor sorts
  // them. The call is wrapped in a lambda so that the matcher can run it and catch what it throws.
  EXPECT_THAT([&] { AnimationCurve::Read(badReader, "curve"); },
              testing_support::ThrowsContentError(testing::_, "curve"));
}

}  // namespace
