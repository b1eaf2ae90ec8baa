// One owned piece of equipment: which catalogue row it is, its grade and level, and the sub-abilities it rolled
// when it was made. Kept under its Key, which is unique among the player's items.
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <string>

#include "foundation/data/cached.h"
#include "foundation/data/equipment_data.h"

namespace pellido {

struct Equipment {
  std::string Key;
  int Index = 0;
  int Grade = 0;
  eEquipmentType Type = eEquipmentType::Normal;
  eEquipmentPart Part = eEquipmentPart::None;
  int MainAbility = 0;  // the level
  int SpecialAbility = 0;
  int SubAbility01 = 0, SubAbility02 = 0, SubAbility03 = 0, SubAbility04 = 0;

  // Empty, for reading saved text.
  Equipment() = default;
  // A new item of a catalogue row at level 1, with a fresh key and one sub-ability drawn from each slot's list.
  Equipment(const EquipmentData& data, int grade);

  const std::string& GetKey() const { return Key; }
  Equipment Clone() const { return *this; }
  void LevelUp() { MainAbility += 1; }
  void LevelSet(int level) { MainAbility = level; }
  bool IsLock(int num) const { return Grade < num; }
  // The four rolled sub-abilities in slot order.
  const std::array<int, 4>& SubAbilityList() const {
    return subAbilityList_.Get([this] { return std::array{SubAbility01, SubAbility02, SubAbility03, SubAbility04}; });
  }

 private:
  Cached<std::array<int, 4>> subAbilityList_;
};
BOOST_DESCRIBE_STRUCT(Equipment, (),
                      (Key, Index, Grade, Type, Part, MainAbility, SpecialAbility, SubAbility01, SubAbility02,
                       SubAbility03, SubAbility04))

}  // namespace pellido
