// Puts the lobby's meta screens into the main scene: floor select and its chest bubble, both attendance screens, the
// missions, and the inventory and exit dialogs.
#pragma once

namespace pellido {

class UIManager;

void AddMetaScreens(UIManager& ui);

}  // namespace pellido
