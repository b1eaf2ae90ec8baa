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
  // A perk's picture: its special one when asked for and drawn, else its normal one, else none.
  static const Sprite* GetPerformanceIcon(int index, bool isSpecial);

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
