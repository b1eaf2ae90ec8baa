// App analytics: named events with a few typed parameters.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

using EventValue = std::variant<std::string, double, int64_t>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

class AppAnalyticsClient {
 public:
  virtual ~AppAnalyticsClient() = default;

  // Off until switched on; events meanwhile are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters = {}) = 0;
};

}  // namespace services
