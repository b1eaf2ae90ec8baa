// The event board's screen. So far only what the rest of the game calls on it: the screen itself is yet to come.
#pragma once

#include "event/event_surgery_method.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UIEventSurgeryPanel : public UIPanel {
 public:
  UIEventSurgeryPanel() : UIPanel(ePanelId::EventSurgery, ePanelType::Panel) {}

  // Marks the board view to be built again at the next refresh.
  virtual void ResetTileMap() = 0;
  // Redraws the screen; a smooth refresh while the board is still being built draws only the board.
  virtual void Refresh(bool isSmooth) = 0;

  // A cell of an enemy's rectangle without a picture; the germs' picture sets are `EventEnemySprite::All()`.
  static bool IsNullEnemyTile(int index, int targetX, int targetY) {
    return EventSurgeryMethod::IsNullEnemyTile(index, targetX, targetY);
  }
};

}  // namespace pellido
