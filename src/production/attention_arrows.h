#pragma once
// Which lines point an arrow at themselves. On a late map most lines can be levelled at once,
// and an arrow on each tells the player nothing: only the few best steps get one. A line that
// can be opened comes first (a new product is the biggest step), then the priciest affordable
// level-ups, which belong to the lines that earn most.

#include <cstddef>
#include <vector>

struct ArrowCandidate {
  bool affordable = false;  // its next step (opening or a level) is paid for now
  bool opensLine = false;   // the step opens the line
  double price = 0;
};

inline constexpr std::size_t kMostLineArrows = 2;

// One flag per candidate, in order; ties keep the earlier line.
std::vector<bool> ArrowsShown(const std::vector<ArrowCandidate>& lines,
                              std::size_t most = kMostLineArrows);
