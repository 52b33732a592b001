/*
 * Follows a localized text from its table key to the string on the screen. LocalizeEvent looks up
 * its entry, fills in the variables, and hands the result to textChange or, without one, to the
 * Text on its own object. The first text arrives once the localization service is ready, which a
 * test brings about by stepping a frame or by calling InitializeNow; later ones come from a
 * language switch or a Refresh. Most tests record the writes in a vector, so its size shows
 * whether a text was rendered too often. Locale 0 is English and locale 1 Vietnamese.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "support/engine_fixture.h"
#include "support/localization_setup.h"
#include "ui/localize_event.h"

namespace {

class LocalizeEventTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tables are set up but the service is not yet ready, so each test decides whether its
    // texts are made before or after that point.
    testing_support::SetUpLocalization(
        std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "localization", "en", false);
  }

  // A text object as a template would build it: the string is set before Awake.
  LocalizeEvent* MakeText(const std::string& key, std::vector<std::string>* written) {
    return platform::Instantiate([&](platform::GameObject* parent) {
             auto* object = platform::CreateGameObject("Text " + key, parent);
             auto* localize = object->AddComponent<LocalizeEvent>();
             localize->localizedString.SetReference("UI", key);
             // The callback keeps this bare pointer, so the vector has to outlive the last
             // language switch or Refresh of the text.
             localize->textChange = [written](const std::string& t) { written->push_back(t); };
             return object;
           })
        ->GetComponent<LocalizeEvent>();
  }
};

TEST_F(LocalizeEventTest, LanguageSwitchReRendersEveryBoundText) {
  std::vector<std::string> goldTexts, greetingTexts, rewardTexts;
  LocalizeEvent* gold = MakeText("gold", &goldTexts);
  LocalizeEvent* greeting = MakeText("greeting", &greetingTexts);
  // No Refresh is needed: nothing has been rendered yet, and the first rendering picks these
  // values up.
  greeting->Add("name", "Lan");
  greeting->Add("count", 4);
  LocalizeEvent* reward = MakeText("received", &rewardTexts);
  // A variable may itself be a localized string. It is rendered in the current language each time,
  // so the switch below translates both the sentence and the "20 gems" inside it.
  platform::LocalizedString gems("UI", "gems_amount");
  gems.Add("amount", 20);
  reward->Add("reward", gems);

  // Made before the service is ready: the texts arrive with it.
  EXPECT_TRUE(goldTexts.empty());
  StepFrames(1);
  EXPECT_EQ(gold->text(), "Gold");
  EXPECT_EQ(greeting->text(), "Hello Lan, you have 4 gems");
  EXPECT_EQ(reward->text(), "You received 20 gems");

  // The switch writes the texts during the call; no frame is stepped before the checks.
  platform::Localization::Instance().SetSelectedLocale(1);
  EXPECT_EQ(goldTexts.back(), "Vàng");
  EXPECT_EQ(greetingTexts.back(), "Xin chào Lan, bạn có 4 kim cương");
  EXPECT_EQ(rewardTexts.back(), "Bạn nhận được 20 kim cương");
  // One write when the service became ready and one for the switch.
  EXPECT_EQ(goldTexts.size(), 2u);
  EXPECT_EQ(rewardTexts.size(), 2u);
}

TEST_F(LocalizeEventTest, WithoutASetterTheObjectsOwnTextIsWritten) {
  auto* object = platform::Instantiate([](platform::GameObject* parent) {
    auto* o = platform::CreateGameObject("Label", parent);
    // The Text shares the object with the LocalizeEvent, and textChange is left unset.
    o->AddComponent<platform::Text>();
    o->AddComponent<LocalizeEvent>()->localizedString.SetReference("UI", "collect_x2");
    return o;
  });
  auto* text = object->GetComponent<platform::Text>();
  StepFrames(1);
  EXPECT_EQ(text->text, "Collect x2");
  platform::Localization::Instance().SetSelectedLocale(1);
  EXPECT_EQ(text->text, "Nhận x2") << "re-rendered in the new language";
  EXPECT_EQ(text->text, object->GetComponent<LocalizeEvent>()->text());
}

TEST_F(LocalizeEventTest, NewVariablesShowAfterRefresh) {
  // With the service ready beforehand, MakeText renders at once, before the variable is set.
  platform::Localization::Instance().InitializeNow();
  std::vector<std::string> texts;
  LocalizeEvent* offline = MakeText("offline", &texts);
  offline->Add("0", "10K");
  offline->Refresh();
  EXPECT_EQ(offline->text(), "You earned 10K while you were away");
  // Add only stores the value; the old text stands until Refresh, so several variables can be set
  // for one rendering.
  offline->Add("0", "12K");
  EXPECT_EQ(offline->text(), "You earned 10K while you were away");
  offline->Refresh();
  EXPECT_EQ(texts.back(), "You earned 12K while you were away");
}

TEST_F(LocalizeEventTest, TextsOfAnUnloadedSceneAreNotWrittenAgain) {
  platform::Localization::Instance().InitializeNow();
  std::vector<std::string> texts;
  MakeText("gold", &texts);
  ASSERT_EQ(texts.size(), 1u);

  platform::Engine::Instance().scenes().Register("Next", [](platform::Scene&) {});
  // Loading the next scene takes the text with it. Were it still listening, the switch below would
  // add a second entry.
  platform::Engine::Instance().scenes().LoadScene("Next");
  platform::Localization::Instance().SetSelectedLocale(1);
  EXPECT_EQ(texts.size(), 1u);
}

// A template's text whose variables its owner sets: nothing is evaluated (no placeholder shown,
// no warning of unset variables) until the owner's first Refresh, whether the owner binds it
// while it is shown or before its panel first opens.
TEST_F(LocalizeEventTest, AStringBoundLaterWaitsForItsOwnersRefresh) {
  platform::Localization::Instance().InitializeNow();
  for (const bool shownAtCreation : {true, false}) {
    SCOPED_TRACE(shownAtCreation ? "shown at creation" : "on a closed panel");
    std::vector<std::string> texts;
    platform::GameObject* object = platform::Instantiate([&](platform::GameObject* parent) {
      auto* o = platform::CreateGameObject("Greeting", parent);
      // Set before the component is added, so on the closed panel the text has never been active
      // when its owner binds it.
      o->SetActive(shownAtCreation);
      auto* localize = o->AddComponent<LocalizeEvent>();
      localize->textChange = [&texts](const std::string& t) { texts.push_back(t); };
      localize->SetReferenceWithVariables("UI", "greeting");
      return o;
    });
    auto* greeting = object->GetComponent<LocalizeEvent>();
    // Gives the text the chance to render too early, which the next check would catch.
    StepFrames(2);
    EXPECT_TRUE(texts.empty());

    greeting->Add("name", "Lan");
    greeting->Add("count", 4);
    greeting->Refresh();
    // Changes nothing in the first pass; in the second it opens the panel, and that must not write
    // the text a second time.
    object->SetActive(true);
    StepFrames(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.back(), "Hello Lan, you have 4 gems");
    EXPECT_FALSE(LogContains("no variable"));

    platform::Localization::Instance().SetSelectedLocale(1);
    EXPECT_EQ(texts.back(), "Xin chào Lan, bạn có 4 kim cương");
    // The language outlasts the object, so it goes back to English for the second pass.
    platform::Localization::Instance().SetSelectedLocale(0);
    // The callback refers to texts, which ends with this pass of the loop, so the object goes
    // first.
    platform::Destroy(object);
    StepFrames(1);
  }
}

TEST_F(LocalizeEventTest, AnUnsetVariableIsStillReported) {
  platform::Localization::Instance().InitializeNow();
  std::vector<std::string> texts;
  LocalizeEvent* greeting = MakeText("greeting", &texts);
  greeting->Add("name", "Lan");
  // Only "count" is missing, so the log names that variable and its placeholder stays visible in
  // the text.
  greeting->Refresh();
  EXPECT_TRUE(LogContains("no variable 'count'"));
  EXPECT_NE(texts.back().find("{count}"), std::string::npos);
}

}  // namespace
