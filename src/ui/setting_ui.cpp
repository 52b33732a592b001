/*
 * Keeps the saved settings, the window's controls and the audio, vibration and localisation
 * services in step. At INIT the stored values are applied and the buttons bound; after that a
 * press runs Toggle or OnSelectLanguage, which change the data, save it and pass the change on.
 * Language work waits for the localisation service, whose answer may come after the window has
 * gone.
 */
#include "ui/setting_ui.h"

#include "common/audio_player.h"
#include "data/data_manager.h"
#include "platform/game_object.h"
#include "platform/localization.h"
#include "platform/transform.h"
#include "platform/vibration.h"
#include "ui/button_animation_base.h"
#include "ui/pro_drop_down.h"

namespace {

SettingData& Settings() {
  return DataManager::Instance().LocalData().settingData;
}

// A choice the player makes here is written at once: quitting right after must not lose it.
void SaveNow() {
  DataManager::Instance().SaveLocalData();
}

}  // namespace

void SettingUI::ApplySetting(SettingType type, bool isEnable) {
  const float volume = isEnable ? kVolumeOn : kVolumeOff;
  switch (type) {
    case SettingType::EFFECT:
      KVR::Audio::AudioPlayer::Instance().ChangeSoundVol(volume);
      break;
    case SettingType::SOUND:
      KVR::Audio::AudioPlayer::Instance().ChangeMusicVol(volume);
      break;
    case SettingType::VIBRATION:
      platform::Vibration::SetEnabled(isEnable);
      break;
  }
}

void SettingUI::OnRegisterEvent() {
  PopupSmoothShow::OnRegisterEvent();
  RegisterEvent(EventNameType::INIT, &SettingUI::InitSetting);
}

// Waiting callbacks hold only a weak pointer to the flag, so they can tell both cases apart from a
// live window: the flag is false after this call, and it has expired once the object is freed.
void SettingUI::OnDestroyed() {
  *alive_ = false;
  PopupSmoothShow::OnDestroyed();
}

void SettingUI::Show() {
  PopupSmoothShow::Show();
  // A list left open when the window was hidden must not still be open the next time.
  if (proDropdown) proDropdown->SetStatusDropDown(false);
}

void SettingUI::InitSetting() {
  SettingData& data = Settings();
  data.InitSettings();
  for (const ButtonSetting& button : buttonSettings) {
    if (button.btn) {
      const SettingType type = button.type;
      // The type is captured by value, so the listener does not depend on the entry in
      // buttonSettings.
      button.btn->onButtonClick.AddListener([this, type] { Toggle(type); });
    }
    ShowState(button);
    // Runs for an entry without a button too, so its stored setting still takes effect.
    ApplySetting(button.type, data.GetSetting(button.type).IsEnable());
  }
  // The language needs the service's list; it is read off storage by the next frame.
  platform::Localization& service = platform::Localization::Instance();
  service.Initialize();
  std::weak_ptr<bool> alive = alive_;
  service.WhenInitialized([this, alive] {
    if (auto a = alive.lock(); a && *a) InitLanguage();
  });
}

void SettingUI::Toggle(SettingType type) {
  Setting& setting = Settings().GetSetting(type);
  setting.isEnable = !setting.isEnable;
  SaveNow();
  for (const ButtonSetting& button : buttonSettings) {
    // The data has changed by now, and ShowState reads it from there rather than taking it as an
    // argument.
    if (button.type == type) ShowState(button);
  }
  ApplySetting(type, setting.isEnable);
}

void SettingUI::ShowState(const ButtonSetting& button) const {
  if (!button.btn) return;
  const bool on = Settings().GetSetting(button.type).IsEnable();
  platform::Transform& t = button.btn->gameObject()->transform();
  if (t.childCount() > 0) t.GetChild(0)->gameObject()->SetActive(on);
  if (t.childCount() > 1) t.GetChild(1)->gameObject()->SetActive(!on);
}

void SettingUI::InitLanguage() {
  platform::Localization& service = platform::Localization::Instance();
  const auto& locales = service.AvailableLocales();
  SettingData& data = Settings();
  int index = static_cast<int>(data.LanguageSelect());
  // A saved index the language list no longer reaches falls back to the device's choice too.
  if (index < 0 || index >= static_cast<int>(locales.size())) {
    // With 5 languages, a saved 7 and a service choice of 2, the index becomes 2 and is saved; if
    // the service reports a negative index, it becomes 0.
    index = service.SelectedLocaleIndex() < 0 ? 0 : service.SelectedLocaleIndex();
    data.SetLanguageSelect(static_cast<LanguageType>(index));
    SaveNow();
  }
  ChangeLanguage(index);
  if (!proDropdown) return;
  proDropdown->Items.clear();
  for (const platform::Locale& locale : locales) proDropdown->Items.push_back(locale.name);
  // Set directly, because SetSelectItem would raise OnSelectItem; BuildElements then draws the
  // label and the check mark from it.
  proDropdown->itemsSelected = index;
  proDropdown->BuildElements();
  // A second run must not add the listener again, or one choice would be handled twice.
  if (languageBound_) return;
  languageBound_ = true;
  proDropdown->OnSelectItem.AddListener([this](int i) { OnSelectLanguage(i); });
}

void SettingUI::OnSelectLanguage(int index) {
  // The SetSelectItem call below raises OnSelectItem and so comes back here. Without this flag it
  // would recurse without end, as isChangeLanguage is still set.
  if (syncingDropdown_) return;
  if (isChangeLanguage) {
    // The switch under way wins; the drop-down goes back to what it will show.
    syncingDropdown_ = true;
    proDropdown->SetSelectItem(pendingLanguage_);
    syncingDropdown_ = false;
    return;
  }
  Settings().SetLanguageSelect(static_cast<LanguageType>(index));
  SaveNow();
  ChangeLanguage(index);
}

void SettingUI::ChangeLanguage(int index) {
  if (isChangeLanguage) return;
  // Set before the wait, because the callback is what clears it; set afterwards, an immediate
  // answer would leave the flag stuck.
  isChangeLanguage = true;
  pendingLanguage_ = index;
  platform::Localization& service = platform::Localization::Instance();
  service.Initialize();
  std::weak_ptr<bool> alive = alive_;
  service.WhenInitialized([this, alive, index] {
    // The locale belongs to the service, so it changes even if the window has gone; only the flag
    // needs the window alive.
    platform::Localization::Instance().SetSelectedLocale(index);
    if (auto a = alive.lock(); a && *a) isChangeLanguage = false;
  });
}
