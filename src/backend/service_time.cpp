/*
 * Turns the service's UTC text into dates by trying a fixed list of patterns, then optionally
 * shifts them to device time.
 */
#include "backend/service_time.h"

namespace pellido::Quenda::Backend {

std::optional<DateTime> ParseServiceTime(std::string_view text) {
  // No pattern has the zone letter: "2030-05-15T12:00:00Z" loses its Z and then fits the fourth.
  if (!text.empty() && text.back() == 'Z') text.remove_suffix(1);
  for (const std::string_view pattern : {"yyyy-MM-ddTHH:mm:ss.fff", "yyyy-MM-ddTHH:mm:ss.ffffff",
                                         "yyyy-MM-ddTHH:mm:ss.fffffff", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
    if (auto parsed = DateTime::Parse(text, pattern)) return parsed;
  }
  return std::nullopt;
}

std::optional<DateTime> ParseServiceTimeAsLocal(std::string_view text) {
  const auto utc = ParseServiceTime(text);
  if (!utc) return std::nullopt;
  return DeviceClock().ToLocal(*utc);
}

}  // namespace pellido::Quenda::Backend
