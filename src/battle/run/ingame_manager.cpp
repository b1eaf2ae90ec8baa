// The run's start, its per-frame loop, pausing and the story waits.
#include "battle/run/ingame_manager.h"

#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/field_item.h"
#include "battle/field/object_manager.h"
#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/screens/run_panels.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/scenario_manager.h"

namespace pellido {
namespace {

constexpr float kStartWait = 1.5f;  // the entrance effect plays meanwhile
constexpr float kUnfrozenTimeScale = 1;

}  // namespace

IngameManager::IngameManager() = default;
IngameManager::~IngameManager() = default;

// GameReset leaves the game state alone, so Ready is set here.
void IngameManager::OnFirstRun() {
  App::Current().onPause.Connect(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
  GameReset();
  _CurrentGameState = eGameState::Ready;
  if (PlayerManager* players = PlayerManager::FindInstance()) {
    players->GameFinish();
    players->SetPlayerMove(false);
    players->ResetPlayerPosition(false);
  }
}

// The time scale belongs to the whole app and outlives this object, so a frozen run must release
// it.
void IngameManager::OnDestroyed() {
  if (Time().scale < kUnfrozenTimeScale) SetFrozen(false);
}

// A plain switch, not a counter: one call with false thaws the world, however many calls froze it.
void IngameManager::SetFrozen(bool isFrozen) {
  Time().scale = isFrozen ? kFrozenTimeScale : kUnfrozenTimeScale;
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PauseAll(isFrozen);
}

// The row's key joins both numbers: floor 3, wave 12 is 3012. Waves must stay below 1000 or they
// would run into the next floor's keys. The result is null when the floor has no such wave.
const FloorData* IngameManager::WaveRow(int wave) const {
  return DataManager::getInstance()._DicFloorData.Find(_CurrentFloorIndex * 1000 + wave);
}

// Gives a reference, so the current floor must have an info row; where it may be missing,
// GameReset uses Find instead.
const FloorInfoData& IngameManager::FloorInfo() const {
  return DataManager::getInstance()._DicFloorInfoData.At(_CurrentFloorIndex);
}

// Without the HUD panel the text is dropped.
void IngameManager::PlayBubble(const std::string& text, bool isOverride) {
  if (UIIngamePanel* hud = UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) {
    hud->PlayPellidoBubble(text, isOverride);
  }
}

bool IngameManager::IsCurrentStageBoss() const {
  return _CurrentFloorType == eFloorType::MidBoss || _CurrentFloorType == eFloorType::FinalBoss;
}

bool IngameManager::IsBossBeaten() const { return isBossBeaten_; }

void IngameManager::KillEnemy(bool isBoss) {
  // Counted first, so the player side receives a total that includes this kill.
  ++_CurrentKillEnemyCount;
  if (PlayerManager* players = PlayerManager::FindInstance()) players->KillEnemy(_CurrentKillEnemyCount, isBoss);
}

void IngameManager::ViewPerformance(int index) {
  // Keeps the order of first sight and drops repeats.
  if (std::ranges::find(_NewPerformance, index) == _NewPerformance.end()) _NewPerformance.push_back(index);
}

// Sets the running timer and both whole-second copies together so that they agree: 1 minute 30
// makes 90 in each.
void IngameManager::SetGameTimer(int min, int sec) {
  const int seconds = min * 60 + sec;
  _CurrentTimer = static_cast<float>(seconds);
  _CurrentRealTimerSec = _CurrentGameTimerSec = seconds;
}

// --- Starting.

void IngameManager::GameReset() {
  // Puts the run's fields back to their starting values and clears what the last run left in the
  // world. The game state is not touched; callers set it.
  _IsGameStart = false;
  _CurrentFloorIndex = GameDataManager::getInstance().GetSelectedFloor();
  _CurrentAttackEnemyCount = _CurrentKillEnemyCount = _CurrentKillBossCount = 0;
  _CurrentFloorType = eFloorType::Basic;
  _CurrentWaveIndex = 1;
  _CurrentTimerIndex = 0;
  _CurrentPerformanceLevel = _CurrentPerformanceExp = 0;
  _CurrentTimer = _CurrentSpawnTimer = 0;
  _CurrentRealTimerSec = _CurrentGameTimerSec = 0;
  _CurrentIsVictory = false;
  _IsPerformanceSelectFirst = true;
  // A fallback: GameStart replaces it when the floor has a second wave.
  _CurrentWaveZoom = CameraManager::ZOOM_INGAME_BASIC;
  _IsPerformanceTokenUse = _IsResurrectionFirst = _IsResurrectionUse = _IsResurrectionSkip = false;
  isBossBeaten_ = false;
  isFinished_ = false;
  _DropItem.clear();
  _FieldItem.clear();
  _NewPerformance.clear();
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->ResetEnemy();
  if (ObjectManager* objects = ObjectManager::FindInstance()) objects->ClearDropItem();
  if (BackgroundManager* background = BackgroundManager::FindInstance()) {
    const FloorInfoData* info = DataManager::getInstance()._DicFloorInfoData.Find(_CurrentFloorIndex);
    // The tutorial floor and a floor without an info row take the first colour set.
    background->SetBackgroundColor(_CurrentFloorIndex == kTutorialFloor || !info ? 0 : info->Background);
  }
  _OnDropItemRoutine.Clear();
  // Ends the last run's loop too, so a new routine has to be started after the reset.
  StopAllRoutines();
}

// Checks the floor's lock and then the price. Either refusal returns before anything is paid or
// reset, so the lobby stays as it was.
void IngameManager::GameStart() {
  GameDataManager& save = GameDataManager::getInstance();
  UIManager& ui = UIManager::getInstance();
  // Read from the save, since GameCollectExp zeroes the floor after a run that left loot.
  _CurrentFloorIndex = save.GetSelectedFloor();
  if (_CurrentFloorIndex > save.GetUnlockedFloor()) {
    ui.ShowErrorMessage(Tr("System/Floor_Condition"));
    return;
  }
  const int cost = DataManager::getInstance()._GlobalConfigData.PlayApCost;
  // Having exactly the cost is enough.
  if (save.GetElement(eItem::Ap, 0) < cost) {
    ui.AddPanel(ePanelId::PurchaseAp);
    return;
  }
  save.AddItem(eItem::Ap, -cost, eGAEventId::GameStart);
  Quenda::Backend::SaveLoadHelper::Save(true, true);
  GameReset();
  // Must follow GameReset, which empties the schedules.
  StartFieldItem();
  ui.ActiveLobbyBar(false);
  ui.OpenPanel(ePanelId::Ingame);
  if (UIIngamePanel* hud = ui.GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) hud->GameStart();
  // The second wave's zoom: the view opens up to it from the close start.
  if (const FloorData* row = WaveRow(_CurrentWaveIndex + 1)) _CurrentWaveZoom = row->Zoom;
  Start(GameStartRoutine());
  if (SDKManager* sdk = SDKManager::FindInstance()) {
    sdk->SendEvent(Format("Floor:Start:{0}", _CurrentFloorIndex));
    sdk->SendEvent(Format("Floor:Wave:{0}:Start:{1}", _CurrentFloorIndex, _CurrentWaveIndex));
  }
  save.SetMissionValue(eEventMission::GameStartWithEquipment, 0);
  save.SetMissionValue(eEventMission::GameStartWithSkin, save._SaveData.Skin);
  _IsGameStart = true;
}

// Brings the player from the lobby into the fight: hold the player still, show the story if one is
// due, play the entrance, then start the loop. Coming from the lobby, the state is Ready until the
// end, so GamePause does nothing meanwhile.
Routine IngameManager::GameStartRoutine() {
  PlayerManager& players = PlayerManager::getInstance();
  players.GameDisable();
  players.SetPlayerMove(false);
  players.ResetPlayerPosition(true);
  if (CameraManager* camera = CameraManager::FindInstance()) {
    camera->Zoom(_CurrentWaveZoom, false);
    camera->Focus({}, false);
  }
  if (UIIngamePanel* hud = UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) {
    if (IsCurrentStageBoss()) hud->SetBossProgressActive(true, false);
  }
  co_await WaitForCheckScenario(eScenarioType::BeforeFloor);
  if (EnemyManager* enemies = EnemyManager::FindInstance()) {
    // Clears the field again after the story, so the fight begins without leftover enemies or
    // enemy routines.
    enemies->StopAllRoutines();
    enemies->ClearEnemy(false, false);
  }
  // Set after the story, which switches to the home music.
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PlayBgm(SoundManager::eBgm::Game);
  players.GameReset();
  co_await Seconds(kStartWait);
  const DataManager& data = DataManager::getInstance();
  if (data.IsContainStory(_CurrentFloorIndex)) {
    PlayBubble(Format(Tr("Dialog/Pellido_Start_01"), Tr(FloorInfo().LocalKey_Start)), true);
  } else {
    PlayBubble(Format(Tr("Dialog/Pellido_Start_00"), GameDataManager::getInstance()._SaveData.Nickname), true);
  }
  players.GameStart();
  players.ZoomPlayerPosition();
  players.SetPlayerMove(true);
  gameRoutine_ = Start(GameRoutine());
  _CurrentGameState = eGameState::Ingame;
  // Comes last, when the player is reset and free to move and the state is Ingame.
  players.GetPlayer().CheckAbility(eConditionType::StartGame, 0);
}

// Returns at once unless a story is due. An unwatched one plays; a watched one plays again when
// PlayStoryAll is on and the floor is not in PlayStoryList. RecordVictory adds a floor there on
// its first clear, so that floor's watched stories then stay quiet.
Routine IngameManager::WaitForCheckScenario(eScenarioType type) {
  const FloorScenarioData* row = DataManager::getInstance().GetFloorScenarioData(_CurrentFloorIndex, type);
  if (!row) co_return;
  const GameDataManager& save = GameDataManager::getInstance();
  const SettingData& settings = save._SettingData;
  const bool isWatched =
      std::ranges::find(save._WatchedFloorScenarios, row->Index) != save._WatchedFloorScenarios.end();
  const bool isReplayOff =
      std::ranges::find(settings.PlayStoryList, _CurrentFloorIndex) != settings.PlayStoryList.end();
  if (isWatched && !(settings.PlayStoryAll && !isReplayOff)) co_return;
  ScenarioManager* story = ScenarioManager::FindInstance();
  if (!story) co_return;
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PlayBgm(SoundManager::eBgm::Home);
  story->StartScenario(row->Index);
  // Waits through a handle, so the wait also ends if the story manager is destroyed meanwhile.
  co_await Until([story = Handle<ScenarioManager>(story)] { return !story || !story->_IsAction; });
}

// --- The loop.

Routine IngameManager::GameRoutine() {
  // One pass a frame. The loop ends for good on a level-up, a beaten boss, a choice or a result;
  // going on with the run after that takes a newly started routine.
  while (true) {
    CheckTimer();
    GameRoutineFieldItem();
    GameRoutineDropItem();
    PlayerManager::getInstance().GameRoutine();
    if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->GameRoutine();
    // The state is read after the steps above, so a change they make counts in the same frame.
    if (_CurrentGameState == eGameState::Ingame) {
      // A level-up goes before the boss check. If both fall in one frame, the boss's end waits
      // until the loop runs again.
      if (IsLevelUpDue()) {
        StartPerformance(false);
        co_return;
      }
      if (IsCurrentStageBoss()) {
        const EnemyManager* enemies = EnemyManager::FindInstance();
        // A missing enemy manager counts as a beaten boss.
        if (!enemies || enemies->GetRemainBossHp() <= 0) {
          // Set before the await, so the flag already holds while the victory or the reward plays
          // out.
          isBossBeaten_ = true;
          co_await (_CurrentFloorType == eFloorType::FinalBoss ? WinFloor() : RewardMidBoss());
          co_return;
        }
      }
    }
    // Pause is not among these: the loop keeps turning under the pause panel, with the world's
    // time frozen and the level-up and boss checks skipped.
    if (_CurrentGameState == eGameState::Performance || _CurrentGameState == eGameState::Result) co_return;
    if (_CurrentGameState == eGameState::Resurrection) {
      co_await WaitForResurrection();
      // A refused offer has become Result by now; a revive has set Ingame, and the loop goes on.
      if (_CurrentGameState == eGameState::Result) co_return;
    }
    co_await NextFrame();
  }
}

// --- Pausing.

void IngameManager::GamePause(bool isPause) {
  // These states refuse both pausing and resuming. In Resurrection, a resume would thaw the world
  // behind the offer.
  switch (_CurrentGameState) {
    case eGameState::Ready:
    case eGameState::BossSapwn:
    case eGameState::Resurrection:
    case eGameState::Result: return;
    default: break;
  }
  UIManager& ui = UIManager::getInstance();
  if (isPause) {
    SetFrozen(true);
    _CurrentGameState = eGameState::Pause;
    ui.AddPanel(ePanelId::Pause);
    if (UIPausePanel* pause = ui.GetUIPanel<UIPausePanel>(ePanelId::Pause)) pause->RefreshPerformance(true);
  } else {
    SetFrozen(false);
    // No earlier state is remembered: resuming leads to Ingame.
    _CurrentGameState = eGameState::Ingame;
    ui.ReturnAddedPanel();
  }
}

void IngameManager::OnApplicationPause(bool isPaused) {
  // Acts on the return to the app, not on leaving it, so the player comes back to a paused run. A
  // world already frozen, by the pause panel or the revive offer, is left as it is, which avoids a
  // second panel.
  if (isPaused || !_IsGameStart || Time().scale < kUnfrozenTimeScale) return;
  // A story after the floor holds the run itself; a pause panel over it would freeze it for good.
  if (const ScenarioManager* story = ScenarioManager::FindInstance(); story && story->_IsAction) return;
  GamePause(true);
}

}  // namespace pellido
