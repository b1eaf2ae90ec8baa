// The event mode's screens, added to the main scene's screen manager.
#pragma once

namespace pellido {

class UIManager;

void AddEventScreens(UIManager& ui);

}  // namespace pellido
