// Zone-less calendar time from year 1 to 9999, and spans of it, in 64-bit ticks of 100 ns.
// A default DateTime is 0001-01-01 00:00:00, which stands for "not set".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TimeSpan {
  static constexpr int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

  int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kSecond)}; }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  // Components, truncated toward zero.
  constexpr int Days() const { return static_cast<int>(ticks / kDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kSecond % 60); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kMinute; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / kDay; }

  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
  static constexpr std::string_view kIsoPattern = "yyyy-MM-ddTHH:mm:ss";

  int64_t ticks = 0;

  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Patterns use yyyy, MM, dd, HH, mm, ss and runs of f for fractions of a second; anything else stands for itself.
  // The text must match the pattern exactly and name a real date.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kIsoPattern);
  std::string ToString(std::string_view pattern = kIsoPattern) const;

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const { return (*this - From(Year(), 1, 1)).Days() + 1; }
  constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kDay}; }
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
  constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
  constexpr TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
