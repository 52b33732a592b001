#pragma once
// The map being played: its configuration and its global index (7 x group id + map id), as the
// product registry was bound to it, else as the load driver holds it. The features of this
// folder read it here, so they follow one binding.

struct MapStats;

namespace current_map {

// Null while no map is bound.
MapStats* Stats();
// 0 while no map is bound.
int Index();

}  // namespace current_map
