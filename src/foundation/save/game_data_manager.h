// The player's whole saved state, held in memory as 20 blocks, with every grant and spend, the equipment, growth,
// skins, missions, timed deals and the small facts of floors and attendance. Blocks reach the device only through
// the Save operations, all 20 in one write; 16 of them also form the account's row on the backend.
#pragma once

#include <array>
#include <optional>

#include "backend/ga_event_id.h"
#include "backend/table_payload.h"
#include "event/event_save_data.h"
#include "foundation/save/equipment.h"
#include "foundation/save/item.h"
#include "foundation/save/save_records.h"
#include "foundation/singleton.h"
#include "services/device/device.h"

namespace pellido {

class Ability;
using AbilityPtr = std::shared_ptr<Ability>;
enum class eAudioMixer;
struct EquipmentMainAbilityData;
struct GrowthData;

BOOST_DEFINE_ENUM_CLASS(eDailyMission, None, CompleteDailyMission, UseAp, UseGold, KillEnemyCount, UpgradeEquipment,
                        GetEquipment, BuyDailyProduct, BuyEquipmentBox, Max)
BOOST_DEFINE_ENUM_CLASS(eAchievement, None, UpgradeEquipment, MergeEquipment, PlayerLevel, GetSkin, KillEnemyCount,
                        ClearFloor, GameLogin, UpgradeGrowth, SetEquipment, ButLoyalEuipmentBox, Max)
BOOST_DEFINE_ENUM_CLASS(eShopDealType, None, DefeatDeal, LevelUpDeal, ClearFloorDeal, GetEquipDeal)

class GameDataManager : public Singleton<GameDataManager> {
 public:
  enum class eValueUnit { min, K, M, B, T, Q, L, max };

  using Param = Quenda::Backend::Param;

  static constexpr std::array<const char*, 16> RemoteGameDataColumns = {"SaveData",
                                                                        "TutorialData",
                                                                        "SaveEquipment",
                                                                        "SaveGrowth",
                                                                        "SaveUnlockedSkins",
                                                                        "SaveShopItem",
                                                                        "SaveShopTimer",
                                                                        "SaveShopEtc",
                                                                        "WatchedFloorScenarios",
                                                                        "CollectedFloorRewards",
                                                                        "CollectedDueDateRewards",
                                                                        "AttendanceData",
                                                                        "DailyMissions",
                                                                        "Achievements",
                                                                        "EventSaveData",
                                                                        "EventMissions"};
  static constexpr std::array<const char*, 2> LocalGameDataColumns = {"SaveEquipmentSelect", "SettingData"};
  static constexpr int kDefaultSkin = 1001;

  GameDataManager();

  // True once the blocks were read from the device; cleared by a sign-out.
  static bool& _IsPulled();

  // --- The blocks
  SaveData _SaveData;
  TutorialData _TutorialData;
  OrderedMap<std::string, Equipment> _Equipment;
  EquipmentSelect _EquipmentSelect;
  std::vector<std::string> _ViewEquipmentKey;
  std::vector<int> _ViewSkinIndex;
  std::vector<int> _Growth;
  std::vector<int> _UnlockedSkins{kDefaultSkin};
  SettingData _SettingData;
  OrderedMap<int, ShopItemData> _ShopItems;
  OrderedMap<int, ShopTimerData> _ShopTimers;
  ShopEtcData _ShopEtcData;
  std::vector<int> _WatchedFloorScenarios;
  std::vector<int> _CollectedFloorRewards;
  std::vector<int> _CollectedDueDateRewards;
  AttendanceSaveData _AttendanceData;
  OrderedMap<eDailyMission, MissionSaveData> _DailyMissions;
  OrderedMap<eAchievement, MissionSaveData> _Achievements;
  EventSaveData _EventSaveData;
  OrderedMap<int, EventMissionSaveData> _EventMissions;

  // Raised after a credit of that kind, and after every experience credit with its amount. Listeners may read the
  // wallet and may grant again.
  Signal<eItem> OnAddElementListener;
  Signal<int> OnAddExpListener;

  // --- Reading and writing the blocks
  void GetGameDataAll();
  // Every block in one write: a crash on the way leaves the previous save whole.
  void SaveGameDataAll();
  void SaveGameDataSetting();
  void SaveGameDataEvent();
  std::optional<Param> GetGameDataParamToBackupRemotely() const;
  // All 16 columns are read before any block changes; on any failure nothing changes and the answer is false.
  void OverrideLocalSaveData(const std::optional<Param>& remoteData, const std::function<void(bool)>& onComplete);
  // Takes the blocks that the last read found unreadable on the device, and so started from their defaults, from the
  // account's row, where they are still whole; a column that cannot be read there either keeps the defaults.
  void RestoreUnreadableBlocks(const Param& row);
  // Forgets the account's blocks on the device and in memory, before another account's data is loaded.
  void ClearLocalSaveData();
  void ResetGameDataAll();
  // A saved state from before play time was recorded.
  bool IsPrevUser() const;
  void SetVolume(eAudioMixer type, float volume);
  // Vibrates only while the player's vibration setting is on.
  static void Haptic(services::HapticPreset preset);
  void SetTutorial(eTutorialType type, int value);

  // --- Wallet and grants
  bool AddItem(const Item& item, eGAEventId evnt);
  bool AddItem(eItem type, int amount, eGAEventId evnt) { return AddItem(Item(type, amount, 0, 1), evnt); }
  bool AddItem(const Equipment& equipment);
  // A piece that enters the bag is marked new until its detail is opened.
  void AddEquipment(Equipment equipment);
  int GetElement(eItem item, int index = 0) const;
  int GetScroll(eEquipmentPart part) const;
  static std::string ToText(int value) { return ToText(eItem::None, value); }
  static std::string ToText(eItem type, int value);

  // --- Equipment, growth and skins
  std::string GetEquipmentSelect(eEquipmentPart part) const;
  void SetEquipmentSelect(eEquipmentPart part, const std::string& key);
  bool IsEquipmentSelect(int index) const;
  void CheckEmptyEquipmentSelect();
  // Takes a piece out of the bag, and out of the unseen list with it.
  void RemoveEquipment(const std::string& key);
  // The unseen list outlives a sign-out and a row taken from the backend, both of which replace the bag, so it can
  // name pieces no longer owned; those go.
  void CheckViewEquipmentKey();
  AbilityPtr GetEquipmentMainAbility(const EquipmentMainAbilityData& data, int ability) const;
  AbilityPtr GetEquipmentMainAbility(const Equipment& equipment) const;
  AbilityPtr GetEquipmentSubAbility(int index) const;
  std::vector<AbilityPtr> GetEquipmentAbilityList(eEquipmentPart part) const;
  int GetEquipmentWeaponIndex(eEquipmentPart part) const;
  void LevelUpEquipment(const std::string& key);
  void LevelSetEquipment(const std::string& key, int level);
  void LevelSetEquipment(int index, int grade, int level);
  AbilityPtr GetGrowthAbility(int index) const;
  std::vector<AbilityPtr> GetGrowthAbilityList() const;
  void LevelUpGrowth(const GrowthData& targetData);
  void SetSkin(int index) { _SaveData.Skin = index; }
  int GetSkin() const { return _SaveData.Skin; }
  std::string GetSkinSkeletonName() const;
  std::string GetSkinSkeletonAnimName() const { return GetSkinSkeletonAnimName(_SaveData.Skin); }
  std::string GetSkinSkeletonAnimName(int skin) const;
  std::string GetBulletSkinName() const;
  AbilityPtr GetSkinAbility() const;

  // --- Missions and achievements
  OrderedMap<eDailyMission, MissionSaveData> GetDefaultDailyMissionData() const;
  OrderedMap<eAchievement, MissionSaveData> GetDefaultAchievementData() const { return GetDefaultAchievementData({}); }
  OrderedMap<eAchievement, MissionSaveData> GetDefaultAchievementData(
      OrderedMap<eAchievement, MissionSaveData> defaultData) const;
  void AddMissionValue(eDailyMission type, int value);
  void AddMissionValue(eAchievement type, int value);
  void AddMissionValue(eEventMission type, int value);
  void SetMissionValue(eDailyMission type, int value);
  void SetMissionValue(eAchievement type, int value);
  void SetMissionValue(eEventMission type, int value);
  void DailyUpdateData();
  void DailyResetData();

  // --- The event mode's saved state
  OrderedMap<int, EventMissionSaveData> GetDefaultEventMissionData() const;
  EventSaveData GetDefualtEventSurgeryData() const { return {}; }
  void CheckEventSurgeryData();

  // --- Timed deals and shop records
  void CheckShopDefeatDeal(int defeatFloor) { CheckShopTimerDeal(eShopDealType::DefeatDeal, {defeatFloor}); }
  void CheckShopLevelUpDeal(int nowLevel) { CheckShopTimerDeal(eShopDealType::LevelUpDeal, {nowLevel}); }
  void CheckShopClearFloorDeal(int clearFloor) { CheckShopTimerDeal(eShopDealType::ClearFloorDeal, {clearFloor}); }
  // `grade` is the tier of the grade.
  void CheckShopGetEquipDeal(eEquipmentPart part, int grade);
  void CheckShopTimerDeal(eShopDealType type, std::vector<int> param);
  DateTime GetFreeGemAdsTime() const;
  void SetFreeGemAdsTime(DateTime value);
  DateTime GetShopEquipmentBoxAdsTime(int serial) const;
  void SetShopEquipmentBoxAdsTime(int serial, DateTime value);

  // --- Floors, story, collected rewards and the name
  int GetUnlockedFloor() const { return _SaveData.UnlockedFloor; }
  void SetUnlockedFloor(int floor) { _SaveData.UnlockedFloor = floor; }
  int GetSelectedFloor() const { return _SaveData.SelectedFloor; }
  void SetSelectedFloor(int floor);
  void SetClearedWave(int floor, int wave);
  int GetClearedWave() const { return _SaveData.ClearedWave; }
  void AddWatchedFloorScenarios(int scenarioIndex);
  void SetCollectedFloorRewards(int floorRewardIndex);
  const std::vector<int>& GetCollectedFloorRewards() const { return _CollectedFloorRewards; }
  void SetCollectedDueDateRewards(int rewardIndex);
  bool IsAlreadyCollectedDueDateReward(int rewardIndex) const;
  const std::string& GetNickname() const { return _SaveData.Nickname; }
  // Refuses, with a toast, a name shorter than 2 or longer than 12 UTF-16 units or one with a forbidden word.
  bool SetNickname(const std::string& nickname);

 private:
  void OnCreated() override;

  std::string BlockText(const std::string& key) const;
  std::vector<std::string> unreadableBlocks_;
  void WriteBlock(const std::string& key);

  void AddGold(int value, eGAEventId evnt);
  void AddGem(int value, eGAEventId evnt);
  void AddPaidGem(int value, eGAEventId evnt);
  void AddExp(int value);
  void AddAp(int value);
  int* Counter(eItem item);
  const int* Counter(eItem item) const { return const_cast<GameDataManager*>(this)->Counter(item); }
  void AddEquipmentUnits(const Item& item);

  Routine OpenShopDealRoutine(eShopDealType type, int productId);

  RoutineHandle shopDealRoutine_;
};

}  // namespace pellido
