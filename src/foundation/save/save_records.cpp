/*
 * Gives the saved records their behaviour. Times are kept as text and parsed again at each read,
 * so the text is the only state to keep right. Deals store a start and a length, from which the
 * end, the sale window and the time left are worked out. Attendance lists grow on first access,
 * reads included.
 */
#include "foundation/save/save_records.h"

#include <fmt/format.h>

#include "foundation/save/daily_time_manager.h"

namespace pellido {

DateTime SaveData::DailyUpdateDate() const { return DailyTimeManager::GetDateTimeParse(DailyUpdate); }

// An empty key matches any part with nothing worn, so pass the key of a real piece.
bool EquipmentSelect::IsEquip(const std::string& key) const {
  for (const std::string* worn :
       {&HairPartKey, &WeaponPartKey, &AccessoryPartKey, &TopPartKey, &PantsPartKey, &ShoesPartKey}) {
    if (*worn == key) return true;
  }
  return false;
}

// The text is copied into FirstBuyTime and then moved into LastBuyTime. This depends on
// FirstBuyTime being declared first, as members are initialised in declaration order.
ShopItemData::ShopItemData(int productId, int buyCount, std::string buyTime)
    : ProductId(productId), BuyCount(buyCount), FirstBuyTime(buyTime), LastBuyTime(std::move(buyTime)) {}

void ShopItemData::AddBuyCount(int buyCount, std::string buyTime) {
  BuyCount += buyCount;
  LastBuyTime = std::move(buyTime);
}

ShopTimerData::ShopTimerData(int productId, DateTime startDate, int endTimer, int param)
    : ProductId(productId),
      StartDateTime(DailyTimeManager::ToSavedText(startDate)),
      EndTimer(endTimer),
      Parameter(param) {}

DateTime ShopTimerData::StartDate() const { return DailyTimeManager::GetDateTimeParse(StartDateTime); }
// A deal started at 10:00 with an EndTimer of 24 ends at 10:00 the next day.
DateTime ShopTimerData::EndDate() const { return StartDate().AddHours(EndTimer); }

bool ShopTimerData::IsSale() const {
  // Read once so that both comparisons use the same moment.
  const DateTime now = ServerNow();
  return StartDate() < now && now <= EndDate();
}

// Negative once the deal is over.
TimeSpan ShopTimerData::RemainTime() const { return EndDate() - ServerNow(); }

std::string ShopTimerData::GetTimerStr() const {
  const TimeSpan remain = RemainTime();
  // With 1 day, 2 hours and 5 minutes left this gives "02:05:00".
  return fmt::format("{:02}:{:02}:{:02}", remain.Hours(), remain.Minutes(), remain.Seconds());
}

// Type 2 on empty lists makes three entries in each. The lists are checked separately, since a
// loaded save may hold them in different lengths. Negative types leave before the cast, which
// would turn them into huge sizes.
void AttendanceSaveData::Grow(int type) {
  if (type < 0) return;
  const auto size = static_cast<size_t>(type) + 1;
  if (AttendIndexs.size() < size) AttendIndexs.resize(size, 0);
  if (LastAttends.size() < size) LastAttends.resize(size);
}

int AttendanceSaveData::GetAttendIndex(int type) {
  Grow(type);
  return type < 0 ? 0 : AttendIndexs[type];
}

void AttendanceSaveData::SetAttendIndex(int type, int value) {
  Grow(type);
  if (type >= 0) AttendIndexs[type] = value;
}

DateTime AttendanceSaveData::GetLastAttendDate(int type) {
  Grow(type);
  if (type < 0) return {};
  // A type never collected gets the text of a default date, so the parser has a real date to read.
  if (LastAttends[type].empty()) LastAttends[type] = DailyTimeManager::ToSavedText(DateTime{});
  return DailyTimeManager::GetDateTimeParse(LastAttends[type]);
}

void AttendanceSaveData::SetLastAttendDate(int type, DateTime time) {
  Grow(type);
  if (type >= 0) LastAttends[type] = DailyTimeManager::ToSavedText(time);
}

bool AttendanceSaveData::IsAttendable(int type) { return DailyTimeManager::IsNextDay(GetLastAttendDate(type), 1); }

// The type comes before the index here, the reverse of the field order.
MissionSaveData::MissionSaveData(eMissionType type, int index, int condition, int value)
    : Index(index), MissionType(type), AchieveCondition(condition), AchieveValue(value) {}

// Kind numbers repeat between mission types, so the type is checked first. Index 107003 is kind
// 107 mod 100 = 7: no shortcut as a daily mission or an achievement, but one as an event mission.
bool MissionSaveData::IsGo() const {
  constexpr int kCompleteDailyMission = 1, kBuyDailyProduct = 7, kGameLogin = 7, kSetEquipment = 9;
  const int kind = GetIndexType();
  if (MissionType == eMissionType::DailyMission) return kind != kCompleteDailyMission && kind != kBuyDailyProduct;
  if (MissionType == eMissionType::Achievement) return kind != kGameLogin && kind != kSetEquipment;
  return true;
}

}  // namespace pellido
