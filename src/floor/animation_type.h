#pragma once
// The named animations every walking figure plays; a value's name is the animation's name in
// the figure's look.

enum class AnimationType : int {
  Run_c = 0,              // walking (all characters)
  Idle = 1,               // a guest standing at its order position
  Sad = 2,                // a staff member becoming free, any character arriving home
  Idle_Cook1 = 3,         // a staff member taking an order or cooking
  Run_CarryFood = 4,      // a staff member walking with a product
  Alien_FlyinandOut = 5,  // the visitor figure
  Alien_Idle = 6,
  Idle_Talk = 7,   // the tutorial guide
  Idle_Sleep = 8,  // a part-time staff member whose time is up
};

const char* AnimationTypeName(AnimationType type);
