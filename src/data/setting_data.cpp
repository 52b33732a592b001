/*
 * Builds a full set of switches at construction and converts them to JSON, with enums stored as
 * numbers. Reading replaces the list, so a short one needs InitSettings again before GetSetting.
 */
#include "data/setting_data.h"

SettingData::SettingData() {
  InitSettings();
}

void SettingData::InitSettings() {
  // Starting at the current size keeps existing switches: a list of one gains types 1 and 2.
  for (int i = static_cast<int>(settings.size()); i < kSettingTypeCount; ++i) {
    settings.push_back({true, static_cast<SettingType>(i)});
  }
}

void to_json(SaveJsonValue& j, const Setting& v) {
  j = {{"isEnable", v.isEnable}, {"settingType", static_cast<int>(v.settingType)}};
}

void from_json(const SaveJsonValue& j, Setting& v) {
  SaveJson::Read(j, "isEnable", v.isEnable);
  SaveJson::Read(j, "settingType", v.settingType);
}

void to_json(SaveJsonValue& j, const SettingData& v) {
  j = {{"settings", v.settings}, {"languageSelected", static_cast<int>(v.languageSelected)}};
}

void from_json(const SaveJsonValue& j, SettingData& v) {
  SaveJson::Read(j, "settings", v.settings);
  SaveJson::Read(j, "languageSelected", v.languageSelected);
}
