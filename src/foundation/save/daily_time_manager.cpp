/*
 * Keeps the daily counters as single entries in the hashed preference store and runs the routine
 * that notices a new server date. The routine waits until sign-in, tables and saved state are
 * ready, renews once, then compares the stored date with server now about once a second. The date
 * helpers share the minimum date as their mark for no usable date.
 */
#include "foundation/save/daily_time_manager.h"

#include "backend/user_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
#include "services/preferences/preference_store.h"

namespace pellido {

// The enumerator's name is part of the stored key, as in "DailyValuePurchaseApWithAdCount", so
// renaming one loses its saved count.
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
  // Relies on the enumerators running from 0 without gaps and MAX staying last.
  for (int each = 0; each < static_cast<int>(eDailyValue::MAX); ++each)
    SetDailyValue(static_cast<eDailyValue>(each), 0);
}

TimeSpan DailyTimeManager::GetDailyRemainTime() {
  // Read once, so both uses agree across midnight: 23:59:30 gives 30 seconds, and midnight itself
  // gives a full day.
  const DateTime now = ServerNow();
  return now.Date().AddDays(1) - now;
}

bool DailyTimeManager::IsNextDay(DateTime date, int day) {
  if (date == DateTime{}) return true;
  // With `day` 1, 22:00 on the 10th turns true at 00:00 on the 11th, two hours later.
  return ServerNow() >= date.Date().AddDays(day);
}

DateTime DailyTimeManager::GetDateTimeParse(std::string_view text) {
  return DateTime::Parse(text, DateTime::kIsoPattern).value_or(DateTime{});
}

void DailyTimeManager::OnFirstRun() {
  // A copy that found the manager already running has removed itself and must not run a second routine.
  if (IsDestroyQueued()) return;
  Start(DailyTimeCheck());
}

Routine DailyTimeManager::DailyTimeCheck() {
  co_await Until([] {
    // Asking the sign-in manager for its instance would make one; only a running sign-in counts.
    const auto* user = AppState<InstanceOf<Quenda::Auth::UserManager>>().instance.Get();
    return user && user->IsLoggedIn && DataManager::_IsPulled() && GameDataManager::_IsPulled();
  });
  co_await NextFrame();
  GameDataManager::getInstance().DailyUpdateData();
  while (true) {
    co_await Seconds(1);  // game time, so a frozen run holds the check
    DailyCheck();
  }
}

void DailyTimeManager::DailyCheck() {
  GameDataManager& data = GameDataManager::getInstance();
  const DateTime now = ServerNow();
  if (data._SaveData.DailyUpdateDate().Date() == now.Date()) return;
  // Stamped before the renewal, so the next check finds the dates equal and does not renew again.
  data._SaveData.DailyUpdate = ToSavedText(now);
  DailyReset();
  data.DailyUpdateData();
  data.DailyResetData();
}

}  // namespace pellido
