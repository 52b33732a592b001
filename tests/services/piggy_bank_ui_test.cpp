// The piggy bank's window shows the bank as it is whenever it opens.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/channel_assets.h"
#include "data/save_store_fixture.h"
#include "platform/localization.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "services/piggy_bank_templates.h"
#include "services/piggy_bank_ui.h"
#include "support/localization_setup.h"
#include "ui/bar_scale_animation.h"
#include "ui/localize_event.h"

namespace {

// The base fixture prepares the game state first; the test resources, texts and templates go in on
// top, so a test can build the window from its template.
class PiggyBankUITest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "events");
    GameManager::Instance();
    testing_support::SetUpLocalization();
    RegisterPiggyBankTemplates();
  }
  void TearDown() override {
    SaveStoreTest::TearDown();
    platform::Resources::SetRoot(oldRoot_);
  }
  // Read while the fixture is constructed, before SetUp swaps the root, so TearDown puts back the
  // one in use before the test.
  std::filesystem::path oldRoot_ = platform::Resources::Root();
};

TEST_F(PiggyBankUITest, OpeningShowsAmountBarDescriptionAndHint) {
  struct Case {
    int amount;
    float bar;
    const char* description;
    bool putMore;
  };
  // The bar is the amount over 1000, so 399 gives 0.399, except that an empty bank keeps a sliver
  // of 1e-4. The rows 399 and 400 sit on either side of the amount where the hint goes away.
  const Case cases[] = {
      {0, 1e-4f, "Upgrade to fill up gems in the Piggy Bank!", true},
      {399, 0.399f, "Upgrade to fill up gems in the Piggy Bank!", true},
      {400, 0.4f, "Upgrade to fill up gems in the Piggy Bank!", false},
      {1000, 1.f, "Piggy Bank is full!", false},
  };
  auto* window = platform::Instantiate(kPiggyBankUITemplate, platform::ui::ScreenCanvas("Canvas"))
                     ->GetComponent<PiggyBankUI>();
  GameManager::Instance().GetEvent<VoidEventChannel>(EventNameType::INIT)->RaiseEvent();
  for (const Case& c : cases) {
    // Changed without telling the window, so the checks below hold only if opening reads the bank
    // again. The Hide that ends each pass makes the next IsShow check prove a fresh opening.
    Data().piggyBankData.diamondReward = c.amount;
    ChannelAssets::Get<VoidEventChannel>(kOpenPiggyBankChannel).RaiseEvent();
    EXPECT_TRUE(window->IsShow());
    EXPECT_EQ(window->panel.diamondReward->text, "<sprite=1>" + std::to_string(c.amount));
    EXPECT_FLOAT_EQ(window->panel.barAnim->fill, c.bar) << c.amount;
    EXPECT_EQ(window->panel.info->text(), c.description) << c.amount;
    EXPECT_EQ(window->panel.textPutMore->activeSelf(), c.putMore) << c.amount;
    window->Hide();
  }
}

}  // namespace
