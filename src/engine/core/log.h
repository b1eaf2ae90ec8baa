// The process's log: fmt-style messages to the console and, once a file is set, to a size-bounded file.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>

#include "engine/core/signal.h"

namespace engine::Log {

enum class Level { Debug, Info, Warning, Error, Off };

void Write(Level level, const std::string& message);
// Messages below this level are dropped. Each App starts at Info.
void SetLevel(Level level);
// Of the messages that are kept, the console shows only these and above. Warning by default.
void SetConsoleLevel(Level level);
void SetFile(const std::filesystem::path& path);
Signal<Level, const std::string&>& OnMessage();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
