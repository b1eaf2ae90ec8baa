// The service types every value of a table row: {"S": text}, {"N": number as text}, {"BOOL": b}, {"NULL": true},
// {"L": [typed]} and {"M": {name: typed}}. These turn typed rows into plain JSON and back.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace services {

// A number stays a number; an unknown type gives null.
nlohmann::ordered_json FlattenTyped(const nlohmann::ordered_json& typed);
// {"rows": [typed row]} -> [plain row]; anything else gives an empty list.
nlohmann::ordered_json FlattenRows(const nlohmann::ordered_json& reply);
nlohmann::ordered_json ToTyped(const nlohmann::ordered_json& plain);

}  // namespace services
