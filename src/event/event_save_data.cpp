/*
 * Reads and updates the event's saved counters and lists. Per-kind lists may be shorter than the
 * kind asked for and grow on first use, so even the item getters can change saved data. A new
 * stage clears the moves, the movement adverts and the reward tally, while the daily reset clears
 * the hint and tool advert counts. The advert dates outlive both, so a running delay carries over.
 */
#include "event/event_save_data.h"

#include "event/event_surgery_method.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/daily_time_manager.h"

namespace pellido {
namespace {

// Grows a per-kind list up to `index`, so that asking for a kind never reads past the end.
template <class T>
T& Entry(std::vector<T>& list, int index, const T& filler) {
  // Callers rule out negative indexes first. With one entry and index 2, the list grows to three,
  // and entries 1 and 2 get the filler. The next growth may move the entries, so use the reference
  // at once.
  if (list.size() <= static_cast<size_t>(index)) list.resize(index + 1, filler);
  return list[index];
}

std::string NeverText() { return DailyTimeManager::ToSavedText(DateTime{}); }

// Writes the "never" text back into an empty field, which is why the date getters are not const.
DateTime ReadOrFill(std::string& text) {
  if (text.empty()) text = NeverText();
  return DailyTimeManager::GetDateTimeParse(text);
}

const EventSugeryConfig& Config() { return DataManager::getInstance()._EventSugeryConfigData; }

}  // namespace

bool EventSaveData::IsActiveSeason() const {
  const EventSurgerySeasonData* season =
      DataManager::getInstance()._DicEventSurgerySeasonData->Find(CurrentEventSeason);
  return season && season->IsActiveSeason(ServerNow());
}

void EventSaveData::ResetTileMap(int stage) {
  CurrentEventMovement = 0;
  MovementAdsCount = 0;
  CurrentEventStage = stage;
  // The board must be stored before the enemies are made, because CreateEnemyMap reads it from
  // GameDataManager's event data rather than taking it as an argument.
  SurgeryTileMap = EventSurgeryMethod::CreateTileMap(stage);
  SurgeryEnemy = EventSurgeryMethod::CreateEnemyMap(stage);
  CollectedRewardBox.clear();
}

void EventSaveData::DailyResetData() {
  HintAdsCount = 0;
  std::ranges::fill(ItemAdsCount, 0);
}

void EventSaveData::DailyAddItem() {
  if (IsActiveSeason()) AddItemAmount(0, Config().ItemDailyAddCount);
}

int EventSaveData::GetItemAmount(int index) { return index < 0 ? 0 : Entry(ItemAmount, index, 0); }
void EventSaveData::AddItemAmount(int index, int amount) {
  if (index >= 0) Entry(ItemAmount, index, 0) += amount;
}
int EventSaveData::GetItemAdsCount(int index) { return index < 0 ? 0 : Entry(ItemAdsCount, index, 0); }
void EventSaveData::AddItemAdsCount(int index, int amount) {
  if (index >= 0) Entry(ItemAdsCount, index, 0) += amount;
}

DateTime EventSaveData::GetItemAdsDateTime(int index) {
  return index < 0 ? DateTime{} : ReadOrFill(Entry(ItemAdsDateTime, index, NeverText()));
}
void EventSaveData::SetItemAdsDateTime(int index, DateTime time) {
  if (index >= 0) Entry(ItemAdsDateTime, index, NeverText()) = DailyTimeManager::ToSavedText(time);
}
DateTime EventSaveData::GetMovementAdsDateTime() { return ReadOrFill(MovementAdsDateTime); }
DateTime EventSaveData::GetHintAdsDateTime() { return ReadOrFill(HintAdsDateTime); }

int EventSaveData::GetYetCollectedEnemyCount() const {
  return static_cast<int>(std::ranges::count_if(SurgeryEnemy, [](const auto& enemy) { return !enemy.IsColleted; }));
}

// Both halves must hold: with 30 moves and a limit of 2 adverts, 30 digs after one advert is not
// yet over, but after two it is.
bool EventSaveData::IsOverMovementCount() const {
  const EventSurgeryData* stage = DataManager::getInstance()._DicEventSurgeryData.Find(CurrentEventStage);
  const int movement = stage ? stage->Movement : 0;
  return MovementAdsCount >= Config().MovementAdsStageLimit && CurrentEventMovement >= movement;
}

int EventSaveData::GetCollectedRewardCount(int index) const {
  const auto found = std::ranges::find(CollectedRewardBox, index, &EventRewardBox::Index);
  return found == CollectedRewardBox.end() ? 0 : found->Count;
}

void EventSaveData::AddCollectedRewardCount(int index, int count) {
  const auto found = std::ranges::find(CollectedRewardBox, index, &EventRewardBox::Index);
  if (found == CollectedRewardBox.end()) {
    CollectedRewardBox.push_back({index, count});
  } else {
    found->Count += count;
  }
}

EventMissionSaveData::EventMissionSaveData(eMissionType type, const EventSurgeryMissionData& data)
    : Index(data.Index), MissionType(type), AchieveCondition(data.Condition) {}

bool EventMissionSaveData::IsGo() const {
  if (MissionType != eMissionType::EventMission) return true;
  // The kind is the index's thousands, modulo 100: 104001 gives 104, then 4, which is GameLogin,
  // so the answer is false.
  const auto kind = static_cast<eEventMission>(GetIndexType());
  return kind != eEventMission::ShowAds && kind != eEventMission::GameLogin;
}

}  // namespace pellido
