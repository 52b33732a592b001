#pragma once
// Which product line the built-in player would start a marketing campaign for now. While a
// campaign runs most orders ask for its line, so the campaign pays when that line sells dearer
// than the open lines do on average: the dearest line, when it beats their mean by a tenth. None
// while a campaign or its wait runs, or with a single line open (it gets every order anyway).

#include <optional>
#include <vector>

struct MarketedLine {
  int productType = -1;
  double revenue = 0;  // gold per sale now
};

std::optional<int> CampaignWorthStarting(const std::vector<MarketedLine>& openLines,
                                         bool campaignOrWaitRunning);
