/*
 * Turns the shipped perk table into rows and abilities. The table is read once and kept, and the
 * other functions search those rows. Abilities are built anew for each call, and only
 * PutShippedWeaponPerk writes to the game's own tables.
 */
#include "support/shipped_perks.h"

#include <stdexcept>

#include "battle/units/ability_types.h"
#include "engine/core/assets.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/table_reader.h"

namespace pellido {

const std::vector<PerformanceInfoData>& ShippedPerkRows() {
  // Filled on the first call and kept until the program ends, so references to its rows stay
  // valid.
  static const std::vector<PerformanceInfoData> rows = [] {
    constexpr std::string_view kTable = "Performance_Info";
    const Json table = tables::ParseTable(kTable, engine::Assets::Read("DataTables/Performance_Info.json"));
    std::vector<PerformanceInfoData> read;
    for (size_t i = 0; i < table.size(); ++i)
      read.push_back(tables::ReadRow<PerformanceInfoData>(table[i], {kTable, static_cast<int>(i) + 1}));
    return read;
  }();
  return rows;
}

// The levels keep the table's order, and an unknown index gives an empty list.
std::vector<AbilityPtr> ShippedLevels(int index) {
  std::vector<AbilityPtr> levels;
  for (const PerformanceInfoData& row : ShippedPerkRows()) {
    if (row.Index == index) levels.push_back(std::make_shared<Ability>(row));
  }
  return levels;
}

namespace {

const PerformanceInfoData& ShippedWeaponRow(std::string_view kind, int level) {
  for (const PerformanceInfoData& row : ShippedPerkRows()) {
    // The first row that matches wins.
    if (row.AbilityType == eAbilityType::AddWeapon && row.AbilityParam == kind && row.Level == level) return row;
  }
  throw std::runtime_error("No shipped perk brings the weapon " + std::string(kind) + " at level " +
                           std::to_string(level));
}

}  // namespace

AbilityPtr ShippedWeaponPerk(std::string_view kind, int level) {
  return std::make_shared<Ability>(ShippedWeaponRow(kind, level));
}

PerformanceInfoData& PutShippedWeaponPerk(int index, int level, std::string_view kind) {
  PerformanceInfoData& row =
      DataManager::getInstance()._DicPerformanceInfoData[PerformanceInfoData::KeyOf(index, level)];
  // The copy brings the shipped perk's index and text keys along, so these are set afterwards. The
  // level already matches, because the row was searched by it.
  row = ShippedWeaponRow(kind, level);
  row.Index = index;
  row.LocalKeyTitle = Format("Perk_{0}", index);
  row.LocalKeyExp = Format("Perk_{0}_Exp", index);
  return row;
}

}  // namespace pellido
