/*
 * Stamps each record with the time, writes it to the file when there is one, and keeps the newest
 * texts in memory, where Count searches.
 */
#include "services/analytics/json_lines.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/time/clock.h"

namespace services {

JsonLines::JsonLines(std::filesystem::path file, size_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

void JsonLines::Append(nlohmann::ordered_json record) {
  record["time"] = engine::DeviceClock().UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
  std::string line = record.dump();
  if (!file_.empty()) {
    std::error_code error;
    // A missing file sets `error`, which skips the rename; the append then creates the file. A
    // rename replaces the previous ".1".
    if (std::filesystem::file_size(file_, error) + line.size() > maxBytes_ && !error)
      std::filesystem::rename(file_, file_.string() + ".1", error);
    std::ofstream(file_, std::ios::app) << line << '\n';
  }
  records_.push_back(std::move(line));
  if (records_.size() > kKeptInMemory) records_.erase(records_.begin());
}

int JsonLines::Count(const std::string& event) const {
  int count = 0;
  for (const std::string& line : records_)
    if (nlohmann::json::parse(line).value("event", "") == event) ++count;
  return count;
}

}  // namespace services
