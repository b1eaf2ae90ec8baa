// Any grant, price or reward: a kind, an amount, and for some kinds a row index and a grade.
// Table rows hand these out by value, so a caller may change its copy freely.
#pragma once

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace engine {
struct Sprite;
}

namespace pellido {

// The numbers are stored in saves and tables. 26 was never used.
enum class eItem {
  None = 0,
  Gold = 1,
  Gem = 2,
  PaidGem = 3,
  Exp = 4,
  Ap = 5,
  NormalEquipmentTicket = 6,
  SpecialEquipmentTicket = 7,
  EquipmentHairPart = 8,
  EquipmentWeaponPart = 9,
  EquipmentAccessoryPart = 10,
  EquipmentTopPart = 11,
  EquipmentPantsPart = 12,
  EquipmentShoesPart = 13,
  EquipmentRandomPart = 14,
  Equipment = 15,
  ScrollHairPart = 16,
  ScrollWeaponPart = 17,
  ScrollAccessoryPart = 18,
  ScrollTopPart = 19,
  ScrollPantsPart = 20,
  ScrollShoesPart = 21,
  ScrollRandomPart = 22,
  ScrollNormalSkillUp = 23,
  ScrollSpecialSkillUp = 24,
  Skin = 25,
  EventUseItem = 27,
};
BOOST_DESCRIBE_ENUM(eItem, None, Gold, Gem, PaidGem, Exp, Ap, NormalEquipmentTicket, SpecialEquipmentTicket,
                    EquipmentHairPart, EquipmentWeaponPart, EquipmentAccessoryPart, EquipmentTopPart,
                    EquipmentPantsPart, EquipmentShoesPart, EquipmentRandomPart, Equipment, ScrollHairPart,
                    ScrollWeaponPart, ScrollAccessoryPart, ScrollTopPart, ScrollPantsPart, ScrollShoesPart,
                    ScrollRandomPart, ScrollNormalSkillUp, ScrollSpecialSkillUp, Skin, EventUseItem)

struct Item {
  eItem Type = eItem::None;
  int Amount = 0;
  int Index = 0;
  int Grade = 0;

  Item() = default;
  Item(eItem type, int amount, int index, int grade) : Type(type), Amount(amount), Index(index), Grade(grade) {}

  eItem GetKey() const { return Type; }
  Item Clone() const { return *this; }
  // "Gold +100", or "Skin(1002) +1" for the kinds that name a row.
  std::string GetName() const;
  // The kind's icon; none when the kind has no picture.
  const engine::Sprite* GetSprite() const;

  bool operator==(const Item&) const = default;

  // The concrete items of a grant: a part box or a random part box becomes one piece of equipment per unit, a
  // random part scroll one scroll of a drawn part per unit; anything else stays as it is. Nothing for no amount.
  static std::vector<Item> GetRandomItems(const Item& item);
  // Equal kind, index and grade merged in first-seen order. The result holds copies: the items passed in are
  // often a table row's cached rewards, which must not grow with each grant.
  static std::vector<Item> GetDuplicateItems(const std::vector<Item>& items);
};
BOOST_DESCRIBE_STRUCT(Item, (), (Type, Amount, Index, Grade))

// The member's name, or its number for a value that has none.
std::string NameOf(eItem type);

}  // namespace pellido
