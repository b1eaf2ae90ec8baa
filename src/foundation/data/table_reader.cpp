/*
 * Converts single JSON cells into typed fields and table text into JSON. A ReadCell that refuses a
 * cell throws std::invalid_argument without knowing where the cell sits; ReadRow and
 * ReadConfigTable catch that and call Fail, which adds the place. A refused cell leaves its field
 * untouched, because the assignment comes last.
 */
#include "foundation/data/table_reader.h"

#include <fmt/format.h>

namespace pellido::tables {
namespace {

// The whole text must be the number: "12a", " 12" and the empty text all give nullopt.
template <class Number>
std::optional<Number> FromText(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

// Parts of the place that are unset are left out: {"Shop", 3, "BuyLimit"} begins "Table Shop, row
// 3, column BuyLimit:", and {"Shop"} alone begins "Table Shop:".
void Fail(const CellPlace& place, std::string_view problem) {
  std::string where = fmt::format("Table {}", place.table);
  if (place.row > 0) where += fmt::format(", row {}", place.row);
  if (!place.column.empty()) where += fmt::format(", column {}", place.column);
  throw TableError(fmt::format("{}: {}", where, problem));
}

std::string CellText(const Json& cell) {
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_number_integer()) return std::to_string(cell.get<int64_t>());
  return cell.dump();
}

// Reads through int64_t so that 2147483648 is refused by the range check instead of wrapping. The
// number 3.0 gives 3 and 3.5 is refused; the text "3" is accepted but "3.0" is not.
void ReadCell(const Json& cell, int& field) {
  std::optional<int64_t> number;
  if (cell.is_number_integer()) {
    number = cell.get<int64_t>();
  } else if (cell.is_number_float()) {
    const double value = cell.get<double>();
    // A whole value too large for any field is refused before it is converted, which it could not survive.
    if (value == std::trunc(value) && std::abs(value) <= double(INT32_MAX) + 1) number = static_cast<int64_t>(value);
  } else if (cell.is_string()) {
    number = FromText<int64_t>(cell.get_ref<const std::string&>());
  }
  if (!number || *number < INT32_MIN || *number > INT32_MAX)
    throw std::invalid_argument("expected a whole number, found " + cell.dump());
  field = static_cast<int>(*number);
}

void ReadCell(const Json& cell, float& field) {
  std::optional<float> number;
  if (cell.is_number()) {
    number = cell.get<float>();
  } else if (cell.is_string()) {
    number = FromText<float>(cell.get_ref<const std::string&>());
  }
  // The finite check is needed for texts such as "inf" and "nan", which from_chars accepts.
  if (!number || !std::isfinite(*number)) throw std::invalid_argument("expected a number, found " + cell.dump());
  field = *number;
}

void ReadCell(const Json& cell, std::string& field) {
  if (!cell.is_string() && !cell.is_number()) throw std::invalid_argument("expected a text, found " + cell.dump());
  field = CellText(cell);
}

// Refuses no cell: whatever does not read as "1" is false, including 1.0, whose text is "1.0".
void ReadCell(const Json& cell, bool& field) { field = CellText(cell) == "1"; }

std::optional<engine::DateTime> ParseTableDate(std::string_view text) {
  for (const std::string_view pattern : {"yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm",
                                         "yyyy-MM-dd HH:mm", "yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss"}) {
    if (auto date = engine::DateTime::Parse(text, pattern)) return date;
  }
  return std::nullopt;
}

void ReadCell(const Json& cell, engine::DateTime& field) {
  if (!cell.is_string()) throw std::invalid_argument("expected a date text, found " + cell.dump());
  const std::string& text = cell.get_ref<const std::string&>();
  if (text.empty()) {
    // The default DateTime is what ShopData::IsSale takes for an unset date.
    field = {};
    return;
  }
  const std::optional<engine::DateTime> date = ParseTableDate(text);
  if (!date) throw std::invalid_argument("\"" + text + "\" is not a date such as 2027-01-31 or 2027-01-31T09:00:00");
  field = *date;
}

Json ParseTable(std::string_view table, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {  // a number too large for a double is no parse error, but as bad
    // Fail never returns, so this path needs no return value.
    Fail({table}, fmt::format("the text is not JSON ({})", error.what()));
  }
}

}  // namespace pellido::tables
