#pragma once
// A text in a rectangle, drawn from the glyph cache at the exact pixel size it appears at.
// Rich text, wrapping, alignment and best fit come from LayoutText; the outline (used on
// buttons and counters) is the glyph grown by a few pixels and drawn behind the face.

#include <string>

#include "platform/graphic.h"
#include "platform/text_layout.h"

namespace platform {

class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 40;
  FontFace fontStyle = FontFace::Regular;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool wrap = true;
  bool resizeTextForBestFit = false;
  float resizeTextMinSize = 10, resizeTextMaxSize = 60;
  float lineSpacing = 1;
  Color outlineColor{0, 0, 0, 1};
  // Fraction of the font size; 0 draws no outline.
  float outlineWidth = 0;
  float faceDilate = 0;

  Text() { raycastTarget = false; }
  void SetText(std::string value) { text = std::move(value); }
  // Laid out for the current rectangle (cached until something changes).
  const TextLayout& layout();
  void Populate(DrawContext& ctx) override;

 private:
  TextSettings Settings() const;

  TextLayout layout_;
  std::string laidText_;
  TextSettings laidSettings_;
  Vector2 laidSize_{-1, -1};
};

}  // namespace platform
