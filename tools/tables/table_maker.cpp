/*
 * Passes one map through each family's Add function in turn and turns a table's rows into text;
 * small helpers build values and columns.
 */
#include "tools/tables/table_maker.h"

#include <cmath>

namespace pellido::tablegen {

Tables MakeTables() {
  Tables tables;
  AddConfigTables(tables);
  AddFloorTables(tables);
  AddPerkTables(tables);
  AddEquipmentTables(tables);
  AddShopTables(tables);
  AddMetaTables(tables);
  AddEventTables(tables);
  return tables;
}

std::string TableText(const Json& rows) {
  std::string text = "[\n";
  for (size_t i = 0; i < rows.size(); ++i) {
    // Indent -1 keeps a row on one line; the last row gets no comma, which JSON forbids there.
    text += "  " + rows[i].dump(-1, ' ', false) + (i + 1 < rows.size() ? ",\n" : "\n");
  }
  return text + "]\n";
}

// Halves round away from zero: 1250 with step 100 gives 12.5, then 13, then 1300. `step` must not
// be zero.
int Rounded(double value, int step) { return static_cast<int>(std::lround(value / step)) * step; }

Json Pair(const std::string& key, const Json& value) { return Json{{"Key", key}, {"Value", value}}; }

Json NoAttack() {
  return Json{{"AttackMultiply", 0}, {"AttackDuration", 0}, {"AttackSize", 0}, {"BulletCount", 0},
              {"BulletSpeed", 0},    {"DotMultiply", 0},    {"DotTimeTerm", 0}};
}

void SetReward(Json& row, int slot, const std::string& type, int amount, int index, int grade) {
  const std::string n = std::to_string(slot);
  // Json keeps insertion order, so new columns appear in the order they are first set.
  row["Type_" + n] = type;
  row["Amount_" + n] = amount;
  row["Index_" + n] = index;
  row["Grade_" + n] = grade;
}

}  // namespace pellido::tablegen
