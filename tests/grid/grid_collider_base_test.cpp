/*
 * Checks where a grid-bound object places itself and which of its hooks run on the start-up
 * events. A small subclass writes each hook's name to a list owned by the test, and the events go
 * through the game manager's channels as in play. The component has to exist and have its list set
 * before an event is raised.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/channel_assets.h"
#include "core/game_manager.h"
#include "grid/grid.h"
#include "grid/grid_collider_base.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/transform.h"
#include "scenes/reset_game_state.h"

namespace {

class Placed : public GridColliderBase {
 public:
  // Must be set before the first event, since the hooks use it without a null check.
  std::vector<std::string>* heard = nullptr;
  void InitBase() override { heard->push_back("init"); }
  void InitDoneBase() override { heard->push_back("init done"); }
  // The base call does the placing, so it has to stay for the object to move at start.
  void StartBase() override {
    heard->push_back("start");
    GridColliderBase::StartBase();
  }
};

class GridColliderBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = platform::Resources::Root();
    ResetGameState();
    // The registry from the event fixtures, the floor from the content fixtures (cells of 1).
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "events");
    // Called for its effect: the manager has to be created while the root still points at the
    // event fixtures.
    GameManager::Instance();
    platform::Resources::SetRoot(std::filesystem::path(SNACKBAR_TEST_FIXTURES) / "content");
  }
  void TearDown() override {
    ResetGameState();
    platform::Resources::SetRoot(oldRoot_);
  }
  static void Raise(EventNameType type) {
    GameManager::Instance().GetEvent<VoidEventChannel>(type)->RaiseEvent();
  }

 private:
  std::filesystem::path oldRoot_;
};

}  // namespace

// 3.9 truncates to 3 and 2.2 to 2; the offsets then give 3.1 and 1.8. Rounding would give 4.1.
TEST_F(GridColliderBaseTest, PlacesOnTheTruncatedCellPlusTheOffset) {
  auto* placed = platform::CreateGameObject("Line")->AddComponent<Placed>();
  std::vector<std::string> heard;
  placed->heard = &heard;
  placed->defaultPos = {3.9f, 2.2f};
  placed->editDefaultPos = {0.1f, -0.2f};
  placed->SetupDefaultPos();
  const platform::Vector3 at = placed->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 3.1f);
  EXPECT_FLOAT_EQ(at.y, 1.8f);
  EXPECT_FLOAT_EQ(at.z, 0.f);
}

TEST_F(GridColliderBaseTest, HearsTheStartUpEventsAndPlacesItselfAgainAtStart) {
  auto* placed = platform::CreateGameObject("Machine")->AddComponent<Placed>();
  std::vector<std::string> heard;
  placed->heard = &heard;
  placed->defaultPos = {-0.5f, 4.f};  // truncates toward zero: cell 0
  Raise(EventNameType::INIT);
  Raise(EventNameType::INIT_DONE);
  // The first two events must not move the object; only the start does.
  EXPECT_EQ(placed->transform()->position(), platform::Vector3{});
  Raise(EventNameType::START_GAME);
  EXPECT_EQ(heard, (std::vector<std::string>{"init", "init done", "start"}));
  EXPECT_EQ(placed->transform()->position(), (platform::Vector3{0.f, 4.f, 0.f}));
}
