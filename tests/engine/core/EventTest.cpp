/*
 * Checks that references notice the death of what they point to, and that events hold up when
 * handlers subscribe, unsubscribe, destroy owners, raise again or destroy the event in the middle
 * of a raise. Each handler is tied to a Tracked owner and goes when that owner dies. The tests
 * gather what was heard in a string, a list or a sum, so a wrong order or an extra call changes
 * the final value.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

TEST(Ref, StaysDeadButDistinctWhenItsSlotIsReused) {
  auto first = std::make_unique<Tracked>();
  const Ref<Tracked> old = *first;
  first.reset();
  Tracked second;
  // The rest proves nothing unless the second object really took over the first one's slot.
  ASSERT_EQ(second.Identity().slot, old.Identity().slot);

  EXPECT_FALSE(old);
  EXPECT_NE(old, Ref<Tracked>(second));
  EXPECT_NE(old, Ref<Tracked>());
  EXPECT_THROW(old->Identity(), std::logic_error);
}

TEST(Event, SkipsHandlersRemovedOrDeadBeforeTheirTurnAndDefersNewOnes) {
  Event<> event;
  Tracked first, dropped, last;
  auto dying = std::make_unique<Tracked>();
  std::string calls;
  event.Subscribe(first, [&] {
    calls += "a";
    event.Unsubscribe(first);
    event.Unsubscribe(dropped);
    dying.reset();
    // Added during the raise, so it waits for the next one: the first gives "ad", the second "dn".
    event.Subscribe(last, [&] { calls += "n"; });
  });
  event.Subscribe(dropped, [&] { calls += "b"; });
  event.Subscribe(*dying, [&] { calls += "c"; });
  event.Subscribe(last, [&] { calls += "d"; });

  event.Raise();
  EXPECT_EQ(calls, "ad");
  event.Raise();
  EXPECT_EQ(calls, "addn");
}

TEST(Event, MayBeRaisedAgainOrDestroyedByAHandler) {
  auto event = std::make_unique<Event<int>>();
  Tracked owner;
  std::vector<int> heard;
  // Raise(0) raises 1 from within, and that destroys the event, so the second handler is reached
  // at neither depth.
  event->Subscribe(owner, [&](int depth) { depth == 0 ? event->Raise(1) : event.reset(); });
  event->Subscribe(owner, [&](int depth) { heard.push_back(depth); });
  event->Raise(0);
  EXPECT_FALSE(event);
  EXPECT_TRUE(heard.empty());
}

TEST(Event, DropsOneMethodOrTokenAndKeepsTheOwnersOthers) {
  struct Listener : Tracked {
    void Add(int amount) { sum += amount; }
    void Double() { sum *= 2; }
    int sum = 0;
  } listener;
  Event<int> event;
  event.Subscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Double);
  const Subscription reset = event.Subscribe(listener, [&] { listener.sum = 0; });
  event.Unsubscribe(reset);
  event.Raise(3);
  event.Unsubscribe(&listener, &Listener::Double);
  event.Raise(1);
  // Raise(3) adds 3 and doubles it to 6, then Raise(1) only adds: 7. Had the reset handler stayed,
  // the sum would have gone back to 0.
  EXPECT_EQ(listener.sum, 7);
}

using GlobalTest = EngineTest;

TEST_F(GlobalTest, ClassWideStateEndsWithTheApplication) {
  static Global<int> count;
  static GlobalEvent<> event;
  Tracked survivor;
  *count = 5;
  event.Subscribe(survivor, [] {});
  Restart();
  EXPECT_EQ(*count, 0);
  EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace engine
