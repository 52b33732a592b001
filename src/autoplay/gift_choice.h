#pragma once
// What the built-in player does with the gifts of play, as a player would: it opens the daily
// calendar when its dot says a day is waiting and collects every open day, taps the visitor
// when it waits on screen and claims its gift, and collects the new-menu pot. A claim that
// asks for a video is tapped once per offer, and the visitor only while an ad is loaded (a
// claim made without one is never answered); what the video answers is the ad service's
// business.

#include <map>
#include <optional>
#include <string>

namespace platform {
class GameObject;
}

struct GiftTap {
  platform::GameObject* target = nullptr;
  std::string action;
  std::string detail;
};

class GiftChoice {
 public:
  // The next gift tap worth making at game time `now`, or none. A tap it offers is assumed
  // made: the same target is not offered again for a while.
  std::optional<GiftTap> Next(double now);

 private:
  std::optional<GiftTap> Offer(platform::GameObject* target, std::string action, std::string detail,
                               double now, double again);
  std::map<const platform::GameObject*, double> offeredAt_;
};
