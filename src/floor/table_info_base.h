#pragma once
// Where a sale at an order position shows: the coins of the sale fly up from it and, with the
// chance bought in the merchandise upgrades, a tip joins the pile of coins on the table. The
// player collects the pile by touching it. Tips are not saved.

#include "core/listener_list.h"
#include "grid/grid_collider_base.h"
#include "grid/grid_object.h"
#include "platform/math.h"
#include "platform/tween.h"
#include "values/number.h"

class AnimationFPS;
class AudioPlayEventChannel;
class ButtonAnimationBase;
class ProductMachineLevel;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class TableInfoBase : public GridColliderBase {
 public:
  static constexpr float TIP_REWARD_RATE = 1.5f;  // a tip is 1.5 sales of plain revenue
  static constexpr int FORCE_TIPS = 10;           // the tutorial's demonstration tip
  static constexpr float GOLD_FLY_DELAY = 0.32f;  // real seconds from the coins to the text
  static constexpr float GOLD_FLY_SECONDS = 0.5f;

  ButtonAnimationBase* tipsBtn = nullptr;   // touch area over the pile
  AnimationFPS* coinFps = nullptr;          // the pile, turning its coin while tips wait
  platform::GameObject* shadow = nullptr;
  platform::GameObject* movePoint = nullptr;  // where the gain text flies
  platform::GameObject* tipParticle = nullptr;
  platform::GameObject* coinParticle = nullptr;
  platform::Text* coinText = nullptr;
  platform::Text* goldFly = nullptr;
  AudioPlayEventChannel* coinGetEffect = nullptr;
  AudioPlayEventChannel* tipAppear = nullptr;
  Number tips;
  platform::Vector3 oldPositionGoldFly;

  // Every gain shown at a place (a sale, a collected tip pile), with the amount: the HUD flies
  // coins from there into its gold counter. Process-wide, so listeners take themselves off
  // when they go.
  static inline ListenerChain<const TableInfoBase&, const Number&> OnCoinsShown;

  const Number& Tips() const { return tips; }

  void InitBase() override { InitInfo(); }
  void InitInfo();

  // One unit sold here; `goldAdd` is what the player received.
  void RequestProductComplete(const ProductMachineLevel* line, const Number& goldAdd);
  // True when the tip made a new pile appear.
  bool RandomTip(const ProductMachineLevel* line);
  bool CheckCurrentTipAvalivable() const { return tips.Compare(0) > 0; }
  void CheckTipsAvaliable();
  void ForceTips();
  // The finger touched the pile.
  void TakeTips();
  void ClearTips();
  void PlayEffectCoin(const Number& goldAdd);
  void ShowGoldFly(const std::string& gold);

 private:
  platform::Tween goldFlyTween_;
  platform::Tween goldFlyDelay_;
};
