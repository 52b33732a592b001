/*
 * Estimates how long a map takes to play through by simulating a player who always buys the
 * cheapest thing on offer. The constructor of Run flattens the map's zones into lines, staff and
 * seat counts, and mean walking distances. Play then repeats one cycle: find the lowest price,
 * wait at the current income until it is affordable, buy it, and let the changed state set the
 * next income. Income is a steady-state rate, the smallest of what staff, machines and seats can
 * handle. The result also weighs offline and visitor rewards against that income.
 */
#include "maps/economy_estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/upgrade_merchandise_data.h"
#include "production/product_stats.h"

namespace {

using platform::Vector2;

// Walks bend around tables, counters and machines.
constexpr double kDetour = 1.25;
// The waiter's pause while taking an order.
constexpr double kOrderSeconds = 0.5;
// Guests leave home at most one per second.
constexpr double kDispatchSeconds = 1.0;

// Prices are read rounded, revenue unrounded before the stars double it (as the line does).
double Value(const Graph& graph, int level, bool rounding = false) {
  // A level for which the graph yields no value counts as 0.
  const auto v = graph.Calculator(level, rounding);
  return v ? v->ToDouble() : 0;
}

// Cells are cut to whole numbers before scaling, while the offset is added unscaled. Cell 2.7 at
// size 1.5 with offset 0.25 lands at 2 * 1.5 + 0.25 = 3.25.
Vector2 Placed(float cs, Vector2 cell, Vector2 offset) {
  return {std::trunc(cell.x) * cs + offset.x, std::trunc(cell.y) * cs + offset.y};
}

// Straight-line distance stretched by the detour factor: points 3 apart in x and 4 in y give 5 *
// 1.25 = 6.25.
double Distance(Vector2 a, Vector2 b) {
  return kDetour * std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

// Mean distance over every pair of the two point sets.
double MeanDistance(const std::vector<Vector2>& from, const std::vector<Vector2>& to) {
  // An empty set gives a walk of 0 rather than a division by zero; maps without serving tables
  // rely on this.
  if (from.empty() || to.empty()) return 0;
  double sum = 0;
  for (Vector2 a : from) {
    for (Vector2 b : to) sum += Distance(a, b);
  }
  return sum / static_cast<double>(from.size() * to.size());
}

// Progress of one product line. The product is borrowed from the map and must be non-null before
// any method runs. exp is the current level, starting at 1, and star moves from -1 to 0 when the
// line is bought.
struct Line {
  const ProductStats* product = nullptr;
  std::vector<int> machineUnlocks;  // star level each machine opens at
  int star = -1;                    // -1 locked
  int exp = 1;
  double cooldownRate = 1, rewardRate = 1;

  int MaxLevel() const { return product->MaxLevel(); }
  // Both limits must be met, so a line at its top level but short of its stars isn't full.
  bool Full() const { return star >= 0 && exp >= MaxLevel() && star >= product->productMaxStar; }
  int Machines() const {
    int n = 0;
    // Openings depend on stars, not levels: with unlocks 0, 1, 3 and star 1, two machines are
    // open.
    for (int u : machineUnlocks) n += u <= star ? 1 : 0;
    return n;
  }
  // Mean units per order: 1 ... productMaxRandomOrder, never more than the open machines.
  double OrderSize() const {
    // Sizes from 1 to most are equally likely. With most 3 and two open machines the mean is (1 +
    // 2 + 2) / 3, about 1.67. Both lower bounds of 1 keep the mean from reaching zero, which later
    // divisions need.
    const int most = std::max(1, product->productMaxRandomOrder);
    const int machines = std::max(1, Machines());
    double sum = 0;
    for (int b = 1; b <= most; ++b) sum += std::min(b, machines);
    return sum / most;
  }
};

// The price is converted once at construction; stats points into the map's own upgrade list.
struct Upgrade {
  const UpgradeElementStats* stats;
  double price;
  bool bought = false;
};

// Holds the state of one simulated playthrough. Purchases change it in place, so an instance
// serves a single Play call.
class Run {
 public:
  Run(const MapStats& map, const MapManager& catalogue, float cellSize);
  EconomyEstimate Play();

 private:
  double IncomePerSecond() const;
  double OfflinePerTwoHours() const;
  double VisitorGift() const;
  // Gold per minute every open machine would make cooking without a break, each product
  // weighted by one of its reward factors.
  double MachineGoldPerMinute(float ProductStats::*alpha) const;
  void Apply(const UpgradeElementStats& u);

  // A reference, as are the raw pointers in lines_ and upgrades_ in effect: catalogue and map must
  // both outlive the run.
  const MapManager& catalogue_;
  std::vector<Line> lines_;
  std::vector<Upgrade> upgrades_;
  // Set when a zone with serving tables exists. Chefs then cook and waiters carry; otherwise
  // waiters do both.
  bool indirect_ = false;
  int waiters_ = 0, waitersLocked_ = 0, chefs_ = 0, chefsLocked_ = 0;
  int seats_ = 0, guests_ = 0;
  std::vector<int> lockedCounterSeats_;  // one entry per locked single seat
  std::vector<int> lockedTables_;        // seats of each locked table, in list order
  double waiterSpeedRate_ = 1, chefSpeedRate_ = 1, allRewardRate_ = 1;
  // Mean walks, world units.
  double orderToMachine_ = 0, machineToPass_ = 0, passToOrder_ = 0, guestWalk_ = 0;
};

Run::Run(const MapStats& map, const MapManager& catalogue, float cs) : catalogue_(catalogue) {
  std::vector<Vector2> staffPoints, machinePoints, passPlace, passPick, guestHomes, guestPoints;
  for (const auto& zonePtr : map.zoneBaseStats) {
    const ZoneBaseStats* zone = zonePtr.get();
    if (!zone) continue;
    const bool indirZone = dynamic_cast<const ZoneMakeIndirStats*>(zone) != nullptr;
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      // Records where the waiter stands and where the guest stands for a seat. Locked seats are
      // recorded too, so the mean walks describe the whole map and don't shift as seats open.
      auto seat = [&](const OrderPosStats& p) {
        const Vector2 at = Placed(cs, p.defaultPosition, p.editDefaultPos);
        staffPoints.push_back({at.x + p.posRequestOrder.x, at.y + p.posRequestOrder.y});
        guestPoints.push_back({at.x + p.posOrder.x, at.y + p.posOrder.y});
      };
      for (const OrderPosStats& p : order->orderPosStats) {
        seat(p);
        if (p.isUnlock) {
          ++seats_;
        } else {
          lockedCounterSeats_.push_back(1);
        }
      }
      for (const OrderPosGroupStats& g : order->orderPosGroupStats) {
        for (const OrderPosStats& p : g.orderPosStats) seat(p);
        // A table opens as a whole: the group's flag decides, and the flags of its single seats
        // aren't consulted.
        if (g.isUnlock) {
          seats_ += static_cast<int>(g.orderPosStats.size());
        } else {
          lockedTables_.push_back(static_cast<int>(g.orderPosStats.size()));
        }
      }
      for (const auto& c : order->customBaseStats) {
        if (dynamic_cast<const CustomGuestStats*>(c.get())) {
          ++guests_;
          guestHomes.push_back(Placed(cs, c->defaultPosition, {}));
        }
      }
    }
    if (const auto* list = ProductLinesOf(zone)) {
      for (const ProductMachineLevelStats& l : *list) {
        Line line;
        line.product = l.productStats.get();
        for (const ProductMachineStats& m : l.productMachineStats) {
          line.machineUnlocks.push_back(m.levelUnlock);
          const Vector2 at = Placed(cs, m.defaultPosition, m.editDefaultPos);
          // The cooking spot is relative to the machine, so it is scaled with the machine before
          // being added to its position.
          machinePoints.push_back({at.x + m.makeProductPos.x * m.localScale.x,
                                   at.y + m.makeProductPos.y * m.localScale.y});
        }
        // Entries without a product are dropped here, which lets all later code dereference
        // product unchecked.
        if (line.product) lines_.push_back(line);
      }
      for (const auto& c : zone->customBaseStats) {
        const auto* staff = dynamic_cast<const CustomStaffStats*>(c.get());
        if (!staff) continue;
        // The zone decides the job: staff of an indirect zone are chefs, staff of other product
        // zones are waiters.
        int& working = indirZone ? chefs_ : waiters_;
        int& locked = indirZone ? chefsLocked_ : waitersLocked_;
        ++(staff->isUnlock ? working : locked);
      }
    }
    if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone)) {
      indirect_ = true;
      for (const OrderTablePosStats& t : indir->orderTablePosStats) {
        const Vector2 at = Placed(cs, t.defaultPosition, t.editDefaultPos);
        passPlace.push_back({at.x + t.posOrder.x, at.y + t.posOrder.y});
        passPick.push_back({at.x + t.posRequestOrder.x, at.y + t.posRequestOrder.y});
      }
    }
  }
  // The walks are computed once, after all zones are read, because staff, machine and table points
  // may come from different zones.
  orderToMachine_ = MeanDistance(staffPoints, machinePoints);
  machineToPass_ = MeanDistance(machinePoints, passPlace);
  passToOrder_ = MeanDistance(passPick, staffPoints);
  guestWalk_ = MeanDistance(guestHomes, guestPoints);
  for (const auto& u : map.upgradeElmentsList) {
    if (u) upgrades_.push_back({u.get(), u->_goldCost.ToDouble()});
  }
}

// Applies a bought upgrade to the run's state. Kinds not listed here change nothing, although Play
// still charges their price. Rates multiply, so two speed upgrades of 1.5 give 2.25.
void Run::Apply(const UpgradeElementStats& u) {
  if (auto* w = dynamic_cast<const UpgradeWaiter*>(&u)) {
    // Capped by the locked staff: an upgrade for 3 waiters with 2 locked adds 2.
    const int n = std::min(w->numberCustomer, waitersLocked_);
    waiters_ += n, waitersLocked_ -= n;
  } else if (auto* c = dynamic_cast<const UpgradeChef*>(&u)) {
    const int n = std::min(c->numberCustomer, chefsLocked_);
    chefs_ += n, chefsLocked_ -= n;
  } else if (auto* ws = dynamic_cast<const UpgradeWaiterSpeed*>(&u)) {
    waiterSpeedRate_ *= ws->rateIncreaseSpeed;
  } else if (auto* cs = dynamic_cast<const UpgradeChefSpeed*>(&u)) {
    chefSpeedRate_ *= cs->rateIncreaseSpeed;
  } else if (auto* g = dynamic_cast<const UpgradeGuest*>(&u)) {
    const int n = std::min(g->numberCustomer, static_cast<int>(lockedCounterSeats_.size()));
    seats_ += n;
    // Entries are interchangeable, each standing for one seat, so shortening the list is enough.
    lockedCounterSeats_.resize(lockedCounterSeats_.size() - static_cast<size_t>(n));
  } else if (auto* t = dynamic_cast<const UpgradeTableGroup*>(&u)) {
    int left = t->numberTableGroup;
    for (auto it = lockedTables_.begin(); it != lockedTables_.end() && left > 0;) {
      // Only tables of the requested size open, first in list order. With sizes 2, 4, 2 and an
      // upgrade for one 2-seat table, the first goes and 4, 2 remain.
      if (*it == t->numberTableGroupGuest) {
        seats_ += *it;
        // erase returns the next element, so the iterator is advanced only in the other branch.
        it = lockedTables_.erase(it);
        --left;
      } else {
        ++it;
      }
    }
  } else if (auto* pc = dynamic_cast<const UpgradeProductCooldown*>(&u)) {
    for (Line& l : lines_) {
      // Affects every line of that product type, locked ones included, so the rate already holds
      // when they open.
      if (l.product->ProductType() == pc->productType) l.cooldownRate *= pc->rateReducedTime;
    }
  } else if (auto* pr = dynamic_cast<const UpgradeProductReward*>(&u)) {
    for (Line& l : lines_) {
      if (l.product->ProductType() == pr->productType) l.rewardRate *= pr->rateReward;
    }
  } else if (auto* all = dynamic_cast<const UpgradeAllProductReward*>(&u)) {
    allRewardRate_ *= all->rateReward;
  }
}

// Averages the open lines into one typical unit, then takes the tightest limit on units sold per
// second. Locked lines are left out.
double Run::IncomePerSecond() const {
  double units = 0, cookSum = 0, revenueSum = 0, machineCap = 0, orderSum = 0;
  int open = 0;
  for (const Line& l : lines_) {
    if (l.star < 0) continue;
    const double q = l.OrderSize();
    const double cook = l.product->cooldownMake * l.cooldownRate;
    // Each star doubles revenue: a base of 10 at star 3 gives 80 before the reward rates.
    const double revenue = Value(l.product->productCostGraph, l.exp) * std::pow(2.0, l.star) *
                           l.rewardRate * allRewardRate_;
    // Each order picks a line evenly, so a line's share of the units is its order size.
    units += q;
    // Weighted by order size: a line with size 1 and cook time 4 plus one with size 3 and 8
    // average (4 + 24) / 4 = 7 seconds.
    cookSum += q * cook;
    revenueSum += q * revenue;
    // Machines work in parallel: three at 6 seconds each give 0.5 units per second.
    machineCap += l.Machines() / cook;
    orderSum += q;
    ++open;
  }
  // Guards the divisions that follow; Play reads 0 as no income.
  if (open == 0 || units <= 0) return 0;
  const double cook = cookSum / units, revenue = revenueSum / units, order = orderSum / open;
  const double staffSpeed = catalogue_.staffStats.speed;
  const double waiterSpeed = staffSpeed * waiterSpeedRate_, chefSpeed = staffSpeed * chefSpeedRate_;
  const double guestSpeed = catalogue_.guestStats.speed *
                            catalogue_.GetRateUpgradeMerchandiseStats(
                                UpgradeMerchandiseType::CUSTOMER_MOVE_SPEED_INCREASES, true, 0);
  double staffCap = 0, unitLatency = 0, takeOrder = 0;
  if (!indirect_) {
    takeOrder = orderToMachine_ / waiterSpeed + kOrderSeconds;
    // The waiter walks to the machine, stays while it cooks and walks back. Taking the order is
    // shared by its units: with cook 4, walks of 2, takeOrder 2.5 and order 2, a unit costs 8 +
    // 1.25 = 9.25 waiter-seconds.
    const double perUnit = cook + 2 * orderToMachine_ / waiterSpeed;
    staffCap = waiters_ / (perUnit + takeOrder / order);
    unitLatency = perUnit;
  } else {
    takeOrder = passToOrder_ / waiterSpeed + kOrderSeconds;
    const double chefUnit = cook + 2 * machineToPass_ / chefSpeed;
    const double waiterUnit = 2 * passToOrder_ / waiterSpeed;
    // Chefs and waiters work one after the other, so the slower group sets the pace.
    staffCap = std::min(chefs_ / chefUnit, waiters_ / (waiterUnit + takeOrder / order));
    // Latency counts each walk one way, since the guest doesn't wait for staff to walk back.
    unitLatency = cook + machineToPass_ / chefSpeed + passToOrder_ / waiterSpeed;
  }
  // A seat is taken from the guest's walk in until the walk out; units of one order are cooked
  // side by side when the machines allow.
  const double guestCycle = kDispatchSeconds + 2 * guestWalk_ / guestSpeed + takeOrder +
                            unitLatency * std::max(1.0, order / 2);
  // A seat earns only with a guest in it: 10 seats and 6 guests keep 6 busy.
  const double seatCap = std::min(seats_, guests_) * order / guestCycle;
  const double salesPerSecond = std::min({staffCap, machineCap, seatCap});
  return std::max(0.0, salesPerSecond) * revenue;
}

double Run::MachineGoldPerMinute(float ProductStats::*alpha) const {
  double perMinute = 0;
  for (const Line& l : lines_) {
    if (l.star < 0) continue;
    const double revenue = Value(l.product->productCostGraph, l.exp) * std::pow(2.0, l.star) *
                           l.rewardRate * allRewardRate_;
    // Two machines with revenue 10 and cook time 5 make 2 * 10 / 5 * 60 = 240 per minute, times
    // the factor picked through the member pointer.
    perMinute += l.Machines() * revenue / (l.product->cooldownMake * l.cooldownRate) * 60 *
                 (*l.product).*alpha;
  }
  return perMinute;
}

double Run::OfflinePerTwoHours() const {
  // Away time counts up to the cap; every open machine is paid as if it cooked without a break.
  const double capMinutes = catalogue_.GetRateUpgradeMerchandiseStats(
                                UpgradeMerchandiseType::OFFLINE_REAWRD_TIME, true, 0) *
                            catalogue_.offlineRevenueStats.maxOfflineMinute / 60.0;
  // Two hours is the ceiling, and a shorter cap lowers it.
  const double minutes = std::min(120.0, capMinutes);
  return MachineGoldPerMinute(&ProductStats::alphaOfflineReward) * minutes *
         catalogue_.GetRateUpgradeMerchandiseStats(UpgradeMerchandiseType::OFFLINE_REVENUE, true,
                                                   0);
}

double Run::VisitorGift() const {
  return MachineGoldPerMinute(&ProductStats::alphaRandomReward) *
         catalogue_.GetRateUpgradeMerchandiseStats(
             UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES, true, 0);
}

// Each pass makes exactly one purchase. It ends when all lines are full, or leaves a reason in
// stuck when no progress is possible.
EconomyEstimate Run::Play() {
  EconomyEstimate e;
  e.lines = static_cast<int>(lines_.size());
  for (const Line& l : lines_) e.maxStar = std::max(e.maxStar, l.product->productMaxStar);
  // One slot per star from 0 to maxStar; 0 marks a slot not yet recorded.
  e.incomeAtStar.assign(static_cast<size_t>(e.maxStar) + 1, 0.0);
  for (const Line& l : lines_) {
    e.costToFull += l.product->goldNewOpen.ToDouble();
    // The price at a level buys the next one, so a top level of 5 means four purchases.
    for (int level = 1; level < l.MaxLevel(); ++level)
      e.costToFull += Value(l.product->upgradeCostGraph, level, true);
  }
  // This total covers all upgrades, whereas the loop may finish with some unbought, since only
  // lines decide completion.
  for (const Upgrade& u : upgrades_) e.costToFull += u.price;
  if (lines_.empty()) {
    e.stuck = "the map has no product line";
    return e;
  }

  double gold = 0, t = 0, lastMoment = 0, offlineWeighted = 0, giftWeighted = 0;
  int moments = 0;
  const int stars = static_cast<int>(catalogue_.productLevels.size());
  // Enough for every level of every line and every upgrade.
  const int limit = 100000;
  for (int step = 0; step < limit; ++step) {
    const bool done =
        std::all_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.Full(); });
    if (done) {
      e.finished = true;
      break;
    }
    // The cheapest thing on offer.
    double price = std::numeric_limits<double>::infinity();
    Line* levelLine = nullptr;
    Line* unlockLine = nullptr;
    Upgrade* upgrade = nullptr;
    for (Line& l : lines_) {
      if (l.star < 0) {
        const double p = l.product->goldNewOpen.ToDouble();
        // Each better candidate clears the other two pointers, so at most one is set. The strict
        // comparison gives ties to the first found, and lines come before upgrades.
        if (p < price) price = p, unlockLine = &l, levelLine = nullptr, upgrade = nullptr;
      } else if (!l.Full() && l.exp < l.MaxLevel()) {
        const double p = Value(l.product->upgradeCostGraph, l.exp, true);
        if (p < price) price = p, levelLine = &l, unlockLine = nullptr, upgrade = nullptr;
      }
    }
    for (Upgrade& u : upgrades_) {
      if (!u.bought && u.price < price)
        price = u.price, upgrade = &u, levelLine = unlockLine = nullptr;
    }
    if (!levelLine && !unlockLine && !upgrade) {
      e.stuck = "a line cannot reach its top level (star thresholds and top level disagree)";
      break;
    }
    if (gold < price) {
      const double income = IncomePerSecond();
      if (income <= 0) {
        e.stuck = "nothing earns gold before the next purchase";
        break;
      }
      // With price 600, no gold and 20 per second the wait is 30 seconds. Income can't change
      // meanwhile, as only purchases alter it.
      const double wait = (price - gold) / income;
      // Expresses the reward as minutes of current income, weighted by the wait. At 20 per second,
      // 36000 gold is 30 minutes; a 30 second wait adds 900, and the end divides by total time.
      offlineWeighted += wait * OfflinePerTwoHours() / (income * 60);
      giftWeighted += wait * VisitorGift() / (income * 60);
      t += wait;
      gold = price;
    }
    gold -= price;
    ++e.purchases;
    // Purchases made without waiting share one moment, so they don't dilute the mean wait. The
    // first purchase always opens one.
    if (t > lastMoment || moments == 0) {
      e.longestWait = std::max(e.longestWait, t - lastMoment);
      lastMoment = t;
      ++moments;
    }
    if (unlockLine) {
      const double before = IncomePerSecond();
      unlockLine->star = 0;
      // Keeps the weakest effect of an unlock. The ratio can fall below 1, because a new line also
      // changes the average unit. Unlocks made with no income are skipped, having no base to
      // compare with.
      if (before > 0) e.unlockGain = std::min(e.unlockGain, IncomePerSecond() / before);
    } else if (levelLine) {
      ++levelLine->exp;
      // The bound is tested before productLevels is indexed. One level grants at most one star: at
      // star 0 with maxExp 25, reaching level 25 gives star 1.
      if (levelLine->star < stars &&
          levelLine->exp >= catalogue_.productLevels[static_cast<size_t>(levelLine->star)].maxExp &&
          levelLine->star < levelLine->product->productMaxStar) {
        ++levelLine->star;
      }
    } else {
      upgrade->bought = true;
      Apply(*upgrade->stats);
    }
    // Income once every line is open and has its stars.
    int least = std::numeric_limits<int>::max();
    // The slowest line decides: stars 3, 2, 2 count as 2. A locked line makes least -1, so nothing
    // is recorded yet.
    for (const Line& l : lines_) least = std::min(least, l.star);
    for (int s = 0; s <= least && s <= e.maxStar; ++s) {
      // Only the first income seen at that star is kept, per minute; later purchases don't
      // overwrite it.
      if (e.incomeAtStar[static_cast<size_t>(s)] == 0)
        e.incomeAtStar[static_cast<size_t>(s)] = IncomePerSecond() * 60;
    }
  }
  e.minutes = t / 60;
  // Stays in seconds, unlike minutes. The checks here cover runs that stopped before any purchase
  // or any wait.
  e.meanWait = moments > 0 ? t / moments : 0;
  e.offlineMinutes = t > 0 ? offlineWeighted / t : 0;
  e.giftMinutes = t > 0 ? giftWeighted / t : 0;
  return e;
}

}  // namespace

// The run lives only for this call, so its borrowed pointers can't outlast the map and catalogue
// passed in.
EconomyEstimate EstimateEconomy(const MapStats& map, const MapManager& catalogue, float cellSize) {
  return Run(map, catalogue, cellSize).Play();
}
