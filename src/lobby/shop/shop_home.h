// Puts the shop into the main scene: its screen, the popups it opens and the builder of its sections.
#pragma once

#include "foundation/engine.h"

namespace pellido {

class UIManager;
class UIShopPanel;

UIShopPanel& AddShop(UIManager& ui, Node& sceneRoot);

}  // namespace pellido
