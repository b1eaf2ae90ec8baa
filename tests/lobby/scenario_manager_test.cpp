/*
 * Exercises the story start-up, scene playback and tutorial rules through a simulated lobby. Tests
 * that need particular save data pass a callback which writes it into the GameDataManager
 * singleton, and LobbyStage is built around that callback. The driver then advances time until a
 * flag on ScenarioManager or TutorialManager flips, after which the tests read the save, panel
 * stack, cover and story scene. Because the managers and the template list are reached through
 * global accessors, each pass builds its own Driver and LobbyStage, and the list is filled before
 * anything plays from it.
 */
#include "story/scenario_manager.h"

#include "story/scenario_templates.h"
#include "story/tutorial_manager.h"
#include "story/ui_scenario_panel.h"
#include "support/lobby_stage.h"

namespace pellido {
namespace {

void SetProgress(int clearedWave, int prologLevel, int growthLevel = 0) {
  GameDataManager& save = GameDataManager::getInstance();
  save._SaveData.ClearedWave = clearedWave;
  save._TutorialData.PrologLevel = prologLevel;
  save._TutorialData.GrowthTutoLevel = growthLevel;
}

// A prologue that stands on the stage until the test ends it.
void AddStandInPrologue() {
  // Assigning replaces the whole list, so index 0 becomes the only scene; its node name is what
  // the driver later looks up.
  UIScenarioPanel::Templates() = {[](Node& parent) { parent.AddChild("Prologue"); }};
}

// The cleared wave outranks the stored prologue level: level 2 would otherwise be mid-prologue,
// yet it ends at 6 and no story scene is left loaded.
TEST(ScenarioManagerTest, APlayerWithAClearedWaveGoesStraightToTheLobby) {
  Driver driver;
  LobbyStage stage(
      driver, [] { SetProgress(1005, 2); }, true);
  ScenarioManager& story = ScenarioManager::getInstance();
  driver.RunUntil([&] { return story._IsInitialize; });
  EXPECT_EQ(stage.save._TutorialData.PrologLevel, 6);
  EXPECT_EQ(stage.ui.GetNowPanelId(), ePanelId::Lobby);
  EXPECT_FALSE(story._InitializeFadeObject.IsShownSelf());
  EXPECT_FALSE(TutorialManager::getInstance()._IsTutorial);
  EXPECT_FALSE(Scenes().IsLoaded(kStorySceneName));
}

// Differs from the previous case by growth level 1 with the prologue already at 6, which is enough
// to leave a tutorial running in the lobby.
TEST(ScenarioManagerTest, AGrowthLessonLeftUnfinishedStartsAgainOnTheWayIntoTheLobby) {
  Driver driver;
  LobbyStage stage(
      driver, [] { SetProgress(1005, 6, 1); }, true);
  driver.RunUntil([] { return ScenarioManager::getInstance()._IsInitialize; });
  EXPECT_EQ(stage.ui.GetNowPanelId(), ePanelId::Lobby);
  EXPECT_TRUE(TutorialManager::getInstance()._IsTutorial);
}

TEST(ScenarioManagerTest, ANewPlayerSeesThePrologueOnlyOnceItStandsOnTheStage) {
  // Levels 0 and 1 must both lead to the prologue.
  for (int prologLevel : {0, 1}) {
    Driver driver;
    AddStandInPrologue();
    LobbyStage stage(
        driver, [prologLevel] { SetProgress(0, prologLevel); }, true);
    ScenarioManager& story = ScenarioManager::getInstance();
    Node& cover = story._InitializeFadeObject;
    driver.RunUntil([&] { return story._IsInitialize; });
    EXPECT_TRUE(story._IsAction);
    EXPECT_TRUE(TutorialManager::getInstance()._IsTutorial);
    EXPECT_EQ(stage.save._SaveData.SelectedFloor, 0);
    // Initialization completes before the scene is active, so every step in between must keep the
    // cover fully opaque or the player would glimpse the bare lobby.
    while (!story._IsActiveScene) {
      EXPECT_TRUE(cover.IsShownSelf() && cover.alpha == 1);
      driver.Step();
    }
    EXPECT_TRUE(driver.IsShown("Prologue"));
    EXPECT_EQ(stage.save._WatchedFloorScenarios, std::vector<int>{0});
    // The extra 0.05 seconds carries the run past the frame that hides the cover.
    driver.RunFor(ScenarioManager::kCoverFadeSeconds + 0.05f);
    EXPECT_FALSE(cover.IsShownSelf());
    driver.Back();  // a story scene owns the screen
    driver.RunFor(0.6f);
    EXPECT_EQ(stage.ui._StackPanelId, std::vector<ePanelId>{ePanelId::Lobby});

    story.FinishScenario();
    // Unloading takes further steps after the finish call, so the prologue is checked only once
    // the story scene is gone.
    driver.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
    EXPECT_FALSE(driver.IsShown("Prologue"));
  }
}

TEST(ScenarioManagerTest, AResumedBattleStepLoadsNoStageAndFadesTheCoverFirst) {
  Driver driver;
  AddStandInPrologue();
  LobbyStage stage(
      driver, [] { SetProgress(0, 3); }, true);
  ScenarioManager& story = ScenarioManager::getInstance();
  // Stops at the first step of the fade, where initialization must still be pending; for a new
  // player the order is reversed, with the flag set while the cover is opaque.
  driver.RunUntil([&] { return story._InitializeFadeObject.alpha < 1; });
  EXPECT_FALSE(story._IsInitialize);
  EXPECT_FALSE(story._IsAction);
  driver.RunFor(ScenarioManager::kCoverFadeSeconds);
  EXPECT_TRUE(story._IsInitialize);
  EXPECT_FALSE(Scenes().IsLoaded(kStorySceneName));
  EXPECT_TRUE(stage.save._WatchedFloorScenarios.empty());
}

// Past the list's end, or at a place that has no scene yet.
TEST(ScenarioManagerTest, AnIndexPastTheListEndsAtOnceAndIsNotWatched) {
  // Index 40 lies beyond the resized list, while 9 lies inside it but has its entry emptied below.
  for (const int index : {40, 9}) {
    Driver driver;
    LobbyStage stage(
        driver, [] { SetProgress(1005, 6); }, true);
    UIScenarioPanel::Templates().resize(kScenarioTemplateCount);
    UIScenarioPanel::Templates()[9] = nullptr;
    ScenarioManager& story = ScenarioManager::getInstance();
    driver.RunUntil([&] { return story._IsInitialize; });
    story.StartScenario(index);
    // The action flag rises even when there is nothing to play, so the wait below needs both the
    // flag cleared and the cover hidden.
    EXPECT_TRUE(story._IsAction);
    driver.RunUntil([&] { return !story._IsAction && !story._InitializeFadeObject.IsShownSelf(); });
    EXPECT_TRUE(stage.save._WatchedFloorScenarios.empty());
    driver.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
  }
}

TEST(ScenarioManagerTest, AScenePlayedTwiceIsWatchedOnce) {
  Driver driver;
  AddStandInPrologue();
  LobbyStage stage(
      driver, [] { SetProgress(1005, 6); }, true);
  ScenarioManager& story = ScenarioManager::getInstance();
  driver.RunUntil([&] { return story._IsInitialize; });
  // Each round waits for the unload, so the second start never overlaps the first scene. A
  // repeated entry would make the list {0, 0}.
  for (int time = 0; time < 2; ++time) {
    story.StartScenario(0);
    driver.RunUntil([&] { return story._IsActiveScene; });
    story.FinishScenario();
    driver.RunUntil([] { return !Scenes().IsLoaded(kStorySceneName); });
  }
  EXPECT_EQ(stage.save._WatchedFloorScenarios, std::vector<int>{0});
}

TEST(TutorialManagerTest, TheLobbyEntryEndsTheTutorialAndKeepsAChosenFloor) {
  // A chosen floor 3 stays 3, while 0, meaning none chosen, becomes 1.
  for (const auto& [selected, expected] : {std::pair{3, 3}, std::pair{0, 1}}) {
    Driver driver;
    LobbyStage stage(driver, [selected] { GameDataManager::getInstance()._SaveData.SelectedFloor = selected; });
    TutorialManager& tutorial = TutorialManager::getInstance();
    tutorial._IsTutorial = true;
    tutorial.PrologTutorialFinish();
    stage.Settle();
    EXPECT_EQ(stage.save._SaveData.SelectedFloor, expected);
    EXPECT_EQ(stage.save._TutorialData.PrologLevel, 6);
    EXPECT_FALSE(tutorial._IsTutorial);
    EXPECT_EQ(stage.ui.GetNowPanelId(), ePanelId::Lobby);
  }
}

TEST(TutorialManagerTest, StartsAreRefusedOrSkippedAsTheirRulesSay) {
  Driver driver;
  LobbyStage stage(driver);
  TutorialManager& tutorial = TutorialManager::getInstance();
  Node& pause = stage.ui.node().AddChild("PauseButton");
  tutorial._PauseButtonObject = &pause;

  // Level 7 starts no tutorial, yet the pause button still ends up hidden.
  tutorial.PrologTutorialStart(7);
  EXPECT_FALSE(pause.IsShownSelf());
  EXPECT_FALSE(tutorial._IsTutorial);

  tutorial.EquipmentTutorialStart(0);
  EXPECT_FALSE(tutorial._IsTutorial);

  // Owning a common attack makes the growth lesson needless, even in the middle of another tutorial.
  tutorial._IsTutorial = true;
  // Only 202001 differs from the second attempt below, so it is the entry that moves the level to
  // 3.
  stage.save._Growth = {201003, 202001};
  tutorial.GrowthTutorialStart(1);
  EXPECT_EQ(stage.save._TutorialData.GrowthTutoLevel, 3);

  // The tutorial flag is still true from above, so without the common attack the start is refused
  // and the level stays 0.
  stage.save._Growth = {201003};
  stage.save._TutorialData.GrowthTutoLevel = 0;
  tutorial.GrowthTutorialStart(1);
  EXPECT_EQ(stage.save._TutorialData.GrowthTutoLevel, 0);
}

// The canvas is shown at once with alpha 0 and reaches 1 after the fade time; on the way out it is
// hidden only when the fade has ended.
TEST(TutorialManagerTest, TheNarrationFadesInAndOut) {
  Driver driver;
  LobbyStage stage(driver);
  TutorialManager& tutorial = TutorialManager::getInstance();
  tutorial.SetActiveNarration(true, "Steer with one finger.");
  EXPECT_TRUE(tutorial._NarrationCanvas.IsShownSelf());
  EXPECT_EQ(tutorial._NarrationCanvas.alpha, 0);
  driver.RunFor(TutorialManager::kNarrationFadeSeconds);
  EXPECT_EQ(tutorial._NarrationCanvas.alpha, 1);
  EXPECT_TRUE(driver.Sees("Steer with one finger."));
  tutorial.SetActiveNarration(false, "");
  driver.RunFor(TutorialManager::kNarrationFadeSeconds + 0.05f);
  EXPECT_FALSE(tutorial._NarrationCanvas.IsShownSelf());
}

}  // namespace
}  // namespace pellido
