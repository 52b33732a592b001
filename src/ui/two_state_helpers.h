#pragma once
// Two-state visual helpers: swap a colour, a shadow colour or a sprite between an "on" and an
// "off" look, or pick a sprite from a list.

#include <vector>

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/image.h"

class ImageColorStats : public platform::Component {
 public:
  platform::Image* icon = nullptr;
  platform::Color enableColor = platform::Color::white();
  platform::Color disableColor{0.6f, 0.6f, 0.6f, 1};
  void ChangeStats(bool enable);
};

class ShadowColorStats : public platform::Component {
 public:
  platform::Shadow* shadow = nullptr;
  platform::Color shadowEnableColor{0, 0, 0, 0.5f};
  platform::Color shadowDisableColor{0, 0, 0, 0.2f};
  void ChangeStats(bool enable);
};

class ImageStats : public platform::Component {
 public:
  platform::Image* icon = nullptr;
  const platform::Sprite* enableSpriteChanges = nullptr;
  const platform::Sprite* disableSpriteChanges = nullptr;
  void ChangeStats(bool enable);
};

class ImageArrayStats : public platform::Component {
 public:
  platform::Image* icon = nullptr;
  std::vector<const platform::Sprite*> sprites;
  // An index outside the list leaves the sprite as it is.
  void ChangeStats(int index);
};

// Applies an outline to this object's text before its first frame (or at once, by Apply, for a
// text measured before it is drawn).
class TextOutline : public platform::Component {
 public:
  platform::Color outLineColor{0, 0, 0, 1};
  float outLineWidth = 0.25f;
  float faceDilate = 0.2f;
  void Start() override;
  void Apply();
};
