#pragma once
// A designer's estimate of one map's pace: plays the map as the built-in player buys (a line or
// an upgrade as soon as it is affordable, otherwise it saves for the level with the best return
// per gold) on a throughput model of the floor, and reports what the economy table of
// `snackbar content check` shows.
//
// The model: sales per second are the smallest of what the staff can carry (cooking time plus
// the walks between the open seats, the machines and the pass, at the staff's speed), what the
// open machines can cook and what the open seats can seat (a guest walks in, orders and waits
// for every unit; the seat frees as the last one arrives, the guest walks out). Walks follow the
// floor's paths when the caller knows the floor (the content check does), else straight lines a
// quarter longer. Revenue per sale follows the product graphs, the stars and the bought upgrades
// exactly. What play offers on top (PlayExtras: the visitor's gifts, the ad booster kept running
// with videos, tips, the free x2, marketing campaigns, the perks the gems bought) is counted when
// the caller says the player takes it; helpers are left out.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/upgrade_merchandise_data.h"
#include "maps/map_manager.h"

struct EconomyEstimate {
  int lines = 0;
  int maxStar = 0;  // highest star count of the map's products
  // Gold per minute when every line is open and has reached s stars (index s), as the greedy
  // player gets there; 0 when the run never got there.
  std::vector<double> incomeAtStar;
  double costToFull = 0;  // gold: every unlock, level and upgrade of the map
  double minutes = 0;     // time until every line is at its top level
  int purchases = 0;
  double longestWait = 0;  // seconds between two purchases, the longest
  double meanWait = 0;     // seconds per purchase moment
  // What two hours away pay, in minutes of the active income at the same moment; averaged
  // over the run, weighted by time.
  double offlineMinutes = 0;
  // The visitor's gold gift in minutes of active income, averaged the same way.
  double giftMinutes = 0;
  // Gems the map yields (PlayExtras): the visitor's gem gifts, the new-menu pots and the stars.
  double gems = 0;
  // Income just after opening a line over just before, the smallest over the map's lines after
  // the first (guests spread their orders over the open lines, so a line that opens earning
  // less than the others pulls the income down); 1 when the map has one line.
  double unlockGain = 1;
  bool finished = false;
  std::string stuck;  // why the run stopped before the end
};

// Pacing the shipped maps are held to.
struct PacingTargets {
  double firstMapMinMinutes = 10, firstMapMaxMinutes = 20;
  double nextMapMinRatio = 1.3, nextMapMaxRatio = 1.6;
  double offlineMinMinutes = 20, offlineMaxMinutes = 40;
  double meanWaitMaxSeconds = 60;
  double longestWaitMaxSeconds = 180;
  double unlockGainMin = 1;                         // opening a line never costs income
  double giftMinMinutes = 0.5, giftMaxMinutes = 2;  // the visitor brings about a minute's gold
};

// World distance walked from one point to another along the floor's paths; negative when no
// path joins them. Without one, walks are straight lines a quarter longer.
using WalkDistance = std::function<double(platform::Vector2, platform::Vector2)>;

// What the player takes from play besides the sales; nothing by default.
struct PlayExtras {
  bool freeBooster = false;   // the free first ad booster starts as the map begins
  bool videoBooster = false;  // a video restarts the ad booster whenever it ends
  // Seconds from one visitor's gift to the next (its wait to fly in and the claim); 0: no visitor.
  double visitorSeconds = 0;
  // The Boosts window's free x2 revenue, taken as the map begins, runs this long.
  double freeX2Seconds = 0;
  // A campaign for the line that sells dearest, whenever the last one's wait is over.
  bool marketing = false;
  bool newMenuPots = false;  // each line opened fills the new-menu pot, collected with a video
  bool starGems = false;     // each star a line gains pays gems
  // The merchandise perks' levels by UpgradeMerchandiseType (0: not bought).
  std::array<int, kUpgradeMerchandiseTypeCount> perks{};
};

EconomyEstimate EstimateEconomy(const MapStats& map, const MapManager& catalogue, float cellSize,
                                const WalkDistance& walk = {}, const PlayExtras& extras = {});

// Spends `gems` on the perks as the built-in player does (the cheapest next level of an open
// line first), leaving the change in `gems`.
void BuyPerks(const MapManager& catalogue, PlayExtras& extras, double& gems);

// Plays a purchase sequence the built-in player logged on the same model, so the model can be
// set beside a measured run (`snackbar content replay`).
struct ReplayStep {
  enum Kind { LEVEL, UNLOCK, UPGRADE, BOOSTER } kind = LEVEL;
  int product = -1;  // LEVEL, UNLOCK: the line's product type
  int entry = -1;    // UPGRADE: index in the map's upgrade list
};
// The limit of a step that names a line or upgrade the map does not have.
inline constexpr const char* kNotOnThisMap = "not on this map";
struct ReplayPoint {
  double seconds = 0;          // model time of the purchase
  double incomePerSecond = 0;  // just before it
  double price = 0;
  const char* limit = "";  // what held the sales back: "staff", "machines" or "seats"
};
// One point per step but BOOSTER, which starts the ad booster (the merchandise lines at their
// base values).
std::vector<ReplayPoint> ReplayEconomy(const MapStats& map, const MapManager& catalogue,
                                       float cellSize, const std::vector<ReplayStep>& steps,
                                       const WalkDistance& walk = {});
