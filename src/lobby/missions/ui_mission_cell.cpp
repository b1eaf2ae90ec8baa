/*
 * Fills one row of the missions list from a saved record, and turns a press on its button into a
 * jump or a claimed reward. SetCell copies the kind, index and reset day out of the record, and
 * Record later uses these to find the live one again, so the row keeps no pointer into the save. A
 * claim hands out the reward, then changes the record, then refreshes the missions popup and the
 * lobby, in that order.
 */
#include "lobby/missions/ui_mission_cell.h"

#include "backend/sdk_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/alert_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "lobby/home/quick_manager.h"
#include "lobby/home/ui_lobby_panel.h"
#include "lobby/missions/ui_mission_panel.h"

namespace pellido {
namespace {

constexpr float kRewardSize = 150;
constexpr Vec2 kButton{210, 112};
constexpr float kTextX = -45;  // between the reward and the button
// Centred on kTextX this spans -255 to 165; the reward ends at -280 and the button starts at 220.
constexpr float kTextWidth = 420;

// Without an SDK manager the event is dropped, and the claim that sent it goes on.
void SendEvent(const std::string& name) {
  if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(name);
}

}  // namespace

UIMissionCell::UIMissionCell()
    : _ButtonImage(Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize)),
      _ButtonSprites{GetSprite("ui/card"), GetSprite("ui/paper")},
      _RewardCell(node()
                      .AddChild("Reward", {-kSize.x / 2 + 20 + kRewardSize / 2, 0}, {kRewardSize, kRewardSize})
                      .Add<UIRewardCell>()),
      _AchievementLevel(node().AddChild("Step").Place(Anchor::TopLeft, {6, -6}, {74, 74})),
      _AchievementLevelText(Kit::AddLabel(_AchievementLevel, "Label", TextStyles::Number.Sized(34), {}, {60, 50})),
      _TitleText(Kit::AddLabel(node(), "Title", MissionText::kTitle, {kTextX, 40}, {kTextWidth, 100})),
      _AchieveSlider(Kit::AddBar(node(), "Progress", Tone::Mint, {kTextX, -50}, {kTextWidth, 40})),
      _AchieveText(Kit::AddLabel(_AchieveSlider.node(), "Count", MissionText::kCount, {}, {kTextWidth - 10, 40})),
      _GoToButton(Kit::AddButton(node(), "GoTo", Tone::Sky, {kSize.x / 2 - 20 - kButton.x / 2, 0}, kButton,
                                 "Meta/Mission_GoTo")),
      _AchieveButton(Kit::AddButton(node(), "Achieve", Tone::Sun, {kSize.x / 2 - 20 - kButton.x / 2, 0}, kButton,
                                    "Meta/Mission_Claim")),
      _Complete(node().AddChild("Complete", {kSize.x / 2 - 20 - kButton.x / 2, 0}, kButton)) {
  // The go-to button, the claim button and the stamp all take the same place, so SetCell must show
  // at most one of them.
  node().Sized(kSize);
  _AchievementLevel.Add<Image>("ui/level_badge");
  Kit::AddPicture(_Complete, "Stamp", "lobby/stamp", {}, {120, 120});
  Kit::AddLabel(_Complete, "Label", TextStyles::Number.Sized(34), {0, -48}, {kButton.x, 44}, "Meta/Mission_Done");
  _GoToButton.label.style.size = 40;
  _AchieveButton.label.style.size = 40;
  _GoToButton.SetListener([this] { GoTo(); });
  _AchieveButton.SetListener([this] { Achieve(); });
}

// Looks the record up by kind, then accepts it only if it still is what SetCell saw. An
// achievement keeps its kind while its index climbs, so once a claim has moved index 7 on to 8, a
// row drawn for 7 gets null.
MissionSaveData* UIMissionCell::Record() const {
  GameDataManager& save = GameDataManager::getInstance();
  MissionSaveData* record = type_ == eMissionType::Achievement
                                ? save._Achievements.Find(static_cast<eAchievement>(kind_))
                                : save._DailyMissions.Find(static_cast<eDailyMission>(kind_));
  if (type_ == eMissionType::DailyMission && save._SaveData.DailyUpdate != day_) return nullptr;
  return record && record->Index == index_ ? record : nullptr;
}

// An index without a table row returns before anything changes, and the cell keeps what it showed;
// the popup skips such records before it makes a cell.
void UIMissionCell::SetCell(const MissionSaveData& data) {
  const MissionData* row = DataManager::getInstance()._DicMissionData.Find(data.Index);
  if (!row) return;
  type_ = data.MissionType;
  kind_ = data.GetIndexType();
  index_ = data.Index;
  day_ = GameDataManager::getInstance()._SaveData.DailyUpdate;
  _RewardCell.SetCell(row->Reward_0(), UIRewardCell::eRewardType::None, nullptr);

  const int condition = data.AchieveCondition, value = data.AchieveValue;
  if (row->Type == static_cast<int>(eMissionType::Achievement)) {
    _AchievementLevel.Show();
    // The last two digits of the index are the step within its line: an index ending in 07 shows
    // 7.
    _AchievementLevelText.SetLiteral(std::to_string(data.Index % 100));
    // Built from the kind alone, so the steps of one line share a title: kind 3 gives
    // Mission/Achievement_203000.
    const std::string key = Format("Mission/Achievement_{0}", 200000 + kind_ * 1000);
    if (kind_ == static_cast<int>(eAchievement::MergeEquipment)) {
      // The merge line counts grades: its target reads as the grade's name.
      _TitleText.Bind([key, condition, value] { return Tr(key, Tr(Format("Equipment/Grade_{0}", condition)), value); });
    } else {
      _TitleText.SetTerm(key, condition, value);
    }
  } else {
    _AchievementLevel.Hide();
    _TitleText.SetTerm(Format("Mission/DailyMission_{0}", 100000 + kind_ * 1000), condition, value);
  }
  // A target of zero or less fills the bar instead of being divided by; 30 of 120 gives 0.25.
  _AchieveSlider.SetValue(condition > 0 ? float(value) / float(condition) : 1.f);
  _AchieveText.SetLiteral(Format("{0}/{1}", value, condition));

  const bool isClaimed = data.IsAchieve, isComplete = data.IsComplete(), isClaimable = isComplete && !isClaimed;
  _ButtonImage.sprite = _ButtonSprites[isClaimable ? 1 : 0];
  _GoToButton.node().SetShown(!isClaimed && !isComplete && data.IsGo());
  _AchieveButton.node().SetShown(isClaimable);
  _AchieveSlider.node().SetShown(!isClaimed);
  _Complete.SetShown(isClaimed);
}

// kind_ is a plain number that belongs to one of two enums, so type_ has to choose the cast, and
// with it the overload of Quick.
void UIMissionCell::GoTo() {
  if (type_ == eMissionType::Achievement) {
    QuickManager::getInstance().Quick(static_cast<eAchievement>(kind_));
  } else {
    QuickManager::getInstance().Quick(static_cast<eDailyMission>(kind_));
  }
}

// The checks all come before the first change, so a press that fails one of them pays nothing and
// leaves the record as it was.
void UIMissionCell::Achieve() {
  UIManager& ui = UIManager::getInstance();
  if (ui.GetNowPanelId() == ePanelId::Reward) return;
  // The live record, so that a row drawn before midnight cannot pay for a day that is over.
  MissionSaveData* record = Record();
  if (!record || record->IsAchieve || !record->IsComplete()) return;
  const TableOf<MissionData>& rows = DataManager::getInstance()._DicMissionData;
  const MissionData* row = rows.Find(record->Index);
  if (!row) return;
  // Copied now because an achievement's record->Index may be overwritten below, while the events
  // must name the step that was claimed.
  const int claimed = record->Index;
  AlertManager& alerts = AlertManager::getInstance();
  GameDataManager& save = GameDataManager::getInstance();
  if (record->MissionType == eMissionType::Achievement) {
    ui.ProductGiveOpenRewardPanel(row->Reward_0(), eGAEventId::AchievementReward, true, "");
    SendEvent(Format("Mission:Achievement:Achieve:{0}", claimed));
    // The next step is the row numbered one higher. If it exists, the record takes its index and
    // target but keeps the progress: 50 of 30 becomes 50 of 100. Without one the line is finished,
    // and only then is the record marked as claimed.
    if (const MissionData* next = rows.Find(claimed + 1)) {
      record->Index = next->Index;
      record->AchieveCondition = next->Condition;
    } else {
      record->IsAchieve = true;
      SendEvent(Format("Mission:Achievement:Max:{0}", claimed));
      alerts.RefreshListener(eAlert::Home_QuestTapAchieve);
    }
  } else {
    ui.ProductGiveOpenRewardPanel(row->Reward_0(), eGAEventId::DailyMissionReward, true, "");
    record->IsAchieve = true;
    // A daily claim also counts as progress for the mission that asks for completed dailies.
    save.AddMissionValue(eDailyMission::CompleteDailyMission, 1);
    SendEvent(Format("Mission:DailyMission:Achieve:{0}", claimed));
    alerts.RefreshListener(eAlert::Home_QuestTapDaily);
  }
  // This cell goes back to the pool in the refresh: nothing of it is used after.
  if (auto* panel = ui.GetUIPanel<UIMissionPanel>(ePanelId::Mission)) panel->Refresh();
  if (auto* lobby = ui.GetUIPanel<UILobbyPanel>(ePanelId::Lobby)) lobby->RefreshMission();
}

}  // namespace pellido
