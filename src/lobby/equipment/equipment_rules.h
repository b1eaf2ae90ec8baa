// The rules that the equipment screens share: the two totals of the worn equipment and growth, the orders of the
// lists, and which owned pieces a merge target accepts as materials.
#pragma once

#include <vector>

#include "foundation/save/equipment.h"

namespace pellido::EquipmentRules {

struct Totals {
  int atk = 0, hp = 0;
};
// Attack and hit points from the base status, the worn pieces and the owned growth, counting only abilities
// without a trigger. The worn skin does not take part.
Totals OverallStats();

// Rarity order puts the grade first, level order the level; ties keep the order in which the pieces were added.
void SortForList(std::vector<const Equipment*>& pieces, bool sortByLevel);

// A material is a level-1 piece of a base grade of the target's tier; a grade with PlusCount 0 or less is a base.
bool IsCostAbleGrade(int selectGrade, int targetGrade);
bool IsMaterial(const Equipment& material, const Equipment& target);
// The owned materials for the target, in the order of the owned list.
std::vector<const Equipment*> Materials(const Equipment& target);

// Counts materials for many targets at once: one pass over the owned pieces, so that a long list stays quick.
class MaterialCounter {
 public:
  MaterialCounter();
  // How many owned materials the target has; 0 for a grade that does not merge.
  int CountFor(const Equipment& target) const;
  // The target's grade merges and it has the materials its grade asks for.
  bool IsMergeAble(const Equipment& target) const;

 private:
  std::map<std::pair<int, int>, int> byIndex_, byPart_;  // (tier, Index or Part) -> level-1 base pieces
};

}  // namespace pellido::EquipmentRules
