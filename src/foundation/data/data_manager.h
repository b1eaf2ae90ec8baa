// The one store of game tables: every list table as a map from key to row in table order, the configuration records,
// the two server tables that sign-in fetched, and the queries that need a filter, a draw or a computed key.
// Rows are read once and then never change or move, so a reference to one stays good for the life of the app.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/ability.h"
#include "foundation/data/config_data.h"
#include "foundation/data/enemy_data.h"
#include "foundation/data/equipment_data.h"
#include "foundation/data/event_data.h"
#include "foundation/data/floor_data.h"
#include "foundation/data/meta_data.h"
#include "foundation/data/performance_data.h"
#include "foundation/data/server_flag_data.h"
#include "foundation/data/shop_data.h"
#include "foundation/save/equipment.h"
#include "foundation/singleton.h"

namespace pellido {

template <class Row>
using TableOf = OrderedMap<int, Row>;
// Shared with the backend wrapper, which fetched it: a later sign-in fetches another and leaves this one alone.
template <class Row>
using ServerTableOf = std::shared_ptr<const TableOf<Row>>;

// The text of a table by its name, or none when it does not exist.
using TableSource = std::function<std::optional<std::string>(std::string_view name)>;

class DataManager : public SingletonPersistent<DataManager> {
 public:
  // Tables are read once per app; a restart through the splash keeps them.
  static bool& _IsPulled();

  TableOf<LevelData> _DicLevelData;
  TableOf<FloorData> _DicFloorData;
  TableOf<FloorDropItemData> _DicFloorDropItemData;
  TableOf<FloorFieldItemData> _DicFloorFieldItemData;
  TableOf<FloorScenarioData> _DicFloorScenarioData;
  TableOf<FloorInfoData> _DicFloorInfoData;
  TableOf<FloorRewardData> _DicFloorRewardData;
  TableOf<PerformanceConditionData> _DicPerformanceConditionData;
  TableOf<PerformanceInfoData> _DicPerformanceInfoData;
  TableOf<PerformanceLevelData> _DicPerformanceLevelData;
  TableOf<EnemyData> _DicEnemyData;
  GlobalConfig _GlobalConfigData;
  StatusData _ConfigStatusData;
  TableOf<EquipmentData> _DicEquipmentData;
  TableOf<EquipmentMainAbilityData> _DicEquipmentMainAbilityData;
  TableOf<EquipmentSubAbilityData> _DicEquipmentSubAbilityData;
  TableOf<EquipmentMainAbilityCostData> _DicEquipmentMainAbilityCostData;
  TableOf<EquipmentLevelData> _DicEquipmentLevelData;
  TableOf<ShopData> _DicShopData;
  TableOf<ShopEquipmentBoxData> _DicShopEquipmentBoxData;
  TableOf<ShopEquipmentBoxRateData> _DicShopEquipmentBoxRateData;
  TableOf<GrowthData> _DicGrowthData;
  TableOf<SkinData> _DicSkinData;
  TableOf<AttendanceData> _DicAttendanceData;
  TableOf<MissionData> _DicMissionData;
  TableOf<EventSurgeryData> _DicEventSurgeryData;
  TableOf<EventSurgeryEnemyData> _DicEventSurgeryEnemyData;
  TableOf<EventSurgeryRewardData> _DicEventSurgeryRewardData;
  TableOf<EventSurgeryMissionData> _DicEventSurgeryMissionData;
  EventSugeryConfig _EventSugeryConfigData;
  TableOf<ForbidData> _DicForbidData;
  ServerTableOf<DueDateRewardData> _DicDueDateRewardData = std::make_shared<TableOf<DueDateRewardData>>();
  ServerTableOf<EventSurgerySeasonData> _DicEventSurgerySeasonData =
      std::make_shared<TableOf<EventSurgerySeasonData>>();
  // By table name; empty.
  OrderedMap<std::string, ServerFlagData> _DicServerFlagData;

  // Sub-ability slot k + 1 is locked while an item's grade is below entry k.
  std::array<int, 4> EquipmentAbilityLockGrade{3, 4, 7, 11};

  // Reads every table, takes over the server tables and raises the flag. A broken table ends start-up with a
  // message naming the table, row and column.
  void GetChartAll();
  // The reading step alone, from any source; the game's source is the DataTables asset folder. Throws FatalError
  // and changes nothing when a table is missing or malformed.
  void LoadTables(const TableSource& source = AssetTables());
  static TableSource AssetTables();
  // Where start-up reads the tables from; a test may hand it broken ones.
  TableSource startupSource = AssetTables();
  void TakeServerTables(ServerTableOf<DueDateRewardData> dueDateRewards, ServerTableOf<EventSurgerySeasonData> seasons);

  // --- Floors
  const FloorData* GetFloorData(int floor, int wave) const;
  // The selected floor's row for the run's current wave.
  const FloorData* GetFloorData() const;
  std::vector<const FloorDropItemData*> GetFloorDropItem(int floor, int wave, int enemyIndex) const;
  std::vector<const FloorFieldItemData*> GetFloorFieldItem(int floor) const;
  const FloorScenarioData* GetFloorScenarioData(int floor, eScenarioType type) const;
  bool IsContainStory(int floor) const;
  // Open from the first midnight at or after its unlock date.
  bool IsUnlockFloorDate(int floor) const;
  bool IsUnlockFloorDate(int floor, DateTime now) const;

  // --- Abilities: the index's range picks the table (100000s perks, 200000s growth, 300000s equipment).
  AbilityPtr GetAbility(int index, int level) const;

  // --- Equipment
  std::optional<Equipment> GetIndexEquipment(int index, int grade) const;
  std::vector<const EquipmentData*> GetEquipmentData(eEquipmentPart part, int grade, eEquipmentType type) const;
  // One normal row of the part drawn evenly; special equipment never comes from here.
  std::optional<Equipment> GetRandomEquipment(eEquipmentPart part, int grade) const;
  const EquipmentMainAbilityData& GetEquipmentMainAbilityData(const Equipment& equipment) const;
  // The display tier of a grade; 1 for a grade without a row.
  int ConvertGradeToGradeLocal(int grade) const;
  // Count draws from box `serial`; with `isPity`, a last draw after nothing above grade 3 uses the pity weights.
  std::optional<std::vector<Item>> GetRateEquipmentItemData(int serial, int count, bool isPity) const;

  // --- Attendance
  std::vector<const AttendanceData*> GetAttendanceRegularList() const;
  std::vector<const AttendanceData*> GetAttendanceLimitedList(int type) const;
  std::vector<const AttendanceData*> GetAttendanceLimitedList(int type, DateTime now) const;
  int GetMaxAttendanceType() const;

  // --- The event board
  // `count` weighted draws from the current stage's pool, each row at most its Limit times per stage; the drawn
  // counts go into the saved event state. An exhausted pool ends the draw early.
  std::vector<Item> GetEventSurgeryReward(int count) const;

  // --- Nicknames: exact, case-sensitive substrings.
  bool ContainsForbidData(std::string_view text) const;

 protected:
  void OnCreated() override;

 private:
  void ReadEveryTable(const TableSource& source, std::vector<std::function<void(DataManager&)>>& commits);
  template <class Row>
  const Row& Required(const TableOf<Row>& table, int key, std::string_view tableName) const;
};

}  // namespace pellido
