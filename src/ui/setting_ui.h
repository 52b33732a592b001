#pragma once
// The settings window: three on/off switches (vibration, sound effects, music) and the language
// drop-down. The switches and the language live in the player data; the window applies them at
// every scene start (INIT), so a muted track stays muted after a reload or a restart.
//
// A switch's button shows its first child when on and its second when off. Off is a volume of
// 0.01 (-40 dB), not silence, as the mixers expect.

#include <memory>
#include <vector>

#include "data/setting_data.h"
#include "ui/popup_smooth_show.h"

class ButtonAnimationBase;
class ProDropDown;

struct ButtonSetting {
  SettingType type = SettingType::VIBRATION;
  ButtonAnimationBase* btn = nullptr;
};

class SettingUI : public PopupSmoothShow {
 public:
  static constexpr float kVolumeOn = 1.f;
  static constexpr float kVolumeOff = 0.01f;

  std::vector<ButtonSetting> buttonSettings;
  ProDropDown* proDropdown = nullptr;  // items: the language names
  bool isChangeLanguage = false;       // a switch waits for the localisation service

  // Sends one switch's state to where it acts (audio volumes, the vibration gate).
  static void ApplySetting(SettingType type, bool isEnable);

  void Show() override;
  void Toggle(SettingType type);
  // Switches to the service's language at `index`; ignored while another switch waits.
  void ChangeLanguage(int index);

  void OnRegisterEvent() override;

 protected:
  void OnDestroyed() override;

 private:
  void InitSetting();
  void InitLanguage();
  void OnSelectLanguage(int index);
  void ShowState(const ButtonSetting& button) const;

  bool languageBound_ = false;
  bool syncingDropdown_ = false;
  int pendingLanguage_ = -1;
  // Cleared when the window goes, so a late answer of the service touches nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
