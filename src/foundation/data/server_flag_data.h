// One number per build flavour for a table, filed under the table's name. The store keeps a dictionary of them,
// which no table fills and no rule reads.
#pragma once

#include <boost/describe.hpp>
#include <string>

namespace pellido {

struct ServerFlagData {
  std::string Table;
  int Editor = 0;
  int Test = 0;
  int Live = 0;

  const std::string& GetKey() const { return Table; }
};
BOOST_DESCRIBE_STRUCT(ServerFlagData, (), (Table, Editor, Test, Live))

}  // namespace pellido
