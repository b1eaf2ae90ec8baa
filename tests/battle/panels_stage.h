// The main scene with the run's real screens and the battle's managers, on a one-floor run whose perk table the
// tests can reason about:
//   101001 the weapon's perk (set 1, levels 1-3, special at 3), 101002 an active that needs floor 2,
//   101003 an active for another weapon, 102001 the passive partner of set 1 (levels 1-2), 103001 a bonus.
#pragma once

#include "battle/run/ingame_manager.h"
#include "battle/run_stage.h"
#include "battle/units/player_manager.h"
#include "support/fake_services.h"
#include "support/screen_stage.h"

namespace pellido {

inline constexpr int kPillPerk = 101001, kFarFloorPerk = 101002, kOtherWeaponPerk = 101003, kVitaminPerk = 102001,
                     kCandyBonus = 103001;
inline constexpr int kRerollsPerRun = 2, kAdvertRunsPerDay = 1, kRerollGems = 30, kReviveGems = 50;

struct PanelStage {
  PanelStage();

  Driver driver;
  ScreenStage stage;
  IngameManager& ingame;
  PlayerManager& players;
  Player& player;
  GameDataManager& save;
  fakes::Services& fakes;

  // From the Start button to the first frame of play.
  void StartRun();
  // Enough experience for one level-up, and the frames until its choice is up.
  void LevelUp();
  void Die();
  bool Is(eGameState state) const { return ingame._CurrentGameState == state; }
  bool IsFrozen() const { return Time().scale < 1; }
  bool IsOpen(ePanelId id) const { return stage.IsOpen(id); }
  // The perk keys on the cards now shown, top first.
  std::vector<int> Offers() const;
  // Plays a rewarded advert to its end.
  void WatchAdvert();
  void Settle() { stage.Settle(); }
};

}  // namespace pellido
