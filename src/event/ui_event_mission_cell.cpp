/*
 * Draws a mission row and acts on its buttons. SetCell notes the mission's index and the current
 * day, and Fill sets texts, bar and buttons from the data handed in. A tap does not trust what was
 * drawn: GoTo, Achieve and WatchAdvert fetch the live record through Record and do nothing when it
 * returns null. Claiming pays the reward, marks the record, saves and then rebuilds the whole
 * panel, which replaces this row too.
 */
#include "event/ui_event_mission_cell.h"

#include "backend/sdk_manager.h"
#include "event/ui_event_mission_panel.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/ui_reward_cell.h"
#include "lobby/home/quick_manager.h"
#include "lobby/home/ui_ads_icon.h"
#include "lobby/missions/ui_mission_cell.h"

namespace pellido {
namespace {

constexpr float kRewardSize = 156;
constexpr Vec2 kButton{220, 120};
// The row spans -460 to 460. The reward ends at -280 and the button starts at 216, so a text 440
// wide centred on -40 runs from -260 to 180 and clears both.
constexpr float kTextX = -40;  // between the reward and the button
constexpr float kTextWidth = 440;

GameDataManager& Save() { return GameDataManager::getInstance(); }

// Going past the target counts as complete, and a target of zero is complete from the start.
bool IsComplete(const EventMissionSaveData& data) { return data.AchieveValue >= data.AchieveCondition; }

// The panel is looked up by its id at each call, so this works from callbacks that outlive the
// row.
void RefreshScreen() {
  if (auto* panel = UIManager::getInstance().GetUIPanel<UIEventMissionPanel>(ePanelId::EventMission)) panel->Refresh();
}

}  // namespace

// The three buttons and the done stamp are laid on the same spot at the right end; Fill decides by
// the mission's state which of them show.
UIEventMissionCell::UIEventMissionCell()
    : _RewardCell(node()
                      .AddChild("Reward", {-kSize.x / 2 + 24 + kRewardSize / 2, 0}, {kRewardSize, kRewardSize})
                      .Add<UIRewardCell>()),
      _TitleText(Kit::AddLabel(node(), "Title", MissionText::kTitle, {kTextX, 42}, {kTextWidth, 100})),
      _AchieveSlider(Kit::AddBar(node(), "Progress", Tone::Mint, {kTextX, -52}, {kTextWidth, 42})),
      _AchieveText(Kit::AddLabel(_AchieveSlider.node(), "Count", MissionText::kCount, {}, {kTextWidth - 10, 42})),
      _ButtonImage(Kit::AddPlate(node(), "Plate", Kit::Surface::Card, {}, kSize)),
      _ButtonSprites{GetSprite("ui/card"), GetSprite("ui/paper")},
      _GoToButton(Kit::AddButton(node(), "GoTo", Tone::Sky, {kSize.x / 2 - 24 - kButton.x / 2, 0}, kButton,
                                 "Meta/Mission_GoTo")),
      _AchieveButton(Kit::AddButton(node(), "Achieve", Tone::Sun, {kSize.x / 2 - 24 - kButton.x / 2, 0}, kButton,
                                    "Meta/Mission_Claim")),
      _AdsButton(Kit::AddButton(node(), "Ads", Tone::Violet, {kSize.x / 2 - 24 - kButton.x / 2, 0}, kButton,
                                "Event/Mission_Watch")),
      _Complete(node().AddChild("Complete", {kSize.x / 2 - 24 - kButton.x / 2, 0}, kButton)) {
  node().Sized(kSize);
  // The plate goes under everything else of the row.
  _ButtonImage.node().SetSiblingIndex(0);
  AddAdsMark(_AdsButton.face(), {-kButton.x / 2 + 40, 4}, {52, 52});
  // The label moves 26 to the right and shrinks to 150 wide, leaving the left of the button to the
  // advert mark.
  _AdsButton.label.node().Place(Anchor::Centre, {26, 4}, {kButton.x - 70, kButton.y - 30});
  Kit::AddPicture(_Complete, "Stamp", "lobby/stamp", {}, {120, 120});
  Kit::AddLabel(_Complete, "Label", TextStyles::Number.Sized(34), {0, -50}, {kButton.x, 44}, "Meta/Mission_Done");
  for (ThemedButton* button : {&_GoToButton, &_AchieveButton, &_AdsButton}) button->label.style.size = 40;
  _GoToButton.SetListener([this] { GoTo(); });
  _AchieveButton.SetListener([this] { Achieve(); });
  _AdsButton.SetListener([this] { WatchAdvert(); });
}

std::string UIEventMissionCell::TitleOf(const EventMissionSaveData& data) {
  // The text key comes from the mission type alone: type 5 gives EventMission_305000.
  const std::string key = Format("Mission/EventMission_{0}", data.GetIndexType() * 1000 + 300000);
  switch (static_cast<eEventMission>(data.GetIndexType())) {
    case eEventMission::GameStartWithEquipment:
      // For this kind AchieveCondition is an equipment index, so it is turned into a name before
      // it goes into the title.
      return Tr(key, Tr(Format("Equipment/Equipment_{0}", data.AchieveCondition)), data.AchieveValue);
    case eEventMission::GameStartWithSkin: {
      const SkinData* skin = DataManager::getInstance()._DicSkinData.Find(data.AchieveCondition);
      // A skin without a table row leaves an empty name in the title.
      return Tr(key, skin ? Tr("Item/" + skin->LocalKey_Title) : std::string(), data.AchieveValue);
    }
    default: return Tr(key, data.AchieveCondition, data.AchieveValue);
  }
}

std::string UIEventMissionCell::ProgressOf(const EventMissionSaveData& data) {
  switch (static_cast<eEventMission>(data.GetIndexType())) {
    // These two hold an equipment or skin index as their target: done or not is all there is to show.
    case eEventMission::GameStartWithEquipment:
    case eEventMission::GameStartWithSkin: return Format("{0}/1", data.AchieveValue == data.AchieveCondition ? 1 : 0);
    default: return Format("{0}/{1}", data.AchieveValue, data.AchieveCondition);
  }
}

// Null comes back in three cases: index 0, a DailyUpdate other than the one stored when the row
// was drawn, or an index missing from the save. Otherwise the pointer leads into the save itself,
// so what Achieve writes through it is what gets saved.
EventMissionSaveData* UIEventMissionCell::Record() const {
  if (index_ == 0 || Save()._SaveData.DailyUpdate != day_) return nullptr;
  return Save()._EventMissions.Find(index_);
}

void UIEventMissionCell::SetCell(const EventMissionSaveData& data) {
  const EventSurgeryMissionData* row = DataManager::getInstance()._DicEventSurgeryMissionData.Find(data.Index);
  // Without a table row the cell keeps its earlier look and index, so callers should check for the
  // row first, as RefreshCells does.
  if (!row) return;
  index_ = data.Index;
  day_ = Save()._SaveData.DailyUpdate;
  Fill(data, row->Reward_0());
}

void UIEventMissionCell::SetSampleCell(const EventMissionSaveData& data, const Item& reward) {
  // Index 0 makes Record return null, which disarms all three buttons. Resetting it matters for a
  // pooled cell that may still carry a real mission.
  index_ = 0;
  day_.clear();
  Fill(data, reward);
}

void UIEventMissionCell::Fill(const EventMissionSaveData& data, const Item& reward) {
  _RewardCell.SetCell(reward, UIRewardCell::eRewardType::None, nullptr);
  // Both bindings capture a copy of the record, so the texts can be made again after the daily
  // reset has replaced the original.
  _TitleText.Bind([data] { return TitleOf(data); });
  _AchieveText.Bind([data] { return ProgressOf(data); });
  // A target of zero or less shows a full bar instead of dividing by it; 3 of 4 fills 0.75.
  _AchieveSlider.SetValue(data.AchieveCondition > 0 ? float(data.AchieveValue) / float(data.AchieveCondition) : 1.f);

  // Claimed wins over complete: a claimed mission shows only the stamp, a complete one the claim
  // button, and the go-to and advert buttons are left for missions still under way.
  const bool isClaimed = data.IsAchieve, isComplete = IsComplete(data), isClaimable = isComplete && !isClaimed;
  const bool isAdvert = data.GetIndexType() == static_cast<int>(eEventMission::ShowAds);
  _ButtonImage.sprite = _ButtonSprites[isClaimable ? 1 : 0];
  _GoToButton.node().SetShown(!isClaimed && !isComplete && data.IsGo());
  _AchieveButton.node().SetShown(isClaimable);
  _AchieveSlider.node().SetShown(!isClaimed);
  _Complete.SetShown(isClaimed);
  _AdsButton.node().SetShown(isAdvert && !isClaimed && !isComplete);
}

void UIEventMissionCell::GoTo() {
  if (const EventMissionSaveData* record = Record())
    QuickManager::getInstance().Quick(static_cast<eEventMission>(record->GetIndexType()));
}

void UIEventMissionCell::Achieve() {
  UIManager& ui = UIManager::getInstance();
  // With the reward panel already up, a second tap is ignored.
  if (ui.GetNowPanelId() == ePanelId::Reward) return;
  EventMissionSaveData* record = Record();
  if (!record || record->IsAchieve || !IsComplete(*record)) return;
  const EventSurgeryMissionData* row = DataManager::getInstance()._DicEventSurgeryMissionData.Find(record->Index);
  if (!row) return;
  // Only this mission type is paid and marked here; for another one the tap just redraws the list.
  if (record->MissionType == eMissionType::EventMission) {
    ui.ProductGiveOpenRewardPanel(row->Reward_0(), eGAEventId::EventMissionReward, true, "");
    // The claim does not depend on the SDK: with no instance the event is skipped, and the mission
    // is still marked and saved.
    if (SDKManager* sdk = SDKManager::FindInstance()) sdk->SendEvent(Format("Event:Mission:Achieve:{0}", row->Index));
    // Set before the save, so that the stored data already counts the mission as claimed.
    record->IsAchieve = true;
    Save().SaveGameDataEvent();
  }
  // This cell goes back to the pool in the refresh: nothing of it is used after.
  RefreshScreen();
}

void UIEventMissionCell::WatchAdvert() {
  const EventMissionSaveData* record = Record();
  if (!record || record->IsAchieve || IsComplete(*record)) return;
  // The advert may end after the day has turned: the count then goes to the day it ends on, as any advert does.
  SDKManager::getInstance().ShowVideo(
      [] {
        // The callback captures nothing of the cell, because the row may be replaced while the
        // advert plays. It counts by mission kind and finds the panel anew.
        Save().AddMissionValue(eEventMission::ShowAds, 1);
        Save().SaveGameDataEvent();
        RefreshScreen();
      },
      nullptr);
}

}  // namespace pellido
