#pragma once
// Shows an object with the pop-in preset, or at once. StarAnimation picks which of its two
// stars (the opened one or the maxed one) it shows.

#include "platform/canvas.h"
#include "platform/component.h"
#include "platform/game_object.h"

class ObjectAnimationBase : public platform::Component {
 public:
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::GameObject* showObject = nullptr;

  void Show();
  void ShowIdle();
};

class StarAnimation : public ObjectAnimationBase {
 public:
  platform::GameObject* startOpen = nullptr;
  platform::GameObject* startMax = nullptr;

  void ShowOpen();
  void ShowMax();
};
