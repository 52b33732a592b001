#pragma once
// The ads' own screen canvas, above every window of the game and kept across scene loads: the
// loading overlay and the house-ad card.

class LoadingUI;
class HouseAdCard;

struct AdsOverlays {
  LoadingUI* loading = nullptr;
  HouseAdCard* card = nullptr;
};

inline constexpr int kAdsCanvasOrder = 100;

AdsOverlays BuildAdsCanvas();
