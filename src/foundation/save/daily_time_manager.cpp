#include "foundation/save/daily_time_manager.h"

#include "services/preferences/preference_store.h"

namespace pellido {

std::string DailyTimeManager::GetDailyValueToString(eDailyValue type) {
  return _DAILY_VALUE_KEY + std::string(boost::describe::enum_to_string(type, "MAX"));
}

int DailyTimeManager::GetDailyValue(eDailyValue type) {
  return services::HashedPrefs().GetInt(GetDailyValueToString(type));
}

void DailyTimeManager::SetDailyValue(eDailyValue type, int value) {
  services::HashedPrefs().SetInt(GetDailyValueToString(type), value);
}

int DailyTimeManager::AddDailyValue(eDailyValue type, int value) {
  const int sum = GetDailyValue(type) + value;
  SetDailyValue(type, sum);
  return sum;
}

void DailyTimeManager::ResetAllDailyValue() {
  for (int each = 0; each < static_cast<int>(eDailyValue::MAX); ++each)
    SetDailyValue(static_cast<eDailyValue>(each), 0);
}

TimeSpan DailyTimeManager::GetDailyRemainTime() {
  const DateTime now = ServerNow();
  return now.Date().AddDays(1) - now;
}

bool DailyTimeManager::IsNextDay(DateTime date, int day) {
  if (date == DateTime{}) return true;
  return ServerNow() >= date.Date().AddDays(day);
}

DateTime DailyTimeManager::GetDateTimeParse(std::string_view text) {
  return DateTime::Parse(text, DateTime::kIsoPattern).value_or(DateTime{});
}

}  // namespace pellido
