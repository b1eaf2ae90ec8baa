/*
 * Makes a new item from its catalogue row, copying the fixed fields and then rolling the key and
 * the four sub-abilities.
 */
#include "foundation/save/equipment.h"

#include "foundation/data/utilities.h"

namespace pellido {
namespace {

int DrawOne(const std::vector<int>& candidates) {
  // An empty list gives 0. The upper bound must be exclusive, since size() is one past the last
  // index.
  return candidates.empty() ? 0 : candidates[Rng().Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace

Equipment::Equipment(const EquipmentData& data, int grade)
    : Index(data.Index),
      Grade(grade),
      Type(data.Type),
      Part(data.Part),
      MainAbility(1),
      SpecialAbility(data.SpecialAbility) {
  const char* name = boost::describe::enum_to_string(data.Part, "");
  Key = std::string(name).substr(0, 1) + Utilities::RandomKey();
  // Drawn in slot order; reordering these changes what a seed replays.
  SubAbility01 = DrawOne(data.SubAbility01List());
  SubAbility02 = DrawOne(data.SubAbility02List());
  SubAbility03 = DrawOne(data.SubAbility03List());
  SubAbility04 = DrawOne(data.SubAbility04List());
}

}  // namespace pellido
