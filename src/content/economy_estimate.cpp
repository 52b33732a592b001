#include "content/economy_estimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/upgrade_merchandise_data.h"
#include "floor/table_info_base.h"
#include "grid/grid_object.h"
#include "maps/product_stats.h"
#include "production/line_economy.h"
#include "production/product_machine_level.h"
#include "progression/merchandise_shop.h"

namespace {

using platform::Vector2;

// Walks bend around tables, counters and machines.
constexpr double kDetour = 1.25;
// The waiter's pause while taking an order.
constexpr double kOrderSeconds = 0.5;
// Guests leave home at most one per second.
constexpr double kDispatchSeconds = 1.0;
// A belt slot steps one path point in this time.
constexpr double kBeltStepSeconds = 0.15;
// Products on one belt guest's bill: 3, 4 or 5.
constexpr double kBeltBill = 4;
// What the belt really serves of the model's rate: a slot that passes a guest may already carry
// another line's dish, and guests queue at the one cashier. Read off the built-in player's runs
// of the three belt maps (measured minutes to full 1.19-1.28 times the unscaled estimate).
constexpr double kBeltServiceShare = 0.82;
// The ad booster's length before the merchandise line stretches it.
constexpr double kAdBoosterSeconds = 300;
// A campaign runs five minutes, then the next one waits ten; while it runs, this share of the
// orders asks for its line.
constexpr double kCampaignShare = 1.0 / 3, kCampaignOrders = 0.6;

// The price of the next level, rounded as the line reads it.
double Price(const Graph& graph, int level) {
  const auto v = graph.Calculator(level, true);
  return v ? v->ToDouble() : 0;
}

double Straight(Vector2 a, Vector2 b) {
  return kDetour * std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y));
}

// Mean walk over every pair of the two point sets.
double MeanDistance(const std::vector<Vector2>& from, const std::vector<Vector2>& to,
                    const WalkDistance& walk) {
  if (from.empty() || to.empty()) return 0;
  double sum = 0;
  for (Vector2 a : from) {
    for (Vector2 b : to) {
      const double d = walk ? walk(a, b) : -1;
      sum += d >= 0 ? d : Straight(a, b);
    }
  }
  return sum / static_cast<double>(from.size() * to.size());
}

struct Line {
  const ProductStats* product = nullptr;
  std::vector<int> machineUnlocks;  // star level each machine opens at
  int star = -1;                    // -1 locked
  int exp = 1;
  double cooldownRate = 1;
  float rewardRate = 1;  // float, as the line multiplies its rates

  // One sale, exactly as the line pays it.
  double Revenue(float allRewardRate) const {
    return SaleRevenue(*product, exp, star, rewardRate, allRewardRate).ToDouble();
  }

  int MaxLevel() const { return product->MaxLevel(); }
  bool Full() const { return star >= 0 && exp >= MaxLevel() && star >= product->productMaxStar; }
  int Machines() const {
    int n = 0;
    for (int u : machineUnlocks) n += u <= star ? 1 : 0;
    return n;
  }
  // Mean units per order: 1 ... productMaxRandomOrder, never more than the open machines.
  double OrderSize() const {
    const int most = std::max(1, product->productMaxRandomOrder);
    const int machines = std::max(1, Machines());
    double sum = 0;
    for (int b = 1; b <= most; ++b) sum += std::min(b, machines);
    return sum / most;
  }
};

struct Upgrade {
  const UpgradeElementStats* stats;
  double price;
  bool bought = false;
};

class Run {
 public:
  Run(const MapStats& map, const MapManager& catalogue, float cellSize, const WalkDistance& walk,
      const PlayExtras& extras = {});
  EconomyEstimate Play();
  std::vector<ReplayPoint> Replay(const std::vector<ReplayStep>& steps);

 private:
  // `limit`, when given, names what holds the sales back. `promoted`: the line a campaign runs
  // for.
  double IncomePerSecond(const char** limit = nullptr, const Line* promoted = nullptr) const;
  // Everything the player takes in per second before boosters: sales (campaigns averaged over
  // their cycle), tips and the visitor's gold.
  double TakingsPerSecond() const;
  // What the boosters running at `t` multiply the gold by, and when that next changes.
  double Multiplier(double t) const;
  double NextChange(double t) const;
  float Perk(UpgradeMerchandiseType type) const;
  double OfflinePerTwoHours() const;
  double VisitorGift() const;
  // Gold per minute every open machine would make cooking without a break, each product
  // weighted by one of its reward factors.
  double MachineGoldPerMinute(float ProductStats::*alpha) const;
  void Apply(const UpgradeElementStats& u);
  // The ad booster at the merchandise lines' base values, from `t` on.
  void StartBooster(double t);
  // Seconds until `need` more gold is earned at `income` per second from time `t` on.
  double Wait(double need, double income, double t) const;
  // One level more; a star when the level reaches the next threshold.
  void LevelUp(Line& line) const;

  const MapManager& catalogue_;
  PlayExtras extras_;
  double x2Until_ = -1;
  std::vector<Line> lines_;
  std::vector<Upgrade> upgrades_;
  bool indirect_ = false;
  // A belt map: every machine has its own cook; guests take dishes off the belt, then walk to
  // the cashier and out.
  bool belt_ = false;
  // The wait for a dish: the cooks keep each line's share of the slots on the belt, spread
  // round it, so the next one of a line is that share's spacing away, half of it on average.
  double beltWait_ = 0, beltWalkOut_ = 0;
  int waiters_ = 0, waitersLocked_ = 0, chefs_ = 0, chefsLocked_ = 0;
  int seats_ = 0, guests_ = 0;
  // Every seat's mean walks, so the means follow the seats that are open.
  struct Seat {
    double toMachine = 0, toPass = 0, walkIn = 0, walkOut = 0;
    bool open = false;
  };
  std::vector<Seat> seatList_;
  std::vector<std::vector<double>> seatToSeat_;
  std::vector<size_t> lockedCounter_;  // counter seats, in the order upgrades open them
  struct Table {
    std::vector<size_t> seats;
    bool open = false;
  };
  std::vector<Table> tables_;
  void SeatWalks();
  double boostUntil_ = -1, boost_ = 1;
  double waiterSpeedRate_ = 1, chefSpeedRate_ = 1;
  float allRewardRate_ = 1;
  // Mean walks, world units.
  double orderToMachine_ = 0, machineToPass_ = 0, passToOrder_ = 0, guestWalk_ = 0;
  double guestWalkOut_ = 0, orderToOrder_ = 0;
};

Run::Run(const MapStats& map, const MapManager& catalogue, float cs, const WalkDistance& walk,
         const PlayExtras& extras)
    : catalogue_(catalogue), extras_(extras) {
  std::vector<Vector2> staffPoints, machinePoints, passPlace, passPick, guestHomes, guestExits,
      guestPoints, cashierPoints;
  for (const auto& zonePtr : map.zoneBaseStats) {
    const ZoneBaseStats* zone = zonePtr.get();
    if (!zone) continue;
    const bool indirZone = dynamic_cast<const ZoneMakeIndirStats*>(zone) != nullptr;
    if (auto* order = dynamic_cast<const ZoneOrderStats*>(zone)) {
      auto seat = [&](const OrderPosStats& p, bool open) {
        const Vector2 at = PlacedPosition(p.defaultPosition, p.editDefaultPos, cs);
        staffPoints.push_back({at.x + p.posRequestOrder.x, at.y + p.posRequestOrder.y});
        guestPoints.push_back({at.x + p.posOrder.x, at.y + p.posOrder.y});
        seatList_.push_back({0, 0, 0, 0, open});
        seats_ += open ? 1 : 0;
        return seatList_.size() - 1;
      };
      for (const OrderPosStats& p : order->orderPosStats) {
        const size_t i = seat(p, p.isUnlock);
        if (!p.isUnlock) lockedCounter_.push_back(i);
      }
      for (const OrderPosGroupStats& g : order->orderPosGroupStats) {
        Table table;
        table.open = g.isUnlock;
        for (const OrderPosStats& p : g.orderPosStats) table.seats.push_back(seat(p, g.isUnlock));
        tables_.push_back(std::move(table));
      }
      for (const auto& c : order->customBaseStats) {
        if (dynamic_cast<const CustomGuestStats*>(c.get())) {
          ++guests_;
          guestHomes.push_back(PlacedPosition(c->defaultPosition, {}, cs));
          guestExits.push_back(
              PlacedPosition(static_cast<const CustomGuestStats*>(c.get())->outPos, {}, cs));
        } else if (auto* beltGuest = dynamic_cast<const CustomGuestConveyorStats*>(c.get())) {
          ++guests_;
          guestHomes.push_back(PlacedPosition(c->defaultPosition, {}, cs));
          guestExits.push_back(PlacedPosition(beltGuest->outPos, {}, cs));
        }
      }
    }
    if (const auto* list = ProductLinesOf(zone)) {
      for (const ProductMachineLevelStats& l : *list) {
        Line line;
        line.product = l.productStats.get();
        for (const ProductMachineStats& m : l.productMachineStats) {
          line.machineUnlocks.push_back(m.levelUnlock);
          const Vector2 at = PlacedPosition(m.defaultPosition, m.editDefaultPos, cs);
          machinePoints.push_back({at.x + m.makeProductPos.x * m.localScale.x,
                                   at.y + m.makeProductPos.y * m.localScale.y});
        }
        if (line.product) lines_.push_back(line);
      }
      for (const auto& c : zone->customBaseStats) {
        const auto* staff = dynamic_cast<const CustomStaffStats*>(c.get());
        if (!staff) continue;
        int& working = indirZone ? chefs_ : waiters_;
        int& locked = indirZone ? chefsLocked_ : waitersLocked_;
        ++(staff->isUnlock ? working : locked);
      }
    }
    if (auto* belt = dynamic_cast<const ZoneConveyorStats*>(zone)) {
      belt_ = true;
      for (const CashierPosStats& c : belt->cashierPosStats) {
        const Vector2 at = PlacedPosition(c.defaultPosition, c.editDefaultPos, cs);
        cashierPoints.push_back({at.x + c.posRequest.x, at.y + c.posRequest.y});
      }
    }
    if (auto* indir = dynamic_cast<const ZoneMakeIndirStats*>(zone)) {
      indirect_ = true;
      for (const OrderTablePosStats& t : indir->orderTablePosStats) {
        const Vector2 at = PlacedPosition(t.defaultPosition, t.editDefaultPos, cs);
        passPlace.push_back({at.x + t.posOrder.x, at.y + t.posOrder.y});
        passPick.push_back({at.x + t.posRequestOrder.x, at.y + t.posRequestOrder.y});
      }
    }
  }
  machineToPass_ = MeanDistance(machinePoints, passPlace, walk);
  if (belt_) {
    const double lap = 2.0 * map.conveyorManagerStats.maxGenerator * kBeltStepSeconds;
    const double share = std::max(
        1.0, std::floor(static_cast<double>(map.conveyorManagerStats.maxGenerator) /
                        std::max<size_t>(1, lines_.size())));
    beltWait_ = lap / (2 * share);
    // Guests pay at the first cashier.
    const std::vector<Vector2> cashier(cashierPoints.begin(),
                                       cashierPoints.begin() + (cashierPoints.empty() ? 0 : 1));
    beltWalkOut_ =
        MeanDistance(guestPoints, cashier, walk) + MeanDistance(cashier, guestExits, walk);
  }
  for (size_t i = 0; i < seatList_.size(); ++i) {
    const std::vector<Vector2> staff{staffPoints[i]}, guest{guestPoints[i]};
    seatList_[i].toMachine = MeanDistance(staff, machinePoints, walk);
    seatList_[i].toPass = MeanDistance(passPick, staff, walk);
    seatList_[i].walkIn = MeanDistance(guestHomes, guest, walk);
    seatList_[i].walkOut = MeanDistance(guest, guestExits, walk);
  }
  seatToSeat_.assign(seatList_.size(), std::vector<double>(seatList_.size(), 0.0));
  for (size_t i = 0; i < seatList_.size(); ++i) {
    for (size_t j = i + 1; j < seatList_.size(); ++j) {
      seatToSeat_[i][j] = seatToSeat_[j][i] =
          MeanDistance({staffPoints[i]}, {staffPoints[j]}, walk);
    }
  }
  SeatWalks();
  for (const auto& u : map.upgradeElmentsList) {
    if (u) upgrades_.push_back({u.get(), u->_goldCost.ToDouble()});
  }
}

float Run::Perk(UpgradeMerchandiseType type) const {
  const auto index = static_cast<size_t>(type);
  if (index >= catalogue_.upgradeMerchandises.size()) return 0;
  return merchandise_shop::ValueAt(catalogue_.upgradeMerchandises[index], extras_.perks[index]);
}

void Run::StartBooster(double t) {
  boost_ = Perk(UpgradeMerchandiseType::AD_BOOSTER_EFFECT);
  boostUntil_ = t + kAdBoosterSeconds * Perk(UpgradeMerchandiseType::AD_BOOSTER_DURATION);
}

double Run::Multiplier(double t) const {
  double m = 1;
  if (extras_.videoBooster || t < boostUntil_) m *= boost_ > 0 ? boost_ : 1;
  if (t < x2Until_) m *= 2;
  return m;
}

double Run::NextChange(double t) const {
  double next = std::numeric_limits<double>::infinity();
  if (!extras_.videoBooster && t < boostUntil_) next = std::min(next, boostUntil_);
  if (t < x2Until_) next = std::min(next, x2Until_);
  return next;
}

double Run::Wait(double need, double income, double t) const {
  double waited = 0;
  while (need > 0) {
    const double rate = income * Multiplier(t + waited);
    const double span = NextChange(t + waited) - (t + waited);
    if (need <= rate * span) return waited + need / rate;
    need -= rate * span;
    waited += span;
  }
  return waited;
}

void Run::LevelUp(Line& line) const {
  ++line.exp;
  line.star = StarsAfterLevel(*line.product, catalogue_.productLevels, line.exp, line.star);
}

void Run::SeatWalks() {
  double toMachine = 0, toPass = 0, in = 0, out = 0, between = 0;
  int open = 0;
  for (size_t i = 0; i < seatList_.size(); ++i) {
    const Seat& seat = seatList_[i];
    if (!seat.open) continue;
    ++open;
    toMachine += seat.toMachine, toPass += seat.toPass, in += seat.walkIn, out += seat.walkOut;
    for (size_t j = 0; j < seatList_.size(); ++j) {
      if (seatList_[j].open) between += seatToSeat_[i][j];
    }
  }
  if (open == 0) return;
  orderToMachine_ = toMachine / open, passToOrder_ = toPass / open;
  guestWalk_ = in / open, guestWalkOut_ = out / open;
  orderToOrder_ = between / (static_cast<double>(open) * open);
}

void Run::Apply(const UpgradeElementStats& u) {
  if (auto* w = dynamic_cast<const UpgradeWaiter*>(&u)) {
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
    // The next locked counter seats in list order, as the floor opens them.
    for (int left = g->numberCustomer; left > 0 && !lockedCounter_.empty(); --left) {
      seatList_[lockedCounter_.front()].open = true;
      lockedCounter_.erase(lockedCounter_.begin());
      ++seats_;
    }
    SeatWalks();
  } else if (auto* t = dynamic_cast<const UpgradeTableGroup*>(&u)) {
    int left = t->numberTableGroup;
    for (Table& table : tables_) {
      if (left <= 0) break;
      if (table.open || static_cast<int>(table.seats.size()) != t->numberTableGroupGuest) continue;
      table.open = true;
      for (size_t i : table.seats) seatList_[i].open = true;
      seats_ += static_cast<int>(table.seats.size());
      --left;
    }
    SeatWalks();
  } else if (auto* pc = dynamic_cast<const UpgradeProductCooldown*>(&u)) {
    for (Line& l : lines_) {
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

double Run::IncomePerSecond(const char** limit, const Line* promoted) const {
  double units = 0, cookSum = 0, revenueSum = 0, machineCap = 0, orderSum = 0, weights = 0;
  int open = 0;
  for (const Line& l : lines_) open += l.star >= 0 ? 1 : 0;
  if (open <= 1) promoted = nullptr;
  for (const Line& l : lines_) {
    if (l.star < 0) continue;
    // Each order picks a line evenly, or the promoted one at its share, so a line's share of
    // the units is its order share times its order size.
    const double w = !promoted        ? 1.0
                     : &l == promoted ? kCampaignOrders
                                      : (1 - kCampaignOrders) / (open - 1);
    const double q = l.OrderSize() * w;
    const double cook = l.product->cooldownMake * l.cooldownRate;
    const double revenue = l.Revenue(allRewardRate_);
    units += q;
    cookSum += q * cook;
    revenueSum += q * revenue;
    machineCap += l.Machines() / cook;
    orderSum += q;
    weights += w;
  }
  if (open == 0 || units <= 0) return 0;
  if (promoted) {
    // The promoted line's machines cook most of the units.
    const double share = promoted->OrderSize() * kCampaignOrders / units;
    machineCap = std::min(
        machineCap,
        promoted->Machines() / (promoted->product->cooldownMake * promoted->cooldownRate) / share);
  }
  const double cook = cookSum / units, revenue = revenueSum / units, order = orderSum / weights;
  const double staffSpeed = catalogue_.staffStats.speed;
  const double waiterSpeed = staffSpeed * waiterSpeedRate_, chefSpeed = staffSpeed * chefSpeedRate_;
  const double guestSpeed =
      catalogue_.guestStats.speed * Perk(UpgradeMerchandiseType::CUSTOMER_MOVE_SPEED_INCREASES);
  double staffCap = 0, unitLatency = 0, takeOrder = 0;
  if (belt_) {
    // Each open machine's cook only cooks; a guest sits for its whole bill, waiting for each
    // dish, and walks to the cashier and out after.
    const double seatCycle = kDispatchSeconds + guestWalk_ / guestSpeed + kBeltBill * beltWait_;
    const double guestCycle = seatCycle + beltWalkOut_ / guestSpeed;
    const double seatCap = std::min(seats_ / seatCycle, guests_ / guestCycle) * kBeltBill;
    const double salesPerSecond = std::min(machineCap, seatCap);
    if (limit) *limit = salesPerSecond == machineCap ? "machines" : "seats";
    return std::max(0.0, salesPerSecond) * kBeltServiceShare * revenue;
  }
  if (!indirect_) {
    // A waiter who just served walks on to the next seat that asks.
    takeOrder = orderToOrder_ / waiterSpeed + kOrderSeconds;
    const double perUnit = cook + 2 * orderToMachine_ / waiterSpeed;
    staffCap = waiters_ / (perUnit + takeOrder / order);
    unitLatency = perUnit;
  } else {
    takeOrder = orderToOrder_ / waiterSpeed + kOrderSeconds;
    const double chefUnit = cook + 2 * machineToPass_ / chefSpeed;
    const double waiterUnit = 2 * passToOrder_ / waiterSpeed;
    staffCap = std::min(chefs_ / chefUnit, waiters_ / (waiterUnit + takeOrder / order));
    unitLatency = cook + machineToPass_ / chefSpeed + passToOrder_ / waiterSpeed;
  }
  // A seat is taken from the guest's walk in until the walk out; units of one order are cooked
  // side by side when the machines allow.
  // The seat is free again as the last unit arrives; the guest walks out and home after.
  const double seatCycle = kDispatchSeconds + guestWalk_ / guestSpeed + takeOrder +
                           unitLatency * std::max(1.0, order / 2);
  const double guestCycle = seatCycle + guestWalkOut_ / guestSpeed;
  const double seatCap = std::min(seats_ / seatCycle, guests_ / guestCycle) * order;
  const double salesPerSecond = std::min({staffCap, machineCap, seatCap});
  if (limit) {
    *limit = salesPerSecond == staffCap ? "staff" : salesPerSecond == machineCap ? "machines" : "seats";
  }
  return std::max(0.0, salesPerSecond) * revenue;
}

double Run::MachineGoldPerMinute(float ProductStats::*alpha) const {
  double perMinute = 0;
  for (const Line& l : lines_) {
    if (l.star < 0) continue;
    const double revenue = l.Revenue(allRewardRate_);
    perMinute += l.Machines() * revenue / (l.product->cooldownMake * l.cooldownRate) * 60 *
                 (*l.product).*alpha;
  }
  return perMinute;
}

double Run::OfflinePerTwoHours() const {
  // Away time counts up to the cap; every open machine is paid as if it cooked without a break.
  const double capMinutes = Perk(UpgradeMerchandiseType::OFFLINE_REAWRD_TIME) *
                            catalogue_.offlineRevenueStats.maxOfflineMinute / 60.0;
  const double minutes = std::min(120.0, capMinutes);
  return MachineGoldPerMinute(&ProductStats::alphaOfflineReward) * minutes *
         Perk(UpgradeMerchandiseType::OFFLINE_REVENUE);
}

double Run::VisitorGift() const {
  return MachineGoldPerMinute(&ProductStats::alphaRandomReward) *
         Perk(UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES);
}

double Run::TakingsPerSecond() const {
  double sales = IncomePerSecond();
  if (extras_.marketing) {
    const Line* dearest = nullptr;
    for (const Line& l : lines_) {
      if (l.star >= 0 && (!dearest || l.Revenue(allRewardRate_) > dearest->Revenue(allRewardRate_)))
        dearest = &l;
    }
    const double campaign = IncomePerSecond(nullptr, dearest);
    // The player starts a campaign only where it pays.
    if (campaign > sales) sales += kCampaignShare * (campaign - sales);
  }
  // A tip is a share of a sale's plain revenue, left at the table and collected.
  const double tips = Perk(UpgradeMerchandiseType::CHANCE_TIPS) / 100 *
                      TableInfoBase::TIP_REWARD_RATE * Perk(UpgradeMerchandiseType::TIPS_INCREASES);
  double visitor = 0;
  if (extras_.visitorSeconds > 0) {
    visitor = VisitorGift() * (1 - Perk(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD) / 100) /
              extras_.visitorSeconds;
  }
  return sales * (1 + tips) + visitor;
}

EconomyEstimate Run::Play() {
  EconomyEstimate e;
  if (extras_.freeBooster || extras_.videoBooster) StartBooster(0);
  if (extras_.freeX2Seconds > 0) x2Until_ = extras_.freeX2Seconds;
  e.lines = static_cast<int>(lines_.size());
  for (const Line& l : lines_) e.maxStar = std::max(e.maxStar, l.product->productMaxStar);
  e.incomeAtStar.assign(static_cast<size_t>(e.maxStar) + 1, 0.0);
  for (const Line& l : lines_) {
    e.costToFull += l.product->goldNewOpen.ToDouble();
    for (int level = 1; level < l.MaxLevel(); ++level)
      e.costToFull += Price(l.product->upgradeCostGraph, level);
  }
  for (const Upgrade& u : upgrades_) e.costToFull += u.price;
  if (lines_.empty()) {
    e.stuck = "the map has no product line";
    return e;
  }

  double gold = 0, t = 0, lastMoment = 0, offlineWeighted = 0, giftWeighted = 0;
  int moments = 0;
  // Enough for every level of every line and every upgrade.
  const int limit = 100000;
  for (int step = 0; step < limit; ++step) {
    const bool done =
        std::all_of(lines_.begin(), lines_.end(), [](const Line& l) { return l.Full(); });
    if (done) {
      e.finished = true;
      break;
    }
    // As the built-in player buys: a line or an upgrade as soon as it is affordable, and
    // otherwise it saves for the level with the best return (revenue gained per second of
    // cooking for each gold; a free level first). So the first of these the gold reaches.
    double price = std::numeric_limits<double>::infinity();
    Line* levelLine = nullptr;
    Line* unlockLine = nullptr;
    Upgrade* upgrade = nullptr;
    Line* bestLevel = nullptr;
    double bestPrice = 0, bestReturn = -1;
    for (Line& l : lines_) {
      if (l.star < 0) {
        const double p = l.product->goldNewOpen.ToDouble();
        if (p < price) price = p, unlockLine = &l, levelLine = nullptr, upgrade = nullptr;
      } else if (!l.Full() && l.exp < l.MaxLevel()) {
        const double p = Price(l.product->upgradeCostGraph, l.exp);
        Line next = l;
        LevelUp(next);
        const double gain = (next.Revenue(allRewardRate_) - l.Revenue(allRewardRate_)) /
                            (l.product->cooldownMake * l.cooldownRate);
        const double worth = p <= 0 ? std::numeric_limits<double>::infinity() : gain / p;
        if (worth > bestReturn) bestReturn = worth, bestLevel = &l, bestPrice = p;
      }
    }
    if (bestLevel && bestPrice < price) {
      price = bestPrice, levelLine = bestLevel, unlockLine = nullptr;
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
      const double income = TakingsPerSecond();
      if (income <= 0) {
        e.stuck = "nothing earns gold before the next purchase";
        break;
      }
      const double wait = Wait(price - gold, income, t);
      // Two hours away are set beside the sales alone; the gift beside all the map takes in.
      offlineWeighted += wait * OfflinePerTwoHours() / (IncomePerSecond() * 60);
      giftWeighted += wait * VisitorGift() / (income * 60);
      t += wait;
      gold = price;
    }
    gold -= price;
    ++e.purchases;
    if (t > lastMoment || moments == 0) {
      e.longestWait = std::max(e.longestWait, t - lastMoment);
      lastMoment = t;
      ++moments;
    }
    if (unlockLine) {
      const double before = IncomePerSecond();
      unlockLine->star = 0;
      if (extras_.newMenuPots) e.gems += ProductMachineLevel::DIAMOND_UNLOCK_REWARD;
      if (before > 0) e.unlockGain = std::min(e.unlockGain, IncomePerSecond() / before);
    } else if (levelLine) {
      const int stars = levelLine->star;
      LevelUp(*levelLine);
      if (extras_.starGems)
        e.gems += ProductMachineLevel::DIAMOND_GIFT_STAR_UP * (levelLine->star - stars);
    } else {
      upgrade->bought = true;
      Apply(*upgrade->stats);
    }
    // Income once every line is open and has its stars.
    int least = std::numeric_limits<int>::max();
    for (const Line& l : lines_) least = std::min(least, l.star);
    for (int s = 0; s <= least && s <= e.maxStar; ++s) {
      if (e.incomeAtStar[static_cast<size_t>(s)] == 0)
        e.incomeAtStar[static_cast<size_t>(s)] = IncomePerSecond() * 60;
    }
  }
  e.minutes = t / 60;
  e.meanWait = moments > 0 ? t / moments : 0;
  e.offlineMinutes = t > 0 ? offlineWeighted / t : 0;
  e.giftMinutes = t > 0 ? giftWeighted / t : 0;
  if (extras_.visitorSeconds > 0) {
    // A gem gift pays the base amount times the ad reward line, its fraction dropped.
    const double perGift = std::floor(Perk(UpgradeMerchandiseType::AD_REWARD_REVENUE_INCREASES) *
                                      catalogue_.randomRewardStats.diamondReward);
    e.gems += t / extras_.visitorSeconds * Perk(UpgradeMerchandiseType::CHANCE_GEM_AD_REWARD) /
              100 * perGift;
  }
  return e;
}

std::vector<ReplayPoint> Run::Replay(const std::vector<ReplayStep>& steps) {
  std::vector<ReplayPoint> out;
  double gold = 0, t = 0;
  for (const ReplayStep& s : steps) {
    if (s.kind == ReplayStep::BOOSTER) {
      StartBooster(t);
      continue;
    }
    Line* line = nullptr;
    for (Line& l : lines_) {
      if (l.product->ProductType() == s.product) line = &l;
    }
    double price = 0;
    const bool known = s.kind == ReplayStep::UPGRADE
                           ? s.entry >= 0 && s.entry < static_cast<int>(upgrades_.size())
                           : line != nullptr;
    if (!known) {
      out.push_back({t, 0, 0, kNotOnThisMap});
      continue;
    }
    if (s.kind == ReplayStep::UPGRADE) {
      price = upgrades_[static_cast<size_t>(s.entry)].price;
    } else if (s.kind == ReplayStep::UNLOCK) {
      price = line->product->goldNewOpen.ToDouble();
    } else {
      price = Price(line->product->upgradeCostGraph, line->exp);
    }
    const char* limit = "";
    const double income = IncomePerSecond(&limit);
    if (gold < price && income > 0) {
      t += Wait(price - gold, income, t);
      gold = price;
    }
    gold -= price;
    out.push_back({t, income, price, limit});
    if (s.kind == ReplayStep::UPGRADE) {
      upgrades_[static_cast<size_t>(s.entry)].bought = true;
      Apply(*upgrades_[static_cast<size_t>(s.entry)].stats);
    } else if (s.kind == ReplayStep::UNLOCK) {
      line->star = 0;
    } else {
      LevelUp(*line);
    }
  }
  return out;
}

}  // namespace

std::vector<ReplayPoint> ReplayEconomy(const MapStats& map, const MapManager& catalogue,
                                       float cellSize, const std::vector<ReplayStep>& steps,
                                       const WalkDistance& walk) {
  return Run(map, catalogue, cellSize, walk).Replay(steps);
}

EconomyEstimate EstimateEconomy(const MapStats& map, const MapManager& catalogue, float cellSize,
                                const WalkDistance& walk, const PlayExtras& extras) {
  return Run(map, catalogue, cellSize, walk, extras).Play();
}

void BuyPerks(const MapManager& catalogue, PlayExtras& extras, double& gems) {
  const size_t count = std::min(catalogue.upgradeMerchandises.size(), extras.perks.size());
  for (;;) {
    // A line opens once the line before it has a level.
    size_t best = count;
    float bestPrice = 0;
    for (size_t i = 0; i < count; ++i) {
      const UpgradeMerchandiseStats& stats = catalogue.upgradeMerchandises[i];
      const int level = extras.perks[i];
      if ((i > 0 && extras.perks[i - 1] <= 0) || merchandise_shop::IsMaxLevel(stats, level))
        continue;
      const float price = merchandise_shop::NextPrice(stats, level);
      if (price <= gems && (best == count || price < bestPrice)) best = i, bestPrice = price;
    }
    if (best == count) return;
    gems -= bestPrice;
    ++extras.perks[best];
  }
}
