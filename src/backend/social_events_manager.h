// Starts the social client and sends it the one standard event that the game uses.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class SocialEventsManager : public SingletonPersistent<SocialEventsManager> {
 public:
  void LogAppEventCompletedTutorial();

 private:
  void OnCreated() override;
};

}  // namespace pellido
