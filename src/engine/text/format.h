// The formatter for player-facing texts: `Format("{0:00}:{1:00}", minutes, seconds)`.
// One pass, so an inserted value is never read as a pattern. Placeholders may come in any order or not at all; one
// without an argument stays as it is. Number styles: "00", "0.0", "0.##", "#,0", "D2", "F1", "N0", "G7".
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct FormatArg {
  template <std::integral T>
  FormatArg(T number) : value(static_cast<int64_t>(number)) {}
  // Without a style, the shortest text that reads back as the same number: 0.1f is "0.1" and 10.f is "10".
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text)) {}

  std::variant<int64_t, float, double, std::string> value;
};

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

// Makes text from outside, such as a nickname, draw literally inside a text that has colour tags.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
