#pragma once
// A rewarded-ad flow for tests: records every placement asked for and answers with `answer` at
// once, or, with `late`, holds the callback until the test answers as a video that has played.

#include <utility>
#include <vector>

#include "core/rewarded_ads.h"

namespace testing_support {

class ScriptedRewardedAds : public RewardedAds {
 public:
  void ShowRewardAds(AdsLocation location, AdsCallBack callBack) override {
    requests.push_back(location);
    if (late) {
      pending = std::move(callBack);
    } else if (callBack) {
      callBack(answer);
    }
  }
  // The held video ends with `result`.
  void Answer(AdsResult result) {
    AdsCallBack callBack = std::move(pending);
    pending = nullptr;
    if (callBack) callBack(result);
  }

  AdsResult answer = AdsResult::skip;
  bool late = false;
  AdsCallBack pending;
  std::vector<AdsLocation> requests;
};

// A fixture `Base` whose tests answer every video through `ads_`: installed once the base has
// set the game up (its reset clears the installed flow) and taken out before it tears down.
template <class Base>
class WithScriptedAds : public Base {
 protected:
  using Base::Base;
  void SetUp() override {
    Base::SetUp();
    RewardedAds::Install(&ads_);
  }
  void TearDown() override {
    RewardedAds::Install(nullptr);
    Base::TearDown();
  }

  ScriptedRewardedAds ads_;
};

}  // namespace testing_support
