#include "battle/field/object_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "battle/layers.h"
#include "foundation/data/data_manager.h"
#include "foundation/ui/kit.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

constexpr std::array kPartNames{"none", "hair", "weapon", "accessory", "top", "pants", "shoes", "random"};

std::string_view PartName(eEquipmentPart part) { return kPartNames[static_cast<size_t>(part)]; }

std::string IconKey(const Item& item) {
  switch (item.Type) {
    case eItem::EventUseItem: return Format("item/event_use_item_{0}", item.Index);
    case eItem::Equipment:
      if (const EquipmentData* row = DataManager::getInstance()._DicEquipmentData.Find(item.Index))
        return Format("item/part_{0}", PartName(row->Part));
      return {};
    case eItem::EquipmentHairPart:
    case eItem::EquipmentWeaponPart:
    case eItem::EquipmentAccessoryPart:
    case eItem::EquipmentTopPart:
    case eItem::EquipmentPantsPart:
    case eItem::EquipmentShoesPart:
    case eItem::EquipmentRandomPart: return "lobby/chest_base";  // a box: the corner mark names the part
    default: {
      std::string key = "item/";
      for (const char letter : NameOf(item.Type)) {
        if (std::isupper(static_cast<unsigned char>(letter)) && key.size() > 5) key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      }
      return key;
    }
  }
}

}  // namespace

const Sprite* ObjectManager::GetItemIcon(eItem type) { return GetItemIcon(Item(type, 0, 0, 1)); }

const Sprite* ObjectManager::GetItemIcon(const Item& item) { return FindSprite(IconKey(item)); }

const Sprite* ObjectManager::GetEquipmentPartIcon(eEquipmentPart part) {
  return FindSprite(Format("item/part_{0}", PartName(part)));
}

// Grades climb through the palette; the highest share its last colour.
Color ObjectManager::GetEquipmentGradeColor(int grade) {
  static constexpr std::array kGrades{Palette::Mist,   Palette::Grey, Palette::Mint, Palette::Sky,
                                      Palette::Violet, Palette::Sun,  Palette::Coral};
  if (grade <= 0) return Palette::Mist;
  return kGrades[static_cast<size_t>(std::min<int>(grade, kGrades.size() - 1))];
}

UIRewardCell& ObjectManager::CreateRewardItem(const Item& item, Node& parent, int type) {
  UIRewardCell& cell = Spawn<UIRewardCell>(parent, "RewardCell");
  cell.node().size = Kit::kItemFrameSize;  // a grid resizes it; a row keeps it
  cell.SetCell(item, static_cast<UIRewardCell::eRewardType>(type), nullptr);
  return cell;
}

Node& ObjectManager::CreateCrowdControlEffect(eCrowdControl type, Node& unit) {
  // Over the head, small enough that two kinds side by side still read.
  constexpr Vec2 kAboveHead{0, 0.85f};
  constexpr float kMarkerScale = 0.5f;
  std::string key = "battle/cc_";
  for (const char letter : std::string_view(boost::describe::enum_to_string(type, "")))
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  SpriteRenderer& marker = Spawn<SpriteRenderer>(unit, key, key);
  Node& node = marker.node();
  node.position = kAboveHead;
  node.scale = {kMarkerScale, kMarkerScale};
  node.sortingOrder = WorldOrder::Effect;
  return node;
}

}  // namespace pellido
