// The way into a run. The run itself (waves, perks, loot and the result) comes with the battle; until then a
// started run opens the run screen, when there is one, and waits there.
#include "battle/run/ingame_manager.h"

#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "battle/field/field_item.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {

IngameManager::IngameManager() = default;
IngameManager::~IngameManager() = default;

void IngameManager::OnFirstRun() {}
void IngameManager::OnDestroyed() {}

void IngameManager::GameStart() {
  GameDataManager& save = GameDataManager::getInstance();
  UIManager& ui = UIManager::getInstance();
  const int floor = save._SaveData.SelectedFloor;
  if (floor > save._SaveData.UnlockedFloor) {
    ui.ShowErrorMessage(Tr("System/Floor_Condition"));
    return;
  }
  const int cost = DataManager::getInstance()._GlobalConfigData.PlayApCost;
  if (save._SaveData.Ap < cost) {
    ui.AddPanel(ePanelId::PurchaseAp);
    return;
  }
  // Without a run screen there is no run to pay for.
  if (!ui.GetUIPanel<UIPanel>(ePanelId::Ingame)) {
    ui.ShowErrorMessage(Tr("System/Wait_Update"));
    return;
  }
  save.AddItem(eItem::Ap, -cost, eGAEventId::GameStart);
  Quenda::Backend::SaveLoadHelper::Save(true, true);
  GameReset();
  ui.ActiveLobbyBar(false);
  ui.OpenPanel(ePanelId::Ingame);
  _IsGameStart = true;
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Floor:Start:{0}", _CurrentFloorIndex));
  if (SDKManager* sdk = SDKManager::FindInstance())
    sdk->SendEvent(Format("Floor:Wave:{0}:Start:{1}", _CurrentFloorIndex, _CurrentWaveIndex));
}

void IngameManager::GameReset() {
  _CurrentFloorIndex = GameDataManager::getInstance()._SaveData.SelectedFloor;
  _CurrentAttackEnemyCount = _CurrentKillEnemyCount = _CurrentKillBossCount = 0;
  _CurrentFloorType = {};
  _CurrentWaveIndex = 1;
  _CurrentTimer = 0;
  _CurrentTimerIndex = _CurrentRealTimerSec = _CurrentGameTimerSec = 0;
  _CurrentSpawnTimer = 0;
  _CurrentPerformanceLevel = _CurrentPerformanceExp = 0;
  _IsResurrectionFirst = _IsResurrectionUse = _IsResurrectionSkip = false;
  _DropItem.clear();
  _FieldItem.clear();
  _CurrentGameState = eGameState::Ready;
}

void IngameManager::SetPerformanceLevelTutorial(int level) {
  if (_CurrentFloorIndex == kTutorialFloor) _CurrentPerformanceLevel = level;
}

}  // namespace pellido
