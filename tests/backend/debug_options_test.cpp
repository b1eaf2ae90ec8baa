// The testers' options, run by name through the console on a real game, as a tester's button would run them.
#include "backend/debug_options.h"

#include "battle/enemies/enemy_base.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/home/ui_lobby_panel.h"
#include "lobby/missions/ui_mission_cell.h"
#include "services/settings.h"
#include "support/fake_services.h"
#include "support/game.h"
#include "support/lobby_stage.h"
#include "support/story_taps.h"

namespace pellido {
namespace {

GameDataManager& Save() { return GameDataManager::getInstance(); }
// The object is dereferenced unchecked, so a scene that holds a DebugOptions must be loaded before
// this is called.
DebugOptions& Options() { return *Scenes().FindFirst<DebugOptions>(); }

// A failed ASSERT leaves only this function, not the test that called it, so the expectations
// after a failed press still run.
void Press(std::string_view action) { ASSERT_TRUE(Console().Run(action)) << action; }

// A new guest at home with the first-visit gifts collected, in a build of the given flavour.
class DebugOptionsTest : public testing::Test {
 protected:
  // The game member is constructed before this body runs. The flavour is therefore set after that,
  // but before ComeHome takes the new guest to the lobby.
  explicit DebugOptionsTest(std::string flavour = "Test") {
    services::GetSettings().flavour = std::move(flavour);
    ComeHome(game);
    game.RunUntil(IsAtHome);
  }

  Game game;
};

// Puts each option back to zero, so that a table case starts from known values and not from those
// its predecessor left behind.
void ClearValues(DebugOptions& o) {
  o.EventTileMapIndex = o.EventUseItemIndex = o.EventUseItemAmount = o.EventStageMovement = 0;
  o.SelectFloor = o.SelectLevel = o.SelectExp = 0;
  o.DailyMissionType = o.DailyMissionValue = o.AchievementType = o.AchievementValue = o.AchievementLevel = 0;
  o.GiveEquipmentIndex = o.GiveEquipmentGrade = 0;
  o.SelectEquipmentIndex = o.SelectEquipmentGrade = o.SelectEquipmentLevel = 0;
  o.GameSpeed = 0;
  o.CurrentGameMin = o.CurrentGameSec = o.PerformanceIndex = o.PerformanceLevel = 0;
}

// Every block of the account's row, as it would be stored.
std::string SavedState() {
  // One string for the whole row lets a single comparison notice a change in any column.
  std::string blocks;
  const std::optional<GameDataManager::Param> row = Save().GetGameDataParamToBackupRemotely();
  for (const auto& [column, text] : *row) blocks += column + "=" + text + "\n";
  return blocks;
}

TEST_F(DebugOptionsTest, RefusesAValueOutOfRangeOrWithoutARowWithAMessageAndChangesNothing) {
  DebugOptions& options = Options();
  // Kinds that this game's tables give no record, so that a new save holds none of them.
  const auto missingDaily = [] {
    // Kinds are tried from 1, which leaves 0 free to mean that none is missing; the assertions
    // below stop the test in that case, since the refusals could not be provoked.
    for (int kind = 1; kind < static_cast<int>(eDailyMission::Max); ++kind)
      if (!Save()._DailyMissions.Contains(static_cast<eDailyMission>(kind))) return kind;
    return 0;
  }();
  const auto missingAchievement = [] {
    for (int kind = 1; kind < static_cast<int>(eAchievement::Max); ++kind)
      if (!Save()._Achievements.Contains(static_cast<eAchievement>(kind))) return kind;
    return 0;
  }();
  ASSERT_NE(missingDaily, 0);
  ASSERT_NE(missingAchievement, 0);
  // A kind that the save does hold, so that the case with step 98 fails for its step and not for
  // its kind.
  const int heldAchievement = static_cast<int>(Save()._Achievements.begin()->first);

  struct Case {
    // A function and not a stored value, because it must run after ClearValues and may read the
    // save at that moment.
    std::function<void()> set;
    std::string_view action;
    std::string_view message;
  };
  // The negative tool amount asks for one more than is held: with 3 tools, -1 - 3 = -4 would leave
  // -1, so it must be refused. The last case sets nothing, since being in the lobby is reason
  // enough for its refusal.
  const std::vector<Case> cases = {
      {[&] { options.SelectFloor = 0; }, "UnlockFloor", "SelectFloor 0 is outside 1 to"},
      {[&] { options.SelectFloor = 999; }, "UnlockFloor", "SelectFloor 999 is outside"},
      {[&] { options.GiveEquipmentIndex = 7; }, "AddEquipment", "No equipment 7 in the tables"},
      {[&] { options.DailyMissionType = missingDaily; }, "SetDailyMissionValue", "holds no daily mission"},
      {[&] { options.DailyMissionType = missingDaily; }, "ResetDailyMissionValue", "holds no daily mission"},
      {[&] { options.AchievementType = missingAchievement; }, "SetAchievementValue", "holds no achievement"},
      {[&] { options.AchievementType = 99; }, "ResetAchievementValue", "AchievementType 99 is outside"},
      {[&] { options.AchievementType = heldAchievement, options.AchievementLevel = 98; }, "SetAchievementIndex",
       "No achievement step"},
      {[&] { options.PerformanceIndex = 4242; }, "AddPerformance", "No perk 4242 of level"},
      {[&] { options.EventTileMapIndex = 1999; }, "ResetTileMap", "No event stage 1999"},
      {[&] { options.EventUseItemIndex = 3; }, "AddEventUseItem", "EventUseItemIndex 3 is outside 0 to 2"},
      {[&] { options.EventUseItemAmount = -1 - Save()._EventSaveData.GetItemAmount(0); }, "AddEventUseItem",
       "has only"},
      {[&] { options.SelectEquipmentGrade = 0; }, "SetEquipmentLevel", "No equipment"},
      {[&] { options.GameSpeed = 10.5f; }, "SetGameSpeed", "GameSpeed 10.5 is outside 0 to 10"},
      {[&] { options.CurrentGameSec = 60; }, "SetInGameTimer", "CurrentGameSec 60 is outside 0 to 59"},
      {[] {}, "OpenPerformance", "only in a run"},
  };
  for (const Case& each : cases) {
    ClearValues(options);
    each.set();
    const std::string before = SavedState();
    const float scale = Time().scale;
    // Overwrites the previous report. Neighbouring cases such as the two for daily missions expect
    // the same words, so a stale message could pass for a new one.
    Console().Report("");
    Press(each.action);
    EXPECT_THAT(Console().LastReport(), testing::HasSubstr(each.message)) << each.action;
    // A refusal must leave the save, the game speed and the open panel as they were, not merely
    // report the problem.
    EXPECT_EQ(SavedState(), before) << each.action;
    EXPECT_EQ(Time().scale, scale) << each.action;
    EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::Lobby) << each.action;
  }
}

TEST_F(DebugOptionsTest, ActsOnTheSavedStateAsTheTesterAsks) {
  DebugOptions& options = Options();
  GameDataManager& save = Save();

  // The speed nobody edited freezes the game; a speed from the console plays at it.
  Press("SetGameSpeed");
  // Compared with a small bound and not with 0, so a tiny positive scale also counts as frozen.
  EXPECT_LT(Time().scale, 1e-6f);
  options.GameSpeed = 2;
  Press("SetGameSpeed");
  EXPECT_EQ(Time().scale, 2);
  // Back to normal speed before the remaining steps.
  options.GameSpeed = 1;
  Press("SetGameSpeed");

  // A floor unlocks with every floor before it cleared, and a higher cleared wave stays.
  options.SelectFloor = 5;
  Press("UnlockFloor");
  EXPECT_EQ(save.GetUnlockedFloor(), 5);
  EXPECT_EQ(save.GetClearedWave(), 4011);
  EXPECT_EQ(Console().LastReport(), "UnlockFloor: done");
  // The unlocked floor follows the request downwards as well, from 5 to 2, while the cleared wave
  // keeps its earlier value.
  options.SelectFloor = 2;
  Press("UnlockFloor");
  EXPECT_EQ(save.GetUnlockedFloor(), 2);
  EXPECT_EQ(save.GetClearedWave(), 4011);

  // Experience is set as it stands, or credited with its level-ups.
  options.SelectLevel = 3;
  Press("SetPlayerLevel");
  // Level 3 with no experience gives a known base, so the million credited below must show up as a
  // higher level.
  options.SelectExp = 0;
  Press("SetPlayerExp");
  EXPECT_EQ(save._SaveData.Level, 3);
  EXPECT_EQ(save._SaveData.Exp, 0);
  options.SelectExp = 1'000'000;
  Press("AddPlayerExp");
  EXPECT_GT(save._SaveData.Level, 3);

  // Mission progress only rises; a claimed reward can be claimed again.
  auto& [dailyKind, daily] = *save._DailyMissions.begin();
  options.DailyMissionType = static_cast<int>(dailyKind);
  options.DailyMissionValue = daily.AchieveValue + 3;
  Press("SetDailyMissionValue");
  EXPECT_EQ(daily.AchieveValue, options.DailyMissionValue);
  // Asking for 0 after the value was raised by 3 must not lower it.
  options.DailyMissionValue = 0;
  Press("SetDailyMissionValue");
  EXPECT_GT(daily.AchieveValue, 0);
  // Marks the reward as claimed by hand, so that the reset has something to undo.
  daily.IsAchieve = true;
  Press("ResetDailyMissionValue");
  EXPECT_FALSE(daily.IsAchieve);

  // An achievement keeps its kind and takes the step asked for.
  auto& [achievementKind, achievement] = *save._Achievements.begin();
  // An index is kind * 1000 + step: 3001 / 1000 gives kind 3, and step 2 of that kind is 3002.
  const int kind = achievement.Index / 1000;
  options.AchievementType = static_cast<int>(achievementKind);
  options.AchievementLevel = 2;
  Press("SetAchievementIndex");
  EXPECT_EQ(achievement.Index, kind * 1000 + 2);

  // Equipment of a row and grade of the tables arrives, and every owned piece of it takes the level.
  const int piece = DataManager::getInstance()._DicEquipmentData.begin()->first;
  options.GiveEquipmentIndex = options.SelectEquipmentIndex = piece;
  options.GiveEquipmentGrade = options.SelectEquipmentGrade = 1;
  // Added twice, because the level must reach both copies and not just the first one found.
  Press("AddEquipment");
  Press("AddEquipment");
  options.SelectEquipmentLevel = 4;
  Press("SetEquipmentLevel");
  int owned = 0;
  for (const auto& [key, each] : save._Equipment) {
    // Pieces of another row or grade are passed over, as the action is not asked to change them.
    if (each.Index != piece || each.Grade != 1) continue;
    ++owned;
    EXPECT_EQ(each.MainAbility, 4);
  }
  // Also guards the loop above, which would check nothing if neither copy had arrived.
  EXPECT_EQ(owned, 2);

  // The event board: a fresh board of the stage asked for, tools and moves as given.
  options.EventTileMapIndex = 1001;
  // A count other than zero, so that the zero expected after the reset proves it was cleared.
  save._EventSaveData.CurrentEventMovement = 9;
  Press("ResetTileMap");
  EXPECT_EQ(save._EventSaveData.CurrentEventStage, 1001);
  EXPECT_EQ(save._EventSaveData.CurrentEventMovement, 0);
  EXPECT_EQ(save._EventSaveData.SurgeryTileMap.size(),
            size_t(DataManager::getInstance()._DicEventSurgeryData.At(1001).Depth_Width));
  // Read beforehand because the action adds to the tools already held, whereas the moves further
  // down are set outright to 12.
  const int tools = save._EventSaveData.GetItemAmount(2);
  options.EventUseItemIndex = 2;
  options.EventUseItemAmount = 5;
  Press("AddEventUseItem");
  EXPECT_EQ(save._EventSaveData.GetItemAmount(2), tools + 5);
  options.EventStageMovement = 12;
  Press("SetEventMovement");
  EXPECT_EQ(save._EventSaveData.CurrentEventMovement, 12);
}

TEST_F(DebugOptionsTest, RunsTheRunsActionsInARun) {
  DebugOptions& options = Options();
  game.RunFor(1);
  game.Tap("Lobby/StartArea/Start");
  IngameManager& run = IngameManager::getInstance();
  WaitForTheRun(game);

  options.CurrentGameMin = 1;
  options.CurrentGameSec = 30;
  Press("SetInGameTimer");
  // 1 minute and 30 seconds become 1 * 60 + 30 = 90.
  EXPECT_EQ(run._CurrentGameTimerSec, 90);

  Player& player = PlayerManager::getInstance().GetPlayer();
  // The same action switches the mode on and then off again.
  Press("PlayerInvincibleMode");
  EXPECT_TRUE(player._InvincibleMode());
  Press("PlayerInvincibleMode");
  EXPECT_FALSE(player._InvincibleMode());
  Press("PlayerFireBlockMode");
  EXPECT_TRUE(player._AttackBlockMode);

  // Waits for at least three enemies, since the check after the kill would pass on an empty arena
  // without proving anything.
  game.RunUntil([] { return EnemyManager::getInstance().GetEnemies().size() >= 3; });
  Press("KillAllEnemy");
  // Bosses are exempt: one that is still alive does not fail the test, but any other enemy must be
  // dead.
  for (const EnemyBase* enemy : EnemyManager::getInstance().GetEnemies()) EXPECT_TRUE(enemy->_IsBoss || enemy->_IsDead);

  Press("OpenPerformance");
  // The panel need not be open as soon as the action returns, so the test waits for it, up to a
  // limit of 5.
  game.RunUntil([] { return UIManager::getInstance().GetNowPanelId() == ePanelId::ChoosePerformance; }, 5);
  Press("RefreshPerformance");
  Press("OpenPerformance");  // already open: nothing more
  EXPECT_EQ(UIManager::getInstance().GetNowPanelId(), ePanelId::ChoosePerformance);
}

TEST_F(DebugOptionsTest, TheTutorialSkipRestartsPastEveryTutorialAndKeepsIt) {
  // A floor other than 1, so that the 1 expected at the end shows that the skip reset the
  // selection.
  Save()._SaveData.SelectedFloor = 3;
  Press("TutorialSkip");
  game.RunUntil(IsAtHome, 60);
  // The second launch makes the values below come from what was stored, not from what the skip
  // left in memory.
  game.Relaunch();
  game.RunUntil(IsRouted, 60);
  const TutorialData& tutorial = Save()._TutorialData;
  EXPECT_EQ(tutorial.RateUsPopup, 2);
  EXPECT_EQ(tutorial.EquipTutoLevel, 2);
  EXPECT_EQ(tutorial.GrowthTutoLevel, 2);
  EXPECT_EQ(tutorial.PrologLevel, 6);
  EXPECT_EQ(Save()._SaveData.SelectedFloor, 1);
}

TEST_F(DebugOptionsTest, RedrawsTheMissionScreenWhileItIsShown) {
  game.Tap(UIManager::getInstance().GetUIPanel<UILobbyPanel>(ePanelId::Lobby)->_MissionButton.node());
  game.RunFor(0.5f);
  // Searches the cells anew on each call, so it does not rely on a cell found before the redraw. A
  // missing row throws, because returning false would look like a button that is merely hidden.
  const auto claimButton = [] {
    for (UIMissionCell* cell : Scenes().FindAll<UIMissionCell>()) {
      const MissionSaveData* record = cell->Record();
      // Cells without a record are skipped, and the mission type is tested before the kind, since
      // the kind's number is only meaningful within its type.
      if (cell->node().IsShown() && record && record->MissionType == eMissionType::DailyMission &&
          record->GetIndexType() == static_cast<int>(eDailyMission::UseAp))
        return cell->_AchieveButton.node().IsShownSelf();
    }
    throw std::runtime_error("No row of the energy mission");
  };
  EXPECT_FALSE(claimButton());
  Options().DailyMissionType = static_cast<int>(eDailyMission::UseAp);
  // Exactly the amount the mission asks for, which is enough to bring up the claim button.
  Options().DailyMissionValue = Save()._DailyMissions.Find(eDailyMission::UseAp)->AchieveCondition;
  Press("SetDailyMissionValue");
  EXPECT_TRUE(claimButton());
}

TEST_F(DebugOptionsTest, InsertsANewRowOfTheSavedStateAndShowsAFailureInTheDialog) {
  fakes::Backend& backend = *fakes::FakeServices().backend;
  const size_t rows = backend.SignedIn()->rows.size();
  Press("ForceBackendGameInfoRowAdd");
  EXPECT_EQ(backend.SignedIn()->rows.size(), rows + 1);
  // A successful insert stays silent; only the failure below opens a dialog.
  EXPECT_FALSE(game.IsShown("Confirm"));

  backend.FailNext("InsertRow", services::Reply::Failure("500", "ServerErrorException", "down"));
  Press("ForceBackendGameInfoRowAdd");
  game.RunFor(0.5f);
  // Still one more than at the start: the failed insert added no row.
  EXPECT_EQ(backend.SignedIn()->rows.size(), rows + 1);
  // The dialog shows the status and the error code of the reply, joined by a colon.
  EXPECT_TRUE(game.Sees("500:ServerErrorException"));
}

class LiveBuildTest : public DebugOptionsTest {
 protected:
  // Runs the same way home as the base fixture, with only the flavour changed.
  LiveBuildTest() : DebugOptionsTest("Live") {}
};

TEST_F(LiveBuildTest, KeepsTheConsoleShut) {
  EXPECT_FALSE(Console().IsAllowed());
  // Toggling must have no effect where the console is not allowed, so it stays closed instead of
  // opening.
  Console().Toggle();
  EXPECT_FALSE(Console().IsOpen());
}

// The counterpart of the Live case, using the fixture's default flavour "Test".
TEST_F(DebugOptionsTest, OpensTheConsoleOutsideLive) {
  EXPECT_TRUE(Console().IsAllowed());
  Console().Toggle();
  EXPECT_TRUE(Console().IsOpen());
}

}  // namespace
}  // namespace pellido
