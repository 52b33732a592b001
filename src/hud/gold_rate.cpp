/*
 * Keeps the time and size of each rise in gold and scales their sum to a minute. Advance moves the
 * clock and drops old gains, so Observe stamps a rise with the time reached so far.
 */
#include "hud/gold_rate.h"

#include <algorithm>

void GoldRate::Reset() {
  now_ = 0;
  seen_ = false;
  last_ = Number();
  gains_.clear();
}

void GoldRate::Advance(float seconds) {
  if (seconds <= 0) return;
  now_ += seconds;
  while (!gains_.empty() && gains_.front().first <= now_ - kWindowSeconds) gains_.pop_front();
}

void GoldRate::Observe(const Number& gold) {
  // The first count after Reset is only a baseline; gold already held is not earned.
  if (seen_ && gold.Compare(last_) > 0) gains_.emplace_back(now_, gold.Subtract(last_));
  last_ = gold;
  seen_ = true;
}

std::optional<Number> GoldRate::PerMinute() const {
  if (now_ < kFirstFigureSeconds) return std::nullopt;
  Number sum;
  for (const auto& [at, gain] : gains_) sum.AddNumberSelf(gain);
  const float span = std::min(now_, kWindowSeconds);
  // 100 gold after 20 seconds is scaled by 60 / 20 to 300; from 60 seconds on the factor is 1.
  return sum.Multiply(kWindowSeconds / span);
}
