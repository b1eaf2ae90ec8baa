// The one store of game tables, read once at start-up.
#pragma once

#include "foundation/save/item.h"
#include "foundation/singleton.h"

namespace pellido {

struct GlobalConfig {
  int PlayApCost = 5;
  int MaxAp = 30;
  int ApChargeTime = 300;  // seconds for one energy
};

struct LevelData {
  int Level = 0;
  int Exp = 0;
  Item Item;
};

struct SkinData {
  int Index = 0;
  std::string SkinName;  // the skeleton's skin
  std::string LocalKey_Title, LocalKey_Exp;
};

struct ShopData {
  int ProductId = 0;
  int Status = 1;
  Item Price;
  std::vector<Item> Rewards;
};

struct EquipmentData {
  int Index = 0;
  int Part = 0;
  int Grade = 0;
  std::string Icon;
};

struct GrowthData {
  int Index = 0;
  int Status = 1;
  eItem CostType = eItem::Gold;
  int CostAmount = 0;
  eItem ScrollType = eItem::None;
  int ScrollAmount = 0;
  int RequireLevel = 0;
};

struct EquipmentBoxData {
  int Serial = 0;
  int RaffleAdCoolTime = 0;  // hours between two advert draws
};

class DataManager : public Singleton<DataManager> {
 public:
  static bool& _IsPulled();

  GlobalConfig _GlobalConfig;
  OrderedMap<int, LevelData> _DicLevelData;
  OrderedMap<int, SkinData> _DicSkinData;
  OrderedMap<int, ShopData> _DicShopData;
  OrderedMap<int, EquipmentData> _DicEquipmentData;
  OrderedMap<int, GrowthData> _DicGrowthData;
  OrderedMap<int, EquipmentBoxData> _DicEquipmentBoxData;

  const LevelData* GetLevelData(int level) const;
  const SkinData* GetSkinData(int index) const;
  // None for an unknown or switched-off row, or a grade that does not exist.
  std::optional<EquipmentData> GetIndexEquipment(int index, int grade) const;
};

}  // namespace pellido
