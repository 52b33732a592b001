#include "autoplay/marketing_choice.h"

namespace {

// Below this gain over the mean sale the campaign's shifted orders are not worth the taps.
constexpr double kWorthwhileGain = 1.1;

}  // namespace

std::optional<int> CampaignWorthStarting(const std::vector<MarketedLine>& openLines,
                                         bool campaignOrWaitRunning) {
  if (campaignOrWaitRunning || openLines.size() < 2) return std::nullopt;
  const MarketedLine* dearest = nullptr;
  double sum = 0;
  for (const MarketedLine& line : openLines) {
    sum += line.revenue;
    if (!dearest || line.revenue > dearest->revenue) dearest = &line;
  }
  const double mean = sum / static_cast<double>(openLines.size());
  if (mean <= 0 || dearest->revenue < kWorthwhileGain * mean) return std::nullopt;
  return dearest->productType;
}
