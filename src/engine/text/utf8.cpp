/*
 * Converts between UTF-8 and code points one character at a time; Utf16Length counts by way of the
 * decoder, so a broken sequence counts as its replacement character.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  // The smallest code point that needs each length. Anything lower is an overlong form and is
  // rejected.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The leading one bits give the sequence length, 0 for ASCII. E2 82 AC has three, keeps the
    // bits 2 and builds up 0x20AC.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7F >> length);
    int read = 1;
    // Stops in front of a byte that does not continue the sequence, so that the next character
    // survives a truncated one.
    for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read)
      code = code << 6 | (text[at++] & 0x3F);
    const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length && code >= kSmallest[length]);
    decoded += isWhole && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? code : U'\uFFFD';
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    encoded += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
  }
  return encoded;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (const char32_t code : DecodeUtf8(text)) length += code > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace engine
