#pragma once
// Depth layering of the top-down oblique map: lower on screen is in front. Every map sprite and
// world canvas shares one sorting layer and takes its order from its world height, 20 orders a
// unit. Static map objects carry this component; moving characters and machines apply
// GetLayerFormY themselves with their own offsets (guest +3, carried product -1, machine icon
// +1, make icon +2, order table canvas +2).

#include <vector>

#include "core/game_event_base.h"
#include "platform/game_object.h"

class GameLayerUpdate : public GameEventBase {
 public:
  int deltaOrder = 0;                              // added to the object's own order
  std::vector<platform::GameObject*> childLayers;  // drawn just in front, in list order
  int startChildAddLayer = 0;                      // added to the children's orders

  // 5000 - trunc(20 y): higher on the map is further back.
  static int GetLayerFormY(float y);
  void UpdateLayer();

  void OnRegisterEvent() override;
  void Start() override;

 private:
  void OnStartGame() {}
};
