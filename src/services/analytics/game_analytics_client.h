// Game analytics: named design events and the flow of the game's currencies.
#pragma once

#include <string>

namespace services {

enum class ResourceFlow { Undefined, Source, Sink };

class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;

  // Events before the start are kept and sent with it.
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void AddDesignEvent(const std::string& name) = 0;
  virtual void AddDesignEvent(const std::string& name, float value) = 0;
  virtual void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace services
