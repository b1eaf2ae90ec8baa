// The game tables in load order: each list table with its record type, the column that gives its key and the store
// member it fills, and each configuration table with its record.
#pragma once

#include <string_view>

#include "foundation/data/data_manager.h"

namespace pellido::tables {

// A table of many rows. The kind of table is carried by the type, so a visitor picks its reader at
// compile time and uses Record to name the row type.
template <class Row>
struct ListTable {
  using Record = Row;
  std::string_view name;
  // Used by ReadListTable only to word the duplicate-key error; the key itself comes from the
  // record's GetKey. A wrong name here would misdirect the message but not change where rows are
  // filed.
  std::string_view keyColumn;
  // A pointer to member, so the entry belongs to no particular DataManager; the visitor applies it
  // to the one it works on.
  TableOf<Row> DataManager::*member;
};

// A table of Key and Value pairs that fill a single record, hence no key column and a plain Row as
// target instead of a TableOf.
template <class Row>
struct ConfigTable {
  using Record = Row;
  std::string_view name;
  Row DataManager::*member;
};

// Counts the visit calls below, 28 lists and 3 configurations. It is written by hand, so adding or
// removing a table means changing it too.
inline constexpr int kTableCount = 31;

// Calls `visit` with every table, in load order.
template <class Visit>
void ForEachTable(Visit&& visit) {
  // Each call passes a temporary of a different type, so the visitor has to be generic and must
  // not keep a reference to the entry.
  visit(ListTable<LevelData>{"Level", "Level", &DataManager::_DicLevelData});
  visit(ListTable<FloorData>{"Floor", "Index", &DataManager::_DicFloorData});
  visit(ListTable<FloorDropItemData>{"Floor_DropItem", "Index", &DataManager::_DicFloorDropItemData});
  visit(ListTable<FloorFieldItemData>{"Floor_FieldItem", "Index", &DataManager::_DicFloorFieldItemData});
  visit(ListTable<FloorScenarioData>{"Floor_Scenario", "Index", &DataManager::_DicFloorScenarioData});
  visit(ListTable<FloorInfoData>{"Floor_Info", "Floor", &DataManager::_DicFloorInfoData});
  visit(ListTable<FloorRewardData>{"Floor_Reward", "Index", &DataManager::_DicFloorRewardData});
  visit(ListTable<PerformanceConditionData>{"Performance_Condition", "Index",
                                            &DataManager::_DicPerformanceConditionData});
  // The key is computed from two columns, which is why the column text names both: perk 100001 at
  // level 3 is filed under 100001 * 100 + 3 = 10000103.
  visit(ListTable<PerformanceInfoData>{"Performance_Info", "Index and Level", &DataManager::_DicPerformanceInfoData});
  visit(ListTable<PerformanceLevelData>{"Performance_Level", "Level", &DataManager::_DicPerformanceLevelData});
  visit(ListTable<EnemyData>{"Enemy", "Index", &DataManager::_DicEnemyData});
  // Configuration tables stand between the lists, so a visitor must accept either kind at any
  // point of the order.
  visit(ConfigTable<GlobalConfig>{"Global", &DataManager::_GlobalConfigData});
  visit(ConfigTable<StatusData>{"Status", &DataManager::_ConfigStatusData});
  visit(ListTable<EquipmentData>{"Equipment", "Index", &DataManager::_DicEquipmentData});
  visit(ListTable<EquipmentMainAbilityData>{"Equipment_MainAbility", "Index",
                                            &DataManager::_DicEquipmentMainAbilityData});
  visit(ListTable<EquipmentSubAbilityData>{"Equipment_SubAbility", "Index", &DataManager::_DicEquipmentSubAbilityData});
  visit(ListTable<EquipmentMainAbilityCostData>{"Equipment_MainAbility_Cost", "Index",
                                                &DataManager::_DicEquipmentMainAbilityCostData});
  visit(ListTable<EquipmentLevelData>{"Equipment_Level", "Index", &DataManager::_DicEquipmentLevelData});
  visit(ListTable<ShopData>{"Shop", "ProductId", &DataManager::_DicShopData});
  visit(ListTable<ShopEquipmentBoxData>{"Shop_EquipmentBox", "Serial", &DataManager::_DicShopEquipmentBoxData});
  // Filed under Index and not Serial: a repeated key fails the load, while rows sharing a Serial
  // can stand side by side.
  visit(ListTable<ShopEquipmentBoxRateData>{"Shop_EquipmentBox_Rate", "Index",
                                            &DataManager::_DicShopEquipmentBoxRateData});
  visit(ListTable<GrowthData>{"Growth", "Index", &DataManager::_DicGrowthData});
  visit(ListTable<SkinData>{"Skin", "Index", &DataManager::_DicSkinData});
  visit(ListTable<AttendanceData>{"Attendance", "Index", &DataManager::_DicAttendanceData});
  visit(ListTable<MissionData>{"Mission", "Index", &DataManager::_DicMissionData});
  visit(ListTable<EventSurgeryData>{"Event_Surgery", "Index", &DataManager::_DicEventSurgeryData});
  visit(ListTable<EventSurgeryEnemyData>{"Event_Surgery_Enemy", "Index", &DataManager::_DicEventSurgeryEnemyData});
  visit(ListTable<EventSurgeryRewardData>{"Event_Surgery_Reward", "Index", &DataManager::_DicEventSurgeryRewardData});
  visit(
      ListTable<EventSurgeryMissionData>{"Event_Surgery_Mission", "Index", &DataManager::_DicEventSurgeryMissionData});
  visit(ConfigTable<EventSugeryConfig>{"Event_Surgery_Config", &DataManager::_EventSugeryConfigData});
  visit(ListTable<ForbidData>{"Forbid", "Index", &DataManager::_DicForbidData});
}

}  // namespace pellido::tables
