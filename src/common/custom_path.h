#pragma once
// A smooth path laid out in a scene: a chain of cubic Bezier segments through the children of
// this object. Every point has two children of its own, its incoming (child 0) and outgoing
// (child 1) handle; segment i runs from point i to point i + 1. The segment lengths and sample
// counts are authored data stored with the path; nothing recomputes them while the game runs.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace KVR::ActionLib {

class CustomPath : public platform::Component {
 public:
  struct PointInPath {
    int pathOrder = 0;  // segment index
    float delta = 0;    // 0..1 within the segment
    bool operator==(const PointInPath&) const = default;
  };

  std::vector<int> divisionSegments;  // samples per segment, for DividePath
  std::vector<float> pathLengths;     // per segment
  float totalLength = 0;

  platform::Transform* GetPoint(int order) const;  // null when absent
  int PointCount() const;
  int SegmentCount() const { return PointCount() > 1 ? PointCount() - 1 : 0; }

  // (1-d)^3 P0 + 3(1-d)^2 d P1 + 3(1-d) d^2 P2 + d^3 P3 with P0 = startPoint, P1 its outgoing
  // handle, P2 endPoint's incoming handle, P3 = endPoint (world positions).
  platform::Vector3 GetPos(platform::Transform* startPoint, platform::Transform* endPoint,
                           float delta) const;
  // The segment and place in it at t (0..1) of the whole length.
  PointInPath GetInforPath(float t) const;
  platform::Vector3 GetPos(PointInPath point) const;
  platform::Vector3 GetPos(float totalDelta) const;
  // `numbSegment` places of roughly equal spacing along the path, the first at the start.
  std::vector<PointInPath> DividePath(int numbSegment) const;

  // Authoring helper (the editor's "bake"): lengths from `samplesPerSegment` straight pieces
  // per segment; also sets every division count to that number.
  void CalculateLengths(int samplesPerSegment = 20);
};

}  // namespace KVR::ActionLib
