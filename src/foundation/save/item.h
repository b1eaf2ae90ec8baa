// Any grant or price: a kind, an amount and, for the kinds that need them, a row and a grade.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace pellido {

BOOST_DEFINE_FIXED_ENUM_CLASS(eItem, int, None, Gold, Gem, PaidGem, Exp, Ap, NormalEquipmentTicket,
                              SpecialEquipmentTicket, EquipmentHairPart, EquipmentWeaponPart, EquipmentAccessoryPart,
                              EquipmentTopPart, EquipmentPantsPart, EquipmentShoesPart, EquipmentRandomPart, Equipment,
                              ScrollHairPart, ScrollWeaponPart, ScrollAccessoryPart, ScrollTopPart, ScrollPantsPart,
                              ScrollShoesPart, ScrollRandomPart, ScrollNormalSkillUp, ScrollSpecialSkillUp, Skin,
                              Reserved26, EventUseItem)

struct Item {
  eItem Type = eItem::None;
  int Amount = 0;
  int Index = 0;
  int Grade = 0;

  Item() = default;
  Item(eItem type, int amount, int index = 0, int grade = 1) : Type(type), Amount(amount), Index(index), Grade(grade) {}

  eItem GetKey() const { return Type; }
  Item Clone() const { return *this; }
  std::string GetName() const;

  // The concrete items of a random grant; any other item comes back as it is.
  static std::vector<Item> GetRandomItems(const Item& item);
  // Equal kinds, rows and grades become one entry with the summed amount, in first-seen order.
  static std::vector<Item> GetDuplicateItems(const std::vector<Item>& items);
};

std::string_view NameOf(eItem type);

}  // namespace pellido
