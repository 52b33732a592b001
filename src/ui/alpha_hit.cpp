/*
 * Gives the image on its object an alpha threshold, or logs a warning and changes nothing without
 * one.
 */
#include "ui/alpha_hit.h"

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/log.h"

void AlphaHit::Awake() {
  auto* image = GetComponent<platform::Image>();
  if (!image) {
    platform::Log::Warning("AlphaHit on " + gameObject()->name() + " has no image");
    return;
  }
  image->alphaHitTestMinimumThreshold = kMinimumAlpha;
}
