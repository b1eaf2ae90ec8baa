// The battle tutorial on floor 0: four steps, each stored as `PrologLevel` when it begins so that a restart resumes
// it. The run's own driver never runs here: the steps spawn the germs, tick the player and the enemies themselves,
// and keep Pellido alive at one hit point.
#include "backend/attribution_manager.h"
#include "backend/sdk_manager.h"
#include "backend/social_events_manager.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_choose_performance_panel.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/screens/ui_result_panel.h"
#include "battle/units/player_manager.h"
#include "foundation/data/config_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr int kTutorialFloor = 0;
// Step 3 looks up this enemy's drop to give back the experience of the first kill after a restart.
constexpr int kFirstEnemyIndex = 10001;
constexpr float kPlayerStartWait = 2;

// Step 2: the first germ, steering and the first pickup.
constexpr Vec2 kFirstEnemyAt{0, 2};
constexpr float kLookAtEnemySeconds = 3;
constexpr float kEnemyHoleScale = 1, kPlayerHoleScale = 2.4f, kHoleUnitMultiplier = 0.5f;
constexpr Vec2 kPlayerMiddle{0, 0.6f};  // from the feet; the hole round Pellido takes in its antenna and its bar
constexpr Vec2 kSwipeLeft{-1, 0}, kSwipeRight{1, 0};
constexpr float kSwipeSeconds = 2;
constexpr float kPointSeconds = 2;
constexpr int kPointTimes = 3;
constexpr float kPickupHintWait = 0.5f;
constexpr float kPickupRange = 5;        // further than this from the pickup and Pellido walks back
constexpr float kWalkBackShare = 0.65f;  // of the way to the pickup
constexpr float kWalkBackSeconds = 1;

// Step 3: the first pick.
constexpr Vec2 kProgressHoleSize{1000, 170};  // the level badge and the bar under the clock
constexpr float kProgressHoleUnitMultiplier = 1;
constexpr float kLookAtBarSeconds = 3;
constexpr float kCardsShownSeconds = 1.5f;
// While Pellido explains them, the cards shrink toward their top edge and the speech sinks to the screen's foot,
// so that neither the box nor the figure on it hides the third card.
constexpr float kCardsRoomScale = 0.76f, kSpeechDrop = 64, kRoomSeconds = 0.3f;
const std::vector<int> kFirstOffers{10100102, 10100201, 10100701};
const std::vector<int> kBossOffers{10100106, 10100206, 10100706};

// Step 4: a forced hit and a wave.
constexpr Vec2 kTrioAt[] = {{1, 2}, {-1, 2}, {0, 1.5f}};
constexpr float kTrioWait = 3;
constexpr float kForceHitSeconds = 0.5f, kAfterHitWait = 1;
constexpr float kBackSeconds = 1, kAfterBackWait = 0.5f;
constexpr int kWaveCount = 10;
constexpr float kWaveLeft = -3.5f, kWaveRight = 3.5f, kWaveLow = 1.5f, kWaveHigh = 2.5f;
constexpr float kWaveStartWait = 1;
constexpr float kWaveSeconds = 5;  // the wave ends then even with germs left: it must not stall

// Step 5: the boss.
constexpr float kBossShownWait = 1.5f;
constexpr float kAlarmSeconds = 2.2f, kAfterAlarmWait = 0.5f, kEntranceWait = 2;
constexpr float kShortWait = 0.5f, kVictoryPoseWait = 1.5f, kResultWait = 3;

// The lose check.
constexpr float kLoseWait = 0.5f;
constexpr float kFullHealth = 100;

GameDataManager& Save() { return GameDataManager::getInstance(); }
IngameManager& Ingame() { return IngameManager::getInstance(); }
PlayerManager& Players() { return PlayerManager::getInstance(); }
Player& Pellido() { return PlayerManager::getInstance().GetPlayer(); }
EnemyManager& Enemies() { return EnemyManager::getInstance(); }
CameraManager& Camera() { return CameraManager::getInstance(); }

// Does nothing when there is no SDK manager, so the steps can report events without checking
// first.
void SendEvent(const std::string& event) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(event);
}
void Track(const Milestone& milestone) { AttributionManager::getInstance().TrackEvent(milestone); }
void PlaySound(std::string_view key) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play(key);
}
void PauseSounds(bool isPaused) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PauseAll(isPaused);
}

// The finger and the hole are placed in screen points, while Pellido, the germs and the pickups
// stand in world units. The result holds for the camera as it is now, so a target that has to be
// followed needs a new conversion each frame.
Vec2 ScreenPoint(Vec2 world) { return Camera().WorldToScreenPoint(world); }

// Null when the wave has no row or the row lists no enemy. Spawn passes that null on as "no germ",
// so the steps need no check of their own.
const FloorEnemyData* FirstEnemyOfWave(int wave) {
  const FloorData* row = DataManager::getInstance().GetFloorData(kTutorialFloor, wave);
  if (!row || row->EnemyList().empty()) return nullptr;
  return &row->EnemyList().front();
}

EnemyBase* Spawn(const FloorEnemyData* data, Vec2 at) {
  return data ? Enemies().AddEnemy(at, *data, false, 0, 0) : nullptr;
}

Node* PerformanceCards() {
  auto* panel = UIManager::getInstance().GetUIPanel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance);
  return panel ? &panel->_PerformanceCellParent : nullptr;
}

// Scaling about the middle, the top edge comes down by half of what the height loses; the lift puts it back.
void MakeRoomForSpeech(Node& speech, bool isMakingRoom) {
  Node* cards = PerformanceCards();
  if (!cards) return;
  // Dividing by the current scale gives the unscaled height, so the call that restores the cards
  // works out the same lift as the call that shrank them.
  const float height = cards->WorldRect().Size().y / cards->scale.y;
  // For cards 1000 high, the scale of 0.76 takes 240 off the height, 120 of it at the top, so the
  // lift is 120.
  const float lift = height * (1 - kCardsRoomScale) / 2;
  ScaleTo(*cards, isMakingRoom ? kCardsRoomScale : 1, kRoomSeconds);
  MoveBy(*cards, {0, isMakingRoom ? lift : -lift}, kRoomSeconds);
  speech.position.y = isMakingRoom ? -kSpeechDrop : 0;
}

UIIngamePanel* Hud() { return UIManager::getInstance().GetUIPanel<UIIngamePanel>(ePanelId::Ingame); }

}  // namespace

// --- Pieces the steps share.

Routine TutorialManager::StartPlayer() {
  co_await Seconds(kPlayerStartWait);
  Players().GameStart();
}

// Steps 4 and 5 call this when resumed, because the stored step number says nothing of the ability
// picked in step 3. The grant is a fixed ability and level, whichever card the player chose before
// the restart.
void TutorialManager::RegrantFirstPick() {
  Players().ChoosePerformance(kTutorialPerformance, kTutorialPerformanceLevel);
  Ingame().SetPerformanceLevelTutorial(1);
}

// One frame of battle, used by the steps in place of the run's driver. The lose check comes first
// and is awaited, so neither Pellido nor the enemies are ticked while the lose talk is on. The
// wait for the next frame is included, so the loops around it need none.
Routine TutorialManager::BattlePass() {
  co_await WaitLosePellido();
  Pellido().CheckAbility(eConditionType::CheckTimer, Time().delta);
  Players().GameRoutine();
  Enemies().GameRoutine();
  co_await NextFrame();
}

Routine TutorialManager::WaitLosePellido() {
  Player& player = Pellido();
  // The limit is 1 and not 0, because Pellido is held at one hit point and never drops below it
  // here: at 2 the battle goes on, at 1 the talk starts.
  if (player._NowHp > 1) co_return;
  SendEvent("Scenario:BattleTutorial:Lose");
  player.SetInvincible(DataManager::getInstance()._GlobalConfigData.InvincibleLongTime, false);
  co_await Seconds(kLoseWait);
  SetActiveDialog(true);
  co_await PellidoSays("Tut_Lose_00", ePellidoEmotion::Displeased);
  co_await PellidoSays("Tut_Lose_01", ePellidoEmotion::Displeased);
  co_await PellidoSays("Tut_Lose_02", ePellidoEmotion::Displeased);
  SetActiveDialog(false);
  co_await Seconds(kLoseWait);
  // Without this heal the next BattlePass would find the hit points still at 1 and start the talk
  // again.
  player.HealPercenpage(kFullHealth, false);
  player.IdleStart();
}

void TutorialManager::SetActiveDialog(bool isActive) { _DialogBox->node().SetShown(isActive); }

// The key is taken by value so that the coroutine owns it across its waits. The speech area itself
// has to be shown with SetActiveDialog first; this only fills it and ends on the player's tap.
Routine TutorialManager::PellidoSays(std::string key, ePellidoEmotion emotion) {
  co_await _DialogBox->DoPellidoTextBox(UIScenarioTextBoxes::GetDialog(key), emotion);
}

Routine TutorialManager::PlayerSays(std::string key) {
  co_await _DialogBox->DoPlayerTextBox(UIScenarioTextBoxes::GetDialog(key));
}

void TutorialManager::SetActiveHighlight(bool isActive) { _Unmask.node().SetShown(isActive); }

// The point is converted once, so the hole stays where it is on the screen. For the pickup, step 2
// moves the hole itself in every frame.
void TutorialManager::HighlightWorld(Vec2 world, float scale, bool isInteractable) {
  SetActiveHighlight(true);
  _Unmask.SetUnmask(ScreenPoint(world), scale, kHoleUnitMultiplier, isInteractable);
}

// The finger starts on the left and makes four legs of 2 seconds, so the hint lasts 8 seconds and
// then hides by itself. Keeping the sequence in fingerMove_ lets StopFinger end it sooner.
void TutorialManager::SwipeFinger() {
  StopFinger();
  _TapFinger.Show();
  _TapFinger.position = ScreenPoint(kSwipeLeft);
  Sequence swipe(_TapFinger);
  for (Vec2 to : {kSwipeRight, kSwipeLeft, kSwipeRight, kSwipeLeft}) {
    swipe.Append(MoveTo(_TapFinger, ScreenPoint(to), kSwipeSeconds).Eased(Ease::OutCubic));
  }
  swipe.AppendCallback([this] { _TapFinger.Hide(); });
  fingerMove_ = swipe;
}

// Takes a handle because the pickup may be collected, and its node destroyed, during a wait. The
// handle is tested before each of the three passes, and each pass starts from where Pellido stands
// by then.
Routine TutorialManager::PointFingerAtPickup(Handle<Node> pickup) {
  _TapFinger.Show();
  for (int time = 0; time < kPointTimes && pickup; ++time) {
    _TapFinger.position = ScreenPoint(Players().GetPlayerPosition());
    fingerMove_ = MoveTo(_TapFinger, ScreenPoint(pickup->WorldPosition()), kPointSeconds).Eased(Ease::OutQuint);
    co_await fingerMove_.Finished();
  }
  _TapFinger.Hide();
}

void TutorialManager::StopFinger() {
  // The routine goes first, or it could start its next pass after the tween is killed. The swipe
  // has only a tween, the pointing has both, so stopping covers either hint.
  fingerRoutine_.Stop();
  fingerMove_.Kill();
  _TapFinger.Hide();
}

void TutorialManager::LockPerformanceCards(bool isLocked) {
  if (_PerformanceCanvas) _PerformanceCanvas->interactable = !isLocked;
}

void TutorialManager::OpenTutorialPerformance(const std::vector<int>& offers) {
  UIManager& ui = UIManager::getInstance();
  ui.OpenPanel(ePanelId::ChoosePerformance);
  if (auto* panel = ui.GetUIPanel<UIChoosePerformanceScreen>(ePanelId::ChoosePerformance)) {
    panel->RefreshPerformanceTutorial(offers);
  }
  // Steps 3 and 5 wait for as long as the state is Performance. It has to be set before that wait
  // begins, or the wait would end at once with no card chosen.
  Ingame().SetGameState(eGameState::Performance);
}

// Null when there is no object manager or nothing lies on the field. Callers ask again after every
// tick or wait rather than keep the pointer, since the pickup may have been collected in between.
Node* TutorialManager::FirstDropItem() const {
  if (const ObjectManager* objects = ObjectManager::FindInstance()) {
    if (objects->_DropItemParent.ChildCount() > 0) return &objects->_DropItemParent.Child(0);
  }
  return nullptr;
}

// Brings Pellido 65% of the way to the pickup. From 6 units away it moves 3.9 and ends 2.1 from
// it, well inside the range of 5. From 20 units away 7 remain, so the calling loop sends it back
// once more.
Routine TutorialManager::WalkBackToPickup(Vec2 pickup) {
  SendEvent("Scenario:BattleTutorial:LostDistance");
  Track(AttributionManager::TUTO_BATTLE_LOST_DISTANCE);
  SetActiveDialog(true);
  co_await PellidoSays("Tut_Lost_Distance", ePellidoEmotion::Idle);
  SetActiveDialog(false);
  Node& player = Pellido().node();
  // The calling loop does not tick the player during the walk, so the tween's own update moves the
  // camera's view along.
  MoveBy(player, (pickup - Players().GetPlayerPosition()) * kWalkBackShare, kWalkBackSeconds).OnUpdate([] {
    Camera().FocusPlayerForBackground(Players().GetPlayerPosition());
  });
  co_await Seconds(kWalkBackSeconds);
  co_await NextFrame();
}

// --- Step 2: the first germ, steering, the first kill and its experience.

Routine TutorialManager::PrologTutorialRoutine02(bool isPlayerStart) {
  _IsTutorial = true;
  SendEvent("Scenario:BattleTutorial:Start");
  Track(AttributionManager::TUTO_BATTLE_START);
  Save().SetTutorial(eTutorialType::Prolog, 2);
  if (isPlayerStart) co_await StartPlayer();

  Ingame().SetTutorialWaveIndex(1);
  SetActiveDialog(true);
  co_await PellidoSays("Tut_01_01_00", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_01_01_01");
  co_await PellidoSays("Tut_01_01_02", ePellidoEmotion::Idle);
  co_await PellidoSays("Tut_01_01_03", ePellidoEmotion::Idle);

  SetActiveDialog(false);
  Spawn(FirstEnemyOfWave(1), kFirstEnemyAt);
  HighlightWorld(kFirstEnemyAt, kEnemyHoleScale, false);
  co_await Seconds(kLookAtEnemySeconds);

  SetActiveHighlight(false);
  SetActiveDialog(true);
  co_await PellidoSays("Tut_01_01_04", ePellidoEmotion::Idle);
  co_await PellidoSays("Tut_01_01_05", ePellidoEmotion::Proud);

  // Steering: the dim stays, but lets the drag through once the ring has closed.
  SetActiveDialog(false);
  HighlightWorld(Players().GetPlayerPosition() + kPlayerMiddle, kPlayerHoleScale, true);
  SetActiveNarration(true, UIScenarioTextBoxes::GetDialog("Tut_Narration_00"));
  Players().ZoomPlayerPosition();
  Players().SetPlayerMove(true);
  SwipeFinger();
  SendEvent("Scenario:BattleTutorial:Wave1Start");
  Track(AttributionManager::TUTO_BATTLE_WAVE_1_START);
  co_await NextFrame();

  // Waits for the first steering: the loop ends when Pellido is anywhere but the origin, so the
  // step relies on it standing at exactly (0, 0) until then. The enemies are not ticked yet, which
  // gives the player time to try the drag.
  while (true) {
    Players().GameRoutine();
    if (Players().GetPlayerPosition() != Vec2{}) break;
    co_await NextFrame();
  }
  SetActiveHighlight(false);
  StopFinger();
  SetActiveNarration(false, "");
  SendEvent("Scenario:BattleTutorial:Wave1FirstMove");
  Track(AttributionManager::TUTO_BATTLE_WAVE_1_MOVE);

  // The battle runs one pass before the first check, and BattlePass does the waiting for the next
  // frame.
  do {
    co_await BattlePass();
  } while (Enemies().IsRemainEnemy());
  SendEvent("Scenario:BattleTutorial:Wave1Finish");
  Track(AttributionManager::TUTO_BATTLE_WAVE_1_FINISH);
  co_await NextFrame();

  // The pickup: a hint, then Pellido has to fetch it.
  if (_FloorProgressObject) _FloorProgressObject->Show();
  if (Node* pickup = FirstDropItem()) {
    SetActiveHighlight(true);
    _Unmask.SetUnmask(ScreenPoint(pickup->WorldPosition()), kEnemyHoleScale, kHoleUnitMultiplier, true);
    StopFinger();
    fingerRoutine_ = Start(PointFingerAtPickup(Handle<Node>(pickup)));
  }
  co_await Seconds(kPickupHintWait);
  // Read after the hint's wait, so steering done during that half second does not count as the
  // move that ends the hint.
  const Vec2 nowPosition = Players().GetPlayerPosition();
  co_await NextFrame();

  // The hint stays until Pellido moves or the pickup is gone. Only the player and the drops are
  // ticked, as no germ is left to fight.
  while (FirstDropItem()) {
    Players().GameRoutine();
    Ingame().GameRoutineDropItem();
    Node* pickup = FirstDropItem();
    // The pickup's place on the screen can change from frame to frame, so the hole is set again
    // each time.
    if (pickup) _Unmask.SetUnmaskPosition(ScreenPoint(pickup->WorldPosition()));
    if (!pickup || Players().GetPlayerPosition() != nowPosition) break;
    co_await NextFrame();
  }
  SetActiveHighlight(false);
  StopFinger();

  while (true) {
    if (FirstDropItem()) {
      Players().GameRoutine();
      Ingame().GameRoutineDropItem();
    }
    // Asked for again because the tick above may have collected the pickup, and that is what ends
    // this loop.
    Node* pickup = FirstDropItem();
    if (!pickup) break;
    const Vec2 at = pickup->WorldPosition();
    // At 4.9 units the player goes on steering; at 5 or more Pellido walks back. That branch needs
    // no wait of its own, since WalkBackToPickup ends with one.
    if (Distance(Players().GetPlayerPosition(), at) < kPickupRange) {
      co_await NextFrame();
      continue;
    }
    co_await WalkBackToPickup(at);
  }
  SendEvent("Scenario:BattleTutorial:GetExp");
  // Started as a routine of its own, so this step ends here instead of staying suspended beneath
  // the next ones.
  Start(PrologTutorialRoutine03(false));
}

// --- Step 3: the first ability pick, with three fixed offers.

Routine TutorialManager::PrologTutorialRoutine03(bool isPlayerStart) {
  _IsTutorial = true;
  Save().SetTutorial(eTutorialType::Prolog, 3);
  if (isPlayerStart) {
    co_await StartPlayer();
    // The first kill's experience, which the restart lost.
    const auto drops = DataManager::getInstance().GetFloorDropItem(kTutorialFloor, 1, kFirstEnemyIndex);
    // The whole part of the drop's value is granted, so 12.9 would give 12. With no drop in the
    // table nothing is added and the step goes on.
    if (!drops.empty()) Ingame().AddPerformanceExp(static_cast<int>(std::trunc(drops.front()->DropParam)));
  }

  if (_FloorProgressObject) {
    _FloorProgressObject->Show();
    SetActiveHighlight(true);
    // The progress bar belongs to the interface, so its position is used as it stands, without the
    // camera conversion that targets in the arena need. The hole takes a width and a height here
    // instead of one scale.
    _Unmask.SetUnmask(_FloorProgressObject->WorldPosition(), kProgressHoleSize.x, kProgressHoleSize.y,
                      kProgressHoleUnitMultiplier, false);
  }
  co_await Seconds(kLookAtBarSeconds);

  SetActiveHighlight(false);
  SendEvent("Scenario:BattleTutorial:PerformanceStart");
  Track(AttributionManager::TUTO_BATTLE_START);
  SetActiveDialog(true);
  co_await PellidoSays("Tut_01_02_00", ePellidoEmotion::Idle);

  SetActiveDialog(false);
  OpenTutorialPerformance(kFirstOffers);
  // The taps that lead through the explanation must not choose a card as well. The lock has to be
  // lifted before the wait below, which ends only when the choice has been made.
  LockPerformanceCards(true);
  for (Node* button : {_PerformancePauseButtonObject, _PerformanceInfoButtonObject}) {
    if (button) button->Hide();
  }
  // The cards stay in full view for a moment before they shrink to make room for the speech.
  co_await Seconds(kCardsShownSeconds);

  Track(AttributionManager::TUTO_BATTLE_PERFORMANCE_1_PREVIEW);
  MakeRoomForSpeech(_DialogBox->node(), true);
  SetActiveDialog(true);
  SendEvent("Scenario:BattleTutorial:PerformanceGuide1");
  co_await PellidoSays("Tut_01_02_01", ePellidoEmotion::Idle);
  SendEvent("Scenario:BattleTutorial:PerformanceGuide2");
  co_await PellidoSays("Tut_01_02_02", ePellidoEmotion::Idle);
  SendEvent("Scenario:BattleTutorial:PerformanceGuide3");
  co_await PellidoSays("Tut_01_02_03", ePellidoEmotion::Think);
  SendEvent("Scenario:BattleTutorial:PerformanceGuide4");
  co_await PellidoSays("Tut_01_02_04", ePellidoEmotion::Displeased);

  SetActiveDialog(false);
  MakeRoomForSpeech(_DialogBox->node(), false);
  LockPerformanceCards(false);
  SetActiveNarration(true, UIScenarioTextBoxes::GetDialog("Tut_Narration_01"));
  co_await NextFrame();

  while (Ingame()._CurrentGameState == eGameState::Performance) co_await NextFrame();
  Track(AttributionManager::TUTO_BATTLE_PERFORMANCE_1_CHOOSE);
  SetActiveNarration(false, "");
  Start(PrologTutorialRoutine04(false));
}

// --- Step 4: a forced hit, then a wave of ten.

Routine TutorialManager::PrologTutorialRoutine04(bool isPlayerStart) {
  _IsTutorial = true;
  Save().SetTutorial(eTutorialType::Prolog, 4);
  if (isPlayerStart) {
    co_await StartPlayer();
    RegrantFirstPick();
  }

  Ingame().SetTutorialWaveIndex(2);
  const FloorEnemyData* data = FirstEnemyOfWave(2);
  const Vec2 start = Players().GetPlayerPosition();
  Handle<EnemyBase> enemy;
  // Each pass overwrites the handle, so it ends up on the third germ, straight ahead of Pellido.
  // It is a handle because the germ has to outlast a wait and a talk before it is used.
  for (Vec2 offset : kTrioAt) enemy = Spawn(data, start + offset);
  co_await Seconds(kTrioWait);

  SetActiveDialog(true);
  co_await PellidoSays("Tut_02_01_00", ePellidoEmotion::Idle);

  // Straight into the third germ, to feel what a touch costs.
  SetActiveDialog(false);
  const Vec2 originPosition = Players().GetPlayerPosition();
  SendEvent("Scenario:BattleTutorial:PellidoForceHit");
  // If the third germ is gone, Pellido runs to where it was spawned: from a start of (2, 1) that
  // is (2, 2.5).
  const Vec2 target = enemy ? enemy->Position() : start + kTrioAt[2];
  // BattlePass is not running during this talk, so the tween's update has to call HpUpdate itself.
  MoveTo(Pellido().node(), target, kForceHitSeconds).OnUpdate([] { Pellido().HpUpdate(); });
  // Twice the length of the dash, so Pellido has arrived before the speech comes up.
  co_await Seconds(kAfterHitWait);

  SetActiveDialog(true);
  co_await PlayerSays("Tut_02_01_01");
  co_await PellidoSays("Tut_02_01_02", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_02_01_03");
  co_await PlayerSays("Tut_02_01_04");
  co_await PellidoSays("Tut_02_01_05", ePellidoEmotion::Displeased);
  co_await PellidoSays("Tut_02_01_06", ePellidoEmotion::Idle);
  co_await PellidoSays("Tut_02_01_07", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_02_01_08");
  co_await PellidoSays("Tut_02_01_09", ePellidoEmotion::Proud);

  SetActiveDialog(false);
  MoveTo(Pellido().node(), originPosition, kBackSeconds);
  co_await Seconds(kAfterBackWait);

  Pellido().HealPercenpage(kFullHealth, false);
  Pellido().HpUpdate();
  Players().SetPlayerMove(true);
  const Vec2 waveCentre = Players().GetPlayerPosition();
  for (int n = 0; n < kWaveCount; ++n) {
    // The ranges are offsets from Pellido, so the wave appears above it wherever it stands: from
    // (2, 1), x falls between -1.5 and 5.5 and y between 2.5 and 3.5.
    const float x = Rng().Range(kWaveLeft, kWaveRight);
    const float y = Rng().Range(kWaveLow, kWaveHigh);
    Spawn(data, waveCentre + Vec2{x, y});
  }
  co_await Seconds(kWaveStartWait);

  SendEvent("Scenario:BattleTutorial:Wave2Start");
  Track(AttributionManager::TUTO_BATTLE_WAVE_2_START);
  // Each pass takes off one frame's time, and the first is taken off in advance because the check
  // comes after the pass. At 0.02 seconds a frame the wave lasts about 250 passes. A lose talk
  // costs only a single frame of it, however long the player reads.
  float timer = kWaveSeconds - Time().delta;
  while (true) {
    co_await BattlePass();
    if (!Enemies().IsRemainEnemy() || timer <= 0) break;
    timer -= Time().delta;
  }
  Track(AttributionManager::TUTO_BATTLE_WAVE_2_FINISH);
  Camera().Zoom(CameraManager::ZOOM_INGAME_BASIC, true);
  Start(PrologTutorialRoutine05(false));
}

// --- Step 5: Coach Germ, the boss pick, the victory, the result and the closing talk.

Routine TutorialManager::PrologTutorialRoutine05(bool isPlayerStart) {
  _IsTutorial = true;
  Save().SetTutorial(eTutorialType::Prolog, 5);
  if (isPlayerStart) {
    co_await StartPlayer();
    RegrantFirstPick();
  }

  UIIngamePanel* uiIngamePanel = Hud();
  Ingame().SetTutorialWaveIndex(3);
  Ingame().SetPerformanceFloorTutorial(eFloorType::FinalBoss);
  SendEvent("Scenario:BattleTutorial:Wave3Start");
  Track(AttributionManager::TUTO_BATTLE_WAVE_3_START);
  // The wave of step 4 can run out of time with germs left. They have to go before the boss comes,
  // since the fight below lasts until no enemy remains.
  Enemies().ClearEnemy(true, false);
  Enemies().SpawnBossEnemy();
  if (uiIngamePanel) uiIngamePanel->SetBossProgressActive(true, true);
  co_await Seconds(kBossShownWait);

  // The alarm freezes the arena, never to 0, so that routines go on.
  Time().scale = IngameManager::kFrozenTimeScale;
  // The sounds are paused before the alarm is played; in the other order the alarm would be paused
  // with the rest.
  PauseSounds(true);
  if (uiIngamePanel) uiIngamePanel->SetBossAlarmActive(true);
  PlaySound("boss_stage_alter1");
  // Measured on the real clock, because the game's clock is almost standing still and would
  // stretch 2.2 seconds far beyond that.
  co_await RealSeconds(kAlarmSeconds);
  Time().scale = 1;
  PauseSounds(false);
  if (uiIngamePanel) uiIngamePanel->SetBossAlarmActive(false);
  co_await RealSeconds(kAfterAlarmWait);

  Enemies().BossEffect(false);
  co_await RealSeconds(kEntranceWait);

  SetActiveDialog(true);
  co_await PellidoSays("Tut_03_01_00", ePellidoEmotion::Idle);
  co_await PellidoSays("Tut_03_01_01", ePellidoEmotion::Idle);
  SetActiveDialog(false);
  co_await RealSeconds(kShortWait);

  OpenTutorialPerformance(kBossOffers);
  // No explanation is given over these cards, so they can be chosen from at once, unlike those of
  // step 3.
  LockPerformanceCards(false);
  for (Node* button : {_PerformancePauseButtonObject, _PerformanceInfoButtonObject}) {
    if (button) button->Hide();
  }
  co_await NextFrame();
  while (Ingame()._CurrentGameState == eGameState::Performance) co_await NextFrame();
  Track(AttributionManager::TUTO_BATTLE_PERFORMANCE_6_CHOOSE);
  co_await RealSeconds(kShortWait);

  Players().SetPlayerMove(true);
  // The lose check inside BattlePass applies to the boss too: a beaten Pellido is healed after the
  // talk and the fight goes on, so this loop ends only in victory.
  do {
    co_await BattlePass();
  } while (Enemies().IsRemainEnemy());

  Track(AttributionManager::TUTO_BATTLE_WAVE_3_FINISH);
  SendEvent("Scenario:BattleTutorial:Victory");
  Track(AttributionManager::TUTO_BATTLE_VICTORY);
  Camera().Zoom(CameraManager::ZOOM_INGAME_OVER, true);
  Camera().Focus(Players().GetPlayerPosition(), true);
  co_await Seconds(kShortWait);

  Pellido().Victory();
  co_await Seconds(kVictoryPoseWait);

  UIManager& ui = UIManager::getInstance();
  ui.OpenPanel(ePanelId::Result);
  if (auto* result = ui.GetUIPanel<UIResultPanel>(ePanelId::Result)) result->RefreshResult(true);
  co_await Seconds(kResultWait);

  // The closing talk is held over the result panel, which stays open beneath the speech.
  SetActiveDialog(true);
  co_await PellidoSays("Tut_03_02_00", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_01");
  co_await PlayerSays("Tut_03_02_02");
  co_await PellidoSays("Tut_03_02_03", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_04");
  co_await PellidoSays("Tut_03_02_05", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_06");
  co_await PellidoSays("Tut_03_02_07", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_08");
  co_await PellidoSays("Tut_03_02_09", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_10");
  co_await PellidoSays("Tut_03_02_11", ePellidoEmotion::Idle);
  co_await PlayerSays("Tut_03_02_12");
  co_await PlayerSays("Tut_03_02_13");
  SetActiveDialog(false);
  co_await Seconds(kShortWait);

  SendEvent("Scenario:BattleTutorial:Finish");
  Track(AttributionManager::TUTO_BATTLE_FINISH);
  SocialEventsManager::getInstance().LogAppEventCompletedTutorial();
  // Until this point the last step stored here is 5, so while no wave counts as cleared, a restart
  // during the closing talk leads back to the boss.
  PrologTutorialFinish();
}

}  // namespace pellido
