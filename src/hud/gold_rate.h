#pragma once
// Gold per minute as the HUD shows it: what the player earned over the last minute of play.
// Spending is not income, so only rises of the gold count are summed; a fresh map starts over
// and shows nothing until enough play has passed for the figure to mean something.

#include <deque>
#include <optional>
#include <utility>

#include "values/number.h"

class GoldRate {
 public:
  static constexpr float kWindowSeconds = 60;
  static constexpr float kFirstFigureSeconds = 10;

  void Reset();
  void Advance(float seconds);
  // The gold count now; a rise since the last call is earned gold.
  void Observe(const Number& gold);
  // Nothing before kFirstFigureSeconds of play; until a whole window has passed, the gains so
  // far are scaled up to a minute.
  std::optional<Number> PerMinute() const;

 private:
  float now_ = 0;
  bool seen_ = false;
  Number last_;
  std::deque<std::pair<float, Number>> gains_;
};
