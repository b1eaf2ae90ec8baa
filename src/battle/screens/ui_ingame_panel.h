// The run's HUD: the floor's progress, the boss display and the run's buttons.
#pragma once

#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/ui/ui_panel.h"

namespace pellido {

class UICollect;

class UIIngamePanel : public UIPanel {
 public:
  UIIngamePanel() : UIPanel(ePanelId::Ingame, ePanelType::Panel) {}

  // Switches the floor progress between the waves and the boss, faded over 0.5 s when smooth.
  virtual void SetBossProgressActive(bool isActive, bool isSmooth) = 0;
  // The frozen warning while a boss arrives.
  virtual void SetBossAlarmActive(bool isActive) = 0;
  // Resets and redraws the floor display for a new run.
  virtual void GameStart() = 0;
  // A line in the companion's speech bubble; without `isOverride` it waits for no current line and is dropped.
  virtual void PlayPellidoBubble(const std::string& bubbleText, bool isOverride) = 0;
  // Takes a fly-in cell, placed where its pickup was, and carries it to the loot counter, or to the level counter;
  // the cell goes back to its pool when it arrives.
  virtual void CollectItem(UICollect& cell) = 0;
  virtual void CollectExp(UICollect& cell) = 0;
  // Points at a pickup that appeared somewhere on the arena, for `seconds`. `item` is what an item pickup
  // (`GetItem`) stands for, and gives the pointer its icon.
  virtual void SetDropItemPosition(eDropItem type, Vec2 position, float seconds, const Item& item) = 0;
  // The bomb's white flash over the whole screen.
  virtual void PlayIngameWhiteOutScreen(float seconds) = 0;
};

}  // namespace pellido
