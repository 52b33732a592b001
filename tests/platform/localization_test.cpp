/*
 * Checks how localized strings are looked up, filled and rendered again on a language switch,
 * using small fixture tables, and finally that the game's own two translations match. The fixture
 * cases share one service, which SetUp points at a folder and a device language without reading
 * anything yet. Reading happens through InitializeNow, at the next frame, or when a text is first
 * asked for. Engine::Reset discards that setup, so cases that use it must configure the service
 * again before reading.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/localization.h"
#include "platform/resources.h"
#include "support/engine_fixture.h"

using platform::Localization;
using platform::LocalizedString;

namespace {

std::string Fixtures(const char* sub = "localization") {
  return (std::filesystem::path(SNACKBAR_TEST_FIXTURES) / sub).string();
}

class LocalizationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service().SetFolder(Fixtures());
    service().SetSystemLanguage("en");
  }
  // Asks for the instance on every call, so no test holds a reference across Engine::Reset.
  Localization& service() { return Localization::Instance(); }
};

TEST_F(LocalizationTest, FillsVariablesNestedStringsAndReferences) {
  // Rendered inside another string as its "reward" variable. It brings its own amount and follows
  // the selected language: "50 gems" is nested into "You received 50 gems".
  LocalizedString gems("UI", "gems_amount");
  gems.Add("amount", 50);
  struct Case {
    const char* language;
    const char* key;
    std::vector<std::pair<std::string, std::string>> texts;
    bool withNested;
    // Gaps still give a text: an unknown key shows the key, an entry missing in Vietnamese shows
    // the English one, and a variable that was not added stays as "{count}".
    const char* expected;
  } cases[] = {
      {"en", "greeting", {{"name", "Lan"}, {"count", "3"}}, false, "Hello Lan, you have 3 gems"},
      {"vi",
       "greeting",
       {{"name", "Lan"}, {"count", "3"}},
       false,
       "Xin chào Lan, bạn có 3 kim cương"},
      {"en", "offline", {{"0", "1.5K"}}, false, "You earned 1.5K while you were away"},
      {"en", "received", {}, true, "You received 50 gems"},
      {"vi", "received", {}, true, "Bạn nhận được 50 kim cương"},
      {"vi", "collect_x2", {}, false, "Nhận x2"},
      // A reference into another table sees the outer string's variables.
      {"en", "with_gold", {{"amount", "10"}}, false, "10 coins of Gold"},
      {"vi", "with_gold", {{"amount", "10"}}, false, "10 xu Vàng"},
      {"en", "braces", {}, false, "{not a variable}"},
      {"vi", "only_english", {}, false, "Only in English"},
      {"en", "no_such_key", {}, false, "no_such_key"},
      {"en", "greeting", {{"name", "Lan"}}, false, "Hello Lan, you have {count} gems"},
  };
  service().InitializeNow();
  for (const auto& c : cases) {
    // A std::string selects by language code; the integer overload used further down selects by
    // index.
    service().SetSelectedLocale(std::string(c.language));
    LocalizedString s("UI", c.key);
    for (const auto& [name, value] : c.texts) s.Add(name, value);
    if (c.withNested) s.Add("reward", gems);
    EXPECT_EQ(s.GetLocalizedString(), c.expected) << c.language << " " << c.key;
  }
  EXPECT_TRUE(LogContains("no entry 'UI/no_such_key'"));
  EXPECT_TRUE(LogContains("no variable 'count'"));
}

// `--assets assets` names the designer's folder from where the game was started.
TEST_F(LocalizationTest, FindsItsTablesUnderAnAssetsFolderGivenRelatively) {
  // The root is shared by the whole process, so it is kept here and put back at the end. The
  // checks in between are EXPECTs, which do not leave the test, so the restore is reached even
  // when one fails.
  const std::filesystem::path oldRoot = platform::Resources::Root();
  platform::Resources::SetRoot(
      std::filesystem::relative(SNACKBAR_TEST_FIXTURES, std::filesystem::current_path()));
  // Drops the fixture folder given in SetUp. No SetFolder follows, so the service has to find its
  // tables from the relative root.
  platform::Engine::Reset();
  service().SetSystemLanguage("en");
  service().InitializeNow();
  LocalizedString s("UI", "greeting");
  s.Add("name", "Lan");
  s.Add("count", 3);
  EXPECT_EQ(s.GetLocalizedString(), "Hello Lan, you have 3 gems");
  EXPECT_FALSE(LogContains("no entry")) << "the tables were not found";
  platform::Resources::SetRoot(oldRoot);
}

TEST_F(LocalizationTest, EntriesThatReferToEachOtherStop) {
  LocalizedString loop("UI", "loop_a");
  std::string text = loop.GetLocalizedString();
  // Tests for a prefix only: the entries expand into each other until the depth limit, and the
  // full length depends on that limit.
  EXPECT_EQ(text.rfind("abab", 0), 0u);
  EXPECT_TRUE(LogContains("nest too deep"));
}

TEST_F(LocalizationTest, IntegerVariablesAndReplacedVariables) {
  LocalizedString s("UI", "greeting");
  s.Add("name", "Minh");
  s.Add("count", -7);
  s.Add("count", 12);  // replaces, does not add a second
  EXPECT_EQ(s.GetLocalizedString(), "Hello Minh, you have 12 gems");
  // Remove reports whether the variable was there, so the second call returns false. The text then
  // shows the bare placeholder again.
  EXPECT_TRUE(s.Remove("name"));
  EXPECT_FALSE(s.Remove("name"));
  EXPECT_EQ(s.GetLocalizedString(), "Hello {name}, you have 12 gems");
}

TEST_F(LocalizationTest, InitialisesAtTheNextFrameWithTheDeviceLanguage) {
  struct Case {
    const char* device;
    // A device language without a table, such as "fr", ends up as "en".
    const char* selected;
  } cases[] = {{"vi", "vi"}, {"en", "en"}, {"fr", "en"}, {"", "en"}};
  for (const auto& c : cases) {
    // Initialization happens once per service, so each case needs a fresh one, with its folder and
    // language set again.
    platform::Engine::Reset();
    service().SetFolder(Fixtures());
    service().SetSystemLanguage(c.device);
    int ready = 0;
    service().WhenInitialized([&] { ++ready; });
    EXPECT_FALSE(service().IsInitialized());
    EXPECT_EQ(service().SelectedLocale(), nullptr);

    StepFrames(1);
    // Asserted because the selected locale is null until initialization and is dereferenced below.
    ASSERT_TRUE(service().IsInitialized()) << c.device;
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(service().SelectedLocale()->code, c.selected) << c.device;
    StepFrames(2);
    // Further frames must not call the waiting callback a second time.
    EXPECT_EQ(ready, 1);
  }
  ASSERT_EQ(service().AvailableLocales().size(), 2u);
  EXPECT_EQ(service().AvailableLocales()[1].name, "Tiếng Việt");
}

TEST_F(LocalizationTest, ChoiceMadeBeforeInitialisationIsApplied) {
  // Choosing a language starts initialization but does not finish it; the choice is kept and
  // applied in the next frame.
  service().SetSelectedLocale(1);
  EXPECT_TRUE(service().IsInitializing());
  StepFrames(1);
  EXPECT_EQ(service().SelectedLocaleIndex(), 1);

  platform::Engine::Reset();
  service().SetFolder(Fixtures());
  service().SetSystemLanguage("vi");
  // The explicit choice of "en" must win over the device language "vi".
  service().SetSelectedLocale(std::string("en"));
  StepFrames(1);
  EXPECT_EQ(service().SelectedLocale()->code, "en");
}

TEST_F(LocalizationTest, LanguageSwitchReRendersEveryBoundStringOnce) {
  std::vector<std::string> gold, offline;
  LocalizedString a("UI", "gold"), b("UI", "offline");
  b.Add("0", "99");
  a.AddStringChanged([&](const std::string& t) { gold.push_back(t); });
  b.AddStringChanged([&](const std::string& t) { offline.push_back(t); });
  EXPECT_TRUE(gold.empty());  // nothing until the tables are read

  StepFrames(1);
  EXPECT_EQ(gold, std::vector<std::string>{"Gold"});

  int switches = 0;
  int id = service().AddSelectedLocaleChanged([&](const platform::Locale&) { ++switches; });
  service().SetSelectedLocale(1);
  service().SetSelectedLocale(1);  // already selected: no second round
  EXPECT_EQ(gold, (std::vector<std::string>{"Gold", "Vàng"}));
  EXPECT_EQ(offline.back(), "Bạn đã kiếm được 99 trong lúc vắng mặt");
  // One rendering when the tables were read and one for the switch; selecting the same language
  // again adds none.
  EXPECT_EQ(offline.size(), 2u);
  EXPECT_EQ(switches, 1);

  // An index out of range is logged and leaves the current selection in place.
  service().SetSelectedLocale(7);
  EXPECT_EQ(service().SelectedLocaleIndex(), 1);
  EXPECT_TRUE(LogContains("no language at index 7"));

  service().RemoveSelectedLocaleChanged(id);
  b.Add("0", "100");
  // Renders again with the new variable and tells the listeners, without a language change.
  b.RefreshString();
  EXPECT_EQ(offline.back(), "Bạn đã kiếm được 100 trong lúc vắng mặt");
  service().SetSelectedLocale(0);
  EXPECT_EQ(switches, 1);
}

TEST_F(LocalizationTest, DestroyedOrCopiedStringsDoNotKeepListening) {
  service().InitializeNow();
  int calls = 0;
  auto owned = std::make_unique<LocalizedString>("UI", "gold");
  owned->AddStringChanged([&](const std::string&) { ++calls; });
  LocalizedString copy = *owned;
  EXPECT_EQ(copy.GetLocalizedString(), "Gold");
  owned.reset();
  // Discards calls made while the listener was being added, so that only the switch below is
  // counted.
  calls = 0;
  service().SetSelectedLocale(1);
  // Zero covers both halves: the destroyed string no longer listens, and the copy did not take
  // over its callback.
  EXPECT_EQ(calls, 0);
}

TEST_F(LocalizationTest, BrokenTablesAreReportedAndKeysShown) {
  service().SetFolder(Fixtures("localization/broken"));
  service().InitializeNow();
  EXPECT_TRUE(LogContains("UI.gold: expected a text"));
  EXPECT_EQ(LocalizedString("UI", "gold").GetLocalizedString(), "gold");

  platform::Engine::Reset();
  service().SetFolder(Fixtures("no_such_folder"));
  service().InitializeNow();
  EXPECT_TRUE(LogContains("languages.json"));
  // Even without a language list one locale remains, so there is still something to select.
  EXPECT_EQ(service().AvailableLocales().size(), 1u);
}

// Every text of the game must exist in both languages with the same variables, or a screen
// shows a raw key or a "{gold}" in one of them.
TEST(ShippedTranslations, BothLanguagesHaveTheSameEntriesAndVariables) {
  auto folder = std::filesystem::path(SNACKBAR_TEST_ASSETS) / "localization";
  auto read = [&](const char* file) {
    // A file that cannot be opened makes the parser throw, which fails the test rather than
    // comparing nothing.
    std::ifstream in(folder / file);
    return nlohmann::json::parse(in);
  };
  auto languages = read("languages.json");
  ASSERT_EQ(languages["languages"].size(), 2u);
  auto en = read("en.json"), vi = read("vi.json");
  std::regex placeholder(R"(\{([^{}]+)\})");
  // Collects the names between braces: "Hello {name}, you have {count} gems" gives count and name.
  // A set ignores order and repeats, since word order differs between languages.
  auto variables = [&](const std::string& text) {
    std::set<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
      out.insert((*it)[1]);
    }
    return out;
  };
  int entries = 0;
  for (const auto& [table, items] : en.items()) {
    ASSERT_TRUE(vi.contains(table)) << table;
    // Equal sizes, together with every English key being found below, rule out extra Vietnamese
    // keys in a table.
    EXPECT_EQ(items.size(), vi[table].size()) << table;
    for (const auto& [key, text] : items.items()) {
      ASSERT_TRUE(vi[table].contains(key)) << table << "/" << key;
      EXPECT_EQ(variables(text), variables(vi[table][key])) << table << "/" << key;
      ++entries;
    }
  }
  // Empty tables would pass the loops without a single comparison.
  EXPECT_GT(entries, 0);
}

}  // namespace
