/*
 * Ranks indices instead of the candidates themselves, so each flag can be written back at its
 * line's original position.
 */
#include "production/attention_arrows.h"

#include <algorithm>
#include <numeric>

std::vector<bool> ArrowsShown(const std::vector<ArrowCandidate>& lines, std::size_t most) {
  std::vector<std::size_t> order(lines.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const ArrowCandidate& x = lines[a];
    const ArrowCandidate& y = lines[b];
    if (x.affordable != y.affordable) return x.affordable;
    if (x.opensLine != y.opensLine) return x.opensLine;
    return x.price > y.price;
  });
  std::vector<bool> shown(lines.size(), false);
  // Affordable lines sort first, so the first unaffordable one ends the loop. Affordable level-ups
  // priced 5, 9 and 7 flag the 9 and the 7.
  for (std::size_t i = 0; i < order.size() && i < most && lines[order[i]].affordable; ++i) {
    shown[order[i]] = true;
  }
  return shown;
}
