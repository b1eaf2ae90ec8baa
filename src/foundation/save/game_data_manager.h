// The one holder of the player's saved state: the wallet, the level and the change events that screens listen to.
#pragma once

#include <map>

#include "backend/ga_event_id.h"
#include "foundation/save/equipment.h"
#include "foundation/save/item.h"
#include "foundation/singleton.h"
#include "services/device/device.h"

namespace pellido {

struct SaveData {
  int Gold = 0;
  int Gem = 0;
  int PaidGem = 0;
  std::string Nickname;
  int Skin = 1001;
  int Level = 1;
  int Exp = 0;
  int Ap = 0;
  int NormalEquipmentTicket = 0;
  int SpecialEquipmentTicket = 0;
};

struct TutorialData {
  int FirstStart = 0;
  int RateUsPopup = 0;
  int PrologLevel = 0;
  int GrowthTutoLevel = 0;
  int EquipTutoLevel = 0;
};

struct MissionSaveData {
  int Index = 0;
  int MissionType = 0;
  int AchieveCondition = 0;
  int AchieveValue = 0;
  bool IsAchieve = false;
};

class GameDataManager : public Singleton<GameDataManager> {
 public:
  // True once the saved blocks were read.
  static bool& _IsPulled();

  SaveData _SaveData;
  TutorialData _TutorialData;

  std::vector<int> _Growth;                       // owned growth keys
  OrderedMap<std::string, Equipment> _Equipment;  // owned pieces by key
  OrderedMap<int, MissionSaveData> _DailyMissions, _Achievements;
  std::vector<std::string> _ViewEquipmentKey;  // owned pieces not yet looked at
  std::vector<int> _ViewSkinIndex;
  std::map<int, DateTime> _ShopEquipmentBoxAdsTime;  // by box serial
  DateTime _FreeGemAdsTime;

  // The earliest possible time when there was none.
  DateTime GetShopEquipmentBoxAdsTime(int serial) const {
    const auto found = _ShopEquipmentBoxAdsTime.find(serial);
    return found == _ShopEquipmentBoxAdsTime.end() ? DateTime{} : found->second;
  }
  DateTime GetFreeGemAdsTime() const { return _FreeGemAdsTime; }

  Signal<eItem> OnAddElementListener;
  Signal<int> OnAddExpListener;

  bool AddItem(const Item& item, eGAEventId evnt);
  bool AddItem(eItem type, int amount, eGAEventId evnt) { return AddItem(Item(type, amount, 0, 1), evnt); }
  int GetElement(eItem item, int index = 0) const;

  // Vibrates only while the player's vibration setting is on.
  static void Haptic(services::HapticPreset preset);

  static std::string ToText(int value) { return ToText(eItem::None, value); }
  static std::string ToText(eItem type, int value);
};

}  // namespace pellido
