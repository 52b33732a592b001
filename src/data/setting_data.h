#pragma once
// Settings switches and the chosen language.

#include <vector>

#include "data/save_json.h"

enum class SettingType : int { VIBRATION = 0, EFFECT = 1, SOUND = 2 };
inline constexpr int kSettingTypeCount = 3;

enum class LanguageType : int { NONE = -1, ENGLISH = 0, VIETNAMESE = 1 };

struct Setting {
  bool isEnable = true;
  SettingType settingType = SettingType::VIBRATION;

  bool IsEnable() const { return isEnable; }
  SettingType SettingsType() const { return settingType; }

  bool operator==(const Setting&) const = default;
};

struct SettingData {
  std::vector<Setting> settings;                       // index = SettingType
  LanguageType languageSelected = LanguageType::NONE;  // NONE: not chosen yet

  SettingData();
  // Appends an enabled switch for every type the list does not reach yet, so the index lookup
  // below holds for a list cut short in the file.
  void InitSettings();
  Setting& GetSetting(SettingType settingType) {
    return settings[static_cast<size_t>(settingType)];
  }
  LanguageType LanguageSelect() const { return languageSelected; }
  void SetLanguageSelect(LanguageType language) { languageSelected = language; }

  bool operator==(const SettingData&) const = default;
};

void to_json(SaveJsonValue& j, const Setting& v);
void from_json(const SaveJsonValue& j, Setting& v);
void to_json(SaveJsonValue& j, const SettingData& v);
void from_json(const SaveJsonValue& j, SettingData& v);
