// The wave clock, the spawn bursts and the boss stage.
#include "backend/sdk_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/localization.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"

namespace pellido {
namespace {

// Used as a multiple of the group number: groups 0, 1 and 2 get 0, 0.5 and 1.0.
constexpr float kGroupSpacing = 0.5f;
constexpr float kBossEntrance = 1.5f, kBossAlarm = 2.2f, kAfterAlarm = 0.5f;
constexpr float kVictoryPause = 0.5f, kVictoryPose = 1, kMidBossRewardWait = 1;

UIIngamePanel* Hud() { return UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame); }

}  // namespace

// Advances the spawn countdown on each call, but the wave clock only when a new whole second
// begins. The spawn part comes before the early returns, so it also runs between ticks and in a
// boss stage.
void IngameManager::CheckTimer() {
  const float dt = Time().delta;
  _CurrentTimer += dt;
  _CurrentSpawnTimer -= dt;
  PlayerManager::getInstance().GetPlayer().CheckAbility(eConditionType::CheckTimer, dt);
  EnemyManager* enemies = EnemyManager::FindInstance();
  // An empty field brings the next burst at once instead of waiting out the countdown.
  if (_CurrentSpawnTimer <= 0 || !enemies || !enemies->IsRemainEnemy()) ResetSpawnTimer();
  // At most one tick a frame, however long the frame was.
  const auto second = static_cast<int>(std::floor(_CurrentTimer));
  if (second <= _CurrentRealTimerSec) return;
  // Jumps to the current second while the wave clock below gains just one. If a frame takes the
  // timer from 7.9 to 10.2, this goes from 7 to 10 and the wave clock from, say, 7 to 8.
  _CurrentRealTimerSec = second;
  if (enemies) enemies->CheckRemove();
  if (IsCurrentStageBoss()) return;  // the wave clock waits for the boss
  ++_CurrentGameTimerSec;
  const FloorData* next = WaveRow(_CurrentWaveIndex + 1);
  if (!next || _CurrentGameTimerSec < next->Timer) return;
  // A following row with the same wave number still takes effect below, but sends no event and
  // saves no progress.
  if (next->Wave != _CurrentWaveIndex) {
    if (SDKManager* sdk = SDKManager::FindInstance())
      sdk->SendEvent(Format("Floor:Wave:{0}:Start:{1}", _CurrentFloorIndex, next->Wave));
    // Saves the wave being left, so it has to run before EnterWave overwrites the index.
    GameDataManager::getInstance().SetClearedWave(_CurrentFloorIndex, _CurrentWaveIndex);
  }
  EnterWave(*next);
}

// Copies the row into the current fields before anything reacts to it, because StartBossStage
// reads the type and the zoom from them. For a boss the camera move is left to that routine, after
// the alarm.
void IngameManager::EnterWave(const FloorData& row) {
  _CurrentTimerIndex = row.Timer;
  _CurrentWaveIndex = row.Wave;
  _CurrentFloorType = row.Type;
  _CurrentWaveZoom = row.Zoom;
  if (IsCurrentStageBoss()) {
    Start(StartBossStage());
  } else if (CameraManager* camera = CameraManager::FindInstance()) {
    camera->Zoom(_CurrentWaveZoom, true);
  }
}

void IngameManager::ResetSpawnTimer() {
  // The key is floor * 1000 + wave: floor 3, wave 12 is row 3012. Without a row nothing spawns and
  // the countdown keeps its old value.
  const FloorData* row = DataManager::getInstance()._DicFloorData.Find(
      GameDataManager::getInstance().GetSelectedFloor() * 1000 + _CurrentWaveIndex);
  if (!row) return;
  const int groups = Rng().Range(row->EnemySpawnMinGroup, row->EnemySpawnMaxGroup);
  if (EnemyManager* enemies = EnemyManager::FindInstance()) {
    for (int group = 0; group < groups; ++group) {
      enemies->SpawnEnemy(row->EnemySpawnMinCount, row->EnemySpawnMaxCount, static_cast<float>(group) * kGroupSpacing);
    }
  }
  _CurrentSpawnTimer =
      Rng().Range(static_cast<float>(row->EnemySpawnMinTime), static_cast<float>(row->EnemySpawnMaxTime));
}

// Clears the field, brings in the boss, plays the alarm over frozen time and then hands control
// back. The routine runs beside the game loop, so the state may change during its waits and is
// checked again afterwards.
Routine IngameManager::StartBossStage() {
  _CurrentGameState = eGameState::BossSapwn;
  EnemyManager* enemies = EnemyManager::FindInstance();
  if (enemies) {
    // The field is emptied before the boss appears, so that the clearing cannot take the boss with
    // it.
    enemies->ClearEnemy(true, false);
    enemies->SpawnBossEnemy();
  }
  if (UIIngamePanel* hud = Hud()) hud->SetBossProgressActive(true, true);
  co_await Seconds(kBossEntrance);

  SetFrozen(true);
  if (UIIngamePanel* hud = Hud()) hud->SetBossAlarmActive(true);
  PlayerManager& players = PlayerManager::getInstance();
  players.SetPlayerMove(false);
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play("boss_stage_alter1");
  // Counted in real time because the game is frozen: at a time scale of 1e-8, 2.2 game seconds
  // would take 220 million real ones.
  co_await RealSeconds(kBossAlarm);

  if (UIIngamePanel* hud = Hud()) hud->SetBossAlarmActive(false);
  // Whatever came up during the alarm has the last word: an ended run stays ended, an open offer is answered first.
  if (_CurrentGameState == eGameState::Result) co_return;
  co_await Until(
      [this] { return _CurrentGameState != eGameState::Performance && _CurrentGameState != eGameState::Resurrection; });
  // Checked a second time because the run may have ended while the offer was open. Going on would
  // set the state back to Ingame.
  if (_CurrentGameState == eGameState::Result) co_return;
  _CurrentGameState = eGameState::Ingame;
  SetFrozen(false);
  players.SetPlayerMove(true);
  // The zoom that EnterWave stored but did not apply for a boss wave.
  if (CameraManager* camera = CameraManager::FindInstance()) camera->Zoom(_CurrentWaveZoom, true);
  if (_CurrentFloorType == eFloorType::FinalBoss) {
    PlayBubble(Format(Tr("Dialog/Pellido_FinalBossStart_00"), Tr(FloorInfo().LocalKey_FinalStart)), true);
  } else {
    PlayBubble(Tr("Dialog/Pellido_MidBossStart_00"), true);
  }
  co_await Seconds(kAfterAlarm);
  // The manager is looked up afresh after the waits instead of reusing the pointer taken at the
  // start.
  if (EnemyManager* boss = EnemyManager::FindInstance()) boss->BossEffect(true);
}

// Clears the field, holds the victory pose and lets the after-floor scenario play out before the
// run is closed. The victory flag is set ahead of GameFinish, so it already stands when the run is
// wound up.
Routine IngameManager::WinFloor() {
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->ClearEnemy(true, false);
  co_await Seconds(kVictoryPause);
  _CurrentIsVictory = true;
  PlayerManager::getInstance().GetPlayer().Victory();
  co_await Seconds(kVictoryPose);
  co_await WaitForCheckScenario(eScenarioType::AfterFloor);
  GameFinish();
}

// Clears the field, announces the win and, after a short wait, opens a perk choice as the reward.
Routine IngameManager::RewardMidBoss() {
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->ClearEnemy(true, false);
  if (DataManager::getInstance().IsContainStory(_CurrentFloorIndex)) {
    std::string cleared = Tr(FloorInfo().LocalKey_MidClear);
    // Only Korean text takes this extra step before the name goes into the sentence.
    if (Localization::CurrentLanguage() == "Korean") cleared = Utilities::ConvertKoreaStringJongSung(cleared);
    PlayBubble(Format(Tr("Dialog/Pellido_MidBossClear_01"), cleared), true);
  } else {
    PlayBubble(Tr("Dialog/Pellido_MidBossClear_00"), true);
  }
  // Replaces the boss type that EnterWave took from the row, while the wave index stays the same.
  _CurrentFloorType = eFloorType::Basic;
  ++_CurrentKillBossCount;
  if (UIIngamePanel* hud = Hud()) hud->SetBossProgressActive(false, true);
  co_await Seconds(kMidBossRewardWait);
  // Passed as a token choice, so the reward costs no experience and does not raise the level.
  StartPerformance(true);
}

}  // namespace pellido
