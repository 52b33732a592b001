#include "floor_plan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace mapgen {
namespace {

// Sorting layers by index, as the renderer lists them: floor art lies under everything,
// standing art shares the map layer with the characters and is ordered by height.
constexpr int kLayerBackground = 0;
constexpr int kLayerMap = 2;

// Where the machine art's hob is, in world units above the machine's pivot, and how large the
// tool on it is drawn (emoji art is one unit across).
constexpr float kHobY = 0.4f;
constexpr float kToolScale = 0.7f;
constexpr float kOnToolDy = 0.1f;

// The share of the screen's width the HUD's button columns take on each side (the game's
// ui/hud_columns.h), and the room kept over the back wall for the HUD's top bar, as a share of
// the view's width (three cells of a 13-cell view).
constexpr float kSideColumnShare = 0.141f;
constexpr float kHeadroomShare = 3.f / 13.f;

int LayerOrderForY(float y) {
  return 5000 - static_cast<int>(std::trunc(20.f * y));
}

// Whole numbers as integers, the rest to three decimals, so the files read like hand-made ones.
Json Num(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  if (r == std::floor(r) && std::fabs(r) < 1e6) return static_cast<int>(r);
  return r;
}

Json Vec2(float x, float y) {
  return Json::array({Num(x), Num(y)});
}

Json Vec3(float x, float y, float z) {
  return Json::array({Num(x), Num(y), Num(z)});
}

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw std::runtime_error(where + ": " + problem);
}

std::vector<std::string> Strings(const Json& j, const char* key, const std::string& file) {
  std::vector<std::string> out;
  if (!j.contains(key)) return out;
  if (!j.at(key).is_array()) Fail(file, std::string(key) + " must be a list of names");
  for (const Json& s : j.at(key)) out.push_back(s.get<std::string>());
  return out;
}

// What stands on a floor cell while the plan is drawn.
enum class Use { Free, Wall, Solid, Stand };

struct Cell {
  int x, y;
};

// Where guest g waits on the sidewalk: each row fills from both ends toward the middle, then
// the next row, so no two guests share a cell until every sidewalk cell has one.
Cell SidewalkHome(int g, int width, int rows) {
  const int along = g % width;
  const int x = along % 2 == 0 ? along / 2 : width - 1 - along / 2;
  return {x, (g / width) % rows};
}

class Plan {
 public:
  Plan(std::string name, int width, int height)
      : name_(std::move(name)),
        w_(width),
        h_(height),
        cells_(static_cast<size_t>(width * height), Use::Free) {}

  Use At(int x, int y) const { return cells_[Index(x, y)]; }
  bool IsFree(int x, int y) const { return Inside(x, y) && At(x, y) == Use::Free; }

  // A wall or a fixed obstacle listed as a collider.
  void Wall(int x, int y) { Put(x, y, Use::Wall, "a wall"); }
  // An object that blocks its own cell (position, pass table, line, machine).
  void Solid(int x, int y, const std::string& what) { Put(x, y, Use::Solid, what); }
  // Somewhere a character must be able to stand.
  void Stand(int x, int y, const std::string& what) {
    Check(x, y, what);
    if (At(x, y) == Use::Wall || At(x, y) == Use::Solid) {
      Fail(name_, what + " would stand on the blocked cell (" + std::to_string(x) + ", " +
                      std::to_string(y) + ")");
    }
    cells_[Index(x, y)] = Use::Stand;
  }

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  size_t Index(int x, int y) const { return static_cast<size_t>(y * w_ + x); }
  void Check(int x, int y, const std::string& what) const {
    if (!Inside(x, y)) {
      Fail(name_, what + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") lies outside the " + std::to_string(w_) + " x " + std::to_string(h_) +
                      " floor");
    }
  }
  void Put(int x, int y, Use use, const std::string& what) {
    Check(x, y, what);
    if (At(x, y) != Use::Free) {
      Fail(name_, what + " at (" + std::to_string(x) + ", " + std::to_string(y) +
                      ") overlaps something already placed there");
    }
    cells_[Index(x, y)] = use;
  }

  std::string name_;
  int w_, h_;
  std::vector<Use> cells_;
};

// One product line's place in the kitchen: the line board, then its machines.
struct Station {
  int x0 = 0;       // leftmost cell
  int y = 0;        // machine row
  int cookDy = -1;  // cooks stand one row below (-1) or above (+1)
  bool boardRight = false;
};

// Kitchen machine rows above the front aisle: row 0 faces down onto the front aisle, rows 1 and
// 2 stand back to back around the next aisle, and so on. Returns each row's y and cook side.
std::vector<std::pair<int, int>> KitchenRows(int frontAisle, int rows) {
  std::vector<std::pair<int, int>> out;
  int aisle = frontAisle;
  for (int r = 0; r < rows; ++r) {
    if (r % 2 == 0) {
      out.push_back({aisle + 1, -1});
    } else {
      out.push_back({aisle + 2, +1});
      aisle += 3;
    }
  }
  return out;
}

// Tables packed into bands left to right, in unlock order, one free cell between neighbours.
std::vector<std::vector<int>> PackTables(const std::vector<int>& tables, int innerWidth,
                                         const std::string& name) {
  std::vector<std::vector<int>> bands;
  std::vector<int> widths;  // used width per band
  for (int seats : tables) {
    if (seats < 1 || seats > innerWidth) {
      Fail(name, "a table of " + std::to_string(seats) + " seats does not fit the floor");
    }
    bool placed = false;
    for (size_t b = 0; b < bands.size(); ++b) {
      if (widths[b] + 1 + seats <= innerWidth) {
        bands[b].push_back(seats);
        widths[b] += 1 + seats;
        placed = true;
        break;
      }
    }
    if (!placed) {
      bands.push_back({seats});
      widths.push_back(seats);
    }
  }
  return bands;
}

// x of the first cell of each of `n` runs of the given widths, spread evenly over
// [first, first + span) with at least one free cell between runs.
std::vector<int> Spread(const std::vector<int>& widths, int first, int span) {
  int used = 0;
  for (int w : widths) used += w;
  const int gaps = static_cast<int>(widths.size()) + 1;
  const int spare = span - used;
  std::vector<int> xs;
  int x = first;
  for (size_t i = 0; i < widths.size(); ++i) {
    // Spare cells shared between the outer and inner gaps, the inner ones first.
    const int gap = (spare * static_cast<int>(i + 1)) / gaps - (spare * static_cast<int>(i)) / gaps;
    x += (i == 0) ? gap : std::max(1, gap);
    xs.push_back(x);
    x += widths[i];
  }
  return xs;
}

std::string ProductType(int mapId, int k) {
  return "LV" + std::to_string(mapId + 1) + "_M" + std::to_string(k + 1);
}

class MapBuilder {
 public:
  MapBuilder(const ThemeKit& kit, const MapIntent& intent, const ProductArt& art, float cellSize)
      : kit_(kit),
        in_(intent),
        art_(art),
        cs_(cellSize),
        name_("maps/" + kit.theme + "_" + std::to_string(intent.mapId + 1)) {}

  GeneratedMap Build();

 private:
  // A belt restaurant: seats along the belt's front run, the cooks' machines inside the loop,
  // a cashier by the door.
  GeneratedMap BuildConveyor();
  float W(float cell) const { return cell * cs_; }  // cell to world
  // Tiles (floor, street, walls, ground) go to the floor's list, drawn by one generator;
  // decoration (props) to the list that spawns one generator per entry.
  void Place(Json& list, const std::string& sprite, float x, float y, int layer, int order,
             Json scale);
  void Tile(const std::string& sprite, float x, float y, int layer, int order,
            Json scale = nullptr) {
    Place(tiles_, sprite, x, y, layer, order, std::move(scale));
  }
  void StandingTile(const std::string& sprite, float x, float y) {
    Tile(sprite, x, y, kLayerMap, LayerOrderForY(W(y)));
  }
  void Decor(const std::string& sprite, float x, float y, int layer, int order,
             Json scale = nullptr) {
    Place(decor_, sprite, x, y, layer, order, std::move(scale));
  }
  void StandingDecor(const std::string& sprite, float x, float y, Json scale = nullptr) {
    Decor(sprite, x, y, kLayerMap, LayerOrderForY(W(y)), std::move(scale));
  }
  void Collider(Plan& plan, int x, int y) {
    plan.Wall(x, y);
    colliders_.push_back(Json{{"colliderPos", Vec2(static_cast<float>(x), static_cast<float>(y))}});
  }
  Json Character(const std::string& kind, const std::string& name, const std::string& look,
                 Cell home) const {
    return Json{{"kind", kind},
                {"name", name},
                {"skeletonDataAssets", look},
                {"defaultPosition", Vec2(static_cast<float>(home.x), static_cast<float>(home.y))}};
  }
  // `guestDy` and `staffDy`: the rows, relative to the seat, where guest and waiter stand.
  Json OrderPos(const std::string& name, Cell at, int guestDy, int staffDy, bool faceRight,
                bool group, bool unlocked) const {
    Json p = Json::object();
    if (!name.empty()) p["name"] = name;
    p["defaultPosition"] = Vec2(static_cast<float>(at.x), static_cast<float>(at.y));
    p["posOrder"] = Vec2(0, W(static_cast<float>(guestDy)));
    p["posRequestOrder"] = Vec2(0, W(static_cast<float>(staffDy)));
    // UP: the guest sits above the seat, seen from the front; the waiter below, from behind.
    p["orderPosFace"] = guestDy > 0 ? 0 : 1;
    p["faceTarget"] = faceRight ? 1 : 0;
    if (group) {
      p["isInfoMerge"] = true;
      p["isGroup"] = true;
    }
    p["isUnlock"] = unlocked;
    return p;
  }
  // Cells of a row that no standing point uses, from the given side inward.
  std::vector<Cell> FreeCellsInRow(const Plan& plan, int y, bool fromRight, int count) const;

  const ThemeKit& kit_;
  const MapIntent& in_;
  const ProductArt& art_;
  float cs_;
  std::string name_;
  Json colliders_ = Json::array();
  Json tiles_ = Json::array();
  Json decor_ = Json::array();
};

void MapBuilder::Place(Json& list, const std::string& sprite, float x, float y, int layer,
                       int order, Json scale) {
  if (sprite.empty()) return;
  Json d{{"bodySprite", sprite}, {"pos", Vec2(W(x), W(y))}};
  if (!scale.is_null()) d["scale"] = std::move(scale);
  // Both default to 0, which floor tiles use.
  if (layer != 0) d["sortinglayer"] = layer;
  if (order != 0) d["orderLayer"] = order;
  list.push_back(std::move(d));
}

std::vector<Cell> MapBuilder::FreeCellsInRow(const Plan& plan, int y, bool fromRight,
                                             int count) const {
  std::vector<Cell> out;
  const int inner = in_.width - 2;
  for (int i = 0; i < inner && static_cast<int>(out.size()) < count; ++i) {
    const int x = fromRight ? in_.width - 2 - i : 1 + i;
    if (plan.IsFree(x, y)) out.push_back({x, y});
  }
  // A crowded row: homes may share cells with standing points (characters block nothing).
  for (int i = 0; static_cast<int>(out.size()) < count; ++i) {
    out.push_back({fromRight ? in_.width - 2 - (i % inner) : 1 + (i % inner), y});
  }
  return out;
}

GeneratedMap MapBuilder::Build() {
  const int width = in_.width;
  const int inner = width - 2;
  const bool indirect = in_.kitchen == "indirect";
  if (in_.kitchen == "conveyor") return BuildConveyor();
  if (in_.kitchen != "direct" && !indirect) {
    Fail(name_,
         "kitchen must be \"direct\", \"indirect\" or \"conveyor\", found \"" + in_.kitchen + "\"");
  }
  if (width < 8) Fail(name_, "a floor needs at least 8 cells across");
  const int lines = in_.mapId + 1;  // map m sells m + 1 product lines
  const bool openRight = in_.opening != "left";

  // Rows, bottom to top.
  const int sidewalkRows = 2, fenceRow = sidewalkRows, entrance = fenceRow + 1;
  const auto bands = PackTables(in_.tables, inner, name_);
  const int bandBase = entrance + 1;
  const int counterGuests = bandBase + 3 * static_cast<int>(bands.size());
  const int counterRow = counterGuests + 1;
  const int staffRow = counterRow + 1;
  const int passRow = indirect ? staffRow + 1 : -1;
  const int frontAisle = indirect ? passRow + 1 : staffRow;

  const int stationWidth = 1 + in_.machinesPerLine;
  const int perRow = (inner + 1) / (stationWidth + 1);
  if (perRow < 1)
    Fail(name_,
         "a line of " + std::to_string(in_.machinesPerLine) + " machines does not fit the kitchen");
  const int kitchenRows = (lines + perRow - 1) / perRow;
  const auto rows = KitchenRows(frontAisle, kitchenRows);
  const auto& lastRow = rows.back();
  const int wallRow = lastRow.first + (lastRow.second < 0 ? 1 : 2);
  const int height = wallRow + 1;
  Plan plan(name_, width, height);

  // Shell: front fence with the door, side walls, back wall.
  const int doorLeft = width / 2 - 1, doorRight = width / 2;
  for (int x = 0; x < width; ++x) {
    if (x != doorLeft && x != doorRight) Collider(plan, x, fenceRow);
  }
  for (int y = fenceRow + 1; y < wallRow; ++y) {
    Collider(plan, 0, y);
    Collider(plan, width - 1, y);
  }
  for (int x = 0; x < width; ++x) Collider(plan, x, wallRow);

  // Kitchen stations, first lines nearest the counter.
  std::vector<Station> stations;
  // Rows that stand back to back keep their stations on the same slots, so the gaps between
  // stations line up into walkways; only a last row against the wall is centred.
  const auto slots = Spread(std::vector<int>(static_cast<size_t>(perRow), stationWidth), 1, inner);
  for (int r = 0; r < kitchenRows; ++r) {
    const int inRow = std::min(perRow, lines - r * perRow);
    const bool againstWall = r + 1 == kitchenRows && r % 2 == 0;
    const auto xs =
        againstWall ? Spread(std::vector<int>(static_cast<size_t>(inRow), stationWidth), 1, inner)
                    : slots;
    for (int i = 0; i < inRow; ++i) {
      Station s;
      s.x0 = xs[static_cast<size_t>(i)];
      s.y = rows[static_cast<size_t>(r)].first;
      s.cookDy = rows[static_cast<size_t>(r)].second;
      s.boardRight = s.x0 + stationWidth / 2 > width / 2;
      stations.push_back(s);
    }
  }

  Json lineStats = Json::array();
  std::vector<int> cookXs;  // per front-aisle machine, so homes avoid them
  for (int k = 0; k < lines; ++k) {
    const Station& s = stations[static_cast<size_t>(k)];
    const std::string type = ProductType(in_.mapId, k);
    const int boardX = s.boardRight ? s.x0 + stationWidth - 1 : s.x0;
    plan.Solid(boardX, s.y, "the board of line " + type);
    Json machines = Json::array();
    for (int m = 0; m < in_.machinesPerLine; ++m) {
      const int mx = s.boardRight ? s.x0 + m : s.x0 + 1 + m;
      const std::string what = type + " machine " + std::to_string(m + 1);
      plan.Solid(mx, s.y, what);
      plan.Stand(mx, s.y + s.cookDy, "the cook of " + what);
      if (s.y + s.cookDy == frontAisle) cookXs.push_back(mx);
      const int unlock = m < static_cast<int>(in_.levelUnlock.size())
                             ? in_.levelUnlock[static_cast<size_t>(m)]
                             : m;
      const Json productArt =
          art_.is_object() && art_.contains(type) ? art_.at(type) : Json::object();
      const std::string item = productArt.value("item", "");
      Json machine{{"name", what}, {"particleType", productArt.value("particle", 0)}};
      machine["bodyBoxSprite"] = kit_.machineBox;
      // The tool sits on the hob and the product on top of it, both inside the machine's cell.
      const bool hasTool = productArt.contains("icon");
      if (hasTool) {
        machine["bodySprite"] = productArt["icon"];
        machine["machineIconTrans"] = Json{{"localPosition", Vec3(0, kHobY, 0)},
                                           {"localScale", Vec3(kToolScale, kToolScale, 1)}};
      }
      if (!item.empty()) {
        machine["bodyItemMakeSprite"] = item;
        machine["bodyItemMakePostion"] = Vec2(0, hasTool ? kHobY + kOnToolDy : kHobY);
      }
      machine["defaultPosition"] = Vec2(static_cast<float>(mx), static_cast<float>(s.y));
      machine["makeProductPos"] = Vec2(0, W(static_cast<float>(s.cookDy)));
      machine["hasItemMake"] = !item.empty();
      machine["hasUseBox"] = true;
      machine["levelUnlock"] = unlock;
      machines.push_back(std::move(machine));
    }
    // The line's panels open towards the middle of the floor so they stay on screen.
    const int popup = boardX < width / 3 ? 2 : (boardX >= width - width / 3 ? 1 : 0);
    lineStats.push_back(
        Json{{"name", type + " line"},
             {"defaultPosition", Vec2(static_cast<float>(boardX), static_cast<float>(s.y))},
             {"productStats", "products/" + type},
             {"popupMode", popup},
             {"bodySprite", kit_.lineBody},
             {"productMachineStats", std::move(machines)}});
  }

  // Counter with single seats; its gap lets staff out to the tables.
  const int openingX = openRight ? width - 2 : 1;
  const int counterFirst = openRight ? 1 : 2;
  const int counterCells = inner - 1;
  if (2 * in_.counterSeats - 1 > counterCells) {
    Fail(name_, std::to_string(in_.counterSeats) + " counter seats need " +
                    std::to_string(2 * in_.counterSeats - 1) + " cells, the counter has " +
                    std::to_string(counterCells));
  }
  Json orderPos = Json::array();
  {
    const int offset = (counterCells - (2 * in_.counterSeats - 1)) / 2;
    std::vector<int> seatXs;
    for (int i = 0; i < in_.counterSeats; ++i) seatXs.push_back(counterFirst + offset + 2 * i);
    for (int i = 0; i < in_.counterSeats; ++i) {
      const int x = seatXs[static_cast<size_t>(i)];
      const std::string what = "counter seat " + std::to_string(i + 1);
      plan.Solid(x, counterRow, what);
      plan.Stand(x, counterGuests, "the guest of " + what);
      plan.Stand(x, staffRow, "the waiter of " + what);
      orderPos.push_back(OrderPos("Counter seat " + std::to_string(i + 1), {x, counterRow}, -1, +1,
                                  x < width / 2, false, i < in_.counterUnlocked));
    }
    for (int x = counterFirst; x < counterFirst + counterCells; ++x) {
      if (plan.IsFree(x, counterRow)) Collider(plan, x, counterRow);
    }
  }

  // Tables: band 0 (the first tables to open) right below the counter.
  Json groups = Json::array();
  int tableNumber = 0;
  for (size_t b = 0; b < bands.size(); ++b) {
    const int staffY = counterGuests - 3 * static_cast<int>(b + 1);
    const int tableY = staffY + 1, guestY = staffY + 2;
    const auto xs = Spread(bands[b], 1, inner);
    for (size_t t = 0; t < bands[b].size(); ++t) {
      const int seats = bands[b][t];
      const int x0 = xs[t];
      ++tableNumber;
      const std::string table = "Table " + std::to_string(tableNumber);
      Json seatList = Json::array();
      for (int s = 0; s < seats; ++s) {
        const std::string what = table + " seat " + std::to_string(s + 1);
        plan.Solid(x0 + s, tableY, what);
        plan.Stand(x0 + s, guestY, "the guest of " + what);
        plan.Stand(x0 + s, staffY, "the waiter of " + what);
        seatList.push_back(OrderPos("", {x0 + s, tableY}, +1, -1, 2 * s + 1 < seats, true, false));
      }
      const float half = static_cast<float>(seats - 1) / 2.f;
      const float widthScale = static_cast<float>(seats) / 2.f;
      groups.push_back(
          Json{{"name", table},
               {"defaultPosition", Vec2(static_cast<float>(x0), static_cast<float>(tableY))},
               // Centred on its seats, standing on the lower edge of its row.
               {"editDefaultPos", Vec2(W(half), W(-0.35f))},
               {"body", Json{{"scale", Vec3(widthScale, 1, 1)}, {"bodySkin", kit_.table}}},
               // The bench is a child of the table, so the table's stretch already widens it.
               {"chairBody", Json{{"body", Json{{"localPosition", Vec3(0, W(1.f), 0)}}},
                                  {"bodySprite", kit_.bench},
                                  {"isUse", true}}},
               {"orderPosStats", std::move(seatList)},
               {"isUnlock", false}});
    }
  }

  // Pass between the chefs' kitchen and the waiters' aisle, with a door on the opening side.
  Json passTables = Json::array();
  if (indirect) {
    if (in_.passTables < 1 || in_.passTables > inner - 2) {
      Fail(name_, "an indirect kitchen needs 1 to " + std::to_string(inner - 2) + " pass tables");
    }
    const int passFirst = openRight ? 1 : 2;
    const auto xs =
        Spread(std::vector<int>(static_cast<size_t>(in_.passTables), 1), passFirst, inner - 1);
    for (int i = 0; i < in_.passTables; ++i) {
      const int x = xs[static_cast<size_t>(i)];
      const std::string what = "pass table " + std::to_string(i + 1);
      plan.Solid(x, passRow, what);
      plan.Stand(x, passRow + 1, "the chef at " + what);
      plan.Stand(x, passRow - 1, "the waiter at " + what);
      passTables.push_back(
          Json{{"name", "Pass " + std::to_string(i + 1)},
               {"defaultPosition", Vec2(static_cast<float>(x), static_cast<float>(passRow))},
               {"posOrder", Vec2(0, W(1))},
               {"posRequestOrder", Vec2(0, W(-1))}});
    }
    for (int x = passFirst; x < passFirst + inner - 1; ++x) {
      if (plan.IsFree(x, passRow)) Collider(plan, x, passRow);
    }
  }

  // Casts. One guest more than there are seats, so a bought seat never stays empty. Guests
  // wait on the sidewalk, spread out from both ends, and leave where they wait.
  int seats = in_.counterSeats;
  for (int t : in_.tables) seats += t;
  const int guestCount = seats + in_.spareGuests;
  Json guests = Json::array();
  for (int g = 0; g < guestCount; ++g) {
    const auto [x, y] = SidewalkHome(g, width, sidewalkRows);
    Json c = Character("CustomGuestStats", "Guest " + std::to_string(g + 1),
                       kit_.guestLooks[static_cast<size_t>(g) % kit_.guestLooks.size()], {x, y});
    c["outPos"] = Vec2(static_cast<float>(x), static_cast<float>(y));
    guests.push_back(std::move(c));
  }

  auto staffList = [&](int count, int unlocked, int firstId, const std::string& title,
                       const std::vector<std::string>& looks, const std::vector<Cell>& homes) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
      Json c =
          Character("CustomStaffStats", title + " " + std::to_string(i + 1),
                    looks[static_cast<size_t>(i) % looks.size()], homes[static_cast<size_t>(i)]);
      c["staffId"] = firstId + i;
      c["isUnlock"] = i < unlocked;
      c["isMain"] = i == 0;
      list.push_back(std::move(c));
    }
    return list;
  };
  // Waiters wait behind the counter near its gap; chefs in the aisle by the pass.
  const auto waiterHomes = FreeCellsInRow(plan, staffRow, openRight, in_.waiters + 1);
  Json waiters =
      staffList(in_.waiters, in_.waitersUnlocked, 0, "Waiter", kit_.waiterLooks, waiterHomes);
  Json chefs = Json::array();
  std::vector<Cell> chefHomes;
  if (indirect) {
    chefHomes = FreeCellsInRow(plan, frontAisle, !openRight, in_.chefs + 1);
    chefs = staffList(in_.chefs, in_.chefsUnlocked, in_.waiters, "Chef", kit_.chefLooks, chefHomes);
  }
  if (in_.partTime) {
    const Cell home = indirect ? chefHomes.back() : waiterHomes.back();
    Json helper = Character("CustomStaffPartTimeStats", "Part-timer", kit_.helperLook, home);
    (indirect ? chefs : waiters).push_back(std::move(helper));
  }

  // Camera: the whole width in view (half a cell of margin each side at least), and wide
  // enough that the product lines, which the player taps, stay clear of the HUD's button
  // columns down both sides (the side walls may pass under them). It pans up and down between
  // the street below the sidewalk and a headroom above the back wall, so that the HUD's top bar
  // and the pop-ups over the counter never cover the kitchen. A map taller than the view also
  // pans two cells below the street, so the waiting guests come out from under the HUD's
  // bottom buttons (a map that fits is centred, and its street is clear of them). Starts on the
  // counter.
  const float middle = static_cast<float>(width - 1) / 2.f;
  float reach = 0;  // from the middle to the outer edge of the outermost station, in cells
  for (int k = 0; k < lines; ++k) {
    const Station& st = stations[static_cast<size_t>(k)];
    reach = std::max({reach, middle - (static_cast<float>(st.x0) - 0.5f),
                      static_cast<float>(st.x0 + stationWidth - 1) + 0.5f - middle});
  }
  const float clearWidth = std::ceil(4.f * 2.f * reach / (1.f - 2.f * kSideColumnShare)) / 4.f;
  const float sizeBase = W(std::max(static_cast<float>(width + 1), clearWidth));
  const float kHeadroom = kHeadroomShare * sizeBase / cs_;
  constexpr float kFootroom = 2.f;
  const float maxY = W(static_cast<float>(wallRow) + 1.5f + kHeadroom);
  const float viewHalf = sizeBase * 16.f / 9.f / 2.f;
  const bool pans = maxY - W(-1.75f) > 2 * viewHalf;
  const float minY = pans ? W(-1.75f - kFootroom) : W(-1.75f);

  // Tiles. The ground first, under the whole view: as wide as the view and as tall as
  // the pan range or a tall phone's view of a short map (20:9), whichever is more.
  {
    const float midY = (minY + maxY) / 2.f;
    const float tallView = sizeBase * 20.f / 9.f;
    const float groundHeight = std::max(maxY - minY, tallView) + W(2.f);
    Tile(kit_.ground, static_cast<float>(width - 1) / 2.f, midY / cs_, kLayerBackground, -1,
         Vec3(sizeBase + W(2.f), groundHeight, 1));
  }
  // Floor art, under everything else.
  auto pattern = [&](const std::vector<std::string>& tiles, int x, int y) -> const std::string& {
    size_t i = 0;
    if (kit_.floorPattern == "checker") i = static_cast<size_t>(x + y);
    if (kit_.floorPattern == "rows") i = static_cast<size_t>(y);
    if (kit_.floorPattern == "columns") i = static_cast<size_t>(x);
    return tiles[i % tiles.size()];
  };
  for (int y = -1; y < sidewalkRows; ++y) {
    for (int x = 0; x < width; ++x)
      Tile(kit_.sidewalk, static_cast<float>(x), static_cast<float>(y), kLayerBackground, 0);
  }
  for (int y = entrance; y < wallRow; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const bool kitchen = y > counterRow;
      Tile(pattern(kitchen ? kit_.floorKitchen : kit_.floorDining, x, y), static_cast<float>(x),
           static_cast<float>(y), kLayerBackground, 0);
    }
  }
  Tile(kit_.doorMat, static_cast<float>(doorLeft), static_cast<float>(fenceRow), kLayerBackground,
       0);
  Tile(kit_.doorMat, static_cast<float>(doorRight), static_cast<float>(fenceRow), kLayerBackground,
       0);
  for (int y = fenceRow + 1; y < wallRow; ++y) {
    Tile(kit_.wallSide, 0, static_cast<float>(y), kLayerBackground, 1);
    Tile(kit_.wallSide, static_cast<float>(width - 1), static_cast<float>(y), kLayerBackground, 1);
  }
  // Standing art, ordered by height like the characters.
  for (int x = 0; x < width; ++x) {
    StandingTile(kit_.wall, static_cast<float>(x), static_cast<float>(wallRow) - 0.5f);
  }
  for (size_t i = 0, x = 2; !kit_.wallDecor.empty() && x < static_cast<size_t>(width - 1);
       x += 3, ++i) {
    Decor(kit_.wallDecor[i % kit_.wallDecor.size()], static_cast<float>(x),
          static_cast<float>(wallRow) + 0.45f, kLayerMap,
          LayerOrderForY(W(static_cast<float>(wallRow) - 0.5f)) + 1, Vec3(0.7f, 0.7f, 1));
  }
  for (int x = 0; x < width; ++x) {
    if (x == doorLeft || x == doorRight) continue;
    StandingTile(kit_.fence, static_cast<float>(x), static_cast<float>(fenceRow) - 0.4f);
  }
  for (size_t i = 0, x = 1; !kit_.fenceDecor.empty() && x < static_cast<size_t>(width - 1);
       x += 2, ++i) {
    if (static_cast<int>(x) == doorLeft || static_cast<int>(x) == doorRight) continue;
    Decor(kit_.fenceDecor[i % kit_.fenceDecor.size()], static_cast<float>(x),
          static_cast<float>(fenceRow) + 0.1f, kLayerMap,
          LayerOrderForY(W(static_cast<float>(fenceRow) - 0.4f)) + 1, Vec3(0.6f, 0.6f, 1));
  }
  for (size_t i = 0; i < kit_.outsideDecor.size() && i < 2; ++i) {
    const float x = i == 0 ? 0.2f : static_cast<float>(width) - 1.2f;
    StandingDecor(kit_.outsideDecor[i], x, -1.2f);
  }
  // Counter and pass fronts: one counter piece per two cells.
  auto counterRun = [&](int row, int first, int count) {
    for (int x = first; x < first + count; x += 2) {
      if (x + 1 < first + count) {
        StandingDecor(kit_.counter, static_cast<float>(x) + 0.5f, static_cast<float>(row) - 0.45f);
      } else {
        StandingDecor(kit_.counter, static_cast<float>(x), static_cast<float>(row) - 0.45f,
                      Vec3(0.5f, 1, 1));
      }
    }
  };
  counterRun(counterRow, counterFirst, counterCells);
  if (indirect) counterRun(passRow, openRight ? 1 : 2, inner - 1);
  // Free dining corners hold a standing decoration (a plant, a lantern) that blocks its cell.
  if (!kit_.cornerDecor.empty()) {
    const Cell corners[] = {
        {1, entrance}, {width - 2, entrance}, {1, counterGuests}, {width - 2, counterGuests}};
    size_t i = 0;
    for (const Cell& c : corners) {
      if (!plan.IsFree(c.x, c.y) || c.x == doorLeft || c.x == doorRight) continue;
      // Keep the aisle in front of the counter gap open.
      if (c.y == counterGuests && c.x == openingX) continue;
      Collider(plan, c.x, c.y);
      StandingDecor(kit_.cornerDecor[i++ % kit_.cornerDecor.size()], static_cast<float>(c.x),
                    static_cast<float>(c.y) - 0.3f, Vec3(0.9f, 0.9f, 1));
    }
  }

  // Zones: guests and their seats, the waiters' zone, and the chefs' zone when indirect.
  Json zones = Json::array();
  zones.push_back(Json{{"kind", "ZoneOrderStats"},
                       {"name", "Dining room"},
                       {"customBaseStats", std::move(guests)},
                       {"orderPosStats", std::move(orderPos)},
                       {"orderPosGroupStats", std::move(groups)}});
  Json make{{"kind", "ZoneMakeStats"}, {"name", indirect ? "Floor staff" : "Kitchen"}};
  if (!indirect) make["productMachineLevelStats"] = lineStats;
  make["customBaseStats"] = std::move(waiters);
  zones.push_back(std::move(make));
  if (indirect) {
    zones.push_back(Json{{"kind", "ZoneMakeIndirStats"},
                         {"name", "Kitchen"},
                         {"productMachineLevelStats", lineStats},
                         {"customBaseStats", std::move(chefs)},
                         {"orderTablePosStats", std::move(passTables)}});
  }

  const Json boundaryMin = Vec2(W(middle) - sizeBase / 2.f, minY);
  float defaultY = W(static_cast<float>(counterRow));
  defaultY = std::clamp(defaultY, minY + viewHalf, std::max(minY + viewHalf, maxY - viewHalf));
  if (maxY - minY < 2 * viewHalf) defaultY = (maxY + minY) / 2.f;

  // A map is known by its first dish, so the maps of a theme tell apart on the map screens.
  const std::string firstType = ProductType(in_.mapId, 0);
  std::string mapIcon = kit_.miniIcon;
  if (art_.is_object() && art_.contains(firstType))
    mapIcon = art_.at(firstType).value("item", mapIcon);

  Json map;
  map["mapId"] = in_.mapId;
  map["tileMap"] = kit_.tileMap;
  map["minimapStats"] = Json{{"mapName", "map_" + kit_.theme + "_" + std::to_string(in_.mapId + 1)},
                             {"lockIcon", "icon_lock"},
                             {"unlockIcon", mapIcon},
                             {"centerIcon", "icon_map"}};
  map["colliderStats"] = std::move(colliders_);
  map["floorTiles"] = std::move(tiles_);
  map["mapEnvironmentStats"] = std::move(decor_);
  map["zoneBaseStats"] = std::move(zones);
  map["cameraStats"] = Json{{"defaultX", Num(W(static_cast<float>(width - 1) / 2.f))},
                            {"defaultY", Num(defaultY)},
                            {"sizeBase", Num(sizeBase)},
                            {"boundaryMax", Vec2(W(middle) + sizeBase / 2.f, maxY)},
                            {"boundaryMin", boundaryMin}};
  GeneratedMap out;
  out.resourceName = name_;
  out.json = std::move(map);
  out.firstLineY = W(static_cast<float>(stations.front().y));
  return out;
}

GeneratedMap MapBuilder::BuildConveyor() {
  const int width = in_.width;
  const int inner = width - 2;
  const int lines = in_.mapId + 1;
  const int stationWidth = 1 + in_.machinesPerLine;
  const int inside = width - 4;  // cells across within the belt's loop
  const int perRow = (lines + 1) / 2;
  if (width < 8 || perRow * stationWidth > inside) {
    Fail(name_, std::to_string(lines) + " lines of " + std::to_string(in_.machinesPerLine) +
                    " machines need " + std::to_string(perRow * stationWidth + 4) +
                    " cells across for the belt");
  }
  // Rows, bottom to top: sidewalk, fence, entrance aisle, the cashier's aisle, the guests'
  // row, the seats, the belt's front run, cooks, machines back to back, cooks, the back run.
  const int sidewalkRows = 2, fenceRow = 2, entrance = 3, cashierRow = 4;
  const int guestRow = 5, seatRow = 6, beltFront = 7;
  const int cookFront = 8, machineFront = 9, machineBack = 10, cookBack = 11, beltBack = 12;
  const int wallRow = 13;
  Plan plan(name_, width, wallRow + 1);

  const int doorLeft = width / 2 - 1, doorRight = width / 2;
  for (int x = 0; x < width; ++x) {
    if (x != doorLeft && x != doorRight) Collider(plan, x, fenceRow);
    Collider(plan, x, wallRow);
  }
  for (int y = fenceRow + 1; y < wallRow; ++y) {
    Collider(plan, 0, y);
    Collider(plan, width - 1, y);
  }

  // The belt: a loop of cells round the kitchen, its path through their centres at half a
  // cell a point, front run left to right. One slot per cell.
  const int left = 1, right = width - 2;
  std::vector<std::pair<float, float>> path;
  auto run = [&](int x0, int y0, int x1, int y1) {
    const int steps = 2 * (std::abs(x1 - x0) + std::abs(y1 - y0));
    for (int i = 0; i < steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      path.push_back({static_cast<float>(x0) + t * static_cast<float>(x1 - x0),
                      static_cast<float>(y0) + t * static_cast<float>(y1 - y0)});
    }
  };
  run(left, beltFront, right, beltFront);
  run(right, beltFront, right, beltBack);
  run(right, beltBack, left, beltBack);
  run(left, beltBack, left, beltFront);
  Json dataPos = Json::array();
  for (const auto& [x, y] : path) dataPos.push_back(Vec3(W(x), W(y), 0));
  for (int x = left; x <= right; ++x) {
    plan.Wall(x, beltFront);
    plan.Wall(x, beltBack);
    colliders_.push_back(Json{{"colliderPos", Vec2(static_cast<float>(x), beltFront)}});
    colliders_.push_back(Json{{"colliderPos", Vec2(static_cast<float>(x), beltBack)}});
  }
  for (int y = beltFront + 1; y < beltBack; ++y) {
    Collider(plan, left, y);
    Collider(plan, right, y);
  }

  // Stations inside the loop: the first lines on the front row, facing the seats.
  Json lineStats = Json::array();
  Json cooks = Json::array();
  int cookNumber = 0;
  for (int k = 0; k < lines; ++k) {
    const bool front = k < perRow;
    const int inRow = front ? perRow : lines - perRow;
    const int slot = front ? k : k - perRow;
    // Stations may stand side by side: nobody walks between them.
    const int spare = inside - inRow * stationWidth;
    const int x0 = left + 1 + slot * stationWidth + spare * (slot + 1) / (inRow + 1);
    const int y = front ? machineFront : machineBack;
    const int cookY = front ? cookFront : cookBack;
    const int beltY = front ? beltFront : beltBack;
    const bool boardRight = x0 + stationWidth / 2 > width / 2;
    const std::string type = ProductType(in_.mapId, k);
    const int boardX = boardRight ? x0 + stationWidth - 1 : x0;
    plan.Solid(boardX, y, "the board of line " + type);
    Json machines = Json::array();
    for (int m = 0; m < in_.machinesPerLine; ++m) {
      const int mx = boardRight ? x0 + m : x0 + 1 + m;
      const std::string what = type + " machine " + std::to_string(m + 1);
      plan.Solid(mx, y, what);
      const Json productArt =
          art_.is_object() && art_.contains(type) ? art_.at(type) : Json::object();
      const std::string item = productArt.value("item", "");
      Json machine{{"name", what}, {"particleType", productArt.value("particle", 0)}};
      machine["bodyBoxSprite"] = kit_.machineBox;
      const bool hasTool = productArt.contains("icon");
      if (hasTool) {
        machine["bodySprite"] = productArt["icon"];
        machine["machineIconTrans"] = Json{{"localPosition", Vec3(0, kHobY, 0)},
                                           {"localScale", Vec3(kToolScale, kToolScale, 1)}};
      }
      if (!item.empty()) {
        machine["bodyItemMakeSprite"] = item;
        machine["bodyItemMakePostion"] = Vec2(0, hasTool ? kHobY + kOnToolDy : kHobY);
      }
      machine["defaultPosition"] = Vec2(static_cast<float>(mx), static_cast<float>(y));
      // The product goes onto the belt beyond the cook.
      machine["makeProductPos"] = Vec2(0, W(static_cast<float>(beltY - y)));
      machine["hasItemMake"] = !item.empty();
      machine["hasUseBox"] = true;
      machine["levelUnlock"] = m < static_cast<int>(in_.levelUnlock.size())
                                   ? in_.levelUnlock[static_cast<size_t>(m)]
                                   : m;
      machines.push_back(std::move(machine));
      ++cookNumber;
      Json cook = Character(
          "CustomStaffConveyorStats", "Belt cook " + std::to_string(cookNumber),
          kit_.chefLooks[static_cast<size_t>(cookNumber - 1) % kit_.chefLooks.size()], {mx, cookY});
      cook["bTransform"] =
          Json{{"position", Vec3(W(static_cast<float>(mx)), W(static_cast<float>(cookY)), 0)},
               {"localScale", Vec3(1, 1, 1)}};
      cook["myMachine"] = what;
      cooks.push_back(std::move(cook));
    }
    const int popup = boardX < width / 3 ? 2 : (boardX >= width - width / 3 ? 1 : 0);
    lineStats.push_back(
        Json{{"name", type + " line"},
             {"defaultPosition", Vec2(static_cast<float>(boardX), static_cast<float>(y))},
             {"productStats", "products/" + type},
             {"popupMode", popup},
             {"bodySprite", kit_.lineBody},
             {"productMachineStats", std::move(machines)}});
  }

  // Seats along the front run: the guest sits below, asks at the belt above.
  if (in_.counterSeats < 1 || in_.counterSeats > inner) {
    Fail(name_, "a belt of " + std::to_string(inner) + " cells seats 1 to " +
                    std::to_string(inner) + " guests");
  }
  Json orderPos = Json::array();
  const int seatFirst = left + (inner - in_.counterSeats) / 2;
  for (int i = 0; i < in_.counterSeats; ++i) {
    const int x = seatFirst + i;
    const std::string what = "belt seat " + std::to_string(i + 1);
    plan.Solid(x, seatRow, what);
    plan.Stand(x, guestRow, "the guest of " + what);
    orderPos.push_back(OrderPos("Belt seat " + std::to_string(i + 1), {x, seatRow}, -1, +1,
                                x < width / 2, false, i < in_.counterUnlocked));
  }

  // The cashier's desk by the left wall; guests pay standing beside it.
  const int cashierX = 1;
  Collider(plan, cashierX, cashierRow);
  plan.Stand(cashierX + 1, cashierRow, "the guest paying at the cashier");
  Json cashiers = Json::array(
      {Json{{"name", "Cashier"},
            {"defaultPosition", Vec2(static_cast<float>(cashierX), static_cast<float>(cashierRow))},
            {"posRequest", Vec2(W(1), 0)}}});

  int seats = in_.counterSeats;
  const int guestCount = seats + in_.spareGuests;
  Json guests = Json::array();
  for (int g = 0; g < guestCount; ++g) {
    const auto [x, y] = SidewalkHome(g, width, sidewalkRows);
    Json c = Character("CustomGuestConveyorStats", "Guest " + std::to_string(g + 1),
                       kit_.guestLooks[static_cast<size_t>(g) % kit_.guestLooks.size()], {x, y});
    c["outPos"] = Vec2(static_cast<float>(x), static_cast<float>(y));
    guests.push_back(std::move(c));
  }

  // Camera: as the other maps, the whole width in view and panning over the height.
  const float middle = static_cast<float>(width - 1) / 2.f;
  // The stations stand inside the belt's loop; their outer edges must clear the HUD's columns.
  const float reach = middle - (static_cast<float>(left + 1) - 0.5f);
  const float clearWidth = std::ceil(4.f * 2.f * reach / (1.f - 2.f * kSideColumnShare)) / 4.f;
  const float sizeBase = W(std::max(static_cast<float>(width + 1), clearWidth));
  const float kHeadroom = kHeadroomShare * sizeBase / cs_;
  constexpr float kFootroom = 2.f;
  const float maxY = W(static_cast<float>(wallRow) + 1.5f + kHeadroom);
  const float viewHalf = sizeBase * 16.f / 9.f / 2.f;
  const bool pans = maxY - W(-1.75f) > 2 * viewHalf;
  const float minY = pans ? W(-1.75f - kFootroom) : W(-1.75f);

  {
    const float midY = (minY + maxY) / 2.f;
    const float tallView = sizeBase * 20.f / 9.f;
    const float groundHeight = std::max(maxY - minY, tallView) + W(2.f);
    Tile(kit_.ground, static_cast<float>(width - 1) / 2.f, midY / cs_, kLayerBackground, -1,
         Vec3(sizeBase + W(2.f), groundHeight, 1));
  }
  auto pattern = [&](const std::vector<std::string>& tiles, int x, int y) -> const std::string& {
    size_t i = 0;
    if (kit_.floorPattern == "checker") i = static_cast<size_t>(x + y);
    if (kit_.floorPattern == "rows") i = static_cast<size_t>(y);
    if (kit_.floorPattern == "columns") i = static_cast<size_t>(x);
    return tiles[i % tiles.size()];
  };
  for (int y = -1; y < sidewalkRows; ++y) {
    for (int x = 0; x < width; ++x)
      Tile(kit_.sidewalk, static_cast<float>(x), static_cast<float>(y), kLayerBackground, 0);
  }
  for (int y = entrance; y < wallRow; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      const bool kitchen = y > beltFront && y < beltBack;
      Tile(pattern(kitchen ? kit_.floorKitchen : kit_.floorDining, x, y), static_cast<float>(x),
           static_cast<float>(y), kLayerBackground, 0);
    }
  }
  // The belt over the floor: runs across, the ends turned up (stretched to the cell).
  for (int x = left; x <= right; ++x) {
    Tile("belt", static_cast<float>(x), beltFront, kLayerBackground, 1);
    Tile("belt", static_cast<float>(x), beltBack, kLayerBackground, 1);
  }
  for (int y = beltFront + 1; y < beltBack; ++y) {
    Tile("belt", static_cast<float>(left), static_cast<float>(y), kLayerBackground, 1,
         Vec3(0.64f, 1.5625f, 1));
    Tile("belt", static_cast<float>(right), static_cast<float>(y), kLayerBackground, 1,
         Vec3(0.64f, 1.5625f, 1));
  }
  Tile(kit_.doorMat, static_cast<float>(doorLeft), static_cast<float>(fenceRow), kLayerBackground,
       0);
  Tile(kit_.doorMat, static_cast<float>(doorRight), static_cast<float>(fenceRow), kLayerBackground,
       0);
  for (int y = fenceRow + 1; y < wallRow; ++y) {
    Tile(kit_.wallSide, 0, static_cast<float>(y), kLayerBackground, 1);
    Tile(kit_.wallSide, static_cast<float>(width - 1), static_cast<float>(y), kLayerBackground, 1);
  }
  for (int x = 0; x < width; ++x) {
    StandingTile(kit_.wall, static_cast<float>(x), static_cast<float>(wallRow) - 0.5f);
  }
  for (size_t i = 0, x = 2; !kit_.wallDecor.empty() && x < static_cast<size_t>(width - 1);
       x += 3, ++i) {
    Decor(kit_.wallDecor[i % kit_.wallDecor.size()], static_cast<float>(x),
          static_cast<float>(wallRow) + 0.45f, kLayerMap,
          LayerOrderForY(W(static_cast<float>(wallRow) - 0.5f)) + 1, Vec3(0.7f, 0.7f, 1));
  }
  for (int x = 0; x < width; ++x) {
    if (x == doorLeft || x == doorRight) continue;
    StandingTile(kit_.fence, static_cast<float>(x), static_cast<float>(fenceRow) - 0.4f);
  }
  for (size_t i = 0, x = 1; !kit_.fenceDecor.empty() && x < static_cast<size_t>(width - 1);
       x += 2, ++i) {
    if (static_cast<int>(x) == doorLeft || static_cast<int>(x) == doorRight) continue;
    Decor(kit_.fenceDecor[i % kit_.fenceDecor.size()], static_cast<float>(x),
          static_cast<float>(fenceRow) + 0.1f, kLayerMap,
          LayerOrderForY(W(static_cast<float>(fenceRow) - 0.4f)) + 1, Vec3(0.6f, 0.6f, 1));
  }
  for (size_t i = 0; i < kit_.outsideDecor.size() && i < 2; ++i) {
    const float x = i == 0 ? 0.2f : static_cast<float>(width) - 1.2f;
    StandingDecor(kit_.outsideDecor[i], x, -1.2f);
  }
  StandingDecor(kit_.counter, static_cast<float>(cashierX), static_cast<float>(cashierRow) - 0.45f,
                Vec3(0.5f, 1, 1));
  Decor("icon_cash", static_cast<float>(cashierX), static_cast<float>(cashierRow) + 0.35f,
        kLayerMap, LayerOrderForY(W(static_cast<float>(cashierRow) - 0.45f)) + 1,
        Vec3(0.45f, 0.45f, 1));
  if (!kit_.cornerDecor.empty()) {
    const Cell corners[] = {{width - 2, entrance}, {width - 2, cashierRow}};
    size_t i = 0;
    for (const Cell& c : corners) {
      if (!plan.IsFree(c.x, c.y)) continue;
      Collider(plan, c.x, c.y);
      StandingDecor(kit_.cornerDecor[i++ % kit_.cornerDecor.size()], static_cast<float>(c.x),
                    static_cast<float>(c.y) - 0.3f, Vec3(0.9f, 0.9f, 1));
    }
  }

  Json zones = Json::array();
  zones.push_back(Json{{"kind", "ZoneOrderStats"},
                       {"name", "Dining room"},
                       {"customBaseStats", std::move(guests)},
                       {"orderPosStats", std::move(orderPos)}});
  zones.push_back(Json{{"kind", "ZoneConveyorStats"},
                       {"name", "Belt kitchen"},
                       {"productMachineLevelStats", std::move(lineStats)},
                       {"customBaseStats", std::move(cooks)},
                       {"cashierPosStats", std::move(cashiers)}});

  const Json boundaryMin = Vec2(W(middle) - sizeBase / 2.f, minY);
  float defaultY = W(static_cast<float>(beltFront));
  defaultY = std::clamp(defaultY, minY + viewHalf, std::max(minY + viewHalf, maxY - viewHalf));
  if (maxY - minY < 2 * viewHalf) defaultY = (maxY + minY) / 2.f;

  const std::string firstType = ProductType(in_.mapId, 0);
  std::string mapIcon = kit_.miniIcon;
  if (art_.is_object() && art_.contains(firstType))
    mapIcon = art_.at(firstType).value("item", mapIcon);

  Json map;
  map["mapId"] = in_.mapId;
  map["tileMap"] = kit_.tileMap;
  map["minimapStats"] = Json{{"mapName", "map_" + kit_.theme + "_" + std::to_string(in_.mapId + 1)},
                             {"lockIcon", "icon_lock"},
                             {"unlockIcon", mapIcon},
                             {"centerIcon", "icon_map"}};
  map["colliderStats"] = std::move(colliders_);
  map["floorTiles"] = std::move(tiles_);
  map["mapEnvironmentStats"] = std::move(decor_);
  map["zoneBaseStats"] = std::move(zones);
  map["cameraStats"] = Json{{"defaultX", Num(W(middle))},
                            {"defaultY", Num(defaultY)},
                            {"sizeBase", Num(sizeBase)},
                            {"boundaryMax", Vec2(W(middle) + sizeBase / 2.f, maxY)},
                            {"boundaryMin", boundaryMin}};
  map["conveyorManagerStats"] =
      Json{{"dataPos", std::move(dataPos)}, {"maxGenerator", static_cast<int>(path.size() / 2)}};
  GeneratedMap out;
  out.resourceName = name_;
  out.json = std::move(map);
  out.firstLineY = W(static_cast<float>(machineFront));
  return out;
}

}  // namespace

ThemeKit ReadThemeKit(const Json& j, const std::string& file) {
  ThemeKit k;
  try {
    k.theme = j.at("theme").get<std::string>();
    k.themeType = j.at("themeType").get<int>();
    k.tileMap = j.at("tileMap").get<std::string>();
    k.mapIcon = j.value("mapIcon", "");
    k.mapBanner = j.value("mapBanner", "");
    k.miniIcon = j.value("miniIcon", "");
    const Json& art = j.at("art");
    k.floorDining = Strings(art, "floorDining", file);
    k.floorKitchen = Strings(art, "floorKitchen", file);
    k.floorPattern = art.value("floorPattern", "checker");
    k.sidewalk = art.value("sidewalk", "");
    k.wall = art.value("wall", "");
    k.wallSide = art.value("wallSide", "");
    k.fence = art.value("fence", "");
    k.doorMat = art.value("doorMat", "");
    k.counter = art.value("counter", "");
    k.table = art.value("table", "");
    k.bench = art.value("bench", "");
    k.lineBody = art.value("lineBoard", "");
    k.machineBox = art.value("machine", "");
    k.ground = art.value("ground", "");
    k.dishes = j.value("dishes", Json::object());
    const Json& decor = j.at("decor");
    k.wallDecor = Strings(decor, "wall", file);
    k.cornerDecor = Strings(decor, "corners", file);
    k.fenceDecor = Strings(decor, "fence", file);
    k.outsideDecor = Strings(decor, "outside", file);
    const Json& looks = j.at("looks");
    k.guestLooks = Strings(looks, "guests", file);
    k.waiterLooks = Strings(looks, "waiters", file);
    k.chefLooks = Strings(looks, "chefs", file);
    k.helperLook = looks.at("partTime").get<std::string>();
  } catch (const nlohmann::json::exception& e) {
    Fail(file, e.what());
  }
  if (k.floorDining.empty() || k.floorKitchen.empty()) Fail(file, "art needs floor tiles");
  if (k.guestLooks.empty() || k.waiterLooks.empty() || k.chefLooks.empty()) {
    Fail(file, "looks needs guests, waiters and chefs");
  }
  const std::string p = k.floorPattern;
  if (p != "checker" && p != "rows" && p != "columns") {
    Fail(file, "floorPattern must be checker, rows or columns");
  }
  return k;
}

MapIntent ReadMapIntent(const Json& j, const std::string& file) {
  MapIntent m;
  try {
    m.mapId = j.at("mapId").get<int>();
    m.width = j.at("width").get<int>();
    m.kitchen = j.at("kitchen").get<std::string>();
    m.machinesPerLine = j.value("machinesPerLine", 3);
    m.levelUnlock = j.value("levelUnlock", std::vector<int>{});
    m.counterSeats = j.at("counterSeats").get<int>();
    m.counterUnlocked = j.value("counterUnlocked", m.counterSeats);
    m.opening = j.value("opening", "right");
    m.tables = j.value("tables", std::vector<int>{});
    m.passTables = j.value("passTables", 0);
    m.waiters = j.value("waiters", 0);
    m.waitersUnlocked = j.value("waitersUnlocked", 1);
    m.chefs = j.value("chefs", 0);
    m.chefsUnlocked = j.value("chefsUnlocked", m.chefs > 0 ? 1 : 0);
    m.partTime = j.value("partTime", true);
    m.spareGuests = j.value("spareGuests", 1);
  } catch (const nlohmann::json::exception& e) {
    Fail(file, e.what());
  }
  if (m.mapId < 0 || m.mapId > 6) Fail(file, "mapId must be 0 to 6");
  if (m.kitchen == "indirect" && m.chefs < 1) Fail(file, "an indirect kitchen needs chefs");
  if (m.kitchen != "conveyor" && m.waiters < 1) Fail(file, "a map needs waiters");
  if (m.spareGuests < 0) Fail(file, "spareGuests cannot be negative");
  return m;
}

GeneratedMap GenerateMap(const ThemeKit& kit, const MapIntent& intent, const ProductArt& art,
                         float cellSize) {
  return MapBuilder(kit, intent, art, cellSize).Build();
}

}  // namespace mapgen
