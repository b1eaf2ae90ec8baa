/*
 * Loads the game tables and answers the queries that need more than a plain lookup. LoadTables
 * asks a TableSource for the text of each table, parses it and queues a commit, then runs the
 * commits once everything has parsed; the server tables arrive separately through
 * TakeServerTables. The queries after that either work out a key and look it up, or scan a table
 * in order for matching rows. Row pointers they return point into the store itself, while
 * abilities, equipment and items are built as new objects.
 */
#include "foundation/data/data_manager.h"

#include <algorithm>

#include "backend/save_load_helper.h"
#include "foundation/data/table_list.h"
#include "foundation/data/table_reader.h"
#include "foundation/data/utilities.h"

namespace pellido {
namespace {

// A type of its own gives this flag its own AppState instantiation, apart from any other bool.
struct Pulled {
  bool value = false;
};

constexpr int kPityGrade = 3;  // a draw above this grade makes the pity draw unnecessary

using BoxOutcomes = std::vector<ShopEquipmentBoxRate>;

// Drops the outcomes with no chance, so a zero column never enters the draw. The order of the rest
// is kept, and a box whose columns are all 0 gives an empty list.
BoxOutcomes Positive(std::initializer_list<ShopEquipmentBoxRate> outcomes) {
  BoxOutcomes kept;
  for (const ShopEquipmentBoxRate& outcome : outcomes) {
    if (outcome.Percentage > 0) kept.push_back(outcome);
  }
  return kept;
}

// The two overloads let the generic lambda in ReadEveryTable make the same call for both kinds of
// table; the overload chosen also decides the type that is stored.
template <class Row>
TableOf<Row> ReadTable(const tables::ListTable<Row>& table, const Json& rows) {
  return tables::ReadListTable<Row>(table.name, rows, table.keyColumn);
}
template <class Row>
Row ReadTable(const tables::ConfigTable<Row>& table, const Json& rows) {
  return tables::ReadConfigTable<Row>(table.name, rows);
}

}  // namespace

bool& DataManager::_IsPulled() { return AppState<Pulled>().value; }

void DataManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // An instance already queued for destruction must not connect, or it would also save at quit.
  if (IsDestroyQueued()) return;
  // Whatever happened since the last save should not be lost when the app closes.
  App::Current().onQuit.Connect(*this, [] { Quenda::Backend::SaveLoadHelper::Save(true, true); });
}

TableSource DataManager::AssetTables() {
  return [](std::string_view name) -> std::optional<std::string> {
    const std::string path = "DataTables/" + std::string(name) + ".json";
    // A missing file gives none instead of failing here, so that ReadEveryTable can name the table
    // in its error.
    if (!Assets::Exists(path)) return std::nullopt;
    return Assets::Read(path);
  };
}

void DataManager::LoadTables(const TableSource& source) {
  // Every table is read before any member changes, so a fault leaves the store as it was.
  std::vector<std::function<void(DataManager&)>> commits;
  try {
    ReadEveryTable(source, commits);
  } catch (const tables::TableError& error) {
    // Start-up ends on this; the log keeps the line too.
    Log::Error("{}", error.what());
    // Passing the error on also ends GetChartAll before it takes the server tables or raises the
    // pulled flag.
    throw;
  }
  for (const auto& commit : commits) commit(*this);
}

void DataManager::ReadEveryTable(const TableSource& source, std::vector<std::function<void(DataManager&)>>& commits) {
  tables::ForEachTable([&](auto table) {
    const std::optional<std::string> text = source(table.name);
    if (!text) tables::Fail({table.name}, "the table is missing (DataTables/" + std::string(table.name) + ".json)");
    const Json rows = tables::ParseTable(table.name, *text);
    // std::function needs a callable it can copy, so the parsed table sits behind a shared_ptr and
    // only the pointer is copied. The commit moves the table out, so each commit is good for one
    // run.
    auto read = std::make_shared<decltype(ReadTable(table, rows))>(ReadTable(table, rows));
    commits.push_back([read, member = table.member](DataManager& store) { store.*member = std::move(*read); });
  });
}

void DataManager::TakeServerTables(ServerTableOf<DueDateRewardData> dueDateRewards,
                                   ServerTableOf<EventSurgerySeasonData> seasons) {
  // A null argument keeps the table already held. Both members start as empty tables, so neither
  // becomes null here.
  if (dueDateRewards) _DicDueDateRewardData = std::move(dueDateRewards);
  if (seasons) _DicEventSurgerySeasonData = std::move(seasons);
}

// For lookups where an absent row is an error: it throws with the table name and key, where a
// plain Find would give null.
template <class Row>
const Row& DataManager::Required(const TableOf<Row>& table, int key, std::string_view tableName) const {
  if (const Row* row = table.Find(key)) return *row;
  throw std::out_of_range(fmt::format("Table {} has no row {}", tableName, key));
}

// --- Floors

const FloorData* DataManager::GetFloorData(int floor, int wave) const {
  // Floor 12, wave 3 has key 12003. Keys stay distinct while waves are below 1000; wave 1000 would
  // land on the next floor's wave 0.
  return _DicFloorData.Find(floor * 1000 + wave);
}

std::vector<const FloorDropItemData*> DataManager::GetFloorDropItem(int floor, int wave, int enemyIndex) const {
  std::vector<const FloorDropItemData*> rows;
  for (const auto& [key, row] : _DicFloorDropItemData) {
    if (row.Status == 1 && row.Floor == floor && row.Wave == wave && row.EnemyIndex == enemyIndex) rows.push_back(&row);
  }
  return rows;
}

std::vector<const FloorFieldItemData*> DataManager::GetFloorFieldItem(int floor) const {
  std::vector<const FloorFieldItemData*> rows;
  for (const auto& [key, row] : _DicFloorFieldItemData) {
    if (row.Status == 1 && row.Floor == floor) rows.push_back(&row);
  }
  return rows;
}

const FloorScenarioData* DataManager::GetFloorScenarioData(int floor, eScenarioType type) const {
  for (const auto& [key, row] : _DicFloorScenarioData) {
    // The first match in table order wins when several rows share a floor and type.
    if (row.Status == 1 && row.Floor == floor && row.ScenarioType == type) return &row;
  }
  return nullptr;
}

bool DataManager::IsContainStory(int floor) const {
  return std::ranges::any_of(_DicFloorScenarioData, [&](const auto& entry) {
    return entry.second.Status == 1 && entry.second.Floor == floor;
  });
}

bool DataManager::IsUnlockFloorDate(int floor, DateTime now) const {
  const FloorInfoData* info = _DicFloorInfoData.Find(floor);
  // A floor without a row counts as locked.
  if (!info) return false;
  // A date with a time of day therefore opens the floor at the next midnight.
  return info->UnlockDate - now.Date() <= TimeSpan{};
}

// --- Abilities

AbilityPtr DataManager::GetAbility(int index, int level) const {
  // Level plays a different part in each range: for perks it is part of the key, for main
  // abilities it is handed to the Ability, and growth and sub-abilities ignore it. An index inside
  // a range but without a row throws; one outside the three ranges gives null.
  if (index >= 100000 && index <= 199999) {
    return std::make_shared<Ability>(
        Required(_DicPerformanceInfoData, PerformanceInfoData::KeyOf(index, level), "Performance_Info"));
  }
  if (index >= 200000 && index <= 299999) return std::make_shared<Ability>(Required(_DicGrowthData, index, "Growth"));
  if (index >= 300000 && index <= 399999) {
    // 301203 leaves 1203, so it is a main ability: part 2, grade 3 by KeyOf. Any remainder outside
    // 1000 to 1999 is looked up as a sub-ability.
    const int remainder = index % 100000;
    if (remainder >= 1000 && remainder <= 1999) {
      return std::make_shared<Ability>(Required(_DicEquipmentMainAbilityData, index, "Equipment_MainAbility"),
                                       static_cast<float>(level));
    }
    return std::make_shared<Ability>(Required(_DicEquipmentSubAbilityData, index, "Equipment_SubAbility"));
  }
  return nullptr;
}

// --- Equipment

std::optional<Equipment> DataManager::GetIndexEquipment(int index, int grade) const {
  const EquipmentData* row = _DicEquipmentData.Find(index);
  if (!row || row->Status == 0) return std::nullopt;
  return Equipment(*row, grade);
}

std::vector<const EquipmentData*> DataManager::GetEquipmentData(eEquipmentPart part, int grade,
                                                                eEquipmentType type) const {
  std::vector<const EquipmentData*> rows;
  for (const auto& [key, row] : _DicEquipmentData) {
    // StartGrade is a lower bound: a row starting at grade 3 also matches a request for grade 5,
    // but not one for grade 2.
    if (row.Status == 1 && row.Part == part && row.Type == type && row.StartGrade <= grade) rows.push_back(&row);
  }
  return rows;
}

std::optional<Equipment> DataManager::GetRandomEquipment(eEquipmentPart part, int grade) const {
  const std::vector<const EquipmentData*> rows = GetEquipmentData(part, grade, eEquipmentType::Normal);
  // Must come before the draw, since an empty list has no row to index.
  if (rows.empty()) return std::nullopt;
  return Equipment(*rows[Rng().Range(0, static_cast<int>(rows.size()))], grade);
}

const EquipmentMainAbilityData& DataManager::GetEquipmentMainAbilityData(const Equipment& equipment) const {
  return Required(_DicEquipmentMainAbilityData, EquipmentMainAbilityData::KeyOf(equipment.Part, equipment.Grade),
                  "Equipment_MainAbility");
}

int DataManager::ConvertGradeToGradeLocal(int grade) const {
  const EquipmentLevelData* row = _DicEquipmentLevelData.Find(grade);
  return row ? row->GradeLocal : 1;
}

// Each draw has two stages: a weighted pick of type and grade, then an even pick among the box's
// rows of that type and grade. An unknown box gives none, and a count of 0 gives an empty list.
std::optional<std::vector<Item>> DataManager::GetRateEquipmentItemData(int serial, int count, bool isPity) const {
  const ShopEquipmentBoxData* box = _DicShopEquipmentBoxData.Find(serial);
  if (!box) return std::nullopt;
  using enum eEquipmentType;
  const BoxOutcomes normal = Positive({{Normal, 1, box->Normal_1},
                                       {Normal, 2, box->Normal_2},
                                       {Normal, 3, box->Normal_3},
                                       {Normal, 4, box->Normal_4},
                                       {Special, 4, box->Special_4}});
  const BoxOutcomes pity = Positive({{Normal, 4, box->Pity_Normal_4}, {Special, 4, box->Pity_Special_4}});

  std::vector<Item> grants;
  bool hadHighGrade = false;
  for (int i = 0; i < count; ++i) {
    // With count 10, draws 0 to 8 use the normal weights, and draw 9 uses the pity weights only if
    // none of them won above grade 3. A single draw with isPity set goes straight to the pity
    // weights.
    const BoxOutcomes& outcomes = i == count - 1 && isPity && !hadHighGrade ? pity : normal;
    std::vector<float> weights;
    // Weights are built from the filtered list, so each one lines up with its outcome by position.
    for (const ShopEquipmentBoxRate& outcome : outcomes) weights.push_back(outcome.Percentage);
    const ShopEquipmentBoxRate picked = Utilities::GetRandomItem(outcomes, weights);

    // Collected afresh for each draw, so one row can be won more than once in a call.
    std::vector<const ShopEquipmentBoxRateData*> candidates;
    for (const auto& [key, row] : _DicShopEquipmentBoxRateData) {
      if (row.Status == 1 && row.Serial == serial && row.Equipment_Grade == picked.Grade &&
          row.Equipment_Type == picked.Type)
        candidates.push_back(&row);
    }
    // Weights and rows come from different tables, so a weighted grade may have no row. Throwing
    // drops the grants collected so far, and the caller gets no partial result.
    if (candidates.empty()) {
      throw std::out_of_range(fmt::format("Box {} has no item of grade {} ({})", serial, picked.Grade,
                                          boost::describe::enum_to_string(picked.Type, "?")));
    }
    const ShopEquipmentBoxRateData& won = *candidates[Rng().Range(0, static_cast<int>(candidates.size()))];
    grants.emplace_back(eItem::Equipment, won.Equipment_Amount, won.Equipment_Index, won.Equipment_Grade);
    hadHighGrade = hadHighGrade || won.Equipment_Grade > kPityGrade;
  }
  return grants;
}

// --- Attendance

std::vector<const AttendanceData*> DataManager::GetAttendanceRegularList() const {
  std::vector<const AttendanceData*> rows;
  for (const auto& [key, row] : _DicAttendanceData) {
    if (row.Status == 1 && row.Type == 0) rows.push_back(&row);
  }
  return rows;
}

std::vector<const AttendanceData*> DataManager::GetAttendanceLimitedList(int type, DateTime now) const {
  std::vector<const AttendanceData*> rows;
  for (const auto& [key, row] : _DicAttendanceData) {
    if (row.Status == 1 && row.Type == type && row.IsActive(now) && row.OS == "AOS") rows.push_back(&row);
  }
  // Ordered by start date; being stable, the sort leaves rows with the same date in table order.
  std::ranges::stable_sort(rows, {}, [](const AttendanceData* row) { return row->StartDate; });
  return rows;
}

int DataManager::GetMaxAttendanceType() const {
  int highest = 0;
  bool any = false;
  for (const auto& [key, row] : _DicAttendanceData) {
    // The first row sets the value outright, so a table of only negative types still gives its
    // true highest. An empty table gives 0.
    highest = any ? std::max(highest, row.Type) : row.Type;
    any = true;
  }
  return highest;
}

// --- Nicknames

bool DataManager::ContainsForbidData(std::string_view text) const {
  // An empty word would refuse every name, so it refuses none.
  return std::ranges::any_of(_DicForbidData, [&](const auto& entry) {
    // A match at the very start is position 0, so the test compares with npos.
    return !entry.second.Forbid.empty() && text.find(entry.second.Forbid) != std::string_view::npos;
  });
}

}  // namespace pellido
