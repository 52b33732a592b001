// The settings window on the real template: a fresh save, each switch and where it acts, what
// survives a scene reload and a restart, and the language choice.

#include "ui/setting_ui.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "common/audio_player.h"
#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "data/save_store_fixture.h"
#include "hud/hud_attach.h"
#include "platform/audio.h"
#include "platform/audio_silent_backend.h"
#include "platform/graphics.h"
#include "platform/localization.h"
#include "platform/render_device.h"
#include "platform/ui_builder.h"
#include "platform/vibration.h"
#include "ui/button_animation_base.h"
#include "ui/localize_event.h"
#include "ui/pro_drop_down.h"
#include "ui/setting_templates.h"

namespace {

using KVR::Audio::AudioPlayer;
using platform::GameObject;

class SettingUITest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
    platform::AudioEngine::Instance().SetBackend(std::make_unique<platform::SilentAudioBackend>(8));
  }

  // The window as the play scene builds it, through INIT and START_GAME, with the
  // localisation service ready.
  SettingUI* Open(const std::string& deviceLanguage = "en") {
    platform::Localization::Instance().SetSystemLanguage(deviceLanguage);
    GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
    SettingUI* popup = AttachSettings(canvas);
    StepFrames(1);
    Raise(EventNameType::INIT);
    Raise(EventNameType::START_GAME);
    StepFrames(2);
    return popup;
  }
  void Raise(EventNameType type) {
    GameManager::Instance().GetEvent<VoidEventChannel>(type)->RaiseEvent();
  }
  // A new process on the same save: the engine, the audio player and the service start over.
  void RestartGame() {
    Restart();
    ChannelAssets::Reset();
    GameManager::ResetInstance();
    platform::Localization::Reset();
    platform::Vibration::SetEnabled(true);
  }

  static ButtonAnimationBase* SwitchOf(SettingUI* popup, SettingType type) {
    for (const ButtonSetting& b : popup->buttonSettings) {
      if (b.type == type) return b.btn;
    }
    return nullptr;
  }
  // Which look the switch shows: "on", "off", or "both"/"none" for a broken pair.
  static std::string Look(ButtonAnimationBase* button) {
    platform::Transform& t = button->gameObject()->transform();
    const bool on = t.GetChild(0)->gameObject()->activeSelf();
    const bool off = t.GetChild(1)->gameObject()->activeSelf();
    return on && off ? "both" : on ? "on" : off ? "off" : "none";
  }
  static float Db(int mixer, const char* parameter) {
    float db = 99;
    EXPECT_TRUE(AudioPlayer::Instance().audioMixer[mixer]->GetFloat(parameter, db));
    return db;
  }
  // What the switch of `type` controls, as a level: dB for the audio, 0 / 1 for vibration.
  static float Effect(SettingType type) {
    switch (type) {
      case SettingType::EFFECT:
        return Db(0, "SoundVol");
      case SettingType::SOUND:
        return Db(1, "MusicVol");
      case SettingType::VIBRATION:
        return platform::Vibration::IsEnabled() ? 1.f : 0.f;
    }
    return 99;
  }
  static LocalizeEvent* CaptionOfRow(SettingUI* popup, const char* row) {
    GameObject* r = popup->contents->transform().Find(row)->gameObject();
    return r->GetComponentInChildren<LocalizeEvent>();
  }
};

struct SwitchCase {
  SettingType type;
  float onLevel, offLevel;
};
const SwitchCase kSwitches[] = {
    {SettingType::EFFECT, 0.f, -40.f},
    {SettingType::SOUND, 0.f, -40.f},
    {SettingType::VIBRATION, 1.f, 0.f},
};

TEST_F(SettingUITest, FreshSaveHasEverySwitchOnAndStoresTheDeviceLanguage) {
  struct Case {
    const char* device;
    LanguageType saved, stored;
  } cases[] = {
      {"en", LanguageType::NONE, LanguageType::ENGLISH},
      {"vi", LanguageType::NONE, LanguageType::VIETNAMESE},
      {"de", LanguageType::NONE, LanguageType::ENGLISH},  // not offered: the fallback
      // A language the list no longer has counts as no choice.
      {"vi", static_cast<LanguageType>(7), LanguageType::VIETNAMESE},
  };
  save_testing::TempFolder folders[std::size(cases)];
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.device);
    RestartGame();
    UseFolder(folders[i].path());
    Data().settingData.languageSelected = c.saved;
    SettingUI* popup = Open(c.device);
    for (const SwitchCase& s : kSwitches) {
      EXPECT_EQ(Look(SwitchOf(popup, s.type)), "on");
      EXPECT_FLOAT_EQ(Effect(s.type), s.onLevel);
    }
    EXPECT_EQ(Data().settingData.languageSelected, c.stored);
    EXPECT_EQ(OnDisk().settingData.languageSelected, c.stored);
    EXPECT_EQ(popup->proDropdown->itemsSelected, static_cast<int>(c.stored));
    EXPECT_EQ(platform::Localization::Instance().SelectedLocaleIndex(), static_cast<int>(c.stored));
    EXPECT_EQ(popup->proDropdown->Items.size(), 2u);
  }
}

TEST_F(SettingUITest, EachSwitchTogglesItsLookItsTargetAndTheSave) {
  for (const SwitchCase& s : kSwitches) {
    SCOPED_TRACE(static_cast<int>(s.type));
    RestartGame();
    SettingUI* popup = Open();
    ButtonAnimationBase* button = SwitchOf(popup, s.type);
    ASSERT_NE(button, nullptr);

    button->onButtonClick.Invoke();
    EXPECT_EQ(Look(button), "off");
    EXPECT_FLOAT_EQ(Effect(s.type), s.offLevel);
    EXPECT_FALSE(OnDisk().settingData.settings[static_cast<size_t>(s.type)].isEnable);
    // The other switches are untouched.
    for (const SwitchCase& other : kSwitches) {
      if (other.type == s.type) continue;
      EXPECT_EQ(Look(SwitchOf(popup, other.type)), "on");
      EXPECT_FLOAT_EQ(Effect(other.type), other.onLevel);
    }

    button->onButtonClick.Invoke();
    EXPECT_EQ(Look(button), "on");
    EXPECT_FLOAT_EQ(Effect(s.type), s.onLevel);
    EXPECT_TRUE(OnDisk().settingData.settings[static_cast<size_t>(s.type)].isEnable);
  }
}

TEST_F(SettingUITest, SwitchesOffStayOffAcrossASceneReloadAndARestart) {
  SettingUI* popup = Open();
  for (const SwitchCase& s : kSwitches) SwitchOf(popup, s.type)->onButtonClick.Invoke();

  // The audio player outlives the scene; the new scene's window applies the save again.
  platform::Engine::Instance().scenes().Register("Play", [](platform::Scene&) {});
  platform::Engine::Instance().scenes().LoadScene("Play");
  StepFrames(1);
  popup = Open();
  for (const SwitchCase& s : kSwitches) {
    EXPECT_EQ(Look(SwitchOf(popup, s.type)), "off");
    EXPECT_FLOAT_EQ(Effect(s.type), s.offLevel);
  }

  // A new process: a new audio player starts at full volume until the window applies the save.
  RestartGame();
  popup = Open();
  for (const SwitchCase& s : kSwitches) {
    EXPECT_EQ(Look(SwitchOf(popup, s.type)), "off");
    EXPECT_FLOAT_EQ(Effect(s.type), s.offLevel);
  }
}

TEST_F(SettingUITest, ChoosingALanguageReRendersStoresAndComesBackAtTheNextStart) {
  SettingUI* popup = Open("en");
  LocalizeEvent* caption = CaptionOfRow(popup, "Language");
  EXPECT_EQ(caption->text(), "Language");
  ProDropDown* drop = popup->proDropdown;
  ASSERT_EQ(drop->elements().size(), 2u);
  EXPECT_EQ(drop->elements()[1]->itemLabel->text, "Tiếng Việt");

  drop->elements()[1]->OnSelect.Invoke(1);
  EXPECT_EQ(platform::Localization::Instance().SelectedLocaleIndex(), 1);
  EXPECT_EQ(caption->text(), "Ngôn ngữ");
  EXPECT_EQ(CaptionOfRow(popup, "Music")->text(), "Nhạc nền");
  EXPECT_EQ(drop->labelText->text, "Tiếng Việt");
  EXPECT_EQ(OnDisk().settingData.languageSelected, LanguageType::VIETNAMESE);

  // The saved choice beats the device's language.
  RestartGame();
  popup = Open("en");
  EXPECT_EQ(platform::Localization::Instance().SelectedLocaleIndex(), 1);
  EXPECT_EQ(CaptionOfRow(popup, "Language")->text(), "Ngôn ngữ");
  EXPECT_EQ(popup->proDropdown->labelText->text, "Tiếng Việt");
}

TEST_F(SettingUITest, ASwitchWaitingForTheServiceIgnoresTheNextChoice) {
  SettingUI* popup = Open("en");
  platform::Localization::Reset();  // the service starts over: the next switch has to wait
  platform::Localization::Instance().SetSystemLanguage("en");
  popup->ChangeLanguage(1);
  EXPECT_TRUE(popup->isChangeLanguage);
  popup->ChangeLanguage(0);
  StepFrames(2);
  EXPECT_FALSE(popup->isChangeLanguage);
  EXPECT_EQ(platform::Localization::Instance().SelectedLocaleIndex(), 1);
}

TEST_F(SettingUITest, TheHudChannelOpensTheWindowWithTheListClosed) {
  SettingUI* popup = Open();
  EXPECT_FALSE(popup->IsShow());
  popup->proDropdown->SetStatusDropDown(true);
  ChannelAssets::Get<VoidEventChannel>(kOpenSettingsChannel).RaiseEvent();
  StepFrames(60);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_FALSE(popup->proDropdown->isOpen());
  popup->close->onButtonClick.Invoke();
  EXPECT_FALSE(popup->IsShow());
}

}  // namespace
