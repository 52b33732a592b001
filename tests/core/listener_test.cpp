/*
 * Checks how a listener identifies itself and what it calls. Equality rests on a target and a
 * method, a free function, or an owner and key given to Bind; that is what lets a listener built
 * anew stand for an earlier one. The call test then runs each form and reads the effects back from
 * the target, a global list or a local variable.
 */
#include "core/listener.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Base {
  std::vector<std::string> calls;
  void Ping() { calls.push_back("ping"); }
  void Pong() { calls.push_back("pong"); }
  void Count(int n) { calls.push_back("count " + std::to_string(n)); }
  void Peek(int n) const { peeked = n; }
  mutable int peeked = 0;
};

struct Derived : Base {
  void Own() { calls.push_back("own"); }
};

// Free functions have no object to write to, so their calls go to a global list, which the call
// test clears before it counts.
std::vector<std::string> g_freeCalls;
void FreeA() {
  g_freeCalls.push_back("a");
}
void FreeB() {
  g_freeCalls.push_back("b");
}

TEST(ListenerTest, EqualityIsSameTargetAndSameMethod) {
  Base one, two;
  Derived derived;
  int ownerA = 0, ownerB = 0;
  auto noop = [] {};
  struct Case {
    const char* what;
    Listener<> a, b;
    bool equal;
  };
  // With Bind only owner and key are compared: the two callables under key 1 differ, yet the
  // listeners are equal. A null target gives the empty listener even though a method is named.
  const Case cases[] = {
      {"built twice from one object and method", {&one, &Base::Ping}, {&one, &Base::Ping}, true},
      {"another method of the same object", {&one, &Base::Ping}, {&one, &Base::Pong}, false},
      {"the same method of another object", {&one, &Base::Ping}, {&two, &Base::Ping}, false},
      {"derived and base pointer to one object",
       {&derived, &Base::Ping},
       {static_cast<Base*>(&derived), &Base::Ping},
       true},
      {"a derived method and a base method",
       {&derived, &Derived::Own},
       {&derived, &Base::Ping},
       false},
      {"the same free function", {&FreeA}, {&FreeA}, true},
      {"two free functions", {&FreeA}, {&FreeB}, false},
      {"one owner, one key, different callables", Listener<>::Bind(&ownerA, 1, noop),
       Listener<>::Bind(&ownerA, 1, [] { g_freeCalls.push_back("other"); }), true},
      {"one owner, two keys", Listener<>::Bind(&ownerA, 1, noop),
       Listener<>::Bind(&ownerA, 2, noop), false},
      {"two owners, one key", Listener<>::Bind(&ownerA, 1, noop),
       Listener<>::Bind(&ownerB, 1, noop), false},
      {"two empty listeners", {}, {}, true},
      {"empty and bound", {}, {&one, &Base::Ping}, false},
      {"a null target is the empty listener", {static_cast<Base*>(nullptr), &Base::Ping}, {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    // Comparing both ways catches an equality that depends on which side is empty or derived.
    EXPECT_EQ(c.b == c.a, c.equal) << c.what << " (swapped)";
  }
}

TEST(ListenerTest, CallsWhatItWasBoundTo) {
  Derived target;
  Listener<int>(&target, &Base::Count)(3);
  Listener<>(&target, &Derived::Own)();
  EXPECT_EQ(target.calls, (std::vector<std::string>{"count 3", "own"}));

  const Base& viewer = target;
  Listener<int>(&viewer, &Base::Peek)(9);
  EXPECT_EQ(target.peeked, 9);

  g_freeCalls.clear();
  Listener<> free(&FreeB);
  free();
  int seen = 0;
  Listener<int> keyed = Listener<int>::Bind(&target, 7, [&seen](int v) { seen = v; });
  Listener<int> copy = keyed;  // copies share the callable
  copy(5);
  EXPECT_EQ(g_freeCalls, (std::vector<std::string>{"b"}));
  EXPECT_EQ(seen, 5);

  EXPECT_FALSE(Listener<>());
  // The cast gives the null method a type the constructor can use; without a method the listener
  // is empty even though its target is real.
  EXPECT_FALSE((Listener<>(&target, static_cast<void (Base::*)()>(nullptr))));
  EXPECT_TRUE(keyed);
}

}  // namespace
