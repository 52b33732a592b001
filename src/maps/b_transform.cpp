/*
 * Copies a placement out of a scene transform and writes it back through either the local or the
 * world position.
 */
#include "maps/b_transform.h"

#include "platform/transform.h"

BTransform BTransform::From(const platform::Transform& transform) {
  BTransform out;
  out.position = transform.position();
  out.localPosition = transform.localPosition();
  out.rotation = transform.eulerAngles();
  out.localScale = transform.localScale();
  return out;
}

platform::Transform& BTransform::ConvertToLocalTrans(platform::Transform& transform) const {
  // The local position lands on the recorded spot only under a parent placed like the one it was
  // read from.
  transform.SetLocalPosition(localPosition);
  transform.SetEulerAngles(rotation);
  transform.SetLocalScale(localScale);
  return transform;
}

platform::Transform& BTransform::ConvertToTrans(platform::Transform& transform) const {
  transform.SetPosition(position);
  transform.SetEulerAngles(rotation);
  transform.SetLocalScale(localScale);
  return transform;
}
