// Lookups by type (a component on an object, the components of a type in a scene) remember their
// answers; these cases change the scene between lookups in the ways the frame does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "support/engine_fixture.h"

namespace {

using platform::Component;
using platform::Engine;
using platform::GameObject;

struct Marked : Component {
  explicit Marked(int id_) : id(id_) {}
  int id;
};
struct MarkedMore : Marked {
  using Marked::Marked;
};
struct Plain : Component {};

class LookupTest : public testing_support::EngineTest {
 protected:
  static std::vector<int> Ids(const std::vector<Marked*>& found) {
    std::vector<int> ids;
    for (Marked* m : found) ids.push_back(m->id);
    return ids;
  }
  static std::vector<int> ActiveIds() {
    return Ids(Engine::Instance().activeScene().FindObjectsOfType<Marked>());
  }
  static GameObject* WithMarked(int id) {
    GameObject* o = platform::CreateGameObject("m" + std::to_string(id));
    o->AddComponent<Marked>(id);
    return o;
  }
};

TEST_F(LookupTest, GetComponentSeesComponentsAddedAfterALookup) {
  GameObject* parent = platform::CreateGameObject("parent");
  GameObject* o = platform::CreateGameObject("o", parent);
  o->AddComponent<Plain>();
  EXPECT_EQ(o->GetComponent<Marked>(), nullptr);
  EXPECT_EQ(o->GetComponentInParent<MarkedMore>(), nullptr);
  auto* first = o->AddComponent<MarkedMore>(1);
  EXPECT_EQ(o->GetComponent<Marked>(), first);  // found through its base
  EXPECT_EQ(o->GetComponent<MarkedMore>(), first);
  o->AddComponent<Marked>(2);
  EXPECT_EQ(o->GetComponent<Marked>(), first) << "the first match stays the answer";
  auto* onParent = parent->AddComponent<MarkedMore>(3);
  EXPECT_EQ(parent->GetComponentInChildren<MarkedMore>(), onParent);
  EXPECT_EQ(o->GetComponent<Plain>(), o->components().front().get());

  // The rectangle is kept on the object: the same rules hold for it.
  EXPECT_EQ(o->GetComponent<platform::RectTransform>(), nullptr);
  EXPECT_EQ(parent->GetComponentInChildren<platform::RectTransform>(), nullptr);
  auto* rect = o->AddComponent<platform::RectTransform>();
  o->AddComponent<platform::RectTransform>();
  EXPECT_EQ(o->GetComponent<platform::RectTransform>(), rect);
  EXPECT_EQ(parent->GetComponentInChildren<platform::RectTransform>(), rect);
  EXPECT_EQ(o->GetComponent<Plain>(), o->components().front().get());
}

TEST_F(LookupTest, FindObjectsOfTypeFollowsAddsDestroysAndMoves) {
  GameObject* one = WithMarked(1);
  WithMarked(2);
  GameObject* three = WithMarked(3);
  platform::CreateGameObject("plain")->AddComponent<Plain>();
  EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 3}));

  // Destroyed outside a frame: gone at once, its slot squeezed out at the next frame's end.
  platform::Destroy(one);
  WithMarked(4);
  EXPECT_EQ(ActiveIds(), (std::vector<int>{2, 3, 4}));
  WithMarked(5);  // added after the last lookup, before the squeeze
  StepFrames(1);
  WithMarked(6);
  EXPECT_EQ(ActiveIds(), (std::vector<int>{2, 3, 4, 5, 6}));

  // Destroyed inside a frame: still found until the frame ends.
  struct DestroysInUpdate : Component {
    GameObject* target = nullptr;
    std::vector<int> seen;
    void Update() override {
      if (!target) return;
      platform::Destroy(target);
      target = nullptr;
      seen = Ids(Engine::Instance().activeScene().FindObjectsOfType<Marked>());
    }
  };
  auto* killer = platform::CreateGameObject("killer")->AddComponent<DestroysInUpdate>();
  killer->target = three;
  StepFrames(1);
  EXPECT_EQ(killer->seen, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(ActiveIds(), (std::vector<int>{2, 4, 5, 6}));

  // Inactive ones only on request; a moved object belongs to the persistent scene's answers.
  GameObject* five = Engine::Instance().activeScene().Find("m5");
  five->SetActive(false);
  EXPECT_EQ(ActiveIds(), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(Ids(Engine::Instance().activeScene().FindObjectsOfType<Marked>(true)),
            (std::vector<int>{2, 4, 5, 6}));
  EXPECT_EQ(Engine::Instance().activeScene().FindObjectOfType<Marked>()->id, 2);
  platform::DontDestroyOnLoad(Engine::Instance().activeScene().Find("m2"));
  EXPECT_EQ(ActiveIds(), (std::vector<int>{4, 6}));
  EXPECT_EQ(Ids(Engine::Instance().persistentScene().FindObjectsOfType<Marked>()),
            (std::vector<int>{2}));
  StepFrames(1);
  WithMarked(7);
  EXPECT_EQ(Ids(Engine::Instance().activeScene().FindObjectsOfType<Marked>(true)),
            (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(Engine::Instance().activeScene().FindObjectOfType<MarkedMore>(true), nullptr);
}

}  // namespace
