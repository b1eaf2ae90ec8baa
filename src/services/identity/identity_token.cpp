/*
 * Issue writes the claims as JSON, encodes them and appends a dot and the signature; Verify goes
 * the other way and reads the claims only once the signature matches. Both rely on Sign and on
 * key_, which the constructor loads or makes, so tokens stay valid across restarts as long as the
 * key file does.
 */
#include "services/identity/identity_token.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "services/secure_random.h"

namespace services {

using Json = nlohmann::ordered_json;

namespace {

constexpr int kKeyBytes = 32;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Takes six bits at a time from the top and fills the last character with zero bits, without "="
// padding. The byte 0x4D gives 010011 and 01|0000, which are 19 and 16: "TQ".
std::string Base64Url(std::string_view bytes) {
  std::string text;
  uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char byte : bytes) {
    buffer = buffer << 8 | byte;
    bits += 8;
    while (bits >= 6) text += kAlphabet[buffer >> (bits -= 6) & 63];
  }
  if (bits > 0) text += kAlphabet[buffer << (6 - bits) & 63];
  return text;
}

// Reverses Base64Url; a character outside the alphabet gives nothing. "TQ" holds 12 bits: eight
// make 0x4D and the four left over are dropped.
std::optional<std::string> FromBase64Url(std::string_view text) {
  std::string bytes;
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    const size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    buffer = buffer << 6 | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) bytes += static_cast<char>(buffer >> (bits -= 8) & 255);
  }
  return bytes;
}

}  // namespace

IdentityTokens::IdentityTokens(const std::filesystem::path& keyFile) {
  std::ifstream(keyFile) >> key_;
  // A key is 64 characters, two for each byte. A missing file or another length leads to a new
  // key, and tokens signed with an earlier one then fail.
  if (key_.size() == 2 * kKeyBytes) return;
  key_ = RandomHex(kKeyBytes);
  {
    std::ofstream file(keyFile, std::ios::trunc);
    file << key_;
  }
  chmod(keyFile.c_str(), S_IRUSR | S_IWUSR);
}

// The key goes in as its hex text, not as the bytes it spells. The 32-byte digest becomes 43
// characters.
std::string IdentityTokens::Sign(const std::string& payload) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(payload.data()),
       payload.size(), digest, &length);
  return Base64Url({reinterpret_cast<const char*>(digest), length});
}

std::string IdentityTokens::Issue(const IdentityClaims& claims) const {
  const Json body = {{"sub", claims.userId},
                     {"name", claims.displayName},
                     {"aud", claims.audience},
                     {"exp", claims.expiresUtc.ToString()}};
  // The signature covers the encoded text, so Verify never has to rebuild the same JSON.
  const std::string payload = Base64Url(body.dump());
  return payload + "." + Sign(payload);
}

std::optional<IdentityClaims> IdentityTokens::Verify(const std::string& token, const std::string& audience,
                                                     engine::DateTime utcNow) const {
  // The alphabet has no dot, so the first one ends the payload.
  const size_t dot = token.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string payload = token.substr(0, dot), signature = token.substr(dot + 1);
  const std::string expected = Sign(payload);
  // Sizes are compared first because CRYPTO_memcmp reads the same length from both; its time does
  // not tell how many characters matched.
  if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
    return std::nullopt;
  const auto text = FromBase64Url(payload);
  if (!text) return std::nullopt;
  // With exceptions off, bad JSON gives a discarded value, which is not an object.
  const Json body = Json::parse(*text, nullptr, false);
  if (!body.is_object()) return std::nullopt;
  const auto expires = engine::DateTime::Parse(body.value("exp", ""));
  IdentityClaims claims{body.value("sub", ""), body.value("name", ""), body.value("aud", ""),
                        expires.value_or(engine::DateTime{})};
  // A token is still good at the very moment it expires.
  if (claims.userId.empty() || claims.audience != audience || !expires || *expires < utcNow) return std::nullopt;
  return claims;
}

}  // namespace services
