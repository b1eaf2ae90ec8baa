// The battle's object factory: damage numbers, crowd-control markers, deaths and explosions, pickups and their
// fly-ins, reward cells, and the magnet. It also answers the picture and colour lookups of items, pickups, perks and
// floors that every screen uses. It keeps no run state of its own.
#pragma once

#include "battle/units/unit.h"
#include "battle/weapons/bullet_template.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/floor_data.h"
#include "foundation/save/item.h"
#include "foundation/singleton.h"

namespace pellido {

class DropItem;
class UICollect;
class UIRewardCell;

class ObjectManager : public Singleton<ObjectManager> {
 public:
  // Drawn above the HUD, so that a fly-in crosses it on its way to a counter.
  static constexpr int kCollectCanvasOrder = 5;
  static constexpr int kMagnetSteps = 60;  // a magnet pulls any number of pickups in about this many steps
  static constexpr float kMagnetStepSeconds = 0.02f;

  ObjectManager();

  Node& _HitEffectParent;  // warnings
  Node& _BurstParent;      // explosions and deaths
  Node& _DamageHitEParent;
  Node& _BulletParent;
  Node& _DropItemParent;     // pickups
  Node& _CollectItemParent;  // fly-ins, on a canvas

  // --- Pictures and colours. A missing picture is none.
  static const Sprite* GetItemIcon(eItem type);
  static const Sprite* GetItemIcon(const Item& item);
  static const Sprite* GetEquipmentIcon(int index);
  static const Sprite* GetEventUseItem(int index);
  static const Sprite* GetEquipmentPartIcon(eEquipmentPart part);
  static const Sprite* GetEquipmentGradeIcon(int grade);
  static const Sprite* GetGrowthIcon(std::string_view name);
  static const Sprite* GetFloorSprite(int spriteIndex);
  static const Sprite* GetFloorBackgroundSprite(bool isCleared);
  static const Sprite* GetSkinGradeIcon(bool isNewSkin);
  static const Sprite* GetDropItemIcon(eDropItem type, const Item& item);
  // The special picture when asked for and drawn, else the perk's own.
  static const Sprite* GetPerformanceIcon(int index, bool isSpecial);
  static Color GetEquipmentGradeColor(int grade);
  static Color GetSkinGradeColor(bool isNewSkin);
  // How one kind of projectile looks in a skin: the sprite "{kind}_{skin}", or none.
  static const Sprite* GetBulletSkinSprite(std::string_view skin, std::string_view kind);

  // --- Projectiles: turned to `radius` degrees, scaled and placed at the fire point, under the projectiles' holder or
  // under `parent`, keeping their place in the world. They wait for SetBullet.
  Bullet& CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, float scale);
  static Bullet& CreateBullet(const BulletTemplate& recipe, Vec2 firePoint, float radius, Node& parent, float scale);

  // --- Effects.
  // The marker over a unit for one kind of crowd control, pooled, as a child of the unit.
  static Node& CreateCrowdControlEffect(eCrowdControl type, Node& unit);
  void CreateExplosion(Vec2 position);
  // The pop of a germ's death, in the germ's own colour.
  void CreateDeathEffect(Vec2 position, Color color, float scale);
  // A floating number over a unit, or "MISS"; nothing while the player has them switched off.
  void CreateDamageHit(Vec2 hitPosition, float damage, eDamageHitType type, bool isPlayer);
  void CreateDamageHit(Vec2 hitPosition, const std::string& msg, int size);

  // --- Pickups.
  // An enemy's drop: a pickup, or for an item its loot at once with a fly-in.
  void CreateDropItem(const FloorDropItemData& data, Vec2 position);
  // The last pickup placed, if any: an item can stand for several.
  DropItem* CreateFieldItem(const FloorFieldItemData& data, Vec2 position);
  // A fly-in from a world position to the HUD's loot counter, or to its level counter.
  void CreateCollectItemEffect(eItem item, int index, Vec2 position);
  void CreateCollectItemEffect(eDropItem type, Vec2 position);
  // Pulls every experience pickup on the field; a second magnet starts over with what lies there then.
  void GetMagnet();

  // --- Projectiles' looks.
  // The worn skin's picture for a look of the shots, or another skin's; none when it has no such picture.
  static const Sprite* GetBulletSkinSprite(eBulletSkin type);
  static const Sprite* GetBulletSkinSprite(std::string_view skin, eBulletSkin type);

  // Back to the pool: every pickup on the arena, and every projectile.
  void ClearDropItem();
  void ClearBullet();

  // A pooled reward cell under `parent`, filled with the item.
  static UIRewardCell& CreateRewardItem(const Item& item, Node& parent, int type);

 private:
  DropItem& PlaceDropItem(int index, eDropItem type, float param, const Item& item, bool isField, Vec2 position);
  static Vec2 ScreenPointOf(Vec2 position);
  Routine MagnetRoutine();

  RoutineHandle magnet_;
};

}  // namespace pellido
