/*
 * Swaps the resource root for the test catalogue before each test and puts the old root back
 * afterwards, resetting the game state on both sides. Tests reach the catalogue through
 * catalogue(), which asks for the singleton only when called.
 */
#pragma once
// Points the resources at the small test catalogue (tests/fixtures/content) for one test.

#include <gtest/gtest.h>

#include <filesystem>

#include "maps/map_manager.h"
#include "platform/resources.h"
#include "scenes/reset_game_state.h"

namespace maps_test {

inline std::filesystem::path ContentRoot() {
  return std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "content";
}

class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = platform::Resources::Root();
    ResetGameState();
    platform::Resources::SetRoot(ContentRoot());
  }
  void TearDown() override {
    ResetGameState();
    platform::Resources::SetRoot(oldRoot_);
  }
  MapManager& catalogue() { return MapManager::Instance(); }

 private:
  std::filesystem::path oldRoot_;
};

// The position is the group index: group 0 plays Our Town, group 1 Japan and group 2 Norway.
inline const ThemeOrder kDefaultOrder = {ThemeType::THEME_OUR_TOWN, ThemeType::THEME_JAPAN,
                                         ThemeType::THEME_NORWAY};

}  // namespace maps_test
