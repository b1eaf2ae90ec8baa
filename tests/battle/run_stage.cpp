#include "battle/run_stage.h"

#include "backend/sdk_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "story/scenario_manager.h"
#include "support/fake_services.h"
#include "support/hud_stage.h"
#include "support/shipped_perks.h"

namespace pellido {
namespace {

void FillRunTables() {
  // The boss is left out, and the rows below add to what this call puts in the tables.
  FillSmallRunTables({.withBoss = false});
  DataManager& tables = DataManager::getInstance();
  GlobalConfig& config = tables._GlobalConfigData;
  config.InvincibleLongTime = 3;
  config.LastOpenFloor = 5;

  // Two levels, so that a test can replace the first with the second; any higher level has no row.
  for (int level = 1; level <= 2; ++level) PutShippedWeaponPerk(kWeaponPerk, level, "Syringe");
  tables._DicPerformanceConditionData[kWeaponPerk] = {.Index = kWeaponPerk, .Status = 1};
  // The bonus is keyed with level 0, the level that ChoosePerformance must be given to find it.
  PerformanceInfoData& heal = tables._DicPerformanceInfoData[PerformanceInfoData::KeyOf(kHealBonus, 0)];
  heal.Index = kHealBonus;
  heal.Status = 1;
  heal.AbilityType = eAbilityType::HealPackStatic;
  heal.Param01 = 20;
  tables._DicPerformanceConditionData[kHealBonus] = {.Index = kHealBonus, .Status = 1, .Type = ePerformanceType::Bonus};

  // Both floors have a row, although the stage starts with only floor 1 unlocked.
  for (int floor = 1; floor <= 2; ++floor) {
    FloorInfoData& info = tables._DicFloorInfoData[floor];
    info.Floor = floor;
    info.Status = 1;
    info.LocalKey_Title = Format("Floor/Title_{0}", floor);
    info.LocalKey_Exp = Format("Floor/Exp_{0}", floor);
    info.LocalKey_FinalStart = info.LocalKey_Title;
  }
}

}  // namespace

RunStage::RunStage()
    : stage(driver,
            [](UIManager& ui) {
              fakes::InstallFakeServices();
              Scenes().PersistentRoot().AddChild("SDKManager").Add<SDKManager>();  // the floor's analytics
              FillRunTables();
              // Set before ScenarioManager is added below, so that it finds the prologue already
              // done.
              GameDataManager::getInstance()._TutorialData.PrologLevel =
                  6;  // past the prologue, whose stage is not here
              ui.AddScreen<TestHud>();
              ui.AddScreen<TestChoice>();
              ui.AddScreen<TestPause>();
              ui.AddScreen<TestRevive>();
              ui.AddScreen<TestResult>();
              // The parent of the UI node, so the manager sits beside the UI and not inside it.
              Node& root = *ui.node().parent();
              root.AddChild("ScenarioManager").Add<ScenarioManager>();  // routes nobody: the shop never loads
            }),
      ingame(IngameManager::getInstance()),
      players(PlayerManager::getInstance()),
      player(players.GetPlayer()),
      save(GameDataManager::getInstance()) {
  // Done in the body because save is bound last, and ahead of Settle so that the settled frames
  // see floor 1.
  save._SaveData.UnlockedFloor = save._SaveData.SelectedFloor = 1;
  ScenarioManager::getInstance()._InitializeFadeObject.Hide();  // it waits for a shop that never comes
  stage.Settle();
}

// Each accessor dereferences the panel it looks up under its id, so the constructor has to have
// added a screen of that very type.
TestHud& RunStage::hud() const { return *stage.ui.GetUIPanel<TestHud>(ePanelId::Ingame); }
TestRevive& RunStage::revive() const { return *stage.ui.GetUIPanel<TestRevive>(ePanelId::Resurrection); }
TestResult& RunStage::result() const { return *stage.ui.GetUIPanel<TestResult>(ePanelId::Result); }
TestChoice& RunStage::choice() const { return *stage.ui.GetUIPanel<TestChoice>(ePanelId::ChoosePerformance); }

void RunStage::StartRun() {
  ingame.GameStart();
  // Play begins some frames after GameStart, so a test can rely on the Ingame state when this
  // returns.
  driver.RunUntil([this] { return Is(eGameState::Ingame); });
}

}  // namespace pellido
