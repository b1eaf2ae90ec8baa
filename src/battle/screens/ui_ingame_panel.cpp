/*
 * Drives the HUD of a run by reading the run, enemy and camera managers every frame. ClockRoutine
 * refreshes the clock, level and boss pointer, while BarRoutine eases the two bars towards their
 * targets; both start in OnShown. GameStart clears what an earlier run left behind, and calls from
 * outside switch the boss display, start the pickup pointer and the flash, or send pickups flying
 * to their counters. Managers are looked up anew at each use, and a missing one mostly means that
 * the display is left alone or reads zero.
 */
#include "battle/screens/ui_ingame_panel.h"

#include <algorithm>

#include "battle/enemies/enemy_manager.h"
#include "battle/field/object_manager.h"
#include "battle/run/camera_manager.h"
#include "battle/run/ingame_manager.h"
#include "battle/screens/hud_links.h"
#include "battle/screens/ui_collect.h"
#include "battle/screens/ui_ingame_bubble.h"
#include "battle/screens/ui_ingame_counters.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/utilities.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/sound/sound_manager.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

constexpr float kWhiteOutAlpha = 0.65f;
// A flash of 0.3 s rises for about 0.1 s and falls for about 0.2 s.
constexpr float kWhiteOutRise = 0.33f, kWhiteOutFall = 0.66f;  // shares of the flash's duration
constexpr Vec2 kLandingPunch{0.2f, 0.2f};
constexpr float kLandingPunchSeconds = 0.1f;
constexpr int kLandingVibrato = 10;
constexpr Color kHiddenLevel{1, 1, 1, 0};

float Clamp01(float value) { return std::min(std::max(value, 0.f), 1.f); }

}  // namespace

// The references are bound to parts of view_, so the view must be built first, which means that
// the header has to declare view_ ahead of them.
UIIngamePanel::UIIngamePanel()
    : UIPanel(ePanelId::Ingame, ePanelType::Panel),
      view_(BuildIngamePanelView(node())),
      _FloorProgressText(view_.clockText),
      _FloorProgressIcon(view_.barIcon),
      _FloorProgressSlider(view_.bar),
      _FloorProgressFillImage(view_.barFill),
      _FloorProgressColor{Palette::Mint, Palette::Coral},
      _FloorProgressMainText(view_.levelText),
      _FloorProgressSubText(view_.shareText),
      _FloorProgressMiniSlider(view_.miniBar),
      _BossAlarmAnimation(view_.alarm),
      _BossEmergencyText(view_.alarmText),
      _BossFigure(view_.bossFigure),
      _BossPosition(view_.bossPointer),
      _BossPositionRoot(view_.bossPointerRoot),
      _BossPositionFigure(view_.bossPointerFigure),
      _DropItemPosition(view_.itemPointer),
      _DropItemPositionRoot(view_.itemPointerRoot),
      _DropItemPositionIcon(view_.itemPointerIcon),
      _DropItemBombWhiteOut(view_.whiteOut),
      _BattleRewardIcon(view_.lootIcon),
      _PellidoBubble(view_.bubble),
      _KillCount(view_.killCount),
      _DropItemCount(view_.goldCount),
      _PauseButton(view_.pauseButton),
      _CollectLayer(view_.collectLayer),
      alarmFigure_(view_.alarmFigure) {}

void UIIngamePanel::Initialize() {
  // The on-screen pause is the back key's twin, and is refused where the back key is.
  _PauseButton.SetListener([this] {
    if (IsDeviceBackAble()) IngameManager::getInstance().GamePause(true);
  });
  ResetFloor();
  // The battle tutorial hides these until it has taught the run, and points at the level row.
  if (TutorialManager* tutorial = TutorialManager::FindInstance()) {
    tutorial->_PauseButtonObject = &_PauseButton.node();
    tutorial->_FloorTimerObject = &view_.clock;
    tutorial->_FloorProgressObject = &view_.progress;
    tutorial->_CountObject = &view_.counts;
  }
}

// False is returned whether or not the pause was opened, so the key does not close the HUD.
bool UIIngamePanel::DeviceBack() {
  if (IsDeviceBackAble()) IngameManager::getInstance().GamePause(true);
  return false;
}

void UIIngamePanel::OnShown() {
  Start(ClockRoutine());
  Start(BarRoutine());
}

void UIIngamePanel::OnHidden() {
  // The pickup pointer's and the bubble's routines have ended with the panel: what they showed goes with them.
  _DropItemPosition.Hide();
  _BossPosition.Hide();
  _PellidoBubble.HideBubble();
}

void UIIngamePanel::GameStart() {
  // Resetting writes 00:00, and RefreshFloor then puts the run's own timer over it.
  ResetFloor();
  RefreshFloor();
}

void UIIngamePanel::ResetFloor() {
  _FloorProgressText.SetText("00:00");
  _FloorProgressMainText.SetText("0");
  _FloorProgressSubText.SetText(Format(_Format, 0));
  // Killed before the values are zeroed, as a running tween would write its old course back into
  // them.
  barTween_.Kill();
  miniTween_.Kill();
  _CurElement = _CurMiniElement = 0;
  // The targets are zeroed along with the values. BarRoutine starts a tween on a changed target,
  // so a bar that is already due above 0 rises from empty.
  barTarget_ = miniTarget_ = 0;
  _FloorProgressSlider.SetValue(0);
  _FloorProgressMiniSlider.SetValue(0);
  // A landing punch cut short would leave the icon stretched, hence the scale set by hand.
  KillTweens(_BattleRewardIcon);
  _BattleRewardIcon.scale = {1, 1};
  SetBossProgressActive(false, false);
  SetBossAlarmActive(false);
  dropItemPointer_.Stop();
  _DropItemPosition.Hide();
  _BossPosition.Hide();
  whiteOut_.Kill();
  _DropItemBombWhiteOut.color = kWhite.WithAlpha(0);
  _PellidoBubble.HideBubble();
}

void UIIngamePanel::RefreshFloor() {
  const IngameManager* ingame = IngameManager::FindInstance();
  const int seconds = ingame ? ingame->_CurrentGameTimerSec : 0;
  // 754 seconds read 12:34. There is no hours part, so 3700 seconds read 61:40.
  _FloorProgressText.SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
}

void UIIngamePanel::RefreshPerfromance() {
  const IngameManager* ingame = IngameManager::FindInstance();
  // During a boss the level text is faded out, and its value is left as it was.
  if (!ingame || ingame->IsCurrentStageBoss()) return;
  // The stored level counts from 0 and the player's from 1.
  _FloorProgressMainText.SetText(Format("{0}", ingame->_CurrentPerformanceLevel + 1));
}

// Gives the progress to the next level from 0 to 1: 30 of 120 points give 0.25. Without a run or a
// next level it is 0, and points beyond the need stop at 1.
float UIIngamePanel::LevelFraction() {
  const IngameManager* ingame = IngameManager::FindInstance();
  if (!ingame) return 0;
  const PerformanceLevelData* next =
      DataManager::getInstance()._DicPerformanceLevelData.Find(ingame->_CurrentPerformanceLevel + 1);
  // A row that asks for nothing would divide by zero: it reads as no next level.
  if (!next || next->Exp <= 0) return 0;
  return Clamp01(static_cast<float>(ingame->_CurrentPerformanceExp) / static_cast<float>(next->Exp));
}

// --- The two per-frame routines.

Routine UIIngamePanel::ClockRoutine() {
  for (;;) {
    // The work comes before the wait, so the clock and level are right in the first frame shown.
    RefreshFloor();
    RefreshPerfromance();
    SetBossPosition();
    co_await NextFrame();
  }
}

Routine UIIngamePanel::BarRoutine() {
  co_await Until(HudLinks::IsSignedIn);
  // The main bar changes its meaning with the stage: the boss's remaining hit points during a
  // boss, the level progress otherwise. The mini bar follows the level progress throughout.
  const auto mainTarget = [] {
    const IngameManager* ingame = IngameManager::FindInstance();
    const EnemyManager* enemies = EnemyManager::FindInstance();
    if (ingame && ingame->IsCurrentStageBoss()) return enemies ? Clamp01(enemies->GetRemainBossHp()) : 0.f;
    return LevelFraction();
  };
  barTween_.Kill();
  miniTween_.Kill();
  // The bars begin at their present values, so showing the panel again does not make them climb
  // from an old one.
  _CurElement = barTarget_ = mainTarget();
  _CurMiniElement = miniTarget_ = LevelFraction();
  for (;;) {
    const float main = mainTarget(), mini = LevelFraction();
    // Compared with the target and not with the value on its way. Otherwise the tween would be
    // restarted every frame and would hardly move.
    if (main != barTarget_) {
      barTarget_ = main;
      barTween_.Kill();
      // The tween writes _CurElement, and the lines below carry it to the slider and the
      // percentage.
      barTween_ = TweenField(*this, _CurElement, main, kBarSeconds).Eased(Ease::InOutSine);
    }
    if (mini != miniTarget_) {
      miniTarget_ = mini;
      miniTween_.Kill();
      miniTween_ = TweenField(*this, _CurMiniElement, mini, kBarSeconds).Eased(Ease::InOutSine);
    }
    _FloorProgressSlider.SetValue(_CurElement);
    _FloorProgressMiniSlider.SetValue(_CurMiniElement);
    // The cast cuts off the fraction, so 0.999 reads 99 and 100 appears when the bar is full.
    _FloorProgressSubText.SetText(Format(_Format, static_cast<int>(_CurElement * 100)));
    co_await NextFrame();
  }
}

// --- The boss.

void UIIngamePanel::SetBossProgressActive(bool isActive, bool isSmooth) {
  // The clock and fill take the boss colours, while the level fades to clear white, as the boss
  // figure takes over from it.
  const Color clock = isActive ? _FloorProgressColor[1] : kWhite;
  const Color fill = _FloorProgressColor[isActive ? 1 : 0];
  const Color level = isActive ? kHiddenLevel : kWhite;
  for (const Object* graphic : std::initializer_list<const Object*>{
           &_FloorProgressText, &_FloorProgressIcon, &_FloorProgressFillImage, &_FloorProgressMainText}) {
    // A tint still running would go on writing its colour, and the fill's completion step would
    // then apply the earlier state.
    KillTweens(*graphic);
  }
  if (!isSmooth) {
    _FloorProgressText.color = _FloorProgressIcon.color = clock;
    _FloorProgressFillImage.color = fill;
    _FloorProgressMainText.color = level;
    _FloorProgressMainText.node().SetShown(!isActive);
    // The figure's parent is switched, so whatever frames the figure goes with it.
    _BossFigure.node().parent()->SetShown(isActive);
    _FloorProgressMiniSlider.node().SetShown(isActive);
  } else {
    TintTo(_FloorProgressText, clock, kBossColorSeconds);
    TintTo(_FloorProgressIcon, clock, kBossColorSeconds);
    TintTo(_FloorProgressMainText, level, kBossColorSeconds);
    // On the way out of a boss the level text must be shown first, or its fade back in would not
    // be seen. On the way in it is hidden after its fade, in the completion step below.
    if (!isActive) {
      _FloorProgressMainText.node().Show();
      _BossFigure.node().parent()->Hide();
    }
    // The fill's tint stands for all four, which take the same time, so the swap comes when the
    // colours have settled.
    TintTo(_FloorProgressFillImage, fill, kBossColorSeconds).OnComplete([this, isActive] {
      _FloorProgressMiniSlider.node().SetShown(isActive);
      if (!isActive) return;
      _FloorProgressMainText.node().Hide();
      _BossFigure.node().parent()->Show();
    });
  }
  if (isActive) SetBossFigures();
}

void UIIngamePanel::SetBossFigures() {
  const EnemyManager* enemies = EnemyManager::FindInstance();
  // Without a boss or a skeleton for it, the figures keep what they last showed.
  if (!enemies || !enemies->GetBoss() || enemies->GetIndexBoss() == 0) return;
  const std::string_view key = enemies->GetBossSkeleton(enemies->GetIndexBoss());
  if (key.empty()) return;
  for (Skeleton* figure : {&_BossFigure, &_BossPositionFigure}) {
    figure->SetData(key);
    if (figure->HasSkin("boss")) figure->SetSkin("boss");
    // Clears the tracks left by an earlier figure, so both portraits stand without an animation.
    figure->ClearTracks();
    figure->color = kBossTint;
  }
}

void UIIngamePanel::SetBossAlarmActive(bool isActive) {
  _BossAlarmAnimation.SetShown(isActive);
  if (!isActive) return;
  alarmFigure_.Play(0, "In", false, 0);
  // The entry plays once and the alarm loops behind it until the alarm is hidden.
  alarmFigure_.Queue(0, "Alarm", true, 0);
  const IngameManager* ingame = IngameManager::FindInstance();
  const FloorInfoData* info =
      DataManager::getInstance()._DicFloorInfoData.Find(GameDataManager::getInstance().GetSelectedFloor());
  if (!ingame || !info) return;
  // Other floor types leave the text unchanged.
  if (ingame->_CurrentFloorType == eFloorType::FinalBoss) {
    _BossEmergencyText.SetTerm(info->LocalKey_FinalBoss);
  } else if (ingame->_CurrentFloorType == eFloorType::MidBoss) {
    _BossEmergencyText.SetTerm(info->LocalKey_MidBoss);
  }
}

// --- Pointers.

bool UIIngamePanel::PlacePointer(Node& pointer, Node& root, Vec2 target) const {
  // Places an edge pointer for a target out of view and tells whether it is wanted. False means
  // that the target is in view or that there is no camera; the pointer is then not moved, and
  // hiding it is left to the caller.
  const CameraManager* camera = CameraManager::FindInstance();
  if (!camera || !camera->IsCameraOverPosition(target)) return false;
  // The root is turned while the pointer node is moved, so the direction and the place on the
  // screen stay independent.
  root.rotation = Utilities::GetAngle(camera->_CameraPosition(), target);
  // The offset is taken from the camera's centre, so {0, 0} is the middle of the screen and the
  // limits apply alike to both sides.
  const Vec2 offset = camera->WorldToScreenPoint(target) - camera->WorldToScreenPoint(camera->_CameraPosition());
  const Vec2 viewport = camera->ScreenToViewportPoint(offset);
  const auto clampTerm = [](float share) { return std::min(std::max(share, -POSITION_ROOT_TERM), POSITION_ROOT_TERM); };
  // Each axis is limited by itself: with a limit of 0.4, a share of {0.9, 0.1} becomes {0.4, 0.1}.
  // The pointer thus slides along a box inside the screen edge.
  pointer.position = camera->ViewportToScreenPoint({clampTerm(viewport.x), clampTerm(viewport.y)});
  return true;
}

void UIIngamePanel::SetBossPosition() {
  const IngameManager* ingame = IngameManager::FindInstance();
  const EnemyManager* enemies = EnemyManager::FindInstance();
  // A boss on its way in is hidden with every enemy, and is not pointed at before it shows.
  const bool isWanted = ingame && ingame->IsCurrentStageBoss() && enemies && enemies->GetRemainBossHp() > 0 &&
                        enemies->_EnemyParent.IsShownSelf();
  // PlacePointer runs only when isWanted holds, which is also what makes enemies non-null here. A
  // boss in view gives false and hides the pointer.
  _BossPosition.SetShown(isWanted && PlacePointer(_BossPosition, _BossPositionRoot, enemies->GetPositionBoss()));
}

void UIIngamePanel::SetDropItemPosition(eDropItem type, Vec2 itemPosition, float time, const Item& item) {
  _DropItemPositionIcon.sprite = ObjectManager::GetDropItemIcon(type, item);
  // There is one pointer, so the latest pickup takes it over; two routines would pull it between
  // two places.
  dropItemPointer_.Stop();
  dropItemPointer_ = Start(DropItemPositionRoutine(itemPosition, time));
}

Routine UIIngamePanel::DropItemPositionRoutine(Vec2 itemPosition, float time) {
  // Once the pickup has come into view the player has found it: the pointer does not come back.
  for (float left = time; left > 0; left -= Time().delta) {
    // A missing camera ends the pointer just as a pickup in view does.
    if (!PlacePointer(_DropItemPosition, _DropItemPositionRoot, itemPosition)) break;
    _DropItemPosition.Show();
    co_await NextFrame();
  }
  _DropItemPosition.Hide();
}

// --- Effects.

void UIIngamePanel::PlayIngameWhiteOutScreen(float duration) {
  // A second flash starts again from clear instead of adding to the first.
  whiteOut_.Kill();
  _DropItemBombWhiteOut.color = kWhite.WithAlpha(0);
  whiteOut_ = FadeTo(_DropItemBombWhiteOut, kWhiteOutAlpha, duration * kWhiteOutRise).OnComplete([this, duration] {
    // The fall is kept in the same handle, so a kill during either half stops the flash.
    whiteOut_ = FadeTo(_DropItemBombWhiteOut, 0, duration * kWhiteOutFall);
  });
}

void UIIngamePanel::CollectItem(UICollect& cell) { FlyIn(cell, _BattleRewardIcon); }

void UIIngamePanel::CollectExp(UICollect& cell) { FlyIn(cell, _FloorProgressMainText.node()); }

void UIIngamePanel::FlyIn(UICollect& cell, Node& target) {
  if (SoundManager* sound = SoundManager::FindInstance()) sound->Play("eat_coin");
  Node& flying = cell.node();
  // Moved to the collect layer before its position is read, so the flight is measured in the place
  // where it is drawn.
  flying.SetParent(_CollectLayer);
  const Vec2 start = flying.WorldPosition();
  // The range leans up and to the right, and normalising makes the swing the same length in
  // whatever direction it goes.
  const Vec2 swing = Vec2{Rng().Range(-0.5f, 1.f), Rng().Range(-0.5f, 1.f)}.Normalized();
  // The first point lies kFlyInReach away from the start in that direction, so pickups gathered
  // together spread out before they head for the target.
  MoveAlong(flying, {start + swing * kFlyInReach, start, target.WorldPosition()}, kFlyInSeconds)
      .Eased(Ease::InOutSine)
      .OnComplete([&cell, &target] {
        // Pickups often land close together. Each landing ends the last punch and restores the
        // scale, or the next punch would start from a stretched target.
        KillTweens(target);
        target.scale = {1, 1};
        PunchScale(target, kLandingPunch, kLandingPunchSeconds, kLandingVibrato, 1);
        // This gives the cell up, so it comes last. The cell and the target are held by reference
        // and must outlast the flight.
        cell.Destroy();
      });
}

void UIIngamePanel::PlayPellidoBubble(const std::string& bubbleText, bool isOverride) {
  _PellidoBubble.PlayBubble(bubbleText, isOverride);
}

}  // namespace pellido
