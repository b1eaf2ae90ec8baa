// The later floors: their pictures on the floor select and a late floor's run with top equipment.
#include "battle/run/ingame_manager.h"
#include "gallery/gallery.h"
#include "support/loadout.h"
#include "support/run_bot.h"

namespace pellido {

// Floor 34 on the floor select, the furthest open, between a cured floor and a locked one.
TEST(Gallery, FloorSelectLate) {
  GalleryGame game;
  game.wallet._SaveData.UnlockedFloor = 34;
  game.wallet.SetSelectedFloor(34);
  game.Tap("Lobby/FloorHeader/FloorSelect");
  game.Settle(1);
  SnapPanel(game, ePanelId::FloorSelect, "Late");
}

// Floor 48 with every part at its top grade and level, forty seconds in.
TEST(Gallery, ArenaLateFloor) {
  GalleryGame game;
  Wear(kTopEquipment);
  StartFloor(game, 48);
  RunBot bot(game, RunBot::eSteering::Dodge);
  constexpr int kFrames = 40 * 60;
  for (int frame = 0; frame < kFrames; ++frame) bot.Step();
  Snap(game, "ArenaLateFloor");
}

}  // namespace pellido
