/*
 * Names items and turns grants into concrete ones. GetRandomItems makes the draws and returns
 * entries of one unit each, which GetDuplicateItems can then merge into one entry per kind, index
 * and grade. Both build new lists and leave their input as it was.
 */
#include "foundation/save/item.h"

#include <fmt/format.h>

#include "battle/field/object_manager.h"
#include "foundation/data/data_manager.h"

namespace pellido {

std::string NameOf(eItem type) {
  // Null comes back for a number missing from BOOST_DESCRIBE_ENUM, so 26 is named "26". A new kind
  // must be added to that list as well as to the enum.
  const char* name = boost::describe::enum_to_string(type, nullptr);
  return name ? name : std::to_string(static_cast<int>(type));
}

std::string Item::GetName() const {
  std::string name = NameOf(Type);
  // Index 0 is not shown, so the event tool with index 0 reads like a kind without a row.
  if (Index != 0) name += fmt::format("({})", Index);
  return name + fmt::format(" +{}", Amount);
}

const Sprite* Item::GetSprite() const { return ObjectManager::GetItemIcon(*this); }

std::vector<Item> Item::GetRandomItems(const Item& item) {
  if (item.Amount <= 0) return {};
  const bool isPartBox = item.Type >= eItem::EquipmentHairPart && item.Type <= eItem::EquipmentShoesPart;
  if (!isPartBox && item.Type != eItem::EquipmentRandomPart && item.Type != eItem::ScrollRandomPart) return {item};

  constexpr int kFirstPart = static_cast<int>(eEquipmentPart::Hair),
                kLastPart = static_cast<int>(eEquipmentPart::Shoes);
  std::vector<Item> items;
  for (int unit = 0; unit < item.Amount; ++unit) {
    if (item.Type == eItem::ScrollRandomPart) {
      const int scroll =
          Rng().Range(static_cast<int>(eItem::ScrollHairPart), static_cast<int>(eItem::ScrollShoesPart) + 1);
      items.emplace_back(static_cast<eItem>(scroll), 1, 0, 1);
      continue;
    }
    // A part box fixes the part for all units, while a random part box draws a new part for each.
    const auto part = isPartBox ? static_cast<eEquipmentPart>(static_cast<int>(item.Type) -
                                                              static_cast<int>(eItem::EquipmentHairPart) + kFirstPart)
                                : static_cast<eEquipmentPart>(Rng().Range(kFirstPart, kLastPart + 1));
    const auto rows = DataManager::getInstance().GetEquipmentData(part, item.Grade, eEquipmentType::Normal);
    // A part and grade without rows give nothing for that unit.
    if (rows.empty()) continue;
    const EquipmentData* row = rows[Rng().Range(0, static_cast<int>(rows.size()))];
    // The index is settled here, so AddItem later looks the piece up by row instead of drawing
    // again.
    items.emplace_back(eItem::Equipment, 1, row->Index, item.Grade);
  }
  return items;
}

std::vector<Item> Item::GetDuplicateItems(const std::vector<Item>& items) {
  std::vector<Item> merged;
  for (const Item& item : items) {
    // Grade counts too: the same row in two grades stays two entries. Gold 100, Gem 5 and Gold 50
    // become Gold 150 and Gem 5.
    const auto same = std::ranges::find_if(merged, [&](const Item& each) {
      return each.Type == item.Type && each.Index == item.Index && each.Grade == item.Grade;
    });
    if (same == merged.end()) {
      merged.push_back(item);
    } else {
      same->Amount += item.Amount;
    }
  }
  return merged;
}

}  // namespace pellido
