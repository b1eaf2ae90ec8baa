/*
 * Runs the lobby home as a set of coroutines restarted at each showing, over widgets that the view
 * builder made. OnShown starts one routine that waits for the login and the loaded data, then
 * refreshes the floor and the red dots and launches the three first-visit steps. Those steps start
 * together but run one after another, because each waits on the flags that the earlier ones set.
 * Two more routines poll every frame while the node is shown, one for Pellido's call-out and one
 * for the event button. Button handlers change the saved state and then call the matching refresh,
 * which draws from the save and the tables.
 */
#include "lobby/home/ui_lobby_panel.h"

#include "backend/backend_manager.h"
#include "backend/sdk_manager.h"
#include "backend/user_manager.h"
#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "lobby/attendance/ui_attendance_limited_panel.h"
#include "lobby/floors/ui_floor_cell.h"
#include "lobby/floors/ui_floor_reward_cell.h"
#include "lobby/home/ui_lobby_left_buttons.h"
#include "services/platform.h"
#include "services/settings.h"
#include "story/tutorial_manager.h"

namespace pellido {
namespace {

// The first-visit steps hold back until the saved prologue level reaches this value.
constexpr int kPrologueDone = 6;
constexpr float kCollectionDelay = 0.1f;
// Sizes the price list and the loop in CollectEventReturnItem, so the number of return prices in
// the config has to match it.
constexpr int kEventToolCount = 3;
constexpr std::string_view kPaidPlatform = "AOS";

GameDataManager& Save() { return GameDataManager::getInstance(); }
DataManager& Tables() { return DataManager::getInstance(); }
UIManager& Screens() { return UIManager::getInstance(); }

bool IsPrologueDone() { return Save()._TutorialData.PrologLevel >= kPrologueDone; }
// Before a tutorial manager exists this answers false, so waiting on it does not block.
bool IsTutorial() {
  const TutorialManager* tutorial = TutorialManager::FindInstance();
  return tutorial && tutorial->_IsTutorial;
}

// A screen that this build does not have yet.
bool IsMissing(ePanelId id) { return !Screens().GetUIPanel<UIPanel>(id); }

// With no user manager it answers false, which keeps the account-linking line out of the draw.
bool IsGuest() {
  const auto* user = Quenda::Auth::UserManager::Instance();
  return user && user->IsGuest();
}

// ClearedWave packs floor and wave into one number, floor times 1000 plus wave. With 3020 saved, a
// chest at floor 3, wave 20 is reached (3020 >= 3020), and one at floor 3, wave 30 is not.
bool IsReached(const FloorRewardData& row) { return Save()._SaveData.ClearedWave >= row.Floor * 1000 + row.Wave; }

bool IsCollected(const std::vector<int>& collected, int index) {
  return std::ranges::find(collected, index) != collected.end();
}

// The chest that the home shows first: the first reached one still closed, in table order.
const FloorRewardData* FirstAbleFloorReward() {
  // Integer division recovers the floor: 3020 / 1000 is 3, so rows of floor 4 and above are passed
  // over before the wave is compared.
  const int lastFloor = Save()._SaveData.ClearedWave / 1000;
  for (const auto& [index, row] : Tables()._DicFloorRewardData) {
    if (row.Floor <= lastFloor && IsReached(row) && !IsCollected(Save().GetCollectedFloorRewards(), row.Index))
      return &row;
  }
  // Null means that no reached chest is left closed; callers use this both as a yes or no and to
  // fall back to the selected floor.
  return nullptr;
}

}  // namespace

// Member order matters here: view_ is built first and the references below bind to its widgets.
// The chest list is moved out, so read _FloorRewards afterwards and not view_.floorRewards. The
// balloon is taken as the parent of the speech text and the dots by the name "Alert", so the view
// has to keep that nesting and that name.
UILobbyPanel::UILobbyPanel()
    : UIPanel(ePanelId::Lobby, ePanelType::Panel),
      view_(BuildLobbyPanelView(node())),
      _NaverButton(view_.naverButton),
      _GameStartButton(view_.gameStartButton),
      _PrevFloorButton(view_.prevFloorButton),
      _NextFloorButton(view_.nextFloorButton),
      _PellidoButton(view_.pellidoButton),
      _FloorSelectButton(view_.floorSelectButton),
      _StoryFloorButton(view_.storyFloorButton),
      _StoryFloorText(view_.storyFloorText),
      _AttendanceRegularButton(view_.attendanceRegularButton),
      _AttendanceLimitedButton(view_.attendanceLimitedButton),
      _InboxButton(view_.inboxButton),
      _MissionButton(view_.missionButton),
      _InventoryButton(view_.inventoryButton),
      _EventButton(view_.eventButton),
      _PellidoFigure(view_.pellidoFigure),
      _BubbleFigure(view_.bubbleFigure),
      _PellidoText(view_.pellidoText),
      _FloorTitleText(view_.floorTitleText),
      _FloorExpText(view_.floorExpText),
      _ButtonSprites{GetSprite("lobby/start_locked"), GetSprite("lobby/start_ready")},
      _AttendanceSprites{GetSprite("lobby/campaign_0"), GetSprite("lobby/campaign_1")},
      _FloorRewards(std::move(view_.floorRewards)),
      floorCell_(view_.floorCell),
      speechBalloon_(*view_.pellidoText.node().parent()),
      inboxDot_(*view_.inboxButton.face().Find("Alert")),
      missionDot_(*view_.missionButton.face().Find("Alert")),
      startImage_(view_.gameStartImage) {
  // The lobby is up from the start, under everything that opens before the player first sees it.
  _IsAwakeActive = true;
}

// The limited attendance button gets no listener, since it stays hidden and only marks the column;
// CollectAttendance binds one to each copy it makes.
void UILobbyPanel::Initialize() {
  _NaverButton.SetListener([this] { OpenLounge(); });
  _GameStartButton.SetListener([this] { GameStart(); });
  _PrevFloorButton.SetListener([this] { PrevFloor(); });
  _NextFloorButton.SetListener([this] { NextFloor(); });
  _PellidoButton.SetListener([this] { ClickPellido(); });
  _FloorSelectButton.SetListener([this] { ToFloorSelect(); });
  _StoryFloorButton.SetListener([this] { ToggleStroy(); });
  _InboxButton.SetListener([this] { OpenInbox(); });
  _AttendanceRegularButton.SetListener([this] { OpenAttendacneRegular(); });
  _MissionButton.SetListener([this] { OpenMission(); });
  _InventoryButton.SetListener([this] { OpenInventory(); });
  _EventButton.SetListener([this] { OpenEvent(); });
}

void UILobbyPanel::OpenPanel() {
  UIPanel::OpenPanel();
  _PellidoFigure.node().Show();
}

void UILobbyPanel::ClosePanel() {
  UIPanel::ClosePanel();
  _PellidoFigure.node().Hide();
}

// The figure and the balloon are put back to rest before the routines start, because the previous
// showing may have ended in the middle of a line or an animation.
void UILobbyPanel::OnShown() {
  _PellidoFigure.node().Show();
  _PellidoFigure.Play(kPellidoTrack, kIdleAnimation, true);
  HideSpeech();
  Start(RefreshAfterServerInited());
  Start(RoutineBubbleAnimation());
  Start(RoutineTimerEvent());
}

// Stops a line that is still being typed.
void UILobbyPanel::OnHidden() { KillTweens(kPellidoTextTween); }

// --- The first-visit chain.

bool UILobbyPanel::IsServerInited() {
  // Login and both loads are checked together, since the refreshes that follow read the tables and
  // the save without checking again.
  const auto* user = Quenda::Auth::UserManager::Instance();
  return user && user->IsLoggedIn && DataManager::_IsPulled() && GameDataManager::_IsPulled();
}

Routine UILobbyPanel::RefreshAfterServerInited() {
  // Nothing below may run earlier: it reads the skin table, writes to the save and draws the floor
  // from both.
  co_await Until(IsServerInited);
  SaveData& save = Save()._SaveData;
  const SkinData* skin = Tables()._DicSkinData.Find(save.Skin);
  // A worn skin whose row has status 0 is replaced in the save itself, so the later skin lookups
  // see the default as well.
  if (skin && skin->Status == 0) save.Skin = SkinData::kDefaultSkin;
  // Looked up a second time because the line above may have changed save.Skin. A skin that the
  // figure lacks leaves its present look.
  if (const SkinData* worn = Tables()._DicSkinData.Find(save.Skin); worn && _PellidoFigure.HasSkin(worn->SpineSkinName))
    _PellidoFigure.SetSkin(worn->SpineSkinName);
  RefreshFloor();
  RefreshInbox();
  RefreshMission();
  // The order of these three starts does not decide who goes first; the flags do. Due-date rewards
  // wait for neither of the others, attendance waits for isCollectedDueDateReward, and the tool
  // return waits for both.
  Start(CollectDueDateRewards());
  Start(CollectAttendance());
  Start(CollectEventReturnItem());
}

Routine UILobbyPanel::WaitUntilClosed(ePanelId panel) {
  co_await Until([panel] { return Screens().NotNowPanelIdAndToolTip(panel); });
}

Routine UILobbyPanel::WaitForRewardList() {
  // The list has to be seen open first. Waiting only for it to be closed could succeed before it
  // had come up, and the next step would open its popup too early.
  co_await Until([] { return Screens().GetNowPanelId() == ePanelId::Reward; });
  co_await WaitUntilClosed(ePanelId::Reward);
}

// The steps wait for the prologue rather than give up: a player who starts in the lobby finishes it while the lobby
// is already up, and is shown nothing new.
Routine UILobbyPanel::CollectDueDateRewards() {
  if (isCollectedDueDateReward) co_return;
  co_await Until(IsPrologueDone);
  co_await Seconds(kCollectionDelay);
  // A tutorial resumed at start-up owns the screen; a reward list over it could not be closed. It may begin during
  // the delay, since the start-up resumes it right after the lobby opens.
  co_await Until([] { return !IsTutorial(); });

  // Read once, so that each row is judged against the same moment.
  const DateTime now = Quenda::Backend::BackendManager::DateTimeNow();
  std::vector<Item> rewards;
  for (const auto& [index, row] : *Tables()._DicDueDateRewardData) {
    if (row.OS != kPaidPlatform || Save().IsAlreadyCollectedDueDateReward(row.Index)) continue;
    // The start belongs to the period and the end does not: a row ending at exactly this moment
    // gives nothing.
    if (row.StartDate > now || row.EndDate <= now) continue;
    // Rewards of all due rows are gathered into one list, so the player closes a single panel.
    // Each row is marked collected in the same pass, which makes a later pass skip it.
    std::ranges::copy(row.Rewards(), std::back_inserter(rewards));
    Save().SetCollectedDueDateRewards(row.Index);
  }
  if (!rewards.empty()) {
    Screens().ProductGiveOpenRewardPanel(rewards, eGAEventId::DueDateReward, true, "");
    co_await WaitForRewardList();
  }
  // Set even when nothing was due, since attendance, the tool return, the event button and Start
  // all wait for it.
  isCollectedDueDateReward = true;
}

Routine UILobbyPanel::CollectAttendance() {
  if (isOpenFirstAttendance) co_return;
  // Both buttons disappear until their turn. The regular one comes back at the end if its table
  // has rows; the limited one stays hidden and its copies stand in for it.
  _AttendanceLimitedButton.node().Hide();
  _AttendanceRegularButton.node().Hide();
  co_await Until(IsPrologueDone);
  co_await Until([this] { return isCollectedDueDateReward && !IsTutorial(); });

  // A run of this step that was cut short left its copies behind; this one makes them anew.
  for (UIButton* copy : limitedButtons_) copy->node().Destroy();
  // The pointers go together with the destroyed buttons, so LimitedAttendanceButtons() does not
  // hand out dead ones.
  limitedButtons_.clear();

  // Limited campaigns count from 1; type 0 is the regular attendance, as the check after the loop
  // shows.
  const int maxType = Tables().GetMaxAttendanceType();
  auto* limitedPanel = Screens().GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited);
  AttendanceSaveData& attendance = Save()._AttendanceData;
  Node& column = *_AttendanceLimitedButton.node().parent();
  for (int type = 1; type <= maxType; ++type) {
    Node& copy =
        AddLobbySideButton(column, "CampaignButton" + std::to_string(type), "lobby/campaign_0", "Lobby/Campaign", {})
            .node();
    // The regular button holds index 0, so type 1 lands right behind it and type 2 behind type 1.
    // The copies thus stand in type order, ahead of the hidden original and the column's fixed
    // children.
    copy.SetSiblingIndex(type);
    UIButton& button = *copy.Get<UIButton>();
    // The type is captured by value, because the loop variable has moved on by the time of a
    // click.
    button.SetListener([this, type] { OpenAttendacneLimited(type); });
    limitedButtons_.push_back(&button);

    const std::vector<const AttendanceData*> rows = Tables().GetAttendanceLimitedList(type);
    // A type without rows keeps its hidden copy in the list, so the button of type n stays at
    // position n - 1. Leaving here also protects the rows access below from an empty list.
    if (rows.empty()) {
      copy.Hide();
      continue;
    }
    // The season number is clamped to the rows there are: with two rows, a season of 5 uses row 1
    // and a negative one uses row 0. Without the panel, row 0 supplies the icon.
    const int block = limitedPanel ? limitedPanel->GetNowSeason(type, rows) : 0;
    const int icon = rows[std::clamp(block, 0, static_cast<int>(rows.size()) - 1)]->Icon;
    // An icon number outside the sprite list leaves the picture that the copy was created with.
    if (icon >= 0 && icon < static_cast<int>(_AttendanceSprites.size()))
      copy.Find("Icon")->Get<Image>()->sprite = _AttendanceSprites[icon];
    copy.Show();

    const bool isAttendable = attendance.IsAttendable(type);
    // The saved index is already that of the last row while another attendance is due, so no row
    // is left to give: the button goes and no popup opens.
    if (attendance.GetAttendIndex(type) == rows.back()->Index && isAttendable) {
      copy.Hide();
    } else if (isAttendable && !IsMissing(ePanelId::AttendanceLimited)) {
      // The popup gets a frame to come up, then the step waits until neither it nor a reward list
      // is in front. Otherwise the next type would open over it.
      OpenAttendacneLimited(type);
      co_await NextFrame();
      co_await Until([] { return Screens().NotNowPanelIdAndToolTip({ePanelId::AttendanceLimited, ePanelId::Reward}); });
    }
    co_await NextFrame();
    // All types share one panel, so its running sequence has to end before the next type is set on
    // it.
    co_await Until([limitedPanel] { return !limitedPanel || !limitedPanel->_IsSequence; });
  }

  if (!Tables().GetAttendanceRegularList().empty()) {
    _AttendanceRegularButton.node().Show();
    // Type 0 is the regular attendance. The button appears whenever its table has rows, but the
    // popup opens by itself only if an attendance is due.
    if (attendance.IsAttendable(0) && !IsMissing(ePanelId::AttendanceRegular)) {
      OpenAttendacneRegular();
      co_await NextFrame();
      co_await Until([] { return Screens().NotNowPanelIdAndToolTip({ePanelId::AttendanceRegular, ePanelId::Reward}); });
    }
  }
  // Set last, so a run cut short before this point is repeated in full at the next showing.
  isOpenFirstAttendance = true;
}

Routine UILobbyPanel::CollectEventReturnItem() {
  if (isCollectEventItemReturn) co_return;
  // The prologue needs no wait of its own here, since isCollectedDueDateReward turns true only
  // after it.
  co_await Until([] { return !IsTutorial(); });
  co_await Until([this] { return isCollectedDueDateReward; });
  co_await Until([this] { return isOpenFirstAttendance; });

  EventSaveData& event = Save()._EventSaveData;
  // While a season is set the tools keep their use, so nothing is exchanged and the step counts as
  // done for this lobby's life.
  if (event.CurrentEventSeason != 0) {
    isCollectEventItemReturn = true;
    co_return;
  }
  const EventSugeryConfig& config = Tables()._EventSugeryConfigData;
  const std::array<int, kEventToolCount> prices{config.ItemReturnGold_0, config.ItemReturnGold_1,
                                                config.ItemReturnGold_2};
  std::vector<Item> gold;
  for (int tool = 0; tool < kEventToolCount; ++tool) {
    const int count = event.GetItemAmount(tool);
    if (count <= 0) continue;
    // Each kind of tool becomes one gold entry: 3 tools at a price of 200 would give 600. The same
    // count is then taken off the save, leaving 0, so another pass finds nothing to exchange.
    gold.emplace_back(eItem::Gold, count * prices[tool], 0, 1);
    event.AddItemAmount(tool, -count);
    // The event is reported only if the SDK manager exists; the exchange does not depend on it.
    if (SDKManager* sdk = SDKManager::FindInstance())
      sdk->SendEvent(Format("Event:Surgery:ReturnEventUseItem:{0}", tool), float(count));
  }
  if (!gold.empty()) {
    Screens().ProductGiveOpenRewardPanel(gold, eGAEventId::EventItemReturn, false, Tr("System/Event_Item_Return"));
    co_await WaitForRewardList();
  }
  isCollectEventItemReturn = true;
}

void UILobbyPanel::GameStart() {
  // A press before all three steps are done is ignored without a message, so a battle cannot start
  // in the middle of the reward popups.
  if (isOpenFirstAttendance && isCollectedDueDateReward && isCollectEventItemReturn)
    IngameManager::getInstance().GameStart();
}

// --- The floor.

void UILobbyPanel::RefreshFloor() {
  AlertManager::getInstance().RefreshListener(eAlert::Home_FloorUnlockDate);
  AlertManager::getInstance().RefreshListener(eAlert::Home_LobbyBar);
  const SaveData& save = Save()._SaveData;
  const int selected = save.SelectedFloor;
  // A saved 0 means that nothing is recorded yet, and it is read as floor 1 here and in the next
  // line. The save itself is not changed.
  const int unlocked = save.UnlockedFloor == 0 ? 1 : save.UnlockedFloor;
  const int floor = selected == 0 ? 1 : selected;
  const auto& floors = Tables()._DicFloorInfoData;

  // Tests the raw saved value, so the button is hidden for both 0 and 1.
  _PrevFloorButton.node().SetShown(selected >= 2 && floors.Contains(floor - 1));
  // The next floor needs a table row, must be unlocked and its date must have come. With floor 2
  // selected and 3 unlocked, the button shows once floor 3 passes the date check; with 2 unlocked
  // it stays hidden.
  _NextFloorButton.node().SetShown(floors.Contains(floor + 1) && floor + 1 <= unlocked &&
                                   Tables().IsUnlockFloorDate(floor + 1));
  if (const FloorInfoData* info = floors.Find(floor)) {
    _FloorTitleText.SetTerm(info->LocalKey_Title, floor);
    // A floor below the highest unlocked one reads as cleared; the highest one shows its own
    // description.
    if (floor < unlocked) {
      _FloorExpText.SetTerm("System/Floor_Clear");
    } else {
      _FloorExpText.SetTerm(info->LocalKey_Exp);
    }
    floorCell_.SetFloor(*info);
  }
  startImage_.sprite = _ButtonSprites[floor > unlocked ? 0 : 1];
  RefreshFloorReward();
  RefreshFloorStory();
}

// A chest waiting on another floor takes precedence over the selected floor, so the row of chests
// can belong to a floor other than the one in the title.
int UILobbyPanel::GetAbleFloorReward() const {
  const FloorRewardData* row = FirstAbleFloorReward();
  return row ? row->Floor : Save()._SaveData.SelectedFloor;
}

bool UILobbyPanel::IsAbleFloorReward() const { return FirstAbleFloorReward() != nullptr; }

void UILobbyPanel::RefreshFloorReward() {
  const int floor = GetAbleFloorReward();
  // Reached only when no chest is waiting and no floor is selected; the chests then stay as they
  // are.
  if (floor == 0) return;
  for (UIFloorRewardCell* chest : _FloorRewards) {
    // The chest receives a callback that refreshes the whole row after the delay it asks for. By
    // then the first closed chest may be on another floor, and all the cells move there together.
    chest->SetReward(floor, [this](float delay) { CallLater(delay, [this] { RefreshFloorReward(); }); });
  }
}

void UILobbyPanel::RefreshFloorStory() {
  const SettingData& settings = Save()._SettingData;
  const int floor = Save()._SaveData.SelectedFloor;
  _StoryFloorButton.node().SetShown(settings.PlayStoryAll && Tables().IsContainStory(floor));
  // PlayStoryList holds the floors whose story is switched off, despite its name: a floor found in
  // it reads OFF.
  const bool isOff = std::ranges::find(settings.PlayStoryList, floor) != settings.PlayStoryList.end();
  _StoryFloorText.SetText(isOff ? "<color=#FF0000>OFF</color>" : "<color=#00FF00>ON</color>");
}

void UILobbyPanel::PrevFloor() {
  // No lower bound is tested here. RefreshFloor shows the button only from floor 2 up and only if
  // the floor below has a row.
  Save().SetSelectedFloor(Save()._SaveData.SelectedFloor - 1);
  RefreshFloor();
}

void UILobbyPanel::NextFloor() {
  Save().SetSelectedFloor(Save()._SaveData.SelectedFloor + 1);
  RefreshFloor();
}

void UILobbyPanel::ToggleStroy() {
  const SaveData& save = Save()._SaveData;
  // The story of the highest unlocked floor cannot be switched; the player gets the condition as a
  // message and the list stays untouched.
  if (save.SelectedFloor == save.UnlockedFloor) {
    Screens().ShowErrorMessage(Tr("System/Floor_Story_Condition"));
    return;
  }
  std::vector<int>& off = Save()._SettingData.PlayStoryList;
  // Being in the list means off, so removing the floor turns its story on and adding it turns the
  // story off.
  if (const auto found = std::ranges::find(off, save.SelectedFloor); found != off.end()) {
    off.erase(found);
  } else {
    off.push_back(save.SelectedFloor);
  }
  RefreshFloorStory();
}

// --- Red dots.

void UILobbyPanel::RefreshInbox() {
  AlertManager& alerts = AlertManager::getInstance();
  // The alert is refreshed before it is read below, so the dot shows the present state. The lobby
  // bar has an alert of its own and is refreshed along with it.
  alerts.RefreshListener(eAlert::Home_InboxBtn);
  alerts.RefreshListener(eAlert::Home_LobbyBar);
  inboxDot_.SetShown(alerts.IsAlertActive(eAlert::Home_InboxBtn));
}

void UILobbyPanel::RefreshMission() {
  AlertManager& alerts = AlertManager::getInstance();
  alerts.RefreshListener(eAlert::Home_QuestBtn);
  alerts.RefreshListener(eAlert::Home_LobbyBar);
  missionDot_.SetShown(alerts.IsAlertActive(eAlert::Home_QuestBtn));
}

// --- Pellido.

std::string UILobbyPanel::Nickname() const { return EscapeMarkup(Save()._SaveData.Nickname); }

void UILobbyPanel::ShowSpeech(const std::string& line) {
  // The tween of the previous line shares this text, and left running it would go on typing into
  // the new one. At 15 characters per second a line of 45 takes 3 seconds, and up to 75 fit into
  // the 5 seconds of a speech.
  KillTweens(kPellidoTextTween);
  _PellidoText.SetText("");
  speechBalloon_.Show();
  TypeTextAtSpeed(_PellidoText, line, kTypingSpeed).Eased(Ease::Linear).WithId(std::string(kPellidoTextTween));
}

void UILobbyPanel::HideSpeech() {
  KillTweens(kPellidoTextTween);
  speechBalloon_.Hide();
}

void UILobbyPanel::PlaySkinAnimation() {
  const SkinData* skin = Tables()._DicSkinData.Find(Save()._SaveData.Skin);
  // Played once, not looped. If the skin has no row or the figure lacks the animation, the present
  // one simply goes on.
  if (skin && _PellidoFigure.HasAnimation(skin->SpineAnimation))
    _PellidoFigure.Play(kPellidoTrack, skin->SpineAnimation, false);
}

void UILobbyPanel::ClickPellido() {
  // While a chest is waiting, its reminder keeps the balloon and clicks do nothing.
  if (_IsBubbleFloorRewardActive) return;
  // The earlier routine has to stop first, or its pending end would hide the new line too soon. A
  // visible call-out fades out, and its 60 seconds start again from 0.
  pellidoRoutine_.Stop();
  pellidoRoutine_ = Start(RoutinePellidoAnimation());
  if (_IsBubbleActive) Start(SetBubbleAnimation(kBubbleFadeSeconds, "fade_out", "None", false));
  _IsBubbleActive = false;
  _BubbleTimer = 0;
}

Routine UILobbyPanel::RoutinePellidoAnimation() {
  int line = 0;
  do {
    line = Rng().Range(0, kPellidoLineCount);
  } while (line == lastPellidoAnimationIndex || (line == kGuestLine && !IsGuest()) ||
           (line == kEventLine && !Save()._EventSaveData.IsActiveSeason()));

  if (line == 0) {
    _PellidoFigure.Play(kPellidoTrack, "Pellido_Think", false);
  } else if (line == 1) {
    _PellidoFigure.Play(kPellidoTrack, "Pellido_Victory", false);
  } else {
    PlaySkinAnimation();
  }
  ShowSpeech(Tr(Format("Dialog/Home_Pellido_{0:00}", line), Nickname()));
  lastPellidoAnimationIndex = line;
  co_await Seconds(kSpeechSeconds);
  speechBalloon_.Hide();
  _PellidoFigure.Play(kPellidoTrack, kIdleAnimation, true);
}

Routine UILobbyPanel::RoutineBubbleAnimation() {
  // Starting from cleared flags makes a waiting chest announce itself again at each showing.
  _BubbleFigure.node().Hide();
  _IsBubbleActive = false;
  _IsBubbleFloorRewardActive = false;
  while (node().IsShown()) {
    if (IsAbleFloorReward()) {
      if (_IsBubbleActive) {
        Start(SetBubbleAnimation(kBubbleFadeSeconds, "fade_out", "None", false));
        _IsBubbleActive = false;
      }
      // Entered once per waiting spell. The click routine is stopped so that it cannot hide this
      // line, and after 5 seconds only the figure returns to idle; the balloon stays until no
      // chest is waiting.
      if (!_IsBubbleFloorRewardActive) {
        pellidoRoutine_.Stop();
        _IsBubbleFloorRewardActive = true;
        ShowSpeech(Tr("Dialog/Reward_Left", Nickname()));
        PlaySkinAnimation();
        co_await Seconds(kSpeechSeconds);
        _PellidoFigure.Play(kPellidoTrack, kIdleAnimation, true);
      }
    } else if (!_IsBubbleActive) {
      // The last waiting chest has been opened: the reminder goes and the idle count starts from
      // 0.
      if (_IsBubbleFloorRewardActive) {
        _IsBubbleFloorRewardActive = false;
        HideSpeech();
        _PellidoFigure.Play(kPellidoTrack, kIdleAnimation, true);
        _BubbleTimer = 0;
      }
      // Counts only while neither call-out is up, and in unscaled time, so a changed game speed
      // does not alter the 60 seconds.
      _BubbleTimer += Time().unscaledDelta;
      if (_BubbleTimer >= kBubbleIdleSeconds) {
        _IsBubbleActive = true;
        Start(SetBubbleAnimation(kBubbleFadeSeconds, "fade_in", "idle", true));
      }
    }
    co_await NextFrame();
  }
}

// The strings are taken by value because the coroutine outlives the call; references to the
// caller's temporaries would dangle after the first wait.
Routine UILobbyPanel::SetBubbleAnimation(float duration, std::string start, std::string end, bool isLoop) {
  _BubbleFigure.node().Show();
  _BubbleFigure.Play(kBubbleTrack, start, false, 0);
  co_await Seconds(duration);
  // "None" is a marker and not an animation: it hides the figure after the fade. Any other name is
  // played next, as with "idle" after "fade_in".
  if (end == "None") {
    _BubbleFigure.node().Hide();
  } else {
    _BubbleFigure.Play(kBubbleTrack, end, isLoop, 0);
  }
}

Routine UILobbyPanel::RoutineTimerEvent() {
  // Hidden at first, so the event cannot be opened while the first-visit steps are still running.
  _EventButton.node().Hide();
  while (node().IsShown()) {
    const bool isActive = Save()._EventSaveData.IsActiveSeason();
    // Once the steps are done the button follows the season, and comparing first means that it is
    // touched only when the state changes.
    if (isCollectedDueDateReward && isOpenFirstAttendance && isCollectEventItemReturn &&
        _EventButton.node().IsShownSelf() != isActive)
      _EventButton.node().SetShown(isActive);
    co_await NextFrame();
  }
}

// --- Handlers.

void UILobbyPanel::OpenLounge() { services::Platform().device->OpenUrl(services::GetSettings().loungeAddress); }

// The buttons of screens that are still to come answer as a button bound to the update notice does.
void UILobbyPanel::SwitchTo(ePanelId screen) {
  if (IsMissing(screen)) return WaitUpdateButton();
  Screens().OpenPanel(screen);
}

void UILobbyPanel::Add(ePanelId popup) {
  if (IsMissing(popup)) return WaitUpdateButton();
  Screens().AddPanel(popup);
}

void UILobbyPanel::ToFloorSelect() { SwitchTo(ePanelId::FloorSelect); }
void UILobbyPanel::OpenInbox() { Add(ePanelId::Inbox); }
void UILobbyPanel::OpenMission() { Add(ePanelId::Mission); }
void UILobbyPanel::OpenInventory() { Add(ePanelId::Inventory); }
void UILobbyPanel::OpenAttendacneRegular() { Add(ePanelId::AttendanceRegular); }

void UILobbyPanel::OpenAttendacneLimited(int type) {
  // The type is set before the popup is added, so that it opens on the right campaign. Without the
  // panel this is skipped and Add shows the update notice.
  if (auto* panel = Screens().GetUIPanel<UIAttendanceLimitedPanel>(ePanelId::AttendanceLimited))
    panel->SetAttendance(type);
  Add(ePanelId::AttendanceLimited);
}

void UILobbyPanel::OpenEvent() { SwitchTo(ePanelId::EventMission); }
void UILobbyPanel::WaitUpdateButton() { Screens().ShowErrorMessage(Tr("System/Wait_Update")); }

bool UILobbyPanel::DeviceBack() {
  // Back does not close the lobby; it offers the exit popup when going back is allowed, and the
  // result is false either way.
  if (IsDeviceBackAble()) Add(ePanelId::Exit);
  return false;
}

}  // namespace pellido
