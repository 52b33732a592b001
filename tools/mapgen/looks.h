#pragma once
// Character looks from a short description: which face, which clothes, what shows from behind.
// Every look has the same parts and the skins "Front" and "Back", and shares its motions with
// the other people of the game (skeletons/human_motions.json).

#include <string>
#include <vector>

#include "json_format.h"

namespace mapgen {

struct GeneratedLook {
  std::string file;  // "skeletons/our_town_guest_1.json"
  Json json;
};

// `description`: {"looks": [{"name", "head", "body", "headBack", "bodyBack"?}, ...]}.
std::vector<GeneratedLook> GenerateLooks(const Json& description, const std::string& file);

}  // namespace mapgen
