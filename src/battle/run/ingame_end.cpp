// How a run ends: death and the one revive offer, the finish that pays out, and the way back to the lobby.
#include "backend/attribution_manager.h"
#include "backend/save_load_helper.h"
#include "backend/sdk_manager.h"
#include "backend/store_review_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/run_panels.h"
#include "battle/units/ability_types.h"
#include "battle/units/player_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "services/preferences/preference_store.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr float kReviveCountdown = 10;  // seconds of real time
constexpr float kFinishDelay = 2;
// Health on revival, in per cent: the paid revive restores the full amount, the advert one half of
// it.
constexpr float kFullHealth = 100, kAdvertHealth = 50;
constexpr std::string_view kReadyUnlockFloor = "ReadyUnlockFloor";

// Looked up afresh on each call, and callers test the result for null, so nobody holds a pointer
// to a panel across a frame.
UIResurrectionPanel* RevivePanel() {
  return UIManager::getInstance().GetUIPanel<UIResurrectionPanel>(ePanelId::Resurrection);
}

}  // namespace

// Runs in two stages, told apart by _IsResurrectionFirst. The first call freezes the world and
// opens the offer; the next one, from a declined offer or from a second death, ends the run.
// GameReset clears the flag for the next run.
void IngameManager::GameOver() {
  if (!_IsResurrectionFirst) {
    _IsResurrectionFirst = true;
    SetFrozen(true);
    // GameRoutine reacts to this state by waiting in WaitForResurrection.
    _CurrentGameState = eGameState::Resurrection;
    UIManager::getInstance().AddPanel(ePanelId::Resurrection);
    // An advert left over from an earlier offer must not hold this countdown.
    if (UIResurrectionPanel* panel = RevivePanel()) panel->_IsAds = false;
    return;
  }
  SetFrozen(false);
  _CurrentGameState = eGameState::Result;
  PlayerManager& players = PlayerManager::getInstance();
  players.SetPlayerMove(false);
  if (CameraManager* camera = CameraManager::FindInstance()) {
    // Zoom goes before Focus: changing the zoom completes the transform's tweens, so a focus
    // started first would jump straight to its target.
    camera->Zoom(CameraManager::ZOOM_INGAME_OVER, true);
    camera->Focus(players.GetPlayerPosition(), true);
  }
  _CurrentIsVictory = false;
  // A delayed call, not a routine: the finish stops every routine of the driver.
  CallLater(kFinishDelay, [this] { GameFinish(); });
}

// GameRoutine awaits this while the offer stands. The wait ends when the panel is hidden, a revive
// or skip flag is set, or the countdown runs out.
Routine IngameManager::WaitForResurrection() {
  float countdown = kReviveCountdown;
  const auto isOffered = [] {
    UIResurrectionPanel* panel = RevivePanel();
    return panel && panel->node().IsShown();
  };
  while (isOffered() && !_IsResurrectionUse && !_IsResurrectionSkip) {
    UIResurrectionPanel* panel = RevivePanel();
    if (!panel->_IsAds) {
      // Unscaled time, because the offer has frozen the world. While an advert is on, the
      // countdown stands still.
      countdown -= Time().unscaledDelta;
      // The value passed starts just under 11 and ends near 1, so its whole part reads 10 in the
      // first second and 1 in the last.
      panel->SetCountdownText(countdown + 1);
    }
    co_await NextFrame();
    // Tested after the frame has passed, so a revive pressed during that last frame still sets its
    // flag before the verdict below.
    if (countdown <= 0) break;
  }
  if (UIResurrectionPanel* panel = RevivePanel(); panel && panel->_IsActive && !panel->_IsSequence) {
    UIManager::getInstance().ReturnAddedPanel();
  }
  // Skipping wins over a revive if both flags are set. The offer is already spent, so GameOver
  // takes its second stage and sets the Result state, which ends GameRoutine.
  if (!_IsResurrectionUse || _IsResurrectionSkip) GameOver();
}

// The flag releases WaitForResurrection, and the Ingame state lets GameRoutine carry on with the
// same run.
void IngameManager::Resurrect(float hpPercentage) {
  SetFrozen(false);
  _IsResurrectionUse = true;
  PlayerManager::getInstance().GetPlayer().Resurrection(hpPercentage);
  _CurrentGameState = eGameState::Ingame;
}

void IngameManager::ChargeResurrectionButton() { Resurrect(kFullHealth); }

void IngameManager::AdsResurrectionButton() { Resurrect(kAdvertHealth); }

// The state stays Resurrection here; WaitForResurrection sees the flag and calls GameOver itself.
void IngameManager::SkipResurrectionButton() {
  SetFrozen(false);
  _IsResurrectionSkip = true;
}

void IngameManager::GameFinish() {
  // Once a run: a give-up and a pending death must not pay twice.
  if (isFinished_) return;
  isFinished_ = true;
  isBossBeaten_ = false;
  PlayerManager& players = PlayerManager::getInstance();
  players.GetPlayer().CheckAbility(eConditionType::FinishGame, 0);
  _IsGameStart = false;
  // Read here, before the steps below change the time scale, the panels and the state.
  const bool isGiveUp = IsGamePause();
  // Always: a give-up from an open choice would otherwise leave the world frozen.
  SetFrozen(false);
  UIManager& ui = UIManager::getInstance();
  // Takes off the pause panel that GamePause added, before the result opens.
  if (isGiveUp) ui.ReturnAddedPanel();
  if (_CurrentIsVictory) RecordVictory();
  // Comes before the result is refreshed, so the tally already holds the run's experience by then.
  FinishDropItem();
  _CurrentGameState = eGameState::Result;
  players.GameFinish();
  players.SetPlayerMove(false);
  ui.OpenPanel(ePanelId::Result);
  if (UIResultPanel* result = ui.GetUIPanel<UIResultPanel>(ePanelId::Result)) result->RefreshResult(_CurrentIsVictory);
  GameDataManager& save = GameDataManager::getInstance();
  save.AddMissionValue(eDailyMission::KillEnemyCount, _CurrentKillEnemyCount);
  save.AddMissionValue(eAchievement::KillEnemyCount, _CurrentKillEnemyCount);
  save.AddMissionValue(eEventMission::KillEnemyCount, _CurrentKillEnemyCount);
  CallLater(UIPanel::FadeTime, [this] { GameCollectExp(); });
  // Must not wait for the delayed call above: GameCollectExp sets the floor and wave to 0, and the
  // report needs both.
  ReportOutcome();
  // GameRoutine is stopped too, while the delayed experience payment is no routine and still
  // comes.
  StopAllRoutines();
}

// Progress moves on when the floor won is the newest unlocked one. Winning floor 3 with 3 unlocked
// unlocks 4; winning floor 2 then just records its wave and the event mission.
void IngameManager::RecordVictory() {
  GameDataManager& save = GameDataManager::getInstance();
  const DataManager& data = DataManager::getInstance();
  const int unlocked = save.GetUnlockedFloor(), floor = _CurrentFloorIndex, next = floor + 1;
  if (unlocked == floor) {
    save.SetUnlockedFloor(unlocked + 1);
    const bool nextExists = data._DicFloorInfoData.Find(next) && data._GlobalConfigData.LastOpenFloor >= next;
    if (nextExists) {
      if (data.IsUnlockFloorDate(next)) {
        save.SetSelectedFloor(next);
      } else {
        // The next floor exists but its date has not come, so it is noted in the preferences
        // instead of being selected.
        services::HashedPrefs().SetInt(kReadyUnlockFloor, next);
      }
    }
    std::vector<int>& noReplay = save._SettingData.PlayStoryList;
    // WaitForCheckScenario reads this list as the floors whose watched story is not replayed.
    if (std::ranges::find(noReplay, floor) == noReplay.end()) noReplay.push_back(floor);
    // `unlocked` was read before the increase, so it is the floor just cleared.
    save.SetMissionValue(eAchievement::ClearFloor, unlocked);
  }
  save.SetClearedWave(floor, _CurrentWaveIndex);
  save.AddMissionValue(eEventMission::ClearFloor, 1);
}

void IngameManager::ReportOutcome() const {
  GameDataManager& save = GameDataManager::getInstance();
  SDKManager* sdk = SDKManager::FindInstance();
  const int floor = _CurrentFloorIndex, wave = _CurrentWaveIndex;
  if (_CurrentIsVictory) {
    if (sdk) {
      sdk->SendEvent(Format("Floor:Clear:{0}", floor));
      sdk->SendEvent(Format("Floor:Wave:{0}:Clear:{1}", floor, wave));
    }
    if (AttributionManager* attribution = AttributionManager::FindInstance()) attribution->TrackEvent_Floor(floor);
    save.CheckShopClearFloorDeal(floor);
  } else {
    if (sdk) {
      sdk->SendEvent(Format("Floor:Defeat:{0}", floor));
      sdk->SendEvent(Format("Floor:Wave:{0}:Defeat:{1}", floor, wave));
    }
    save.CheckShopDefeatDeal(floor);
  }
}

// Pays the loot into the save, then works out the experience: the sum over the waves from 1 to the
// current one, that one included. Waves worth 10, 12 and 15 give 37 at wave 3.
void IngameManager::FinishDropItem() {
  GameDataManager& save = GameDataManager::getInstance();
  for (const Item& item : _DropItem) save.AddItem(item, eGAEventId::GameDropItem);
  // Reset before the early returns, so that a run without experience leaves nothing for
  // GameCollectExp to pay.
  uncollectedExp_ = 0;
  if (_CurrentWaveIndex <= 0) return;
  int exp = 0;
  for (int wave = 1; wave <= _CurrentWaveIndex; ++wave) {
    const FloorData* row = WaveRow(wave);
    if (!row) break;
    exp += row->Exp;
  }
  if (exp <= 0) return;
  constexpr int kGrade = 1;
  // Added after the loot loop, which would otherwise pay it here and GameCollectExp a second time.
  _DropItem.emplace_back(eItem::Exp, exp, 0, kGrade);
  uncollectedExp_ = exp;
}

void IngameManager::GameCollectExp() {
  if (_DropItem.empty()) return;
  // Kept apart from the tally, which the aura can still add to on the result screen.
  if (uncollectedExp_ > 0) GameDataManager::getInstance().AddItem(eItem::Exp, uncollectedExp_, eGAEventId::GameFinish);
  uncollectedExp_ = 0;
  _CurrentFloorIndex = _CurrentWaveIndex = 0;
  _DropItem.clear();
}

void IngameManager::GoToLobby() { GoToLobby(ePanelId::Lobby); }

void IngameManager::GoToLobby(ePanelId panel) {
  if (ObjectManager* objects = ObjectManager::FindInstance()) objects->ClearBullet();
  if (EnemyManager* enemies = EnemyManager::FindInstance()) enemies->ClearEnemy(false, false);
  _CurrentGameState = eGameState::Ready;
  if (PlayerManager* players = PlayerManager::FindInstance()) players->ResetPlayerPosition(false);
  UIManager& ui = UIManager::getInstance();
  ui.ActiveLobbyBar(true);
  ui.OpenPanel(panel);
  if (CameraManager* camera = CameraManager::FindInstance()) {
    // A changed zoom first completes a focus still under way; the jump to the centre then has no
    // running move to overwrite it.
    camera->Zoom(CameraManager::ZOOM_LOBBY, false);
    camera->Focus({}, false);
  }
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PlayBgm(SoundManager::eBgm::Home);
  Quenda::Backend::SaveLoadHelper::Save(true, false);
  const TutorialData& tutorial = GameDataManager::getInstance()._TutorialData;
  if (tutorial.GrowthTutoLevel <= 1) {
    if (TutorialManager* tutorials = TutorialManager::FindInstance()) tutorials->GrowthTutorialStart(1);
  }
  if (panel == ePanelId::Lobby) Start(RateUsPopup());
}

// Asks once per save, after the first growth tutorial. The mark is written after the request, so
// if the routine is stopped during the wait, a later return to the lobby tries again.
Routine IngameManager::RateUsPopup() {
  GameDataManager& save = GameDataManager::getInstance();
  if (save._TutorialData.GrowthTutoLevel <= 1 || save._TutorialData.RateUsPopup != 0) co_return;
  co_await RealSeconds(UIPanel::FadeTime);
  Log::Info("Rate Us!");
  StoreReviewManager::getInstance().RequestReview();  // made on first use: nothing else needs it
  save.SetTutorial(eTutorialType::RateUsPopup, 1);
}

}  // namespace pellido
