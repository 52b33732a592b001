#pragma once
// One product line's row on the Boosts window's marketing tab: what the line earns and how fast
// it cooks, its start button (dimmed while another campaign or the wait runs), its stop button
// and the "hot" stamp while its own campaign runs.

#include "platform/component.h"
#include "platform/localization.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform
class ButtonAnimationBase;
class LocalizeEvent;
class ProductMachineLevel;
struct MarketingData;
struct LevelData;

// What a row shows for a campaign record; own: the row's product is the one marketed.
struct MarketingRowState {
  bool showStop = false;
  bool showHot = false;
  bool showActivate = true;
  bool activateInteractable = true;

  static MarketingRowState Of(const MarketingData& marketing, int rowProduct);
  bool operator==(const MarketingRowState&) const = default;
};

class MarketingElement : public platform::Component {
 public:
  ProductMachineLevel* productMachineLevel = nullptr;
  platform::Image* icon = nullptr;
  platform::Text* goldText = nullptr;
  platform::Text* cooldownText = nullptr;
  platform::Text* marketingTimeText = nullptr;
  LocalizeEvent* levelLocalizeEvent = nullptr;  // variable "level"
  LocalizeEvent* delayTimeText = nullptr;       // variables "time" and "text"
  platform::LocalizedString activateLocalized, cooldownLocalized;
  platform::GameObject* hotIcon = nullptr;
  ButtonAnimationBase* activateBtn = nullptr;
  // Grey over the start button while it cannot start a campaign (another runs, or the wait).
  platform::GameObject* activateOff = nullptr;
  ButtonAnimationBase* stopBtn = nullptr;

  int ProductType() const;
  // A row is shown only for a line already opened.
  bool IsLineUnlocked() const;
  // Binds the buttons, once.
  void SetupButton();
  void SetupInfo();
  void Activate();
  void Stop();

 private:
  LevelData* Level() const;
  bool bound_ = false;
};
