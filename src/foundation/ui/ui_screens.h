// Puts the screen framework into the main scene: the alert hub, and the manager's canvas with the shared popups, the
// network cover and the top bar. The areas add their own screens with UIManager::AddScreen.
#pragma once

#include "foundation/ui/ui_manager.h"

namespace pellido {

UIManager& AddScreenFramework(Node& sceneRoot);

}  // namespace pellido
