// Notices the change of the server date and renews the daily state once per new day, keeps the five daily counters,
// and answers the date questions of every daily, dated and timed rule. Server time is the device's local time
// corrected by the gap to the server, so a day ends at local midnight.
#pragma once

#include <boost/describe.hpp>

#include "foundation/singleton.h"

namespace pellido {

class DailyTimeManager : public SingletonPersistent<DailyTimeManager> {
 public:
  enum class eDailyValue {
    PurchaseApWithAdCount,
    PurchaseApWithGemCount,
    PerformanceRefreshAdsPlay,
    PerformanceRefreshAdsCount,
    PerformanceRefreshGemCount,
    MAX
  };
  BOOST_DESCRIBE_NESTED_ENUM(eDailyValue, PurchaseApWithAdCount, PurchaseApWithGemCount, PerformanceRefreshAdsPlay,
                             PerformanceRefreshAdsCount, PerformanceRefreshGemCount, MAX)

  static constexpr const char* _DAILY_VALUE_KEY = "DailyValue";

  // The counters are kept on the device at once.
  static int AddDailyValue(eDailyValue type, int value);
  static int GetDailyValue(eDailyValue type);
  static void SetDailyValue(eDailyValue type, int value);
  static std::string GetDailyValueToString(eDailyValue type);
  static void DailyReset() { ResetAllDailyValue(); }
  static void ResetAllDailyValue();

  // From server now to the next midnight of server time.
  static TimeSpan GetDailyRemainTime();
  // True for the minimum date; else once server now has reached the midnight that starts the day `day` days later.
  static bool IsNextDay(DateTime date, int day);
  // Exactly "yyyy-MM-ddTHH:mm:ss"; anything else is the minimum date.
  static DateTime GetDateTimeParse(std::string_view text);
  static std::string ToSavedText(DateTime time) { return time.ToString(DateTime::kIsoPattern); }

  // The daily routine: once signed in with the tables and the saved state loaded, the daily update, then a check of
  // the date every second of game time.
  Routine DailyTimeCheck();
  // On a new server date, in either direction: the counters go to 0 and the daily update and reset run.
  void DailyCheck();

 private:
  void OnFirstRun() override;
};

// Server now, which every daily and timed rule reads.
DateTime ServerNow();

}  // namespace pellido
