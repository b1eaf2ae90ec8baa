/*
 * Sends messages through one spdlog logger, made on first use, to the console and an optional
 * file, then to the OnMessage listeners. A message must pass the logger's level first and then
 * that of each sink.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {
namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr size_t kFileBytes = 2 << 20;
constexpr size_t kOlderFiles = 1;

spdlog::level::level_enum ToSpdlog(Level level) {
  using namespace spdlog::level;
  // Indexed by Level, so the order must match that enum.
  constexpr level_enum kLevels[] = {debug, info, warn, err, off};
  return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("log", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    made.set_level(spdlog::level::info);
    // The console is the first sink, and SetConsoleLevel and SetFile rely on that.
    made.sinks().front()->set_level(spdlog::level::warn);
    made.flush_on(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void Write(Level level, const std::string& message) {
  // A dropped message does not reach listeners either, while one hidden only by the console does.
  if (!Logger().should_log(ToSpdlog(level))) return;
  Logger().log(ToSpdlog(level), message);
  OnMessage().Emit(level, message);
}

void SetLevel(Level level) { Logger().set_level(ToSpdlog(level)); }

void SetConsoleLevel(Level level) { Logger().sinks().front()->set_level(ToSpdlog(level)); }

void SetFile(const std::filesystem::path& path) {
  // Keeps the console and drops an earlier file, so a second call replaces it.
  Logger().sinks().resize(1);
  Logger().sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, kOlderFiles));
}

Signal<Level, const std::string&>& OnMessage() {
  static Signal<Level, const std::string&> signal;
  return signal;
}

}  // namespace engine::Log
