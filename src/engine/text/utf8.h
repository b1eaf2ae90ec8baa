// Conversions between UTF-8 and code points. Invalid bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// In UTF-16 units: characters beyond U+FFFF count twice.
int Utf16Length(std::string_view text);

}  // namespace engine
