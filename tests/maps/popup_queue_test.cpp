/*
 * Checks the queue of popups that MapLoadManager works through when the game starts. Entries are
 * registered from event listeners during the load, shown one at a time from the lowest key up, and
 * dropped if they are not due. Hiding the shown popup moves the queue on; once it is empty,
 * GAME_START_SHOW_POPUP_DONE is raised, followed by MAP_UNLOCK_ALL_MACHINE if the driver's unlock
 * check says yes. JournalPopup writes its calls to a journal shared by the popups of a case, which
 * is how the order is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "loader_fixture.h"
#include "ui/popup_animation_base.h"

using maps_test::LoaderTest;
using E = EventNameType;

namespace {

// A popup that notes when it is shown and hidden into a shared journal.
class JournalPopup : public PopupAnimationBase {
 public:
  bool eligible = false;
  std::string label;
  // Not owned, and followed unchecked in Show, so it must be set before the popup can be shown.
  std::vector<std::string>* journal = nullptr;

  bool IsEligible() override { return eligible; }
  // Writes to the journal before the base class acts, so the entries stand in the order of the
  // calls.
  void Show() override {
    journal->push_back("show " + label);
    PopupAnimationBase::Show();
  }
};

class PopupQueueTest : public LoaderTest {
 protected:
  JournalPopup* Popup(const std::string& label, bool eligible) {
    platform::GameObject* o = platform::CreateGameObject(label);
    auto* p = o->AddComponent<JournalPopup>();
    p->label = label;
    p->eligible = eligible;
    p->journal = &journal_;
    return p;
  }
  // A plain entry is shown or dropped by what the popup's IsEligible answers. The callback keeps a
  // raw pointer, so the popup must live as long as the entry.
  static std::shared_ptr<PopupShowJoinGame> Entry(int index, JournalPopup* popup) {
    auto e = std::make_shared<PopupShowJoinGame>();
    e->indexRegister = index;
    e->popupShow = popup;
    e->onCallShow = [popup] { popup->Show(); };
    return e;
  }
  // Here isShow decides and not IsEligible: a popup that is not eligible still appears when isShow
  // is true.
  static std::shared_ptr<PopupShowJoinGame> Check(int index, JournalPopup* popup, bool isShow) {
    auto e = std::make_shared<PopupShowJoinGameCheck>();
    e->indexRegister = index;
    e->popupShow = popup;
    e->isShow = isShow;
    e->onCallShow = [popup] { popup->Show(); };
    return e;
  }
  // Runs `register` when `type` is raised, as the queue's registrants do.
  void RegisterAt(E type, std::function<void()> action) {
    // The offset by event type gives listeners for different events different ids under the same
    // owner.
    GameManager::Instance().RegisterEvent(
        type, Listener<>::Bind(this, 100 + static_cast<std::uintptr_t>(type), std::move(action)));
  }
  // Returns with the load still under way, which leaves a case time to create popups and register
  // listeners before INIT is raised.
  void Start(bool allUnlocked) {
    SaveState(1, true);
    RecordEvent(E::START_GAME);
    RecordEvent(E::GAME_START_SHOW_POPUP_DONE);
    RecordEvent(E::MAP_UNLOCK_ALL_MACHINE);
    MakeDriver([allUnlocked](MapLoadManager& d) {
      d.isUnlockAllMachineLevel = [allUnlocked] { return allUnlocked; };
    });
  }
  int Count(E type) const {
    int n = 0;
    for (const Raised& r : raised_) n += r.type == type;
    return n;
  }

  std::vector<std::string> journal_;
};

}  // namespace

// With nothing registered the end of the queue comes in the very frame of START_GAME, and the
// unlock event depends on the check alone.
TEST_F(PopupQueueTest, AnEmptyQueueEndsAtOnceAndChecksTheMap) {
  for (bool allUnlocked : {true, false}) {
    SCOPED_TRACE(allUnlocked);
    platform::Engine::Reset();
    raised_.clear();
    Start(allUnlocked);
    StepUntilStarted();
    std::vector<E> expected = {E::START_GAME, E::GAME_START_SHOW_POPUP_DONE};
    if (allUnlocked) expected.push_back(E::MAP_UNLOCK_ALL_MACHINE);
    EXPECT_EQ(RaisedTypes(), expected);
    EXPECT_EQ(FrameOf(E::GAME_START_SHOW_POPUP_DONE), FrameOf(E::START_GAME));
  }
}

TEST_F(PopupQueueTest, EntriesShowOneAtATimeInKeyOrderAsEachCloses) {
  Start(true);
  JournalPopup* intro = Popup("intro", true);
  JournalPopup* offline = Popup("offline", false);
  // Registered in reverse key order, at the moments the real registrants use.
  RegisterAt(E::INIT_DONE, [&] { driver_->RegisterPopupJoinGame(Check(0, offline, true)); });
  // Registering from a START_GAME listener is still in time, and key -1 puts intro ahead of
  // offline, which was registered earlier with key 0.
  RegisterAt(E::START_GAME, [&] { driver_->RegisterPopupJoinGame(Entry(-1, intro)); });
  StepUntilStarted();
  EXPECT_EQ(journal_, (std::vector<std::string>{"show intro"}));
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 0);

  // Hiding shows the next popup within the same call; no frame is stepped in between.
  intro->Hide();
  EXPECT_EQ(journal_, (std::vector<std::string>{"show intro", "show offline"}));
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 0);

  offline->Hide();
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 1);
  EXPECT_EQ(Count(E::MAP_UNLOCK_ALL_MACHINE), 1);
  EXPECT_TRUE(driver_->popupShowJoinGames.empty());

  // The hide listener stays: closing a queue popup later runs the end of the queue again.
  StepFrames(30);
  offline->Show();
  offline->Hide();
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 2);
  EXPECT_EQ(Count(E::MAP_UNLOCK_ALL_MACHINE), 2);
}

// Keys -5 and -3 come before the greeting's 2, so the queue must pass over two dropped entries
// before it shows one.
TEST_F(PopupQueueTest, EntriesThatAreNotDueAreDroppedWithoutShowing) {
  Start(false);
  JournalPopup* plain = Popup("plain", false);
  JournalPopup* declined = Popup("declined", false);  // its registrant found nothing to show
  JournalPopup* greeting = Popup("greeting", true);
  RegisterAt(E::INIT, [&] {
    driver_->RegisterPopupJoinGame(Entry(2, greeting));
    driver_->RegisterPopupJoinGame(Entry(-5, plain));
    driver_->RegisterPopupJoinGame(Check(-3, declined, false));
  });
  StepUntilStarted();
  EXPECT_EQ(journal_, (std::vector<std::string>{"show greeting"}));
  EXPECT_TRUE(driver_->popupShowJoinGames.empty());
  greeting->Hide();
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 1);
  // The queue did end, but the unlock check answers false in this case.
  EXPECT_EQ(Count(E::MAP_UNLOCK_ALL_MACHINE), 0);
  // Dropped entries never attached to their popups.
  plain->Hide();
  // Had a dropped entry left a hide listener behind, these calls would run the end of the queue
  // again and raise the count to 2.
  declined->Hide();
  EXPECT_EQ(Count(E::GAME_START_SHOW_POPUP_DONE), 1);
}
