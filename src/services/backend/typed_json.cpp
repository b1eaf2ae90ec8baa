/*
 * Converts between the service's typed values, where a one-key object names the type, and plain
 * JSON. FlattenRows applies FlattenTyped to each column of a reply's rows, and FlattenTyped and
 * ToTyped call themselves for lists and maps. Malformed input throws nothing here by design of the
 * checks: it turns into null, a default or an empty result.
 */
#include "services/backend/typed_json.h"

#include <nlohmann/json.hpp>

namespace services {

using Json = nlohmann::ordered_json;

Json FlattenTyped(const Json& typed) {
  // Exactly one key is required, since that key is the type.
  if (!typed.is_object() || typed.size() != 1) return nullptr;
  const auto only = typed.begin();
  const std::string& type = only.key();
  const Json& value = only.value();
  // A value that is not text is kept as its JSON text: {"S": 5} gives "5".
  if (type == "S") return value.is_string() ? value : Json(value.dump());
  if (type == "BOOL") return value.is_boolean() ? value : Json(false);
  if (type == "NULL") return nullptr;
  if (type == "N") {
    if (value.is_number()) return value;
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    try {
      size_t used = 0;
      // "12" gives the integer 12 and "1.5" a real. "12ab" is read only in part by both parsers
      // and ends as null, as does text that makes either of them throw.
      if (text.find_first_of(".eE") == std::string::npos) {
        const long long whole = std::stoll(text, &used);
        if (used == text.size()) return whole;
      }
      const double real = std::stod(text, &used);
      if (used == text.size()) return real;
    } catch (const std::exception&) {
    }
    return nullptr;
  }
  if (type == "L") {
    Json list = Json::array();
    // Unreadable elements become null and keep their place, so positions in the list do not shift.
    if (value.is_array())
      for (const Json& each : value) list.push_back(FlattenTyped(each));
    return list;
  }
  if (type == "M") {
    Json map = Json::object();
    if (value.is_object())
      for (const auto& [name, each] : value.items()) map[name] = FlattenTyped(each);
    return map;
  }
  return nullptr;
}

Json FlattenRows(const Json& reply) {
  Json rows = Json::array();
  if (!reply.is_object() || !reply.contains("rows") || !reply["rows"].is_array()) return rows;
  for (const Json& typedRow : reply["rows"]) {
    // Entries that are not objects are dropped, so the result can be shorter than the input.
    if (!typedRow.is_object()) continue;
    Json row = Json::object();
    for (const auto& [name, value] : typedRow.items()) row[name] = FlattenTyped(value);
    rows.push_back(std::move(row));
  }
  return rows;
}

Json ToTyped(const Json& plain) {
  switch (plain.type()) {
    case Json::value_t::string: return {{"S", plain}};
    case Json::value_t::boolean: return {{"BOOL", plain}};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    // The text keeps the kind of number: 1.0 is written "1.0" and comes back as a real, 1 as an
    // integer.
    case Json::value_t::number_float: return {{"N", plain.dump()}};
    case Json::value_t::array: {
      Json list = Json::array();
      for (const Json& each : plain) list.push_back(ToTyped(each));
      return {{"L", list}};
    }
    case Json::value_t::object: {
      Json map = Json::object();
      for (const auto& [name, each] : plain.items()) map[name] = ToTyped(each);
      return {{"M", map}};
    }
    default: return {{"NULL", true}};
  }
}

}  // namespace services
