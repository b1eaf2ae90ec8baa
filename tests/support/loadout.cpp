/*
 * Writes a built-up player straight into the save and starts a floor through the lobby's own
 * button. Wear needs a signed-in save and filled equipment tables, and should come before
 * StartFloor. A grade or growth step of 0 leaves that part of the save alone.
 */
#include "support/loadout.h"

#include "battle/run/ingame_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/equipment.h"
#include "foundation/save/game_data_manager.h"
#include "support/story_taps.h"

namespace pellido {

void Wear(const Loadout& loadout) {
  GameDataManager& save = GameDataManager::getInstance();
  if (loadout.grade > 0) {
    constexpr int kParts = 6, kWeaponPart = 2, kFirstSpecialGrade = 4;
    for (int part = 1; part <= kParts; ++part) {
      // A part's special item once the grade allows it, else its first. The weapon part's first brings the first
      // weapon kind, as a new save has it.
      const bool isSpecial = part != kWeaponPart && loadout.grade >= kFirstSpecialGrade;
      // Part 3 at grade 6 gives 10304, at grade 3 10301; the weapon part gives 10201 at any grade.
      const int index = 10000 + part * 100 + (isSpecial ? 4 : 1);
      const DataManager& tables = DataManager::getInstance();
      Equipment piece(tables._DicEquipmentData.At(index), loadout.grade);
      piece.LevelSet(std::min(loadout.level, tables._DicEquipmentLevelData.At(loadout.grade).MaxLevel));
      save.AddEquipment(piece);
      save.SetEquipmentSelect(static_cast<eEquipmentPart>(part), piece.Key);
    }
  }
  if (loadout.growthStep > 0) {
    constexpr int kTopSpecialStep = 201005;
    save._Growth = {kTopSpecialStep};
    for (int line = 2; line <= 5; ++line) save._Growth.push_back(200000 + line * 1000 + loadout.growthStep);
  }
}

void StartFloor(Driver& driver, int floor) {
  GameDataManager& save = GameDataManager::getInstance();
  // The maximum keeps floors that are already open from being closed again.
  save.SetUnlockedFloor(std::max(save.GetUnlockedFloor(), floor));
  save.SetSelectedFloor(floor);
  driver.RunFor(1);
  driver.Tap("Lobby/StartArea/Start");
  WaitForTheRun(driver);
}

}  // namespace pellido
