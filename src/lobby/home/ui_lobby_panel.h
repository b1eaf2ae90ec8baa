// The lobby home: the selected floor and its chests, Pellido with its lines, the side buttons, and the Start button.
// Each showing restarts the app run's first-visit chain: due-date rewards, then attendance, then the return of
// left-over event tools, each once for the lobby's life; Start acts only after all three.
#pragma once

#include "foundation/ui/ui_panel.h"
#include "lobby/home/ui_lobby_panel_view.h"

namespace pellido {

class UILobbyPanel : public UIPanel {
  // Built first, once the panel's node is there; the fields below are taken from it.
  UILobbyPanelView view_;

 public:
  static constexpr float kSpeechSeconds = 5;
  static constexpr float kBubbleIdleSeconds = 60;  // of unscaled time without a call-out
  static constexpr float kBubbleFadeSeconds = 0.167f;
  static constexpr float kTypingSpeed = 15;  // characters per second
  static constexpr int kPellidoLineCount = 5;
  static constexpr int kGuestLine = 3;  // asks the player to link an account
  static constexpr int kEventLine = 4;  // invites the player to the event
  static constexpr int kPellidoTrack = 1;
  static constexpr int kBubbleTrack = 0;
  static constexpr std::string_view kPellidoTextTween = "PellidoText";
  static constexpr std::string_view kIdleAnimation = "Pellido_Idle_00";

  UILobbyPanel();

  // Signed in, with the tables and the saved state loaded.
  static bool IsServerInited();

  UIButton& _NaverButton;
  UIButton& _GameStartButton;
  ThemedButton& _PrevFloorButton;
  ThemedButton& _NextFloorButton;
  UIButton& _PellidoButton;
  UIButton& _FloorSelectButton;
  UIButton& _StoryFloorButton;
  Text& _StoryFloorText;
  UIButton& _AttendanceRegularButton;
  UIButton& _AttendanceLimitedButton;
  UIButton& _InboxButton;
  UIButton& _MissionButton;
  UIButton& _InventoryButton;
  UIButton& _EventButton;
  Skeleton& _PellidoFigure;
  Skeleton& _BubbleFigure;
  Text& _PellidoText;
  Text& _FloorTitleText;
  Text& _FloorExpText;
  std::array<const Sprite*, 2> _ButtonSprites;  // Start: [0] the floor is locked, [1] otherwise
  std::vector<const Sprite*> _AttendanceSprites;
  std::vector<UIFloorRewardCell*> _FloorRewards;

  // The three first-visit steps; each only ever turns true.
  bool isCollectedDueDateReward = false;
  bool isOpenFirstAttendance = false;
  bool isCollectEventItemReturn = false;
  int lastPellidoAnimationIndex = 0;
  bool _IsBubbleActive = false;
  bool _IsBubbleFloorRewardActive = false;
  float _BubbleTimer = 0;

  void Initialize() override;
  void OpenPanel() override;
  void ClosePanel() override;
  bool DeviceBack() override;

  void GameStart();
  void RefreshFloor();
  void RefreshFloorReward();
  void RefreshFloorStory();
  void RefreshInbox();
  void RefreshMission();
  int GetAbleFloorReward() const;
  bool IsAbleFloorReward() const;

  void PrevFloor();
  void NextFloor();
  void ToggleStroy();
  void ClickPellido();
  void ToFloorSelect();
  void OpenInbox();
  void OpenMission();
  void OpenInventory();
  void OpenAttendacneRegular();
  void OpenAttendacneLimited(int type);
  void OpenEvent();
  void WaitUpdateButton();
  void OpenLounge();

  // The limited attendance buttons made by the attendance step, by campaign type.
  const std::vector<UIButton*>& LimitedAttendanceButtons() const { return limitedButtons_; }

 private:
  void OnShown() override;
  void OnHidden() override;

  Routine RefreshAfterServerInited();
  Routine CollectDueDateRewards();
  Routine CollectAttendance();
  Routine CollectEventReturnItem();
  Routine RoutineBubbleAnimation();
  Routine RoutineTimerEvent();
  Routine RoutinePellidoAnimation();
  Routine SetBubbleAnimation(float duration, std::string start, std::string end, bool isLoop);
  // Waits until the reward list has shown what was handed out and closed again.
  static Routine WaitForRewardList();
  static Routine WaitUntilClosed(ePanelId panel);

  void SwitchTo(ePanelId screen);
  void Add(ePanelId popup);
  void ShowSpeech(const std::string& line);
  void HideSpeech();
  void PlaySkinAnimation();
  std::string Nickname() const;

  UIFloorCell& floorCell_;
  Node& speechBalloon_;
  Node& inboxDot_;
  Node& missionDot_;
  Image& startImage_;
  std::vector<UIButton*> limitedButtons_;
  RoutineHandle pellidoRoutine_;
};

}  // namespace pellido
