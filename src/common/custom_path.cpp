/*
 * Turns the child transforms of a scene object into a chain of cubic curves and tells where a
 * given fraction of the chain lies. The fraction becomes a segment and a place in it through the
 * stored lengths, and that pair becomes a world position through the two end points and their
 * handles. GetInforPath and DividePath trust the stored lengths and sample counts, so
 * CalculateLengths has to run again after points move or their answers no longer fit the curve.
 */
#include "common/custom_path.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace KVR::ActionLib {

using platform::Transform;
using platform::Vector3;

Transform* CustomPath::GetPoint(int order) const {
  Transform* t = transform();
  if (!t || order < 0 || order >= t->childCount()) return nullptr;
  return t->GetChild(order);
}

int CustomPath::PointCount() const {
  return transform() ? transform()->childCount() : 0;
}

Vector3 CustomPath::GetPos(Transform* startPoint, Transform* endPoint, float d) const {
  // A missing end, as for a segment index past the last point, gives this object's own position.
  if (!startPoint || !endPoint) return transform()->position();
  Vector3 p0 = startPoint->position();
  Vector3 p3 = endPoint->position();
  // A point without its handles acts as its own handle.
  Vector3 p1 = startPoint->childCount() > 1 ? startPoint->GetChild(1)->position() : p0;
  Vector3 p2 = endPoint->childCount() > 0 ? endPoint->GetChild(0)->position() : p3;
  float u = 1.f - d;
  return p0 * (u * u * u) + p1 * (3.f * u * u * d) + p2 * (3.f * u * d * d) + p3 * (d * d * d);
}

CustomPath::PointInPath CustomPath::GetInforPath(float t) const {
  float a = totalLength * t;
  int segments = static_cast<int>(pathLengths.size());
  // With lengths 2 and 3 and t = 0.6, a is 3; segment 0 takes 2 off and leaves 1, so the result is
  // segment 1 at 1/3.
  for (int i = 0; i < segments; ++i) {
    float length = pathLengths[static_cast<size_t>(i)];
    if (a <= length) return {i, length > 0 ? a / length : 0.f};
    a -= length;
  }
  // Reached when rounding or a t above 1 leaves length over: the end of the last segment.
  return {std::max(segments - 1, 0), 1.f};
}

Vector3 CustomPath::GetPos(PointInPath point) const {
  return GetPos(GetPoint(point.pathOrder), GetPoint(point.pathOrder + 1), point.delta);
}

Vector3 CustomPath::GetPos(float totalDelta) const {
  return GetPos(GetInforPath(totalDelta));
}

std::vector<CustomPath::PointInPath> CustomPath::DividePath(int numbSegment) const {
  std::vector<PointInPath> out;
  int last = static_cast<int>(divisionSegments.size()) - 1;
  if (numbSegment <= 0 || last < 0) return out;
  out.push_back({0, 0});
  float spacing = totalLength / static_cast<float>(numbSegment);
  int i = 0, k = 0;
  auto samples = [&](int segment) {
    return std::max(1, divisionSegments[static_cast<size_t>(segment)]);
  };
  auto at = [&] { return PointInPath{i, static_cast<float>(k) / static_cast<float>(samples(i))}; };
  // The next sample, moving to the next segment when k reaches n - 1; false at the very end.
  auto advance = [&] {
    int n = samples(i);
    // With n = 20 an inner segment uses samples 0 to 18 and the last segment goes on to 19, so no
    // returned place has delta 1.
    if (k + 1 >= n - 1 && i < last) {
      ++i;
      k = 0;
      return true;
    }
    if (k + 1 < n) {
      ++k;
      return true;
    }
    return false;
  };
  Vector3 previous = GetPos(at());
  for (int p = 1; p < numbSegment; ++p) {
    // Measured anew for each place; an overshoot past the spacing is not taken off the next one,
    // hence the rough spacing.
    float sum = 0;
    while (true) {
      if (!advance()) break;  // the rest land on the last sample
      Vector3 here = GetPos(at());
      sum += Vector3::Distance(previous, here);
      previous = here;
      if (sum >= spacing) break;
    }
    out.push_back(at());
  }
  return out;
}

void CustomPath::CalculateLengths(int samplesPerSegment) {
  samplesPerSegment = std::max(1, samplesPerSegment);
  int segments = SegmentCount();
  divisionSegments.assign(static_cast<size_t>(segments), samplesPerSegment);
  pathLengths.assign(static_cast<size_t>(segments), 0.f);
  totalLength = 0;
  for (int i = 0; i < segments; ++i) {
    Vector3 previous = GetPos(PointInPath{i, 0});
    float length = 0;
    // Runs up to and including samplesPerSegment so the last piece ends at delta 1. Straight
    // pieces cut corners, so the sum never exceeds the true length, rounding aside.
    for (int k = 1; k <= samplesPerSegment; ++k) {
      Vector3 here = GetPos(PointInPath{i, static_cast<float>(k) / samplesPerSegment});
      length += Vector3::Distance(previous, here);
      previous = here;
    }
    pathLengths[static_cast<size_t>(i)] = length;
    totalLength += length;
  }
}

}  // namespace KVR::ActionLib
