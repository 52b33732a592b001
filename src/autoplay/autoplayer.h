#pragma once
// The built-in player of --autoplay. It plays only by touch: every so often it looks at what
// is on screen and can be tapped (active, interactable buttons and world tap targets that no
// popup covers), picks one thing to do and presses and releases the pointer there, through the
// same input path a finger takes. What it does, in order of priority:
//   pick a theme on a fresh save; move on to the next map once every line is at its top;
//   take the gifts of play (gift_choice.h); close popups that are in the way; collect tips; open
//   boxes; start the free booster; open lines it can afford; buy affordable map upgrades from the
//   upgrade list; claim the map pass rewards of reached maps; buy the cheapest affordable
//   merchandise perk with gems; start a marketing campaign where one pays
//   (marketing_choice.h); take the Boosts items worth taking (boost_choice.h); invite the
//   part-time helper (helper_choice.h); level up the line with the best return (revenue gained
//   per gold) once it can pay for it.
// It lives on a persistent object, so it keeps playing across map changes, and logs a line
// per action, a pacing probe every few minutes on a map (offline_probe.h) and a summary when
// the game quits. It logs each novelty (novelty_watch.h) as it appears.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/gift_choice.h"
#include "autoplay/novelty_watch.h"
#include "autoplay/offline_probe.h"
#include "platform/component.h"
#include "platform/math.h"

class ButtonAnimationBase;
struct LevelData;
class ProductManager;
class ProductMachineLevel;

class Autoplayer : public platform::Component {
 public:
  // Game seconds between the end of one tap and the next press, and how long a press is held
  // (below the level button's 0.25 s repeat, so one tap buys one level).
  float tapInterval = 0.35f;
  float holdSeconds = 0.1f;
  // The theme card picked on a fresh save (ThemeType order).
  int theme = 0;
  OfflineProbe offlineProbe;

  struct MapRecord {
    int mapIndex = -1;
    double startTime = 0;            // game seconds when the map started
    std::optional<double> fullTime;  // when every line reached its top level
    std::optional<double> endTime;   // when the next map took over
    // The longest stretch before the lines were full with nothing the player could buy (a
    // level, a line, an upgrade), in game seconds, checked once a second.
    double longestDry = 0;
    std::optional<double> drySince;
  };

  // Actions done so far, by kind ("level up", "open box", ...).
  const std::map<std::string, int>& Actions() const { return actions_; }
  const std::vector<MapRecord>& Maps() const { return maps_; }
  int Taps() const { return taps_; }
  // Gold the maps earned (sales, tips), each gain counted as it lands, so a purchase in the same
  // frame does not hide it.
  double GoldEarned() const { return goldEarned_; }
  const std::vector<OfflineReading>& OfflineReadings() const { return readings_; }
  const NoveltyWatch& Novelties() const { return novelties_; }
  std::string Summary() const;

  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  // Starts a tap on `target` when a press there reaches it; false otherwise.
  bool Tap(ButtonAnimationBase* button, const std::string& action, const std::string& detail);
  bool Tap(platform::GameObject* target, const std::string& action, const std::string& detail);
  bool Decide();
  bool ChooseTheme();
  bool DismissPopups();
  bool TakeGift();
  bool CollectTips();
  bool OpenBoxes();
  bool StartAdsBooster();
  // Every line of the current map at its top level, with a next map to move on to.
  bool MapComplete() const;
  bool Expand();
  bool UnlockLines(ProductManager& registry);
  bool BuyUpgrades();
  // Spends gems on merchandise perks (perk_buying.cpp).
  bool BuyPerks();
  // Takes the Boosts items worth taking (boost_taking.cpp).
  bool TakeBoosts();
  // Claims the map pass rewards of reached maps (pass_claiming.cpp).
  bool ClaimPass();
  // Starts a marketing campaign where one pays (marketing_running.cpp).
  bool RunMarketing(ProductManager& registry);
  // Invites, keeps or lets go the part-time helper (helper_inviting.cpp).
  bool InviteHelper();
  // Taps what the tutorial points at when nothing else is to do (off on the first map).
  bool FollowTutorial();
  bool LevelUp(ProductManager& registry);
  bool CloseOtherLinePopups(ProductManager& registry, const ProductMachineLevel* keep);
  bool TapEmptySpot(const std::string& why);
  // Closes the line pop-up that lies over `target`, if one does.
  bool UncoverFromLinePopup(const platform::GameObject& target);
  void Track();
  // On every gold change of the tracked map (and once a frame): adds what was gained since.
  void CountGold();
  void ListenToGold(bool listen);
  double CurrentGold() const;
  // Whether the map's gold buys a level, a line or an upgrade right now.
  bool AnythingAffordable(const ProductManager& registry) const;
  // Logs what appeared this frame, a map's longest stretch without it when the map is left and
  // the first half hour's once it is over.
  void TrackNovelties(const LevelData& level, int mapIndex, bool newMap);
  void TrackDryStretch(MapRecord& map, const ProductManager& registry, double now);
  void EndDryStretch(MapRecord& map, double now);

  enum class Phase { Waiting, Holding };
  Phase phase_ = Phase::Waiting;
  float timer_ = 0;
  platform::Vector2 point_;
  // When a target that acts once (a box, a pile of tips) was last tapped: its effect takes a
  // moment to show, and it is not tapped again meanwhile.
  std::map<const platform::GameObject*, double> recentlyTapped_;
  std::map<std::string, int> actions_;
  int taps_ = 0;
  std::vector<MapRecord> maps_;
  const ProductManager* trackedRegistry_ = nullptr;
  const LevelData* trackedLevel_ = nullptr;  // the record whose gold is counted
  std::vector<OfflineReading> readings_;
  NoveltyWatch novelties_;
  bool windowReported_ = false;
  std::optional<double> lastGold_;
  double nextDryCheck_ = 0;
  double goldEarned_ = 0;
  bool summaryWritten_ = false;
  // When the upgrade list was closed with an affordable row it could not reach (scrolled out
  // of view): it is not opened again for a while, or it would open and close for ever.
  std::optional<double> upgradesOutOfReachAt_;
  GiftChoice gifts_;
  // Likewise for the Perks window.
  std::optional<double> perksOutOfReachAt_;
  // Likewise for the Boosts window.
  std::optional<double> boostsOutOfReachAt_;
  // Likewise for the map pass.
  std::optional<double> passOutOfReachAt_;
  // Likewise for the marketing tab.
  std::optional<double> marketingOutOfReachAt_;
};
