// The main scene as the game builds it, with its run managers, HUD and token roulette, and stand-ins for the run's
// other screens: the stage of the HUD's tests and gallery pages. `fillTables` runs once the tables exist.
#pragma once

#include "battle/run/ingame_manager.h"
#include "battle/screens/ui_ingame_panel.h"
#include "battle/screens/ui_token_performance_panel.h"
#include "battle/units/player_manager.h"
#include "support/screen_stage.h"

namespace pellido {

// A small floor whose numbers tests can reason about. Its default weapon perk is 101001, whose rows the test adds.
void FillSmallRunTables();

struct HudStage {
  HudStage(Driver& driver, const std::function<void()>& fillTables);

  ScreenStage stage;
  UIIngamePanel& hud;
  UITokenPerformancePanel& token;
  IngameManager& ingame;
  PlayerManager& players;

  // From the Start button to the first frame of play.
  void StartRun();
  // Gives the player a perk at a level, as a perk choice would.
  void GivePerformance(int index, int level);
};

}  // namespace pellido
