// Every word the player can read comes from the localisation tables: a text that shows words
// follows a localised string (a LocalizeEvent on its object). Checked on the play scene as it is
// built on the shipped content and on every registered template built on its own, so a literal
// English caption in a builder fails here, even one that matches an English table entry.

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "data/save_store_fixture.h"
#include "maps/map_load_manager.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/render_device.h"
#include "platform/scene.h"
#include "platform/templates.h"
#include "platform/text.h"
#include "platform/ui_builder.h"
#include "scenes/gameplay_scene.h"
#include "scenes/start_scenes.h"
#include "ui/localize_event.h"

namespace {

using platform::GameObject;

// A word (two letters or more in a row) outside rich-text tags (<sprite=0>, <b>): something
// someone has to read. Amounts, times and multipliers ("1.2K", "2H 00M", "x5") are not words.
bool ShowsWords(const std::string& text) {
  bool inTag = false;
  int run = 0;
  for (unsigned char c : text) {
    if (c == '<') inTag = true;
    if (c >= 0x80 && c < 0xC0) continue;  // the rest of a letter's UTF-8 bytes
    const bool letter = !inTag && (std::isalpha(c) || c >= 0xC0);
    run = letter ? run + 1 : 0;
    if (run >= 2) return true;
    if (c == '>') inTag = false;
  }
  return false;
}

std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const platform::Transform* t = o->transform().parent(); t; t = t->parent()) {
    path = t->gameObject()->name() + "/" + path;
  }
  return path;
}

// The texts under `root` (active or not) that show words of their own, not a localised string.
void FindLiterals(const GameObject* root, std::vector<std::string>& found) {
  for (const platform::Text* text : root->GetComponents<platform::Text>()) {
    if (!ShowsWords(text->text) || root->GetComponent<LocalizeEvent>()) continue;
    found.push_back(PathOf(root) + ": \"" + text->text + "\"");
  }
  for (int i = 0; i < root->transform().childCount(); ++i) {
    FindLiterals(root->transform().GetChild(i)->gameObject(), found);
  }
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += "\n  " + line;
  return all;
}

class VisibleTextTest : public save_testing::SaveStoreTest {
 protected:
  void SetUp() override {
    SaveStoreTest::SetUp();
    platform::Graphics::Install(std::make_unique<platform::NullRenderDevice>(1080, 1920), nullptr);
  }
};

TEST_F(VisibleTextTest, AWrittenInWordIsFoundAndALocalisedTextOrAnAmountIsNot) {
  GameObject* canvas = platform::ui::ScreenCanvas("Canvas");
  GameObject* window = platform::ui::Object("Window", canvas);
  platform::ui::AddText(platform::ui::Object("Literal", window), "Tap to play", 40,
                        platform::Color::white());
  GameObject* localised = platform::ui::Object("Localised", window);
  platform::ui::AddText(localised, "Sparschwein", 40, platform::Color::white());
  localised->AddComponent<LocalizeEvent>();
  for (const char* amount : {"<sprite=0> 1,250 / 2", "2H 00M", "x5", "1.2K"}) {
    platform::ui::AddText(platform::ui::Object("Amount", window), amount, 40,
                          platform::Color::white());
  }
  platform::ui::AddText(platform::ui::Object("Accented", window), "Đã xong", 40,
                        platform::Color::white());

  std::vector<std::string> found;
  FindLiterals(canvas, found);
  EXPECT_EQ(found, (std::vector<std::string>{"Canvas/Window/Literal: \"Tap to play\"",
                                             "Canvas/Window/Accented: \"Đã xong\""}));
}

TEST_F(VisibleTextTest, ThePlaySceneAndEveryTemplateShowOnlyLocalisedWords) {
  std::vector<std::string> found;
  platform::Engine& engine = platform::Engine::Instance();
  // Checked as built, before the first frame: later the game writes its own texts, each from a
  // localised string or an amount.
  Data().MapGroupThemeData().isSelectTheme = true;
  RegisterStartScenes();  // the scene transitions' templates
  RegisterGamePlayScene();
  engine.scenes().LoadScene(kGamePlaySceneName);
  ASSERT_NE(MapLoadManager::Instance(), nullptr);
  for (GameObject* root : engine.activeScene().roots()) FindLiterals(root, found);
  for (GameObject* root : engine.persistentScene().roots()) FindLiterals(root, found);

  // The scene has registered every template; each is built alone, none of it awake yet.
  const std::vector<std::string> names = platform::Templates::Names();
  ASSERT_GT(names.size(), 10u);
  GameObject* probe = platform::ui::ScreenCanvas("Probe");
  platform::Scene::BuildScope asleep(engine.activeScene());
  for (const std::string& name : names) {
    GameObject* built = platform::Instantiate(name, probe);
    ASSERT_NE(built, nullptr) << name;
    FindLiterals(built, found);
    platform::Destroy(built);
  }
  EXPECT_TRUE(found.empty()) << "texts that do not follow a localised string:" << Lines(found);
}

}  // namespace
