// The id tokens that the local identity provider signs and the embedded backend checks: claims in base64url, a dot,
// and an HMAC-SHA256 over them with a key that only the owner of the data folder can read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace services {

struct IdentityClaims {
  std::string userId, displayName;
  std::string audience;  // the web client id
  engine::DateTime expiresUtc;
};

class IdentityTokens {
 public:
  static constexpr double kLifetimeMinutes = 60;

  // Reads the key file, making it when missing.
  explicit IdentityTokens(const std::filesystem::path& keyFile);

  std::string Issue(const IdentityClaims& claims) const;
  // The claims of a token that this key signed for `audience` and that has not expired.
  std::optional<IdentityClaims> Verify(const std::string& token, const std::string& audience,
                                       engine::DateTime utcNow) const;

 private:
  std::string Sign(const std::string& payload) const;

  std::string key_;
};

}  // namespace services
