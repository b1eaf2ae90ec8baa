// One owned piece of equipment. Its key is unique among the pieces the player owns and names it in the saved
// choice of worn pieces; its sub-abilities are rolled once, when it is made.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace pellido {

enum class eEquipmentType;
enum class eEquipmentPart;
struct EquipmentData;

struct Equipment {
  std::string Key;
  int Index = 0;  // the Equipment table row
  int Grade = 0;
  eEquipmentType Type{};
  eEquipmentPart Part{};
  int MainAbility = 0;     // the level
  int SpecialAbility = 0;  // its weapon perk
  int SubAbility01 = 0;
  int SubAbility02 = 0;
  int SubAbility03 = 0;
  int SubAbility04 = 0;

  Equipment() = default;
  // A new piece of the row at `grade`, level 1, with a fresh key and freshly rolled sub-abilities.
  Equipment(const EquipmentData& data, int grade);

  const std::string& GetKey() const { return Key; }
  void LevelUp() { ++MainAbility; }
  void LevelSet(int level) { MainAbility = level; }
  bool IsLock(int num) const { return Grade < num; }
  const std::vector<int>& SubAbilityList() const;
  Equipment Clone() const { return *this; }

  BOOST_DESCRIBE_CLASS(Equipment, (),
                       (Key, Index, Grade, Type, Part, MainAbility, SpecialAbility, SubAbility01, SubAbility02,
                        SubAbility03, SubAbility04),
                       (), ())

 private:
  mutable std::vector<int> subAbilityList_;  // not saved
};

// The letter of a part's name, which begins the key of every piece of that part.
char PartLetter(eEquipmentPart part);

}  // namespace pellido
