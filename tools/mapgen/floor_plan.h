#pragma once
// From a map's intent (how wide, which kitchen, how many seats, tables, lines and staff) to its
// layout file. Everything is laid out on floor cells, bottom to top:
//
//   sidewalk        two rows; guests wait here and leave here
//   front fence     with the door in the middle
//   entrance aisle
//   dining bands    three rows each: waiters' row, tables, guests' bench behind the tables
//   counter         guests in front, single seats on the counter, waiters behind
//   pass (indirect) chefs put food on the pass tables, waiters pick it up below
//   kitchen rows    product lines: a line board and its machines, cooks in the aisle beside
//   back wall
//
// The generator never places two things on one cell; the content check then proves with the
// game's own path finder that every standing point can be walked to.

#include <string>
#include <vector>

#include "json_format.h"

namespace mapgen {

// The art and decoration a theme dresses its maps in (sprite and template names).
struct ThemeKit {
  std::string theme;  // "our_town": file names and text keys
  int themeType = 0;
  std::string tileMap;                    // the floor template under the whole map (ground outside)
  std::vector<std::string> floorDining;   // cycled as a pattern over the dining room
  std::vector<std::string> floorKitchen;  // and over the kitchen
  std::string floorPattern = "checker";   // "checker", "rows" or "columns"
  std::string sidewalk, wall, wallSide, fence, doorMat;
  std::string counter, table, bench, lineBody, machineBox;
  std::string ground;  // stretched under the whole view, so no bare backdrop shows around a map
  std::vector<std::string> wallDecor;     // hung along the back wall, cycled
  std::vector<std::string> cornerDecor;   // standing in free dining corners; they block
  std::vector<std::string> fenceDecor;    // planters on the front fence
  std::vector<std::string> outsideDecor;  // on the ground below the sidewalk
  std::vector<std::string> guestLooks, waiterLooks, chefLooks;
  std::string helperLook;
  std::string mapIcon, mapBanner, miniIcon;
  // The theme's own dish for each product type ("LV1_M1": {"name", "item", "icon", "particle"}):
  // its name and art replace the product's on this theme's maps. Empty: the products as the
  // economy names them.
  Json dishes = Json::object();
};

struct MapIntent {
  int mapId = 0;
  int width = 10;             // floor cells across, side walls included
  // "direct": waiters cook and serve; "indirect": chefs and a pass; "conveyor": cooks put the
  // dishes on a belt that runs past the guests' seats, and guests pay at a cashier.
  std::string kitchen;
  int machinesPerLine = 3;
  std::vector<int> levelUnlock;  // star level that opens machine i of a line
  int counterSeats = 3, counterUnlocked = 2;
  std::string opening = "right";  // side of the gap in the counter (and the kitchen door)
  std::vector<int> tables;        // seats per table, in unlock order
  int passTables = 0;
  int waiters = 1, waitersUnlocked = 1;
  int chefs = 0, chefsUnlocked = 0;
  bool partTime = true;
  int spareGuests = 1;  // guests beyond one per seat
};

ThemeKit ReadThemeKit(const Json& json, const std::string& file);
MapIntent ReadMapIntent(const Json& json, const std::string& file);

// A generated layout and what the catalogue needs to know about it.
struct GeneratedMap {
  std::string resourceName;  // "maps/our_town_1"
  Json json;
  float firstLineY = 0;  // world height of the first product line (tutorial camera)
};

// Art of the machines that make a product, by product type ("LV1_M1"): "icon" (the machine),
// "item" (drawn while cooking), "particle" (0 smoke, 1 water, 2 cut). A product without an
// entry gets a plain machine box.
using ProductArt = Json;

// Throws std::runtime_error naming the map when the intent cannot be laid out.
GeneratedMap GenerateMap(const ThemeKit& kit, const MapIntent& intent, const ProductArt& art,
                         float cellSize);

}  // namespace mapgen
