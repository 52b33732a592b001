// The autoplayer's choice of marketing campaign: the dearest open line, only when it sells
// clearly above the mean and no campaign or wait runs.

#include "autoplay/marketing_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

TEST(MarketingChoiceTest, PromotesTheDearestLineOnlyWhereItPays) {
  struct Case {
    const char* what;
    std::vector<MarketedLine> lines;
    bool running;
    std::optional<int> wanted;
  };
  const Case cases[] = {
      {"the dearest of three, wherever it sits in the list", {{3, 10}, {4, 40}, {5, 20}}, false, 4},
      {"nothing while a campaign or its wait runs", {{3, 10}, {4, 40}}, true, std::nullopt},
      {"a single line gets every order anyway", {{3, 50}}, false, std::nullopt},
      {"no line open", {}, false, std::nullopt},
      {"lines that sell alike gain nothing", {{3, 20}, {4, 21}}, false, std::nullopt},
      {"just above a tenth over the mean pays", {{3, 20}, {4, 25}}, false, 4},
      {"lines that earn nothing yet", {{3, 0}, {4, 0}}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CampaignWorthStarting(c.lines, c.running), c.wanted);
  }
}

}  // namespace
