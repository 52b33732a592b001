#pragma once
// Pieces every character template of the map builds with: a child at a local point, a map
// sprite, and a figure's look, animation controller and parts drawer.

#include "platform/game_object.h"
#include "platform/math.h"

namespace platform {
class SpriteRenderer;
}
class CustomBase;

namespace figure_parts {

platform::GameObject* Child(platform::GameObject* parent, const char* name, bool active = true,
                            platform::Vector3 local = platform::Vector3::zero());
// A sprite on the map's sorting layer; an empty `sprite` leaves it to be set later.
platform::SpriteRenderer* Sprite(platform::GameObject* parent, const char* name, const char* sprite,
                                 platform::Vector3 local = platform::Vector3::zero(),
                                 float scale = 1.f, bool active = true);
// The figure under `root`: its skeleton, animation controller, drawer and speech canvas.
void Figure(CustomBase* custom, platform::GameObject* root);

}  // namespace figure_parts
