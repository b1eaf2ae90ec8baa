// A local stand-in for a vendor's collector: every record is kept in memory for inspection and appended as one JSON
// line to a file in the data folder, which rolls over to "<name>.1" when it grows past its bound.
#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace services {

class JsonLines {
 public:
  static constexpr size_t kDefaultMaxBytes = 1 << 20;
  static constexpr size_t kKeptInMemory = 2000;

  // An empty path keeps records in memory only.
  explicit JsonLines(std::filesystem::path file, size_t maxBytes = kDefaultMaxBytes);

  // Adds "time" (the device's UTC) itself.
  void Append(nlohmann::ordered_json record);
  // The newest records, oldest first, as JSON texts.
  const std::vector<std::string>& records() const { return records_; }
  // How many records have "event" equal to `name`.
  int Count(const std::string& event) const;

 private:
  std::filesystem::path file_;
  size_t maxBytes_;
  std::vector<std::string> records_;
};

}  // namespace services
