// The battle's object factory, and the lookup of item pictures and grade colours that every screen uses.
#pragma once

#include "battle/units/crowd_control.h"
#include "foundation/data/equipment_data.h"
#include "foundation/save/item.h"
#include "foundation/singleton.h"

namespace pellido {

class UIRewardCell;

class ObjectManager : public Singleton<ObjectManager> {
 public:
  static const Sprite* GetItemIcon(eItem type);
  static const Sprite* GetItemIcon(const Item& item);
  static const Sprite* GetEquipmentPartIcon(eEquipmentPart part);
  static Color GetEquipmentGradeColor(int grade);

  // The marker over a unit for one kind of crowd control, pooled, as a child of the unit.
  static Node& CreateCrowdControlEffect(eCrowdControl type, Node& unit);

  // A pooled reward cell under `parent`, filled with the item.
  static UIRewardCell& CreateRewardItem(const Item& item, Node& parent, int type);
};

}  // namespace pellido
