/*
 * Fills numbered placeholders in a pattern with arguments, each in an optional number style.
 * FormatList finds the placeholders, ToText chooses by the argument's type and style, and
 * ParseStyle reduces a style to digit counts that Styled prints.
 */
#include "engine/text/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

struct NumberStyle {
  int wholeDigits = 1, leastDecimals = 0, mostDecimals = 0;
  bool grouped = false;
};

// The whole text has to be a number from 0 to 99, so empty text, "3x", "-1" and "100" all give
// nothing.
std::optional<int> ParseCount(std::string_view text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 0 || count > 99) return std::nullopt;
  return count;
}

// The style must not be empty; ToText handles that case first.
NumberStyle ParseStyle(std::string_view style) {
  const std::optional<int> count = ParseCount(style.substr(1));
  if (style[0] == 'D') return {.wholeDigits = count.value_or(1)};
  if (style[0] == 'F' || style[0] == 'N') return {1, count.value_or(2), count.value_or(2), style[0] == 'N'};
  // In "#,##0.0#" the whole part has one zero and a comma, and the decimals are "0#": at least one
  // whole digit, grouped, with one or two decimals.
  const std::string_view whole = style.substr(0, style.find('.'));
  const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
  const auto zeros = [](std::string_view part) { return static_cast<int>(std::count(part.begin(), part.end(), '0')); };
  return {std::max(zeros(whole), 1), zeros(decimals), static_cast<int>(decimals.size()), whole.find(',') != whole.npos};
}

// Halves round away from zero, as a reader expects of a printed number.
std::string Styled(double number, NumberStyle style) {
  // The number is scaled to a whole one and padded, then split. At two decimals 0.05 becomes
  // "005", hence "0" and "05".
  std::string digits = fmt::format("{:0{}.0f}", std::round(std::abs(number) * std::pow(10.0, style.mostDecimals)),
                                   style.wholeDigits + style.mostDecimals);
  // Judged after rounding, so -0.001 at two decimals prints as 0.00 without a minus.
  const bool isNegative = number < 0 && digits.find_first_not_of('0') != digits.npos;
  std::string decimals = digits.substr(digits.size() - style.mostDecimals);
  digits.resize(digits.size() - decimals.size());
  while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Runs from the right so that earlier positions hold: 1234567 gets commas at 4 and then 1. The
  // position is signed, so short numbers end the loop at once.
  for (auto at = std::ssize(digits) - 3; style.grouped && at > 0; at -= 3) digits.insert(at, ",");
  return (isNegative ? "-" : "") + digits + (decimals.empty() ? "" : "." + decimals);
}

std::string ToText(const std::string& text, std::string_view) { return text; }

template <class Number>
std::string ToText(Number number, std::string_view style) {
  if (style.empty()) return fmt::format("{}", number);
  if (style[0] == 'G')
    return fmt::format("{:.{}g}", static_cast<double>(number), ParseCount(style.substr(1)).value_or(7));
  return Styled(static_cast<double>(number), ParseStyle(style));
}

}  // namespace

std::string FormatList(std::string_view pattern, const std::vector<FormatArg>& args) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const size_t close = pattern[at] == '{' ? pattern.find('}', at) : pattern.npos;
    const std::string_view inside = close == pattern.npos ? "" : pattern.substr(at + 1, close - at - 1);
    const size_t colon = inside.find(':');
    const std::optional<int> index = ParseCount(inside.substr(0, colon));
    // Whatever is not a valid placeholder stays as written, such as a lone brace or an index
    // beyond the arguments. Only the brace is copied here, and the scan goes on right behind it.
    if (!index || *index >= std::ssize(args)) {
      text += pattern[at];
      continue;
    }
    const std::string_view style = colon == inside.npos ? "" : inside.substr(colon + 1);
    text += std::visit([style](const auto& value) { return ToText(value, style); }, args[*index].value);
    // Continues behind the closing brace, so inserted text is not searched for placeholders.
    // "{0:F1}" with 2.25 gives 2.3.
    at = close;
  }
  return text;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char c : text) c == '<' ? escaped += "<lt>" : escaped += c;
  return escaped;
}

}  // namespace engine
