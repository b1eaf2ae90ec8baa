/*
 * Starts coroutines on an actor and records in which frame each one gets past its wait. Start runs
 * a routine at once up to its first real wait; after that the driver's frames resume it, in the
 * order physics, timed waits, end of frame. Routines belong to their component, so hiding,
 * despawning or destroying it has to end them, even from inside.
 */
#include "support/driver.h"

namespace pellido {
namespace {

using testing::ElementsAre;

struct Actor : Component {
  std::vector<std::string> said;

  // The arguments are taken by value because the coroutine keeps them across its wait; a reference
  // to a caller's temporary would dangle by then.
  Routine Say(std::string word, Wait wait) {
    co_await std::move(wait);
    said.push_back(word + std::to_string(Time().frame));
  }
  Routine Nothing() { co_return; }
  Routine Nested() {
    said.push_back("start");
    for (int i = 0; i < 100'000; ++i) co_await Nothing();
    co_await Say("inner", NextFrame());
    said.push_back("outer" + std::to_string(Time().frame));
  }
  Routine Do(Action action) {
    co_await NextFrame();
    action();
    // Ending a routine from inside does not cut it off here: it runs on to the next co_await, so
    // the actor's memory must last until then.
    said.push_back("ran on");
    co_await Say("never", NextFrame());
  }
};

struct RoutineTest : testing::Test {
  Driver driver;
  Actor& actor = Spawn<Actor>(Scenes().PersistentRoot(), "Actor");
};

TEST_F(RoutineTest, EachWaitEndsInItsOwnPhaseAndFrame) {
  actor.Start(actor.Say("quarter", Seconds(0.25f)));
  actor.Start(actor.Say("end", EndOfFrame()));
  actor.Start(actor.Say("zero", Seconds(0)));
  actor.Start(actor.Say("step", PhysicsStep()));
  actor.Start(actor.Say("already", Until([] { return true; })));
  driver.RunFor(1);
  // The order differs from the order of starting. A condition that already holds ends in frame 0,
  // without waiting. Seconds(0) still waits for the next frame, and 0.25 s is 15 frames.
  EXPECT_THAT(actor.said, ElementsAre("already0", "step1", "zero1", "end1", "quarter15"));
  EXPECT_EQ(Time().physicsSteps, 60u);
}

TEST_F(RoutineTest, NestingCostsNoFrameAndNoStack) {
  // A hundred thousand awaits that finish at once would overflow the stack if each left a call
  // behind, and delay "inner" if each took a frame.
  actor.Start(actor.Nested());
  EXPECT_THAT(actor.said, ElementsAre("start"));
  driver.Step();
  EXPECT_THAT(actor.said, ElementsAre("start", "inner1", "outer1"));
}

TEST_F(RoutineTest, FrozenTimeHoldsScaledWaitsAndPhysicsOnly) {
  Time().scale = 1e-8f;
  actor.Start(actor.Say("scaled", Seconds(0.1f)));
  actor.Start(actor.Say("step", PhysicsStep()));
  actor.Start(actor.Say("real", RealSeconds(0.1f)));
  // Five real seconds are 5e-8 s of game time, too little for a scaled wait or a physics step. The
  // real wait of 0.1 s ends in frame 6.
  driver.RunFor(5);
  EXPECT_THAT(actor.said, ElementsAre("real6"));
}

TEST_F(RoutineTest, ARoutineMayEndItselfAnyWay) {
  const std::function<void(Actor&)> endings[] = {
      [](Actor& self) { self.StopAllRoutines(); },
      [](Actor& self) { self.node().Hide().Show(); },
      [](Actor& self) { Despawn(self.node()), Despawn(self.node()); },
      [](Actor& self) { self.node().Destroy(); },
      [](Actor& self) { self.DestroyComponent(); },
  };
  for (const auto& end : endings) {
    Actor& victim = Spawn<Actor>(Scenes().PersistentRoot(), "Victim");
    const RoutineHandle routine = victim.Start(victim.Do([&] { end(victim); }));
    driver.Step();
    EXPECT_FALSE(routine.IsRunning());
    driver.Step(2);
  }
}

TEST_F(RoutineTest, DelayedCallsSurviveStopAllAndHidingButNotDespawning) {
  // Each call adds a different power of ten, so the sum tells which ones ran: 10 was cancelled,
  // and 100 was due at 1 s, after the despawn at about 0.5 s.
  int calls = 0;
  actor.CallLater(0.1f, [&] { calls += 1; });
  actor.CancelCall(actor.CallLater(0.1f, [&] { calls += 10; }));
  actor.CallLater(1, [&] { calls += 100; });
  actor.StopAllRoutines();
  actor.node().Hide();
  EXPECT_FALSE(actor.Start(actor.Nested()).IsRunning());
  driver.RunFor(0.5f);
  Despawn(actor.node());
  driver.RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsOwnRoutine) {
  driver.ExpectError("boom");
  actor.Start(actor.Do([] { throw std::runtime_error("boom"); }));
  actor.Start(actor.Say("other", NextFrame()));
  driver.Step(3);
  EXPECT_THAT(actor.said, ElementsAre("other1"));
  EXPECT_EQ(driver.errors().size(), 1u);
}

TEST_F(RoutineTest, PausesAndStallsAreNotPlayed) {
  std::vector<bool> notices;
  driver.app().onPause.Connect([&](bool paused) { notices.push_back(paused); });
  actor.Start(actor.Say("real", RealSeconds(1)));
  driver.app().SetPaused(true);
  // The second call changes nothing and must send no notice.
  driver.app().SetPaused(true);
  driver.RunFor(10);
  driver.app().SetPaused(false);
  // One frame that took 5 s counts as kMaxFrameTime on both clocks, and the 10 s spent paused do
  // not count, so the real wait of 1 s is still open.
  driver.Step(1, 5);
  EXPECT_FLOAT_EQ(Time().now, kMaxFrameTime);
  EXPECT_FLOAT_EQ(Time().unscaledNow, kMaxFrameTime);
  EXPECT_THAT(notices, ElementsAre(true, false));
  EXPECT_TRUE(actor.said.empty());
}

}  // namespace
}  // namespace pellido
