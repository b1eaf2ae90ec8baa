#include "battle/field/object_manager.h"

#include "foundation/data/data_manager.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/ui_reward_cell.h"

namespace pellido {
namespace {

std::string IconKey(const Item& item) {
  switch (item.Type) {
    case eItem::PaidGem: return "item/gem";
    case eItem::Skin: return Format("skin/{0}", item.Index);
    case eItem::EventUseItem: return Format("item/event_tool_{0}", item.Index);
    case eItem::Equipment:
      if (const EquipmentData* row = DataManager::getInstance()._DicEquipmentData.Find(item.Index)) return row->Icon;
      return {};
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

const Sprite* ObjectManager::GetItemIcon(eItem type) { return GetItemIcon(Item(type, 0)); }

const Sprite* ObjectManager::GetItemIcon(const Item& item) { return FindSprite(IconKey(item)); }

const Sprite* ObjectManager::GetEquipmentPartIcon(eEquipmentPart part) {
  static constexpr std::array kParts{"none", "hair", "weapon", "accessory", "top", "pants", "shoes", "random"};
  return FindSprite(Format("icon/part_{0}", kParts[static_cast<size_t>(part)]));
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
  cell.SetCell(item, static_cast<UIRewardCell::eRewardType>(type), nullptr);
  return cell;
}

}  // namespace pellido
