/*
 * Drives the help panel with its two pages, Experience and Performance, through taps, the back key
 * and direct calls, and checks what closing it leaves behind. Help opened from the perk choice
 * must give back that choice, still frozen; help added during play must set the run going again.
 * Pages and panels fade, so checks that something has gone follow a RunFor or Settle.
 */
#include "battle/panels_stage.h"
#include "battle/screens/ui_ingame_tutorial.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

class PanelsHelpTest : public ::testing::Test {
 protected:
  PanelStage run;
  Driver& game = run.driver;

  UIIngameTutorial& help() const { return *run.stage.ui.GetUIPanel<UIIngameTutorial>(ePanelId::Tutorial); }
  // The Info button sits on the perk choice, so a level-up has to bring that up first.
  void OpenFromTheChoice() {
    run.StartRun();
    run.LevelUp();
    game.Tap("ChoosePerformance/Info");
    run.Settle();
  }
};

TEST_F(PanelsHelpTest, FromThePerkChoiceThePagesTurnAndThenHandTheFrozenChoiceBack) {
  OpenFromTheChoice();
  EXPECT_TRUE(game.IsShown("Tutorial/Pages/Experience"));
  EXPECT_FALSE(game.IsShown("Tutorial/Pages/Performance"));
  game.Tap("Tutorial/Pages/Experience/Window/Close");
  EXPECT_TRUE(game.IsShown("Tutorial/Pages/Performance"));
  EXPECT_NE(game.TextOf("Tutorial/Pages/Performance/Window/Text").find("+10%"), std::string::npos);
  game.RunFor(0.3f);  // the first page fades out while the second fades in
  EXPECT_FALSE(game.IsShown("Tutorial/Pages/Experience"));
  game.Tap("Tutorial/Pages/Performance/Window/Close");
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Tutorial));
  EXPECT_TRUE(run.IsOpen(ePanelId::ChoosePerformance));
  EXPECT_TRUE(run.Is(eGameState::Performance));
  EXPECT_TRUE(run.IsFrozen());
}

TEST_F(PanelsHelpTest, TheBackKeyClosesEachPageExceptDuringTheBattleTutorial) {
  OpenFromTheChoice();
  TutorialManager& tutorial = TutorialManager::getInstance();
  // The flag lives on a singleton and is cleared before the next press, so the same key on the
  // same page shows both outcomes.
  tutorial._IsTutorial = true;
  game.Back();
  game.RunFor(0.6f);
  EXPECT_TRUE(game.IsShown("Tutorial/Pages/Experience"));
  tutorial._IsTutorial = false;
  game.Back();
  EXPECT_TRUE(game.IsShown("Tutorial/Pages/Performance"));
  game.RunFor(0.6f);
  game.Back();
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Tutorial));
  EXPECT_TRUE(run.IsOpen(ePanelId::ChoosePerformance));
}

TEST_F(PanelsHelpTest, TheExperiencePageAloneFreezesTheRunUntilItIsClosed) {
  run.StartRun();
  run.stage.ui.AddPanel(ePanelId::Tutorial);
  help().SetActiveExperienceTutorial();
  EXPECT_TRUE(run.IsFrozen());
  run.Settle();  // its fade runs on real time
  EXPECT_FALSE(game.IsShown("Tutorial/Pages/Performance"));
  game.Tap("Tutorial/Pages/Experience/Window/Close");
  // Checked ahead of Settle: time must resume with the tap itself, not when the panel has faded
  // out.
  EXPECT_FALSE(run.IsFrozen());
  run.Settle();
  EXPECT_FALSE(run.IsOpen(ePanelId::Tutorial));

  // A second opening of the same panel must show its own page alone, with nothing left of the
  // first.
  run.stage.ui.AddPanel(ePanelId::Tutorial);
  help().SetActivePerformanceTutorial();
  run.Settle();
  EXPECT_FALSE(game.IsShown("Tutorial/Pages/Experience"));
  game.Tap("Tutorial/Pages/Performance/Window/Close");
  EXPECT_FALSE(run.IsFrozen());
}

}  // namespace
}  // namespace pellido
