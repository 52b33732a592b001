/*
 * Steps the engine through whole frames and checks which component hooks run, in what order and
 * how often. Most cases attach components that append strings such as "a.Update" to one shared
 * list, then compare or search that list; others read active flags, transforms, scene contents or
 * a component's own record. The list is emptied before each test and often again midway, so an
 * expectation covers just the calls since the last clear. Moving a clear across a SetActive,
 * AddComponent or StepFrames call therefore changes what the test proves.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "support/engine_fixture.h"

using platform::Component;
using platform::Engine;
using platform::GameObject;

namespace {

// Kept outside the components so that entries outlive them: "a.OnDestroy" can still be read after
// its object is gone.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override { g_calls.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Sees its sibling during Awake: only true if the template was complete first.
class NeedsSibling : public Component {
 public:
  // Runs once per component, so a sibling missing at this moment leaves the flag false for good.
  void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
  bool sawSibling = false;
};

class LifecycleTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base SetUp, so entries left by an earlier test or by that setup do not
    // count here.
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, HooksRunInEngineOrder) {
  GameObject* o = platform::CreateGameObject("o");
  o->AddComponent<Recorder>("a");
  // Awake and OnEnable run inside AddComponent when the object is active; no frame has been
  // stepped yet. Start waits for the first frame.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_calls.clear();
  StepFrames(2);
  // Start comes once, ahead of the first Update: two frames give one Start and two
  // Update/LateUpdate pairs, five entries in all.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                               "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndSkipsUpdates) {
  GameObject* parent = platform::CreateGameObject("parent");
  GameObject* child = platform::CreateGameObject("child", parent);
  parent->SetActive(false);
  // The child's own flag is on, but its parent is off, so adding the component runs no hook, and
  // neither does the frame that follows.
  child->AddComponent<Recorder>("c");
  StepFrames(1);
  EXPECT_TRUE(g_calls.empty());
  parent->SetActive(true);
  // The hooks run inside SetActive itself, before another frame. Awake had been held back since
  // AddComponent and comes before OnEnable.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  // Switching the parent off leaves the child's own flag alone; that flag is what lets the child
  // come back with its parent.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, TemplateComponentsAwakeAfterTheTemplateIsBuilt) {
  platform::Templates::Register("pair", [](GameObject* parent) {
    GameObject* o = platform::CreateGameObject("pair", parent);
    // Added before the Recorder on purpose: if Awake ran at once, as it does for an object built
    // outside a template, the sibling would not exist yet and sawSibling would stay false.
    auto* n = o->AddComponent<NeedsSibling>();
    o->AddComponent<Recorder>("r");
    EXPECT_FALSE(n->sawSibling);  // not awake yet while building
    return o;
  });
  GameObject* o = platform::Instantiate("pair");
  // Stops the test here on failure, because the next check dereferences the object.
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(o->GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_EQ(platform::Instantiate("missing"), nullptr);
  EXPECT_TRUE(LogContains("missing"));
  platform::Templates::Clear();
}

// Start runs once for every component, whenever it first becomes active, also after earlier
// components were started, destroyed and squeezed out of the scene's list.
TEST_F(LifecycleTest, StartRunsOnceForComponentsActivatedOrAddedLater) {
  GameObject* late = platform::CreateGameObject("late");
  // Switched off before the component is added, so that its Awake and Start are still owed when it
  // is activated later.
  late->SetActive(false);
  late->AddComponent<Recorder>("late");
  GameObject* early = platform::CreateGameObject("early");
  early->AddComponent<Recorder>("early");
  GameObject* gone = platform::CreateGameObject("gone");
  gone->AddComponent<Recorder>("gone");
  // Starts "early" and "gone" while "late" is inactive. The next frame, after the destroy, lets
  // the scene drop the dead slot with the unstarted component still listed before it.
  StepFrames(1);
  platform::Destroy(gone);
  StepFrames(1);
  GameObject* added = platform::CreateGameObject("added");
  added->AddComponent<Recorder>("added");
  late->SetActive(true);
  // "early.Start" ran in the first frame and is dropped here, so it would show up below only if
  // Start ran a second time.
  g_calls.clear();
  StepFrames(2);
  std::vector<std::string> starts;
  for (const std::string& call : g_calls) {
    if (call.ends_with(".Start")) starts.push_back(call);
  }
  // "late" was activated after "added" was created, yet starts first: the order follows creation,
  // not activation.
  EXPECT_EQ(starts, (std::vector<std::string>{"late.Start", "added.Start"}));
  // Both get an Update in each of the two frames, so "late" is updated in the same frame as its
  // Start.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "early.Update"), 2);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.Update"), 2);
}

// Components waiting for their first frame: one destroyed before it, one moved to the
// persistent scene before it; the moved one starts once when it wakes, from its new scene.
TEST_F(LifecycleTest, ComponentsDestroyedOrMovedBeforeTheirStartStartAtMostOnce) {
  GameObject* doomed = platform::CreateGameObject("doomed");
  doomed->SetActive(false);
  doomed->AddComponent<Recorder>("doomed");
  GameObject* moved = platform::CreateGameObject("moved");
  moved->SetActive(false);
  moved->AddComponent<Recorder>("moved");
  // A frame passes while both are inactive, so both still wait for their Start when one is
  // destroyed and the other moved.
  StepFrames(1);
  platform::Destroy(doomed);
  platform::DontDestroyOnLoad(moved);
  StepFrames(1);
  moved->SetActive(true);
  g_calls.clear();
  StepFrames(3);
  std::vector<std::string> starts;
  for (const std::string& call : g_calls) {
    if (call.ends_with(".Start")) starts.push_back(call);
  }
  EXPECT_EQ(starts, (std::vector<std::string>{"moved.Start"}));
  // Three frames give one Start and three Updates: the move neither loses a frame nor makes the
  // component run from two scenes.
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "moved.Update"), 3);
}

TEST_F(LifecycleTest, DestroyInsideFrameWaitsForFrameEnd) {
  GameObject* a = platform::CreateGameObject("a");
  a->AddComponent<Recorder>("a");
  struct Killer : Component {
    GameObject* target = nullptr;
    void Update() override {
      if (target) platform::Destroy(target);
      // The object is gone once the frame ends, so the pointer is dropped now; the second
      // StepFrames would otherwise hand a dead object to Destroy.
      target = nullptr;
    }
  };
  GameObject* k = platform::CreateGameObject("k");
  k->AddComponent<Killer>()->target = a;
  StepFrames(1);  // a updates before k destroys it; a's LateUpdate still runs this frame
  // OnDestroy is the last entry, behind the LateUpdate of the same frame, which shows that the
  // destroy was put off to the frame's end.
  EXPECT_EQ(g_calls.back(), "a.OnDestroy");
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "a.LateUpdate"), g_calls.end());
  EXPECT_EQ(Engine::Instance().activeScene().Find("a"), nullptr);
  g_calls.clear();
  StepFrames(1);
  // The killer records nothing, so an entry here could only come from the destroyed component.
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndOthersStillRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  // Created before "good", so its exception is thrown first; if it escaped the update loop,
  // "g.Update" would not be reached.
  platform::CreateGameObject("bad")->AddComponent<Thrower>();
  platform::CreateGameObject("good")->AddComponent<Recorder>("g");
  StepFrames(1);
  EXPECT_TRUE(LogContains("boom"));
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "g.Update"), g_calls.end());
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentHost) {
  auto& scenes = Engine::Instance().scenes();
  // The builder runs when the scene is loaded, not here. It moves "host" to the persistent scene
  // while "one" stays in the scene that will be replaced.
  scenes.Register("One", [](platform::Scene&) {
    platform::CreateGameObject("one")->AddComponent<Recorder>("one");
    GameObject* host = platform::CreateGameObject("host");
    host->AddComponent<Recorder>("host");
    platform::DontDestroyOnLoad(host);
  });
  scenes.Register("Two", [](platform::Scene&) { platform::CreateGameObject("two"); });
  std::vector<std::string> loaded;
  scenes.AddSceneLoadedListener([&](platform::Scene& s) { loaded.push_back(s.name()); });

  scenes.LoadScene("One");
  // LoadScene has switched scenes by the time it returns, with no frame in between.
  EXPECT_EQ(scenes.activeSceneName(), "One");
  StepFrames(1);
  g_calls.clear();
  auto op = scenes.LoadSceneAsync("Two");
  // Holds the load short of the switch: progress stays at 0.9 and "One" remains active however
  // many of the six frames pass. Once allowed, a single frame completes it.
  op->allowSceneActivation = false;
  StepFrames(6);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(scenes.activeSceneName(), "One");
  op->allowSceneActivation = true;
  StepFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(scenes.activeSceneName(), "Two");
  EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "one.OnDestroy"), g_calls.end());
  // The replaced scene's object was destroyed, while the host's component lived through the switch
  // and, as the last check shows, is still updated.
  EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "host.OnDestroy"), g_calls.end());
  EXPECT_NE(Engine::Instance().persistentScene().Find("host"), nullptr);
  g_calls.clear();
  StepFrames(1);
  EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "host.Update"), g_calls.end());
}

TEST_F(LifecycleTest, TransformWorldValuesFollowParents) {
  GameObject* parent = platform::CreateGameObject("p");
  GameObject* child = platform::CreateGameObject("c", parent);
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  parent->transform().SetLocalScale({2, 2, 1});
  child->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation of the parent: (1, 0, 0) doubles to (2, 0, 0), turns by
  // 90 degrees to (0, 2, 0) and shifts to (10, 2, 0).
  platform::Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
  // Re-parenting to the root keeps the world placement.
  child->SetParent(nullptr);
  // Without a parent, local and world values are the same, so the former world y of 2 and the
  // inherited scale of 2 must now be stored locally.
  EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-4);
  EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
  EXPECT_EQ(Engine::Instance().activeScene().roots().size(), 2u);
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsFlagsAndParents) {
  GameObject* a = platform::CreateGameObject("a");
  GameObject* b = platform::CreateGameObject("b", a);
  GameObject* c = platform::CreateGameObject("c", b);
  GameObject* other = platform::CreateGameObject("other");
  // Gives one digit per object in the order a, b, c, other; "1001" means that only a and other are
  // active in the hierarchy.
  auto state = [&] {
    std::string s;
    for (GameObject* o : {a, b, c, other}) s += o->activeInHierarchy() ? '1' : '0';
    return s;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    const char* expected;  // a, b, c, other
  };
  // The steps build on each other, so their order matters. After "root off" and "middle off",
  // switching the root on gives "1001": b is held off by its own flag and c by its parent b.
  const Step steps[] = {
      {"all active", [] {}, "1111"},
      {"root off", [&] { a->SetActive(false); }, "0001"},
      {"middle off under an inactive root", [&] { b->SetActive(false); }, "0001"},
      {"root on, middle still off", [&] { a->SetActive(true); }, "1001"},
      {"leaf moved under an active object", [&] { c->SetParent(other); }, "1011"},
      {"leaf moved back under the inactive middle", [&] { c->SetParent(b); }, "1001"},
      {"middle on", [&] { b->SetActive(true); }, "1111"},
      {"other off", [&] { other->SetActive(false); }, "1110"},
      {"middle moved under the inactive other", [&] { b->SetParent(other); }, "1000"},
      {"middle back to the root", [&] { b->SetParent(nullptr); }, "1110"},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(state(), step.expected) << step.what;
  }
  // Hooks run while the change spreads: one that runs first already sees the whole subtree off.
  struct Peek : Component {
    GameObject* watched = nullptr;
    // Starts true so that the final check also fails if OnDisable never runs.
    bool watchedActive = true;
    void OnDisable() override { watchedActive = watched->activeInHierarchy(); }
  };
  // The table leaves a active and without children. "first" is added before "later", so its
  // OnDisable runs while the change has yet to visit the branch that holds "deep".
  GameObject* first = platform::CreateGameObject("first", a);
  auto* peek = first->AddComponent<Peek>();
  peek->watched = platform::CreateGameObject("deep", platform::CreateGameObject("later", a));
  a->SetActive(false);
  EXPECT_FALSE(peek->watchedActive);
}

TEST_F(LifecycleTest, TransformFollowsRotationChangesAfterAReadout) {
  GameObject* parent = platform::CreateGameObject("parent");
  GameObject* child = platform::CreateGameObject("child", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  struct Case {
    float degrees;
    platform::Vector3 expected;
  };
  // Each position is read before the next rotation is set, so a remembered result that was not
  // renewed would show up. Ending on 0 again also catches one left from the 180 degree case.
  const Case cases[] = {{0, {1, 0, 0}}, {90, {0, 1, 0}}, {180, {-1, 0, 0}}, {0, {1, 0, 0}}};
  for (const Case& c : cases) {
    parent->transform().SetLocalEulerAngles({0, 0, c.degrees});
    platform::Vector3 p = child->transform().position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.degrees;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.degrees;
    // Undoing the parent's transform must give the child's local (1, 0, 0) back at each angle.
    platform::Vector3 back = parent->transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-5) << c.degrees;
    EXPECT_NEAR(back.y, 0, 1e-5) << c.degrees;
  }
  // A world rotation set on the child is seen in its local rotation at once.
  parent->transform().SetLocalEulerAngles({0, 0, 30});
  EXPECT_NEAR(child->transform().eulerAngles().z, 30, 1e-3);
  // The parent adds 30 degrees, so a world rotation of 120 is stored as a local 90.
  child->transform().SetEulerAngles({0, 0, 120});
  EXPECT_NEAR(child->transform().localEulerAngles().z, 90, 1e-3);
  platform::Vector3 tip = child->transform().TransformPoint({1, 0, 0});
  // The child sits at cos 30 along x and its own x axis points to 120 degrees, so the tip is at
  // about 0.866 - 0.5 = 0.366.
  EXPECT_NEAR(tip.x, std::cos(30 * platform::kDegToRad) + std::cos(120 * platform::kDegToRad),
              1e-5);
}

}  // namespace

namespace {

TEST_F(LifecycleTest, PauseAndQuitReachBothScenesOnce) {
  struct Listener : Component {
    // Each listener keeps its own list, so a notice missed or doubled in one scene cannot be
    // hidden by the other.
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
  };
  auto* inScene = platform::CreateGameObject("a")->AddComponent<Listener>();
  GameObject* hostObject = platform::CreateGameObject("host");
  auto* host = hostObject->AddComponent<Listener>();
  platform::DontDestroyOnLoad(hostObject);
  platform::Application::Pause(true);
  platform::Application::Pause(true);  // already paused: no second notice
  platform::Application::Pause(false);
  Engine::Instance().BroadcastQuit();
  // A repeated quit adds nothing: both lists end with a single "quit".
  Engine::Instance().BroadcastQuit();
  const std::vector<std::string> expected{"pause", "resume", "quit"};
  EXPECT_EQ(inScene->heard, expected);
  EXPECT_EQ(host->heard, expected);
}

// The frame skips the hooks a component leaves to the base class: one overriding only one of
// Update and LateUpdate, directly or through its base, must still get that one every frame.
TEST_F(LifecycleTest, ComponentsOverridingOneFrameHookGetItEveryFrame) {
  struct OnlyUpdate : Component {
    void Update() override { g_calls.push_back("u.Update"); }
  };
  struct OnlyLate : Component {
    void LateUpdate() override { g_calls.push_back("l.LateUpdate"); }
  };
  // Overrides only LateUpdate itself and takes Update from its base, which is why "u.Update"
  // appears twice in each frame.
  struct InheritsUpdate : OnlyUpdate {
    void LateUpdate() override { g_calls.push_back("i.LateUpdate"); }
  };
  GameObject* o = platform::CreateGameObject("o");
  o->AddComponent<OnlyUpdate>();
  o->AddComponent<OnlyLate>();
  o->AddComponent<InheritsUpdate>();
  auto* recorder = o->AddComponent<Recorder>("r");
  g_calls.clear();
  StepFrames(2);
  // OnDisable is recorded at once, and the next frame runs without the recorder. Enabling it again
  // records OnEnable but no second Start.
  recorder->SetEnabled(false);
  StepFrames(1);
  recorder->SetEnabled(true);
  StepFrames(1);
  // Updates of all components come before the first LateUpdate, each group in the order the
  // components were added.
  const std::vector<std::string> frame{"u.Update",     "u.Update",     "r.Update",
                                       "l.LateUpdate", "i.LateUpdate", "r.LateUpdate"};
  // The recorder was added last, yet its Start precedes the other components' Updates: starts are
  // handled before the update pass.
  std::vector<std::string> expected{"r.Start"};
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
  expected.insert(expected.end(), {"r.OnDisable", "u.Update", "u.Update", "l.LateUpdate",
                                   "i.LateUpdate", "r.OnEnable"});
  expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(g_calls, expected);
}

// A phase runs the systems it started with: one removed by an earlier one still runs this
// time, one added waits for the next frame, and one may remove itself while it runs.
TEST_F(LifecycleTest, FrameSystemsRunAsThePhaseStartedWithThem) {
  Engine& engine = Engine::Instance();
  // Zero stands for "not registered" in the lambdas below, which remove or add a system just once.
  int second = 0, added = 0;
  // The lambda reads its own id by reference. That works because it first runs in StepFrames,
  // after AddSystem has returned and the id is stored.
  int self = engine.AddSystem(platform::FramePhase::Tweens, [&] {
    g_calls.push_back("self");
    engine.RemoveSystem(self);
  });
  int first = engine.AddSystem(platform::FramePhase::Tweens, [&] {
    g_calls.push_back("first");
    if (second != 0) engine.RemoveSystem(second);
    second = 0;
    if (added == 0) {
      added = engine.AddSystem(platform::FramePhase::Tweens, [] { g_calls.push_back("added"); });
    }
  });
  second = engine.AddSystem(platform::FramePhase::Tweens, [] { g_calls.push_back("second"); });
  g_calls.clear();
  StepFrames(2);
  // The first frame runs self, first and second, although two of them are removed during it; the
  // second frame runs first and then the newly added one.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "first", "second", "first", "added"}));
  // This system holds references to locals of the test, so it must be removed before they go out
  // of scope.
  engine.RemoveSystem(first);
  engine.RemoveSystem(added);
  g_calls.clear();
  StepFrames(1);
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
