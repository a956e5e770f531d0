/*
 * Exercises observers that change what is notifying them: they set the value again, unsubscribe,
 * or destroy the subject and their owner in the middle of a call. Recorded calls show both order
 * and count. A throttle is tested against frame time.
 */
#include <gmock/gmock.h>

#include "engine/core/Observable.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using testing::ElementsAre;

using ObservableTest = EngineTest;

TEST_F(ObservableTest, ObserversRunInOrderAndMaySetTheValueOrUnsubscribeMeanwhile) {
  Owner owner;
  Observable<int> value(1);
  std::vector<std::string> seen;
  Subscription once;
  // OnChange stays silent until a change, while Subscribe reports the current value at once, hence
  // "second 1" first. Setting 1 again notifies nobody. The nested Set(3) finishes before the outer
  // round goes on, so "second 3" precedes "second 2".
  once = value.OnChange(owner, [&](int now) {
    seen.push_back("first " + std::to_string(now));
    once.Dispose();
    value.Set(now + 1);
  });
  value.Subscribe(owner, [&](int now) { seen.push_back("second " + std::to_string(now)); });

  value.Set(1);
  value.Set(2);
  EXPECT_THAT(seen, ElementsAre("second 1", "first 2", "second 3", "second 2"));
}

TEST_F(ObservableTest, AnObserverMayDestroyTheSubjectAndItsOwnOwner) {
  auto owner = std::make_unique<Owner>();
  auto subject = std::make_unique<Subject<>>();
  int calls = 0;
  subject->Subscribe(*owner, [&] {
    subject.reset();
    owner.reset();
    // Counting after both resets requires the running callback to outlive the subject that held
    // it.
    ++calls;
  });
  subject->Subscribe(*owner, [&] { ++calls; });
  subject->Emit();
  EXPECT_EQ(calls, 1);
}

TEST_F(ObservableTest, AThrottlePassesTheFirstCallOfEachSpell) {
  int passed = 0;
  const auto click = Throttle(0.2f, [&] { ++passed; });
  // At thirty frames a second 0.2 seconds are six frames, so two of these twelve clicks pass.
  for (int frame = 0; frame < 12; ++frame, RunFrames()) click();
  EXPECT_EQ(passed, 2);
}

}  // namespace
}  // namespace tumble
