// Puts the player's account screens into the main scene: settings with its language, deletion and gem popups, and
// the inbox with its mail detail, the notices and the coupon entry.
#pragma once

namespace pellido {

class UIManager;

void AddAccountScreens(UIManager& ui);

}  // namespace pellido
