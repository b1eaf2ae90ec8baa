/*
 * Builds the tutorials' overlays, starts the scripted lessons and returns the game to the lobby
 * when the battle tutorial ends. A battle start takes _IsTutorial, selects the tutorial floor and,
 * from step 2 on, resets the run, the player and the camera before that step's routine begins;
 * PrologTutorialFinish undoes this setup and drops the flag. The growth and equipment lessons take
 * the same flag and do not start while it is set. The screen objects lent by other screens are
 * pointers that may still be null, so each use here tests them first.
 */
#include "story/tutorial_manager.h"

#include "battle/run/background_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/units/player_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_manager.h"
#include "story/scenario/scenario_view.h"
#include "story/tutorial/equipment_tutorial.h"
#include "story/tutorial/growth_tutorial.h"

namespace pellido {
namespace {

constexpr int kTutorialFloor = 0;
constexpr int kPrologueDone = 6;
constexpr int kLastBattleStep = 5;
constexpr int kGrowthNotNeeded = 3;
// Growth ids are 200000 + place * 1000 + level; place 2 is the common attack.
constexpr int kCommonAttackFirst = 2000, kCommonAttackLast = 2999;
const TextStyle kNarration = TextStyles::BodyLight.Sized(40).Aligned(Anchor::Centre);
// The caption runs along the bottom edge, under the joystick's resting place: the germ, Pellido, the finger and
// the perk cards all stand above it.
constexpr float kNarrationY = -850;
constexpr Vec2 kNarrationTextSize{940, 120}, kNarrationPlateSize{1000, 150};
constexpr Vec2 kFingerSize{170, 210};
// Fractions of kFingerSize: 0.3 * 170 puts the pivot 51 units in from the left edge, and 1 puts it
// on the top edge.
constexpr Vec2 kFingertip{0.3f, 1};

GameDataManager& Save() { return GameDataManager::getInstance(); }

// The sound manager comes with the start-up scene; a main scene on its own plays in silence.
void PlayBgm(SoundManager::eBgm bgm) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->PlayBgm(bgm);
}

}  // namespace

// Members are initialised in the order in which the class declares them, whatever order is written
// here. _NarrationCanvas must therefore stay declared before _NarrationText, which is built on it.
TutorialManager::TutorialManager()
    : _DialogBox(&ScenarioView::AddSpeechArea(node().AddCanvas("Dialog", CanvasOrder::Speech))),
      _Unmask(node().AddCanvas("Unmask", CanvasOrder::TutorialHighlight).Add<UIUnmask>()),
      _NarrationCanvas(node().AddCanvas("Narration", CanvasOrder::Speech)),
      _NarrationText(Kit::AddLabel(_NarrationCanvas, "Text", kNarration, {0, kNarrationY}, kNarrationTextSize)),
      _TapFinger(Kit::AddPicture(node().AddCanvas("Finger", CanvasOrder::Speech), "TapFinger",
                                 "story/tutorial/swipe_finger", {}, kFingerSize)
                     .node()) {
  // The plate is added after the text, so it is moved to the first place among the children; left
  // last, it would be drawn over the words.
  Kit::AddPlate(_NarrationCanvas, "Plate", Kit::Surface::Shade, {0, kNarrationY}, kNarrationPlateSize)
      .node()
      .SetSiblingIndex(0);
  _NarrationCanvas.blocksInput = false;
  _NarrationCanvas.Hide();
  // The fingertip, not the picture's centre, sits on the point it shows.
  _TapFinger.pivot = kFingertip;
  _TapFinger.parent()->blocksInput = false;
  _TapFinger.Hide();
  _Unmask.node().Hide();
}

std::array<Node*, 5> TutorialManager::RunObjects() const {
  return {_PauseButtonObject, _FloorTimerObject, _FloorProgressObject, _CountObject, _ResultButtonObject};
}

void TutorialManager::SetRunObjectsShown(bool shown) {
  for (Node* object : RunObjects()) {
    if (object) object->SetShown(shown);
  }
}

// Steps 0 and 1 stop once the floor is selected and the background is set up; steps 2 to 5 go on
// to build a battle.
void TutorialManager::PrologTutorialStart(int index) {
  SetRunObjectsShown(false);
  if (index < 0 || index > kLastBattleStep) return;
  _IsTutorial = true;
  Save().SetSelectedFloor(kTutorialFloor);
  if (index <= 1) {
    if (BackgroundManager* background = BackgroundManager::FindInstance()) {
      background->SetBackgroundColor(0);
      background->BackgroundZoomUpdate();
    }
    return;
  }

  // The battle's lessons are drags and looks; a finger that taps would mislead.
  _Unmask.AllowTapHint(false);
  if (IngameManager* ingame = IngameManager::FindInstance()) ingame->GameReset();
  UIManager& ui = UIManager::getInstance();
  ui.ActiveLobbyBar(false);
  ui.OpenPanel(ePanelId::Ingame);
  PlayBgm(SoundManager::eBgm::Game);
  // Hidden with the other run objects at the top; steps 4 and 5 bring it back.
  if (index >= 4 && _FloorProgressObject) _FloorProgressObject->Show();
  if (auto* hud = ui.GetUIPanel<UIIngamePanel>(ePanelId::Ingame)) {
    hud->SetBossProgressActive(false, false);
    hud->GameStart();
  }
  PlayerManager* player = PlayerManager::FindInstance();
  // The player is held still at the origin, the same point the camera focuses on below.
  if (player) {
    player->GameReset();
    player->SetPlayerMove(false);
    player->SetPlayerPosition({}, true);
  }
  if (CameraManager* camera = CameraManager::FindInstance()) {
    camera->Zoom(CameraManager::ZOOM_INGAME_START, true);
    camera->Focus({}, true);
  }
  // Steps 4 and 5 re-grant the first pick themselves once the player has started, since starting resets abilities.
  StartBattleStep(index, true);
}

// PrologTutorialStart passes only 2 to 5, so from there the default case means step 5.
void TutorialManager::StartBattleStep(int index, bool isPlayerStart) {
  switch (index) {
    case 2: Start(PrologTutorialRoutine02(isPlayerStart)); break;
    case 3: Start(PrologTutorialRoutine03(isPlayerStart)); break;
    case 4: Start(PrologTutorialRoutine04(isPlayerStart)); break;
    default: Start(PrologTutorialRoutine05(isPlayerStart)); break;
  }
}

void TutorialManager::PrologTutorialFinish() {
  GameDataManager& save = Save();
  // Only the tutorial's own floor is replaced; if floor 3 is selected by now, it stays 3.
  if (save._SaveData.SelectedFloor == kTutorialFloor) save.SetSelectedFloor(1);
  save.SetTutorial(eTutorialType::Prolog, kPrologueDone);

  UIManager& ui = UIManager::getInstance();
  ui.ActiveLobbyBar(true);
  ui.OpenPanel(ePanelId::Lobby);
  PlayBgm(SoundManager::eBgm::Home);

  if (PlayerManager* player = PlayerManager::FindInstance()) player->ResetPlayerPosition(false);
  if (CameraManager* camera = CameraManager::FindInstance()) {
    camera->Zoom(CameraManager::ZOOM_LOBBY, false);
    camera->Focus({}, false);
  }

  SetRunObjectsShown(true);
  if (_PerformanceCanvas) _PerformanceCanvas->interactable = true;
  for (Node* button : {_PerformancePauseButtonObject, _PerformanceInfoButtonObject}) {
    if (button) button->Show();
  }
  StopFinger();
  _Unmask.AllowTapHint(true);
  _Unmask.node().Hide();
  _DialogBox->node().Hide();
  SetActiveNarration(false, "");
  // Cleared last, so that a growth or equipment lesson asked for during the steps above still
  // finds the flag set and does not start.
  _IsTutorial = false;
}

void TutorialManager::GrowthTutorialStart(int index) {
  // A player who already bought a common attack has nothing to learn here, whatever else is running.
  for (int growth : Save()._Growth) {
    // Drops the leading digit: 202001 % 100000 = 2001 lies within 2000 to 2999 and counts, while
    // 201005 gives 1005 and does not.
    const int place = growth % 100000;
    if (place >= kCommonAttackFirst && place <= kCommonAttackLast) {
      Save().SetTutorial(eTutorialType::GrowthTutorial, kGrowthNotNeeded);
      return;
    }
  }
  if ((index == 0 || index == 1) && !_IsTutorial) {
    _IsTutorial = true;
    Start(GrowthTutorialRoutine());
  }
}

void TutorialManager::EquipmentTutorialStart(int index) {
  if (index != 1 || _IsTutorial) return;
  _IsTutorial = true;
  Start(EquipmentTutorialRoutine());
}

void TutorialManager::SetActiveNarration(bool isActive, const std::string& narration) {
  // Must come before either branch: a fade-out still running would hide the canvas on completion,
  // even though a new caption had just been shown on it.
  narrationFade_.Kill();
  if (isActive) {
    _NarrationCanvas.Show();
    _NarrationCanvas.alpha = 0;
    narrationFade_ = FadeTo(_NarrationCanvas, 1, kNarrationFadeSeconds);
    _NarrationText.SetText(narration);
    return;
  }
  // The fade-out starts from full opacity, even if a fade-in was only half done. The text is left
  // as it is, so the old words stay readable while they fade.
  _NarrationCanvas.alpha = 1;
  narrationFade_ = FadeTo(_NarrationCanvas, 0, kNarrationFadeSeconds).OnComplete([this] { _NarrationCanvas.Hide(); });
}

// The growth and equipment-box lessons live in tutorial/.
Routine TutorialManager::GrowthTutorialRoutine() { return GrowthTutorial::Play(*this); }
Routine TutorialManager::EquipmentTutorialRoutine() { return EquipmentTutorial::Play(*this); }

}  // namespace pellido
