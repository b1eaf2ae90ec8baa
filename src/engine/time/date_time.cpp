/*
 * Converts between tick counts and calendar fields, with the date library handling months and leap
 * years. Parse and ToString walk a pattern in the same way, one run of equal letters at a time: a
 * run of a field letter is a number as wide as the run, and any other run is literal text.
 */
#include "engine/time/date_time.h"

#include <date/date.h>
#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

constexpr date::sys_days kFirstDay = date::year{1} / 1 / 1;
// In the order of Field below, so a letter's index is its field. Case matters: M is the month, m
// the minute, and a lower-case h is literal.
constexpr std::string_view kFieldLetters = "yMdHmsf";
enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kFieldCount };
using Fields = std::array<int, kFieldCount>;

// The division drops the time of day and leaves whole days since 0001-01-01.
date::year_month_day Calendar(DateTime time) { return kFirstDay + date::days(time.ticks / TimeSpan::kDay); }

size_t RunLength(std::string_view pattern, size_t start) {
  return std::min(pattern.find_first_not_of(pattern[start], start), pattern.size()) - start;
}

// Ticks in the last digit of a fraction written with this many digits.
int FractionUnit(size_t digits) {
  int unit = TimeSpan::kSecond;
  for (size_t i = 0; i < digits && unit > 1; ++i) unit /= 10;
  return unit;
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = (date::sys_days(date::year{year} / month / day) - kFirstDay).count();
  return {days * TimeSpan::kDay + hour * TimeSpan::kHour + minute * TimeSpan::kMinute + second * TimeSpan::kSecond};
}

int DateTime::Year() const { return static_cast<int>(Calendar(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Calendar(*this).day())); }

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Each run takes as many characters as it has letters, so equal sizes keep every substr below in
  // range.
  if (text.size() != pattern.size()) return std::nullopt;
  // Year, month and day start at 1 and the rest at 0, so a pattern with only a time gives a time
  // on 0001-01-01.
  Fields f{1, 1, 1};
  for (size_t at = 0, length; at < pattern.size(); at += length) {
    length = RunLength(pattern, at);
    const std::string_view piece = text.substr(at, length);
    const size_t field = kFieldLetters.find(pattern[at]);
    if (field == std::string_view::npos) {
      if (piece != pattern.substr(at, length)) return std::nullopt;
      continue;
    }
    if (piece.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // For "fff" the unit is 10,000 ticks, so "250" becomes 2,500,000 ticks, a quarter of a second.
    f[field] = std::stoi(std::string(piece)) * (field == kFraction ? FractionUnit(length) : 1);
  }
  // The library also accepts year 0 and earlier, which would lie before tick 0, so the year has
  // its own test. ok() turns down dates such as 30 February.
  const bool isRealDay = f[kYear] >= 1 && (date::year{f[kYear]} / f[kMonth] / f[kDay]).ok();
  if (!isRealDay || f[kHour] > 23 || f[kMinute] > 59 || f[kSecond] > 59) return std::nullopt;
  return From(f[kYear], f[kMonth], f[kDay], f[kHour], f[kMinute], f[kSecond]) + TimeSpan{f[kFraction]};
}

std::string DateTime::ToString(std::string_view pattern) const {
  const TimeSpan time = TimeOfDay();
  const int fraction = static_cast<int>(ticks % TimeSpan::kSecond);
  const Fields fields{Year(), Month(), Day(), time.Hours(), time.Minutes(), time.Seconds(), fraction};
  std::string text;
  for (size_t at = 0, length; at < pattern.size(); at += length) {
    length = RunLength(pattern, at);
    const size_t field = kFieldLetters.find(pattern[at]);
    if (field == std::string_view::npos) {
      text += pattern.substr(at, length);
    } else {
      // Padded with zeros to the run's length. A longer number is not cut, so a single "y" still
      // writes all of 2024, while a fraction loses the digits beyond its run.
      text += fmt::format("{:0{}}", fields[field] / (field == kFraction ? FractionUnit(length) : 1), length);
    }
  }
  return text;
}

}  // namespace engine
