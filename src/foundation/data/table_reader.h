// Turns the JSON text of a game table into rows. A list table is an array of row objects whose members are named
// after the record's fields; a configuration table is an array of {"Key", "Value"} pairs that fill one record.
// Any fault ends in a TableError naming the table, the row and the column. Include from source files only.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/json_asset.h"
#include "engine/time/date_time.h"
#include "foundation/data/data_manager.h"

namespace pellido::tables {

using engine::Json;

class TableError : public FatalError {
 public:
  using FatalError::FatalError;
};

// Where a fault sits: rows count from 1, in the order of the file.
struct CellPlace {
  std::string_view table;
  int row = 0;  // 0: the table as a whole
  std::string_view column;
};
[[noreturn]] void Fail(const CellPlace& place, std::string_view problem);

// Enumerations whose empty cell stands for member 0. Every other enumeration needs a name or a number.
template <class E>
inline constexpr bool kEmptyIsNone =
    std::is_same_v<E, eItem> || std::is_same_v<E, eAbilityType> || std::is_same_v<E, eConditionType> ||
    std::is_same_v<E, eResetType> || std::is_same_v<E, eEquipmentPart> || std::is_same_v<E, eEquipmentType> ||
    std::is_same_v<E, eEquipmentMerge>;

// Each throws std::invalid_argument with what is wrong.
void ReadCell(const Json& cell, int& field);
void ReadCell(const Json& cell, float& field);
void ReadCell(const Json& cell, std::string& field);
// True only for the number 1 or the text "1"; a JSON true is false.
void ReadCell(const Json& cell, bool& field);
// The empty text is "not set"; otherwise a calendar date with an optional time of day, in the game clock's time.
void ReadCell(const Json& cell, engine::DateTime& field);
std::optional<engine::DateTime> ParseTableDate(std::string_view text);
std::string CellText(const Json& cell);

template <class E>
requires std::is_enum_v<E>
void ReadCell(const Json& cell, E& field) {
  const auto byNumber = [&](int64_t number) {
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { known = known || static_cast<int64_t>(member.value) == number; });
    if (!known) throw std::invalid_argument(std::to_string(number) + " is not a member's number");
    field = static_cast<E>(number);
  };
  if (cell.is_number_integer()) return byNumber(cell.get<int64_t>());
  if (!cell.is_string()) throw std::invalid_argument("expected a member's name or number, found " + cell.dump());
  const std::string& text = cell.get_ref<const std::string&>();
  if (text.empty()) {
    if (!kEmptyIsNone<E>) throw std::invalid_argument("expected a member's name or number, found the empty text");
    field = static_cast<E>(0);
    return;
  }
  if (boost::describe::enum_from_string(text.c_str(), field)) return;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc{} && end == text.data() + text.size()) return byNumber(number);
  throw std::invalid_argument("\"" + text + "\" names no member");
}

// Fills the described fields that the row names; absent and null cells keep their defaults.
template <class Record>
Record ReadRow(const Json& row, CellPlace place) {
  if (!row.is_object()) Fail(place, "expected a row object, found " + row.dump());
  Record record;
  boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto member) {
    const auto cell = row.find(member.name);
    if (cell == row.end() || cell->is_null()) return;
    try {
      ReadCell(*cell, record.*member.pointer);
    } catch (const std::exception& error) {
      Fail({place.table, place.row, member.name}, error.what());
    }
  });
  return record;
}

// Columns that name no field. The reader ignores them; the content check does not.
template <class Record>
std::vector<std::string> UnknownColumns(const Json& row) {
  std::vector<std::string> unknown;
  for (const auto& [column, cell] : row.items()) {
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto member) { known = known || column == member.name; });
    if (!known) unknown.push_back(column);
  }
  return unknown;
}

Json ParseTable(std::string_view table, const std::string& text);

template <class Record>
TableOf<Record> ReadListTable(std::string_view table, const Json& rows, std::string_view keyColumn) {
  if (!rows.is_array()) Fail({table}, "expected a list of rows");
  TableOf<Record> read;
  std::map<int, int> rowOfKey;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int rowNumber = static_cast<int>(i) + 1;
    Record record = ReadRow<Record>(rows[i], {table, rowNumber});
    const int key = record.GetKey();
    if (const auto [taken, isNew] = rowOfKey.emplace(key, rowNumber); !isNew)
      Fail({table, rowNumber, keyColumn},
           "key " + std::to_string(key) + " is also the key of row " + std::to_string(taken->second));
    read.Add(key, std::move(record));
  }
  return read;
}

// Pairs without a Key or a Value, and keys that name no field, are skipped; a later pair wins.
template <class Record>
Record ReadConfigTable(std::string_view table, const Json& pairs) {
  if (!pairs.is_array()) Fail({table}, "expected a list of {\"Key\", \"Value\"} pairs");
  Record record{};
  for (size_t i = 0; i < pairs.size(); ++i) {
    const Json& pair = pairs[i];
    const int rowNumber = static_cast<int>(i) + 1;
    if (!pair.is_object()) Fail({table, rowNumber}, "expected a {\"Key\", \"Value\"} pair, found " + pair.dump());
    const auto key = pair.find("Key"), value = pair.find("Value");
    if (key == pair.end() || value == pair.end() || !key->is_string()) continue;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto member) {
      if (key->template get_ref<const std::string&>() != member.name) return;
      try {
        ReadCell(*value, record.*member.pointer);
      } catch (const std::exception& error) {
        Fail({table, rowNumber, "Value"}, std::string(member.name) + ": " + error.what());
      }
    });
  }
  return record;
}

// Keys that name no field of the record: the reader skips them; the content check does not.
template <class Record>
std::vector<std::string> UnknownKeys(const Json& pairs) {
  std::vector<std::string> unknown;
  for (const Json& pair : pairs) {
    const auto key = pair.find("Key");
    if (key == pair.end() || !key->is_string()) continue;
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>(
        [&](auto member) { known = known || *key == member.name; });
    if (!known) unknown.push_back(key->get<std::string>());
  }
  return unknown;
}

}  // namespace pellido::tables
