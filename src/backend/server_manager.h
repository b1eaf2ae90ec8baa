// The flavour of this build, and the one way to restart the game's flow.
#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/singleton.h"

namespace pellido {

class ServerManager : public SingletonPersistent<ServerManager> {
 public:
  enum class eServerFlagType { Editor, Test, Live };
  BOOST_DESCRIBE_NESTED_ENUM(eServerFlagType, Editor, Test, Live)

  // Takes the flavour from the settings file. Outside `Live` the debug console may be opened.
  ServerManager();

  eServerFlagType _Flag = eServerFlagType::Live;

  // Silences the game and loads the splash scene. Persistent managers keep their state.
  void GoToSplash();

 private:
  void OnFirstRun() override;
};

}  // namespace pellido
