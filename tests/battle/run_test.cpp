#include "battle/run_stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_source.h"
#include "services/preferences/preference_store.h"
#include "story/scenario_manager.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

class RunTest : public ::testing::Test {
 protected:
  // Declared before the reference below, because members are initialised in order of declaration
  // and that reference is bound to the stage's own manager.
  RunStage run;
  IngameManager& ingame = run.ingame;
};

TEST_F(RunTest, StartSpendsTheEnergyAndHandsThePlayerItsWeaponPerk) {
  run.save._SaveData.Ap = 5;  // exactly the price
  run.StartRun();
  EXPECT_EQ(run.save._SaveData.Ap, 0);
  EXPECT_TRUE(ingame._IsGameStart);
  EXPECT_EQ(run.hud().runs, 1);
  ASSERT_FALSE(run.player._AbilityList.empty());
  EXPECT_EQ(run.player._AbilityList[0]->_Index, kWeaponPerk);
  EXPECT_EQ(run.player._NowHp, 100);
  EXPECT_FALSE(run.hud().bubbles.empty());
}

TEST_F(RunTest, TooLittleEnergyOrALockedFloorSpendsNothing) {
  // One short of the price of 5. GameStart is called directly, since StartRun would carry on to
  // the first frame of play, which this run must not reach.
  run.save._SaveData.Ap = 4;
  ingame.GameStart();
  run.stage.Settle();
  EXPECT_TRUE(run.stage.IsOpen(ePanelId::PurchaseAp));
  EXPECT_EQ(run.save._SaveData.Ap, 4);
  EXPECT_FALSE(ingame._IsGameStart);
}

TEST_F(RunTest, WavesFollowTheClockAndTheFinalBossWinsTheFloor) {
  run.StartRun();
  run.driver.RunUntil([&] { return ingame._CurrentWaveIndex == 2; }, 7);
  // The second wave is due at 5 s; the tolerance leaves room for the frame in which the clock
  // passes that mark.
  EXPECT_NEAR(ingame._CurrentTimer, 5, 0.05f);
  // No enemy stands in the final boss's place, so its stage ends as soon as the alarm is over.
  run.driver.RunUntil([&] { return run.Is(eGameState::BossSapwn); }, 7);
  run.driver.RunFor(1.6f);
  EXPECT_TRUE(run.IsFrozen());
  EXPECT_TRUE(run.hud().isAlarmShown);
  run.driver.RunUntil([&] { return run.Is(eGameState::Result); }, 10);
  EXPECT_FALSE(run.IsFrozen());
  EXPECT_EQ(run.result().results, std::vector{true});
  EXPECT_EQ(run.save.GetUnlockedFloor(), 2);
  EXPECT_EQ(run.save.GetSelectedFloor(), 2);
  // Read before the next frames run: the state is already Result here, but the pay reaches the
  // save a little later. The three waves add 10, 20 and 30, so 60 in all.
  const int exp = run.save._SaveData.Exp;
  run.driver.RunFor(0.3f);
  EXPECT_EQ(run.save._SaveData.Exp, exp + 10 + 20 + 30);  // every wave reached
  EXPECT_TRUE(ingame._DropItem.empty());
  EXPECT_EQ(run.save._SaveData.ClearedWave, 1003);
  // Only the floor's events are kept, so that others sent during the run do not matter.
  // ElementsAre also fixes their order: the floor's clear is sent before the last wave's.
  std::vector<std::string> floorEvents;
  for (const auto& [name, value] : fakes::FakeServices().gameAnalytics->designEvents) {
    if (name.starts_with("Floor:")) floorEvents.push_back(name);
  }
  EXPECT_THAT(floorEvents, testing::ElementsAre("Floor:Start:1", "Floor:Wave:1:Start:1", "Floor:Wave:1:Start:2",
                                                "Floor:Wave:1:Start:3", "Floor:Clear:1", "Floor:Wave:1:Clear:3"));
}

TEST_F(RunTest, TheWaveClockTicksOnceAFrameAndAnEmptyFieldDrawsABurstEveryFrame) {
  // The second wave begins at 5 as well, so two waves are now due at the same second. The end of
  // the test shows that they still begin one tick apart, at 5 and at 6.
  DataManager::getInstance()._DicFloorData.At(1003).Timer = 5;  // due as soon as wave 2 begins
  run.StartRun();
  // The run clock jumps to the whole seconds of this value, 3, in a single frame. The wave clock
  // may only count one up, so it stands at 1 and catches up over the following frames.
  ingame._CurrentTimer = 3.5f;  // as after a frame seconds long
  run.driver.Step();
  EXPECT_EQ(ingame._CurrentRealTimerSec, 3);
  EXPECT_EQ(ingame._CurrentGameTimerSec, 1) << "one second of the wave clock a frame";
  // No germ is on this floor, so every frame fires a burst and draws the delay again.
  run.driver.Step();
  EXPECT_EQ(ingame._CurrentSpawnTimer, 3);
  run.driver.RunUntil([&] { return ingame._CurrentWaveIndex == 2; }, 7);
  EXPECT_EQ(ingame._CurrentGameTimerSec, 5);
  run.driver.RunUntil([&] { return ingame._CurrentWaveIndex == 3; }, 3);
  EXPECT_EQ(ingame._CurrentGameTimerSec, 6) << "the next wave a second later";
}

TEST_F(RunTest, TheLobbyAsksOnceForAReviewAfterTheGrowthTutorial) {
  run.save._TutorialData.GrowthTutoLevel = 2;  // the growth tutorial is behind the player
  run.StartRun();
  run.driver.RunUntil([&] { return !run.result().results.empty(); }, 30);
  ingame.GoToLobby(ePanelId::Growth);
  // The second of play gives a request time to arrive; without it a count of 0 would prove
  // nothing.
  run.driver.RunFor(1);
  EXPECT_EQ(fakes::FakeServices().review->launches, 0) << "only a return to the lobby asks";
  ingame.GoToLobby();
  run.driver.RunFor(1);
  EXPECT_EQ(fakes::FakeServices().review->launches, 1);
  EXPECT_EQ(run.save._TutorialData.RateUsPopup, 1);
  // The saved RateUsPopup of 1 is what a later return finds, so the count of launches stays at 1.
  ingame.GoToLobby();
  run.driver.RunFor(1);
  EXPECT_EQ(fakes::FakeServices().review->launches, 1) << "once per saved state";
}

TEST_F(RunTest, NothingHurtsThePlayerBetweenTheBossesFallAndTheEnd) {
  run.StartRun();
  run.driver.RunUntil([&] { return ingame.IsBossBeaten(); }, 20);
  // Cleared so that the flag cannot be what saves the player: a hit of 500 against 100 health
  // would kill, and must be turned away because the boss is beaten.
  run.player._IsInvi = false;
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  EXPECT_EQ(run.player._NowHp, 100);
  EXPECT_FALSE(run.player._IsDead);
}

TEST_F(RunTest, TheBossAlarmWaitsForAnOpenReviveOffer) {
  run.StartRun();
  run.driver.RunUntil([&] { return run.hud().isAlarmShown; }, 15);
  run.player._IsInvi = false;
  run.player.Hit("Spit", 500, eDamageHitType::Hit);  // the first death offers a revive
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  // Well short of the offer's countdown from 10, so the offer cannot have run out by itself in
  // this time.
  run.driver.RunFor(2.5f);
  EXPECT_TRUE(run.Is(eGameState::Resurrection));  // the alarm waits for the answer
  ingame.ChargeResurrectionButton();
  // Once the player is back, the alarm goes on to its end and the run is still won.
  run.driver.RunUntil([&] { return run.Is(eGameState::Result); }, 10);
  EXPECT_EQ(run.result().results, std::vector{true});
}

TEST_F(RunTest, TheBossAlarmLeavesARunThatEndedDuringItEnded) {
  run.StartRun();
  // Dies once at the very start to use up the revive. The next death then ends the run instead of
  // opening another offer.
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  ingame.ChargeResurrectionButton();  // the one revive is spent
  run.driver.RunUntil([&] { return run.hud().isAlarmShown; }, 15);
  run.driver.RunFor(1.5f);  // late in the alarm, so that it ends before the result opens
  run.player._IsInvi = false;
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  EXPECT_TRUE(run.Is(eGameState::Result));
  // Looks at the state after every one of 240 frames. A single check at the end would miss an
  // alarm that put the run back into play for a moment.
  for (int frame = 0; frame < 4 * 60; ++frame) {
    run.driver.Step();
    ASSERT_TRUE(run.Is(eGameState::Result)) << "frame " << frame;
  }
  // One defeat and nothing after it: the end of the alarm must not add a victory.
  EXPECT_EQ(run.result().results, std::vector{false});
  EXPECT_FALSE(run.IsFrozen());
}

TEST_F(RunTest, TheFirstDeathOffersAReviveAndTheSecondEndsTheRun) {
  run.StartRun();
  run.driver.RunFor(1);
  run.player._IsInvi = false;
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  EXPECT_TRUE(run.IsFrozen());
  // The state changes with the hit itself, but the panel needs the screens to settle before it
  // counts as open.
  run.stage.Settle();
  EXPECT_TRUE(run.stage.IsOpen(ePanelId::Resurrection));
  EXPECT_EQ(run.revive().shown, 10);
  // The panel closes itself, then answers.
  run.stage.ui.ReturnAddedPanel();
  ingame.AdsResurrectionButton();
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  EXPECT_FALSE(run.IsFrozen());
  // The revive gives back half of the 100 health.
  EXPECT_EQ(run.player._NowHp, 50);
  run.driver.RunFor(3.1f);  // past the revive's invincibility
  // The invincibility flag is not cleared by hand this time, so the hit lands only if the revive's
  // protection has really run out.
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  EXPECT_TRUE(run.Is(eGameState::Result));
  EXPECT_TRUE(run.result().results.empty());  // the close-up comes first
  // The state turned to Result at the moment of death, while the panel is refreshed only after the
  // close-up of about two seconds.
  run.driver.RunFor(2.1f);
  EXPECT_EQ(run.result().results, std::vector{false});
  EXPECT_EQ(run.save.GetUnlockedFloor(), 1);
  // The first number in these names is the floor and the one at the end of a wave's event is the
  // wave: the run was lost on floor 1 in wave 1.
  EXPECT_TRUE(fakes::FakeServices().gameAnalytics->Has("Floor:Defeat:1"));
  EXPECT_TRUE(fakes::FakeServices().gameAnalytics->Has("Floor:Wave:1:Defeat:1"));
}

TEST_F(RunTest, AnUnansweredOfferRunsOutOnRealTime) {
  run.StartRun();
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  // Game time is frozen during the offer, so a countdown on game time would still show 10. After
  // five real seconds it must show 6 or less.
  run.driver.RunFor(5);
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  EXPECT_LE(run.revive().shown, 6);
  run.revive()._IsAds = true;  // an advert holds the countdown
  // Longer than what is left of the countdown, about five seconds. The offer can only still be
  // open because the advert holds it.
  run.driver.RunFor(6);
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  run.revive()._IsAds = false;
  // With the advert over, the rest of the countdown runs down and the run ends as a defeat without
  // any button pressed.
  run.driver.RunUntil([&] { return !run.result().results.empty(); }, 10);
  EXPECT_EQ(run.result().results, std::vector{false});
}

TEST_F(RunTest, GivingUpFromAChoiceUnfreezesAndPaysOnce) {
  run.StartRun();
  run.driver.RunUntil([&] { return ingame._CurrentWaveIndex == 2; }, 7);
  ingame.StartPerformance(false);
  EXPECT_TRUE(run.Is(eGameState::Performance));
  EXPECT_EQ(run.choice().firsts, std::vector{true});
  EXPECT_TRUE(run.IsFrozen());
  // Taken before the run is given up. The second wave has begun, so the pay is 10 + 20.
  const int exp = run.save._SaveData.Exp;
  ingame.GameFinish();
  // A second call, as from a button pressed twice, must neither pay again nor show another result.
  ingame.GameFinish();
  EXPECT_FALSE(run.IsFrozen());
  run.driver.RunFor(0.5f);
  EXPECT_EQ(run.save._SaveData.Exp, exp + 10 + 20);
  EXPECT_EQ(run.result().results, std::vector{false});
}

TEST_F(RunTest, ALevelUpNeedsMoreThanTheRowsExperience) {
  run.StartRun();
  SoundManager& sound = SoundManager::getInstance();
  const int loop = sound.Play("laser_loop");
  // The first row asks for 10. Reaching it exactly is not enough, so the run plays on; the one
  // point added below makes 11 and opens the choice.
  ingame.AddPerformanceExp(10);
  run.driver.Step();
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  ingame.AddPerformanceExp(1);
  run.driver.Step();
  EXPECT_TRUE(run.Is(eGameState::Performance));
  EXPECT_TRUE(sound.GetSource(loop)->output().IsPaused()) << "the freeze holds the sounds";
  ingame.ChoosePerformance(kWeaponPerk, 2);
  EXPECT_FALSE(sound.GetSource(loop)->output().IsPaused());
  EXPECT_EQ(ingame._CurrentPerformanceLevel, 1);
  // The level takes its 10 out of the 11 and leaves 1 for the next one.
  EXPECT_EQ(ingame._CurrentPerformanceExp, 1);
  EXPECT_FALSE(run.IsFrozen());
  EXPECT_EQ(run.player._AbilityList[0]->_Level, 2);
  // Time enough for a second choice to open, if the point left over could wrongly start one.
  run.driver.RunFor(0.6f);
  EXPECT_TRUE(run.Is(eGameState::Ingame));
}

TEST_F(RunTest, ThePauseIsRefusedDuringTheOfferTheAlarmAndTheResult) {
  run.StartRun();
  run.player.Hit("Spit", 500, eDamageHitType::Hit);
  // The three refusals are tried in one run, in the order in which the states come: offer, alarm,
  // result.
  ingame.GamePause(true);
  EXPECT_TRUE(run.Is(eGameState::Resurrection));
  ingame.ChargeResurrectionButton();
  run.driver.RunUntil([&] { return run.hud().isAlarmShown; }, 15);
  ingame.GamePause(true);
  EXPECT_TRUE(run.Is(eGameState::BossSapwn));
  run.driver.RunUntil([&] { return run.Is(eGameState::Result); }, 10);
  ingame.GamePause(true);
  EXPECT_TRUE(run.Is(eGameState::Result));
  EXPECT_FALSE(run.IsFrozen());
  // Lets the screens finish opening, so that a pause panel asked for by mistake would be seen
  // here.
  run.stage.Settle();
  EXPECT_FALSE(run.stage.IsOpen(ePanelId::Pause));
}

TEST_F(RunTest, AMidBossStopsTheWaveClockAndRewardsAChoiceThatSpendsNoExperience) {
  // Turns the second wave, due at 5 s, into a mid boss; it has to be done before the run starts.
  DataManager::getInstance()._DicFloorData.At(1002).Type = eFloorType::MidBoss;
  run.StartRun();
  run.driver.RunUntil([&] { return run.Is(eGameState::BossSapwn); }, 7);
  const int counted = ingame._CurrentGameTimerSec;
  // Experience gained while the boss stage lasts. The reward must leave it alone: after the choice
  // it is still 5 and the level still 0, where a paid level would have used up 10.
  ingame.AddPerformanceExp(5);
  // No boss stands in the row, so the stage is won as soon as the alarm is over.
  run.driver.RunUntil([&] { return run.Is(eGameState::Performance); }, 10);
  EXPECT_EQ(ingame._CurrentGameTimerSec, counted) << "the wave clock waits for the boss";
  EXPECT_GT(ingame._CurrentRealTimerSec, counted) << "the run clock does not";
  EXPECT_EQ(ingame._CurrentKillBossCount, 1);
  EXPECT_EQ(ingame._CurrentFloorType, eFloorType::Basic);
  EXPECT_TRUE(ingame._IsPerformanceTokenUse);
  EXPECT_EQ(run.hud().bubbles.back(), Tr("Dialog/Pellido_MidBossClear_00"));
  EXPECT_FALSE(run.hud().isBossShown);
  ingame.ChoosePerformance(kWeaponPerk, 2);
  EXPECT_EQ(ingame._CurrentPerformanceExp, 5);
  EXPECT_EQ(ingame._CurrentPerformanceLevel, 0);
  // The last wave comes its own distance after the mid boss's, however long the boss took.
  run.driver.RunUntil([&] { return ingame._CurrentWaveIndex == 3; }, 10);
  EXPECT_EQ(ingame._CurrentGameTimerSec, 10);
}

TEST_F(RunTest, AWinOnTheTopFloorWhoseNextOpensLaterKeepsItWaiting) {
  // Keeps floor 2 closed by date. The win still unlocks it in the save, but the selection stays on
  // 1 and the floor is noted in the preferences as waiting.
  DataManager::getInstance()._DicFloorInfoData.At(2).UnlockDate = DateTime::From(9999, 1, 1);
  run.StartRun();
  run.driver.RunUntil([&] { return run.Is(eGameState::Result); }, 30);
  EXPECT_EQ(run.save.GetUnlockedFloor(), 2);
  EXPECT_EQ(run.save._SaveData.SelectedFloor, 1);
  EXPECT_EQ(services::HashedPrefs().GetInt("ReadyUnlockFloor"), 2);
  EXPECT_THAT(run.save._SettingData.PlayStoryList, testing::Contains(1)) << "a first clear's story does not replay";
}

TEST_F(RunTest, TheWavesExperienceStopsAtTheFirstMissingRow) {
  run.StartRun();
  // Claims all three waves, worth 10 + 20 + 30. With the second row gone the sum stops after the
  // first, so the third row's 30 is not paid either.
  ingame._CurrentWaveIndex = 3;
  DataManager::getInstance()._DicFloorData.Remove(1002);
  const int exp = run.save._SaveData.Exp;
  ingame.GamePause(true);
  ingame.GameFinish();  // a give-up pays what was earned
  run.driver.RunFor(0.5f);
  EXPECT_EQ(run.save._SaveData.Exp, exp + 10);
  EXPECT_EQ(run.result().results, std::vector{false});
  EXPECT_FALSE(run.IsFrozen());
}

TEST_F(RunTest, ComingBackToTheAppPausesOnlyARunningUnfrozenStage) {
  run.StartRun();
  // The signal carries true when the app goes to the background and false when it comes back; only
  // the return may pause.
  App::Current().onPause.Emit(true);
  EXPECT_TRUE(run.Is(eGameState::Ingame));  // leaving changes nothing
  App::Current().onPause.Emit(false);
  EXPECT_TRUE(run.Is(eGameState::Pause));
  EXPECT_TRUE(run.IsFrozen());
  run.stage.Settle();
  ingame.GamePause(false);
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  EXPECT_FALSE(run.IsFrozen());
  ingame.StartPerformance(false);
  // The choice already holds the game frozen. A pause on top would replace the state that waits
  // for the player's pick.
  App::Current().onPause.Emit(false);
  EXPECT_TRUE(run.Is(eGameState::Performance));
}

TEST_F(RunTest, ComingBackToTheAppDuringAStoryLeavesTheStoryPlaying) {
  run.StartRun();
  ScenarioManager::getInstance()._IsAction = true;  // as after the final boss, while its story plays
  App::Current().onPause.Emit(false);
  EXPECT_TRUE(run.Is(eGameState::Ingame));
  EXPECT_FALSE(run.IsFrozen());
  // Nothing else changes before the second return, which shows that the running story alone held
  // the pause back.
  ScenarioManager::getInstance()._IsAction = false;
  App::Current().onPause.Emit(false);
  EXPECT_TRUE(run.Is(eGameState::Pause));
}

}  // namespace
}  // namespace pellido
