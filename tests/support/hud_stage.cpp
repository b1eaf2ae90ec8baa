#include "support/hud_stage.h"

#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "support/fake_services.h"

namespace pellido {

// Floor 1: waves at 0, 5 and 10 s, the third its final boss, a Basic germ; perk levels need 10, 20 and 30 experience;
// the weapon perk is 101001.
void FillSmallRunTables() {
  constexpr int kBossIndex = 10001;
  DataManager& tables = DataManager::getInstance();
  StatusData& status = tables._ConfigStatusData;
  status.Hp = 100;
  status.BulletPower = 10;
  status.MoveSpeed = 1;
  status.AttackDuration = 1;
  status.ItemCollectRadius = 1.5f;
  status.EquipHpRate = status.EquipAtkRate = status.BossDamageRate = status.DamageAtkRate = 100;
  status.DamageHitRate = status.BulletSpeedRate = status.BulletSizeRate = status.AbilityTimerRate = 100;
  GlobalConfig& config = tables._GlobalConfigData;
  config.DefaultPerformanceIndex = 101001;
  config.DelayAbilityTimer = 0.5f;
  for (int level = 1; level <= 3; ++level) tables._DicPerformanceLevelData[level] = {level, 10 * level};
  for (int wave = 1; wave <= 3; ++wave) {
    // Wave 3 of floor 1 gets the key 1003; the boss settings further down fetch that row again by
    // this number.
    FloorData& row = tables._DicFloorData[1000 + wave];
    row.Index = 1000 + wave;
    row.Status = 1;
    row.Floor = 1;
    row.Wave = wave;
    row.Timer = 5 * (wave - 1);
    row.Type = wave == 3 ? eFloorType::FinalBoss : eFloorType::Basic;
    row.Zoom = 6.5f;
    row.EnemySpawnMinGroup = row.EnemySpawnMaxGroup = 1;
    row.EnemySpawnMinTime = row.EnemySpawnMaxTime = 3;
  }
  // The final boss is a plain germ that walks at the player and fires nothing.
  EnemyData& germ = tables._DicEnemyData[kBossIndex];
  // The same index is written as text into BossDex below, which is how the floor row points at
  // this enemy; the two must agree.
  germ.Index = kBossIndex;
  germ.Status = 1;
  germ.PowerMultiply = germ.BulletPowerMultiply = germ.BossPowerMultiply = 1;
  germ.MoveSpeed = germ.BossMoveSpeed = 1;
  germ.BossFireDelay = 1;
  // This is the row the loop made for wave 3, already typed as the final boss, so a change of the
  // key formula has to be made here too.
  FloorData& boss = tables._DicFloorData[1003];
  boss.BossDex = std::to_string(kBossIndex);
  boss.BossMoveSpeed = boss.BossMovement = boss.BossWeight = "1";
  boss.BossDexPercentage = "100";
  boss.BossHp = 1000;
  boss.BossPower = 1;
  FloorInfoData& info = tables._DicFloorInfoData[1];
  info.Floor = 1;
  info.Status = 1;
  info.LocalKey_Title = info.LocalKey_FinalStart = "Floor/Boss_1";
  info.LocalKey_Exp = "Floor/Title_1";
  info.LocalKey_MidBoss = "Floor/MidBoss_1";
  info.LocalKey_FinalBoss = "Floor/FinalBoss_1";
}

// The callback holds fillTables by reference, so it has to run while this constructor does. The
// fakes go in before fillTables, which may therefore script them, and an empty function is
// allowed.
HudStage::HudStage(Driver& driver, const std::function<void()>& fillTables)
    : stage(driver,
            [&fillTables](UIManager& ui) {
              fakes::InstallFakeServices();
              if (fillTables) fillTables();
              for (const ePanelId id : {ePanelId::ChoosePerformance, ePanelId::Pause, ePanelId::Resurrection}) {
                ui.AddScreen<StandInPanel>(id, UIPanel::ePanelType::Popup);
              }
              ui.AddScreen<StandInPanel>(ePanelId::Result, UIPanel::ePanelType::Panel);
            }),
      hud(*stage.ui.GetUIPanel<UIIngamePanel>(ePanelId::Ingame)),
      token(*stage.ui.GetUIPanel<UITokenPerformancePanel>(ePanelId::TokenPerformance)),
      ingame(IngameManager::getInstance()),
      players(PlayerManager::getInstance()) {
  GameDataManager& save = GameDataManager::getInstance();
  // Floor 1 is the one FillSmallRunTables describes, so it has to be both open and selected before
  // a run can start.
  save._SaveData.UnlockedFloor = save._SaveData.SelectedFloor = 1;
  stage.Settle();
}

void HudStage::StartRun() {
  // GameStart does not yet mean play: the driver runs on until the state says Ingame.
  ingame.GameStart();
  stage.driver.RunUntil([this] { return ingame._CurrentGameState == eGameState::Ingame; });
}

void HudStage::GivePerformance(int index, int level) { players.ChoosePerformance(index, level); }

}  // namespace pellido
