#pragma once
// The map being played, as the load bound it to the product registry: its configuration and its
// global index (7 x group id + map id). The features of this folder read it here, so they follow
// one binding.

struct MapStats;

namespace current_map {

// Null while no map is bound.
MapStats* Stats();
// 0 while no map is bound.
int Index();

}  // namespace current_map
