#pragma once
// A sound asset by name, as configuration names it; the audio player resolves the name.

#include <string>

struct AudioClip {
  std::string name;  // empty: no clip set
};
