// The run's HUD and the level-up token's roulette, added to the main scene's screens.
#pragma once

namespace pellido {

class UIManager;

void AddHudScreens(UIManager& ui);

}  // namespace pellido
