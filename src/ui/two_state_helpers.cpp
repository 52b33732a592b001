/*
 * Writes one of two stored looks, or a sprite picked by index, into a linked image or shadow, and
 * copies outline settings to a text; an unset link makes the call do nothing.
 */
#include "ui/two_state_helpers.h"

#include "platform/text.h"

void ImageColorStats::ChangeStats(bool enable) {
  if (icon) icon->color = enable ? enableColor : disableColor;
}

void ShadowColorStats::ChangeStats(bool enable) {
  if (shadow) shadow->effectColor = enable ? shadowEnableColor : shadowDisableColor;
}

void ImageStats::ChangeStats(bool enable) {
  if (icon) icon->sprite = enable ? enableSpriteChanges : disableSpriteChanges;
}

void ImageArrayStats::ChangeStats(int index) {
  // Negative values must be refused before the cast to size_t, which would turn -1 into a huge
  // position.
  if (!icon || index < 0 || index >= static_cast<int>(sprites.size())) return;
  icon->sprite = sprites[static_cast<size_t>(index)];
}

void TextOutline::Start() {
  Apply();
}

void TextOutline::Apply() {
  if (auto* text = GetComponent<platform::Text>()) {
    text->outlineColor = outLineColor;
    text->outlineWidth = outLineWidth;
    text->faceDilate = faceDilate;
  }
}
