// The run's HUD: the run clock, the bar that shows perk levels in the waves and the boss's hit points in a boss
// stage, the boss alarm, pointers to an off-screen boss or announced pickup, pickup fly-ins, the bomb's white flash,
// the companion's speech bubble and the kill and gold counters. It reads the run every frame and changes nothing in
// it but the pause.
#pragma once

#include <array>

#include "battle/screens/ui_ingame_panel_view.h"
#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UICollect;
class UIDropItemResource;
class UIIngameBubble;
class UIKillCountResource;

class UIIngamePanel : public UIPanel {
 public:
  // The largest offset of a pointer from the screen's centre, as a share of the screen on each axis.
  static constexpr float POSITION_ROOT_TERM = 0.35f;
  static constexpr float kBarSeconds = 0.5f;
  static constexpr float kBossColorSeconds = 0.5f;
  static constexpr float kFlyInSeconds = 1;
  static constexpr float kFlyInReach = 500;                 // how far a fly-in swings out before it homes in
  static constexpr Color kBossTint = Color::Hex(0xFB0007);  // (251, 0, 7)

  UIIngamePanel();

 private:
  UIIngamePanelView view_;

 public:
  Text& _FloorProgressText;  // the run clock
  Image& _FloorProgressIcon;
  Slider& _FloorProgressSlider;
  Image& _FloorProgressFillImage;
  std::array<Color, 2> _FloorProgressColor;  // the level bar's fill, the boss bar's
  Text& _FloorProgressMainText;              // the perk level
  Text& _FloorProgressSubText;               // the share, in per cent
  Slider& _FloorProgressMiniSlider;          // the level, under the boss bar
  Node& _BossAlarmAnimation;
  Text& _BossEmergencyText;
  Skeleton& _BossFigure;  // on the bar
  Node& _BossPosition;
  Node& _BossPositionRoot;
  Skeleton& _BossPositionFigure;
  Node& _DropItemPosition;
  Node& _DropItemPositionRoot;
  Image& _DropItemPositionIcon;
  Image& _DropItemBombWhiteOut;
  Node& _BattleRewardIcon;
  UIIngameBubble& _PellidoBubble;
  UIKillCountResource& _KillCount;
  UIDropItemResource& _DropItemCount;
  UIButton& _PauseButton;
  Node& _CollectLayer;  // fly-ins cross the HUD above everything on it

  float _CurElement = 0;
  float _CurMiniElement = 0;
  static constexpr std::string_view _Format = "{0:0}%";

  void Initialize() override;
  bool DeviceBack() override;

  // A fresh run; also the battle tutorial's start.
  virtual void GameStart();
  void ResetFloor();
  void RefreshFloor();
  void RefreshPerfromance();
  // Switches the bar between the perk level and the boss, the colours faded over 0.5 s when smooth.
  virtual void SetBossProgressActive(bool isActive, bool isSmooth);
  // The warning while a boss arrives, naming it.
  virtual void SetBossAlarmActive(bool isActive);
  void SetBossPosition();
  // Points at a pickup for `time` seconds of run time, replacing a pointer already running. An item pickup shows its
  // own item.
  virtual void SetDropItemPosition(eDropItem type, Vec2 itemPosition, float time, const Item& item);
  virtual void PlayIngameWhiteOutScreen(float duration);
  // Fly a pickup's picture to the loot counter, or to the perk level.
  // The cell goes back to its pool when it lands.
  virtual void CollectItem(UICollect& cell);
  virtual void CollectExp(UICollect& cell);
  // Without `isOverride` a line is dropped while another one shows.
  virtual void PlayPellidoBubble(const std::string& bubbleText, bool isOverride);

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  Routine ClockRoutine();
  Routine BarRoutine();
  Routine DropItemPositionRoutine(Vec2 itemPosition, float time);
  void FlyIn(UICollect& cell, Node& target);
  void SetBossFigures();
  // Places a pointer at the edge of the view towards the target; false when the target is in view.
  bool PlacePointer(Node& pointer, Node& root, Vec2 target) const;
  static float LevelFraction();

  Skeleton& alarmFigure_;
  Tween barTween_, miniTween_;
  float barTarget_ = -1, miniTarget_ = -1;
  RoutineHandle dropItemPointer_;
  Tween whiteOut_;
};

}  // namespace pellido
