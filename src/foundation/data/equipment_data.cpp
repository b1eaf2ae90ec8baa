/*
 * Turns a row's four sub-ability cells into number lists on first use; the numbered getters all go
 * through SubAbilityList.
 */
#include "foundation/data/equipment_data.h"

#include "foundation/data/utilities.h"

namespace pellido {

const std::vector<int>& EquipmentData::SubAbilityList(int slot) const {
  const std::string* cells[] = {&SubAbility01, &SubAbility02, &SubAbility03, &SubAbility04};
  // An out-of-range slot is clamped: 0 reads the first cell and 9 the fourth.
  const int i = std::clamp(slot, 1, 4) - 1;
  return subAbilityLists_[i].Get([&] { return Utilities::SplitToList(*cells[i]); });
}

const std::vector<int>& EquipmentData::SubAbility01List() const { return SubAbilityList(1); }
const std::vector<int>& EquipmentData::SubAbility02List() const { return SubAbilityList(2); }
const std::vector<int>& EquipmentData::SubAbility03List() const { return SubAbilityList(3); }
const std::vector<int>& EquipmentData::SubAbility04List() const { return SubAbilityList(4); }

}  // namespace pellido
