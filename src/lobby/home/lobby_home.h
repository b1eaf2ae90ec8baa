// Puts the lobby home into the main scene: its screen, the tab bar under the lobby's screens, and the way into a run.
#pragma once

#include "foundation/ui/ui_manager.h"

namespace pellido {

class UILobbyPanel;

UILobbyPanel& AddLobbyHome(UIManager& ui, Node& sceneRoot);

}  // namespace pellido
