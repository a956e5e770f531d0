/*
 * Runs coroutines and timers on an owner and notes what they reach, frame by frame. The harness
 * advances thirty frames a second, which lets the tests name the exact frame in which a wait ends.
 * Nested routines, the time scale, stalls and the end of the owner are covered.
 */
#include <gmock/gmock.h>

#include "engine/core/GameTime.h"
#include "support/EngineTest.h"

namespace tumble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public EngineTest {
 protected:
  // The text is taken by value because the coroutine outlives the call that starts it.
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    _notes.push_back(note);
  }

  Routine Outer() {
    _notes.emplace_back("outer");
    co_await Inner();
    _notes.emplace_back("outer again");
  }

  Routine Inner() {
    co_await NextFrame();
    // The code already running goes on to its end, so "inner" is still noted, but neither Outer
    // nor the sibling resumes.
    if (_stopsAll) _owner.StopAllRoutines();
    _notes.emplace_back("inner");
  }

  std::vector<std::string> _notes;
  bool _stopsAll = false;
  // Declared last and so destroyed first, while the notes its routines write to still exist.
  Owner _owner;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndReturnsWithoutDelay) {
  _owner.StartRoutine(Outer());
  EXPECT_THAT(_notes, ElementsAre("outer"));
  RunFrames();
  EXPECT_THAT(_notes, ElementsAre("outer", "inner", "outer again"));
}

TEST_F(RoutineTest, MayStopAllRoutinesOfItsOwnerFromDeepInside) {
  _stopsAll = true;
  _owner.StartRoutine(Outer());
  _owner.StartRoutine(NoteAfter(NextFrame(), "sibling"));
  RunFrames(3);
  EXPECT_THAT(_notes, ElementsAre("outer", "inner"));
}

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndFramesDoNot) {
  GameTime::SetScale(0);
  _owner.StartRoutine(NoteAfter(Seconds(1), "seconds"));
  _owner.StartRoutine(NoteAfter(NextFrame(), "frame"));
  _owner.After(1, [this] { _notes.emplace_back("timer"); });
  RunSeconds(2);
  GameTime::SetScale(1);
  // 29 frames stay just short of a second; the next one completes it, and timers fire before
  // routines.
  RunFrames(29);
  EXPECT_THAT(_notes, ElementsAre("frame"));
  RunFrames();
  EXPECT_THAT(_notes, ElementsAre("frame", "timer", "seconds"));
}

TEST_F(RoutineTest, AnIntervalKeepsItsBeatUntilItDisposesItself) {
  std::vector<int64_t> frames;
  Subscription interval;
  // A beat is 7.5 frames, due at 7.5, 15, 22.5 and 30. Counting anew from each late frame would
  // drift to 8, 16, 24 and 32.
  interval = _owner.Every(0.25f, [&] {
    frames.push_back(GameTime::Frame());
    if (frames.size() == 4) interval.Dispose();
  });
  RunSeconds(2);
  EXPECT_THAT(frames, ElementsAre(8, 15, 23, 30));
}

TEST_F(RoutineTest, AStallCountsAsOneSlowFrameAndRoutinesEndWithTheirOwner) {
  auto owner = std::make_unique<Owner>();
  owner->StartRoutine(NoteAfter(Seconds(1), "late"));
  // Were the 60 seconds counted in full, the one-second wait would be over and "late" noted.
  _engine.Step(60);
  owner.reset();
  RunSeconds(2);
  EXPECT_THAT(_notes, IsEmpty());
}

}  // namespace
}  // namespace tumble
