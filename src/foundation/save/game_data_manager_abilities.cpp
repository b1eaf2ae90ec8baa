/*
 * Turns the saved equipment, growth entries and skin into Ability objects by looking up their
 * table rows. The save keeps only keys and indexes, so each call reads the tables again and hands
 * out newly made objects; nothing here changes the saved state.
 */
#include "battle/units/ability.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"

namespace pellido {

AbilityPtr GameDataManager::GetEquipmentMainAbility(const EquipmentMainAbilityData& data, int ability) const {
  return std::make_shared<Ability>(data, static_cast<float>(data.ValueAt(ability)));
}

AbilityPtr GameDataManager::GetEquipmentMainAbility(const Equipment& equipment) const {
  return GetEquipmentMainAbility(DataManager::getInstance().GetEquipmentMainAbilityData(equipment),
                                 equipment.MainAbility);
}

AbilityPtr GameDataManager::GetEquipmentSubAbility(int index) const {
  return std::make_shared<Ability>(DataManager::getInstance()._DicEquipmentSubAbilityData.At(index));
}

// An empty list means that the part has nothing worn or that its key names no piece in the bag.
// Otherwise the main ability comes first.
std::vector<AbilityPtr> GameDataManager::GetEquipmentAbilityList(eEquipmentPart part) const {
  const Equipment* worn = _Equipment.Find(GetEquipmentSelect(part));
  if (!worn) return {};
  std::vector<AbilityPtr> abilities{GetEquipmentMainAbility(*worn)};
  const auto& lockGrades = DataManager::getInstance().EquipmentAbilityLockGrade;
  // A sub-ability counts once the piece reaches the lock grade of its slot: with lock grades 2 and
  // 4, a piece of grade 3 gives its first and not its second.
  for (size_t slot = 0; slot < lockGrades.size(); ++slot) {
    if (worn->Grade >= lockGrades[slot]) abilities.push_back(GetEquipmentSubAbility(worn->SubAbilityList()[slot]));
  }
  return abilities;
}

AbilityPtr GameDataManager::GetGrowthAbility(int index) const {
  return std::make_shared<Ability>(DataManager::getInstance()._DicGrowthData.At(index));
}

std::vector<AbilityPtr> GameDataManager::GetGrowthAbilityList() const {
  std::vector<AbilityPtr> abilities;
  for (int index : _Growth) abilities.push_back(GetGrowthAbility(index));
  return abilities;
}

// Null when the skin has no table row, so a caller has to check.
AbilityPtr GameDataManager::GetSkinAbility() const {
  const SkinData* row = DataManager::getInstance()._DicSkinData.Find(_SaveData.Skin);
  return row ? std::make_shared<Ability>(*row) : nullptr;
}

}  // namespace pellido
