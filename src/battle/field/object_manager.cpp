#include "battle/field/object_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "battle/layers.h"
#include "foundation/data/data_manager.h"
#include "foundation/save/game_data_manager.h"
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
      if (DataManager::getInstance()._DicEquipmentData.Contains(item.Index))
        return Format("equipment/item_{0}", item.Index);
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

const Sprite* ObjectManager::GetEquipmentIcon(int index) { return FindSprite(Format("equipment/item_{0}", index)); }

const Sprite* ObjectManager::GetGrowthIcon(std::string_view name) {
  constexpr std::string_view kIconPrefix = "UI_AbilityIcon_", kLocked = "UI_AbilityLocked";
  if (name == kLocked) return FindSprite("growth/locked");
  if (name.starts_with(kIconPrefix)) return FindSprite(Format("growth/{0}", name.substr(kIconPrefix.size())));
  return nullptr;
}

const Sprite* ObjectManager::GetBulletSkinSprite(std::string_view skin, std::string_view kind) {
  return FindSprite(Format("bullet/{0}_{1}", kind, skin));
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
  constexpr Vec2 kAboveHead{0, 1.45f};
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

void ObjectManager::CreateDamageHit(Vec2 hitPosition, float damage, eDamageHitType type, bool isPlayer) {
  if (!GameDataManager::getInstance()._SettingData.EnableDamage) return;
  constexpr int kSize = 30, kCriticalSize = 40;
  const std::string number = GameDataManager::ToText(static_cast<int>(std::trunc(damage)));
  const auto coloured = [&](std::string_view colour) { return Format("<color={0}>{1}</color>", colour, number); };
  switch (type) {
    case eDamageHitType::Hit: CreateDamageHit(hitPosition, coloured(isPlayer ? "#ff234c" : "#f8f8f8"), kSize); break;
    case eDamageHitType::CriticalHit:
      CreateDamageHit(hitPosition, coloured(isPlayer ? "#ff234c" : "#ffe013"), kCriticalSize);
      break;
    case eDamageHitType::Miss: CreateDamageHit(hitPosition, "<color=#f8f8f8>MISS</color>", kSize); break;
    case eDamageHitType::Heal: CreateDamageHit(hitPosition, coloured("#7aff22"), kSize); break;
  }
}

void ObjectManager::CreateDamageHit(Vec2 hitPosition, const std::string& msg, int size) {
  // Canvas units on a world node: a hundredth each, so that a size of 30 stands a third of a unit tall.
  constexpr float kWorldScale = 0.01f, kRise = 0.6f, kRiseTime = 0.5f, kFadeDelay = 0.3f, kFadeTime = 0.3f;
  constexpr float kTextScale = 1.6f;
  Text& text = Spawn<Text>(_DamageHitEParent, "DamageHit",
                           TextStyle{.bold = true, .outline = 0.12f, .outlineColor = Palette::Ink});
  text.style.size = static_cast<float>(size) * kTextScale;
  text.SetText(msg);
  Node& floating = text.node();
  floating.sortingOrder = WorldOrder::DamageText;
  floating.scale = {kWorldScale, kWorldScale};
  floating.SetWorldPosition(hitPosition);
  floating.alpha = 1;
  MoveBy(floating, {0, kRise}, kRiseTime);
  Timer(floating, kFadeDelay).OnComplete([handle = Handle<Node>(floating)] {
    if (Node* shown = handle.Get()) {
      FadeTo(*shown, 0, kFadeTime).OnComplete([handle] {
        if (Node* done = handle.Get()) Despawn(*done);
      });
    }
  });
}

ObjectManager::ObjectManager()
    : _DamageHitEParent(node().AddChild("DamageHits")),
      _BulletParent(node().AddChild("Bullets")),
      _DropItemParent(node().AddChild("DropItems")) {}

void ObjectManager::ClearDropItem() {
  for (Node* pickup : _DropItemParent.Children()) Despawn(*pickup);
}

void ObjectManager::ClearBullet() {
  for (Node* bullet : _BulletParent.Children()) Despawn(*bullet);
}

}  // namespace pellido
