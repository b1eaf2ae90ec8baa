// Level-ups and the perk choices: the freeze, the answer and the short re-entry into the stage.
#include "backend/sdk_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/run_panels.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

// The wait and the invincibility last equally long, so the cover spans the pause before the run
// resumes.
constexpr float kReentryInvincibility = 0.5f, kReentryWait = 0.5f;

const PerformanceLevelData* LevelRow(int level) {
  return DataManager::getInstance()._DicPerformanceLevelData.Find(level);
}

int LevelRowCount() { return static_cast<int>(DataManager::getInstance()._DicPerformanceLevelData.size()); }

}  // namespace

// Takes strictly more than the next level's cost: at a cost of 10, 10 points are not enough and 11
// are. Without a next row no level-up falls due.
bool IngameManager::IsLevelUpDue() const {
  const PerformanceLevelData* next = LevelRow(_CurrentPerformanceLevel + 1);
  return next && _CurrentPerformanceExp > next->Exp;
}

// Pays for the next level and carries the surplus over: 13 points at a cost of 10 leave 3. Returns
// false and changes nothing when no next row exists.
bool IngameManager::SpendLevelExp() {
  const PerformanceLevelData* next = LevelRow(_CurrentPerformanceLevel + 1);
  if (!next) return false;
  _CurrentPerformanceExp -= next->Exp;
  // With 20 rows the level stops at 19. Should a row 20 exist, its cost is still deducted while
  // the level stays put.
  if (_CurrentPerformanceLevel < LevelRowCount() - 1) ++_CurrentPerformanceLevel;
  return true;
}

// Does nothing while another choice is open. The Performance state set here is what the Choose
// methods check before they accept an answer.
bool IngameManager::OpenChoice(ePanelId panel) {
  if (_CurrentGameState == eGameState::Performance) return false;
  PlayerManager::getInstance().SetPlayerMove(false);
  SetFrozen(true);
  _CurrentGameState = eGameState::Performance;
  isBossBeaten_ = false;  // the boss's reward is open: the wait after its defeat is over
  UIManager::getInstance().OpenPanel(panel);
  return true;
}

void IngameManager::StartPerformance(bool isToken) {
  // Tested before the token flag is written, so a second request cannot change how the open choice
  // will be paid for.
  if (_CurrentGameState == eGameState::Performance) return;
  _IsPerformanceTokenUse = isToken;
  OpenChoice(ePanelId::ChoosePerformance);
  UIManager& ui = UIManager::getInstance();
  if (auto* choice = ui.GetUIPanel<UIChoosePerformancePanel>(ePanelId::ChoosePerformance)) {
    choice->RefreshPerformanceFirst(_IsPerformanceSelectFirst);
  }
}

// Answers the open choice, then resumes the run through StageEnterRoutine. The state stays
// Performance until that routine's wait ends, so OpenChoice refuses a further choice in between.
void IngameManager::ChoosePerformance(int performance, int level) {
  if (_CurrentGameState != eGameState::Performance) return;
  PlayerManager& players = PlayerManager::getInstance();
  players.ChoosePerformance(performance, level);
  UIManager::getInstance().OpenPanel(ePanelId::Ingame);
  _IsPerformanceSelectFirst = false;
  // A token choice costs no experience. Otherwise the level is paid for, and past the last row the
  // points drop to 0 instead of piling up.
  if (!_IsPerformanceTokenUse && !SpendLevelExp()) _CurrentPerformanceExp = 0;
  if (SDKManager* sdk = SDKManager::FindInstance()) {
    sdk->SendEvent(Format("Performance:Choose:{0}:Lv{1}", performance, level));
  }
  // Time must run again first, because StageEnterRoutine waits in game time and would hardly
  // advance while frozen.
  SetFrozen(false);
  Start(StageEnterRoutine());
  players.GetPlayer().CheckAbility(eConditionType::PerfromanceExit, 0);
}

void IngameManager::StartPerformanceToken() { OpenChoice(ePanelId::TokenPerformance); }

// Applies the results in list order and spends no experience. An empty list still closes the
// roulette and resumes the run.
void IngameManager::ChoosePerformanceToken(const std::vector<TokenResult>& results) {
  if (_CurrentGameState != eGameState::Performance) return;
  for (const TokenResult& result : results) PlayerManager::getInstance().ChoosePerformance(result.Index, result.Level);
  UIManager::getInstance().OpenPanel(ePanelId::Ingame);
  SetFrozen(false);
  Start(StageEnterRoutine());
}

Routine IngameManager::StageEnterRoutine() {
  PlayerManager& players = PlayerManager::getInstance();
  players.GetPlayer().SetInvincible(kReentryInvincibility, false);
  players.SetPlayerMove(true);
  // During a boss stage the boss display stays up, since a choice can also be answered in the
  // middle of one.
  if (!IsCurrentStageBoss()) {
    if (auto* hud = UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) {
      hud->SetBossProgressActive(false, true);
    }
  }
  co_await Seconds(kReentryWait);
  players.GetPlayer().CheckAbility(eConditionType::WaveEnter, 0);
  _CurrentGameState = eGameState::Ingame;
  // A choice that opened during the boss alarm finds the loop still stepping: one loop only.
  gameRoutine_.Stop();
  gameRoutine_ = Start(GameRoutine());
}

void IngameManager::SetTutorialWaveIndex(int wave) {
  if (_CurrentFloorIndex == kTutorialFloor) _CurrentWaveIndex = wave;
}

void IngameManager::SetPerformanceFloorTutorial(eFloorType type) {
  if (_CurrentFloorIndex == kTutorialFloor) _CurrentFloorType = type;
}

void IngameManager::SetPerformanceLevelTutorial(int level) {
  if (_CurrentFloorIndex == kTutorialFloor) _CurrentPerformanceLevel = level;
}

// Unlike ChoosePerformance, this neither unfreezes time nor starts StageEnterRoutine, and it
// leaves the points alone when there is no next level to pay for.
void IngameManager::ChoosePerformanceTutorial(int performance, int level) {
  if (_CurrentFloorIndex != kTutorialFloor || _CurrentGameState != eGameState::Performance) return;
  PlayerManager::getInstance().ChoosePerformance(performance, level);
  UIManager::getInstance().OpenPanel(ePanelId::Ingame);
  SpendLevelExp();
  constexpr int kSpecialLevel = 6;
  // Level 6 is reported as 6 and any other level as 1, so a pick at level 3 is sent as
  // "Performance1Level".
  const int n = level == kSpecialLevel ? kSpecialLevel : 1;
  if (SDKManager* sdk = SDKManager::FindInstance()) {
    sdk->SendEvent(Format("Scenario:BattleTutorial:Performance{0}Level:Choose", n));
    sdk->SendEvent(Format("Scenario:BattleTutorial:Performance{0}Level:{1}", n, performance));
  }
  _CurrentGameState = eGameState::Ready;  // the tutorial resumes the run itself
}

}  // namespace pellido
