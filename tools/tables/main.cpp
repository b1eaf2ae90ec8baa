// Writes every game table into the folder given, as DataTables/<name>.json.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "tools/tables/table_maker.h"

// Exits with 2 unless given exactly one folder, then builds the tables and writes each through a
// binary stream, so that Windows leaves the newlines untranslated.
int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: pellido-tables FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const auto& [name, rows] : pellido::tablegen::MakeTables()) {
    std::ofstream(folder / (name + ".json"), std::ios::binary) << pellido::tablegen::TableText(rows);
  }
}
