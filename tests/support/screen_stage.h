// The main scene as the game builds it, signed in and loaded at once, with sample tables whose round numbers tests can
// reason about. Screen tests start here; add further screens in `addScreens`. The gallery plays the whole start-up.
#pragma once

#include "foundation/ui/ui_manager.h"
#include "support/driver.h"

namespace pellido {

// A plain screen or popup with a title, for the ids whose real panels live in other areas.
class StandInPanel : public UIPanel {
 public:
  StandInPanel(ePanelId id, ePanelType type);

  int backPresses = 0;
  bool DeviceBack() override;
};

// Runs for at least `atLeast` seconds, then until no screen fades and the fade blocker is down.
void SettleScreens(Driver& driver, float atLeast = 0);

struct ScreenStage {
  explicit ScreenStage(Driver& driver, const std::function<void(UIManager&)>& addScreens = {});

  Driver& driver;
  UIManager& ui;
  GameDataManager& wallet;

  // Runs until nothing fades and the blocker is down.
  void Settle();
  bool IsOpen(ePanelId id) const;
};

// Plays a start-up that is signing in until the saved state has loaded, and marks that state as a player's who has
// played the prologue and the battle tutorial, so that the start-up leads into the lobby. The growth and
// equipment-box tutorials are still ahead of such a player.
void SkipTheFirstStory(Driver& game);

// Plays a fresh game's start-up as a guest past the first story, up to a screen manager that takes input.
UIManager& PlayToTheLobby(Driver& game);

// Gold bundles, levels, skins and equipment rows such as the shipped tables hold.
void FillSampleTables();
void AddGoldBundle(int product, int gold, int gemPrice, int status = 1);

}  // namespace pellido
