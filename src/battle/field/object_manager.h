// The battle's object factory, and the lookup of item pictures and grade colours that every screen uses.
#pragma once

#include "battle/units/unit.h"
#include "foundation/data/equipment_data.h"
#include "foundation/save/item.h"
#include "foundation/singleton.h"

namespace pellido {

class UIRewardCell;

class ObjectManager : public Singleton<ObjectManager> {
 public:
  ObjectManager();

  Node& _DamageHitEParent;
  Node& _BulletParent;
  Node& _DropItemParent;

  static const Sprite* GetItemIcon(eItem type);
  static const Sprite* GetItemIcon(const Item& item);
  static const Sprite* GetEquipmentPartIcon(eEquipmentPart part);
  static Color GetEquipmentGradeColor(int grade);
  // A catalogue piece's own picture; none when it has no art.
  static const Sprite* GetEquipmentIcon(int index);
  // A growth icon by its name, "UI_AbilityIcon_" + the row's sprite or "UI_AbilityLocked".
  static const Sprite* GetGrowthIcon(std::string_view name);
  // How one kind of projectile looks in a skin: the sprite "{kind}_{skin}", or none.
  static const Sprite* GetBulletSkinSprite(std::string_view skin, std::string_view kind);

  // The marker over a unit for one kind of crowd control, pooled, as a child of the unit.
  static Node& CreateCrowdControlEffect(eCrowdControl type, Node& unit);

  // A floating number over a unit, or "MISS"; nothing while the player has them switched off.
  void CreateDamageHit(Vec2 hitPosition, float damage, eDamageHitType type, bool isPlayer);
  void CreateDamageHit(Vec2 hitPosition, const std::string& msg, int size);

  // Back to the pool: every pickup on the arena, and every projectile.
  void ClearDropItem();
  void ClearBullet();

  // A pooled reward cell under `parent`, filled with the item.
  static UIRewardCell& CreateRewardItem(const Item& item, Node& parent, int type);
};

}  // namespace pellido
