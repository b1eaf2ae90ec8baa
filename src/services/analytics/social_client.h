// The social network's app events.
#pragma once

#include <functional>

namespace services {

class SocialClient {
 public:
  virtual ~SocialClient() = default;

  virtual bool IsInitialized() const = 0;
  // Answers later, on the main thread.
  virtual void Initialize(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  // The standard event, with no value and no parameters.
  virtual void LogCompletedTutorial() = 0;
};

}  // namespace services
