/*
 * Runs Apple ID sign-in and checks a stored credential, with its own SHA-256 for the request
 * digests. Each sign-in first makes a fresh nonce and state, then hands them to the client with
 * the handler from Accept, which compares the returned state before it stores anything. The client
 * is updated on each tick. The stored user id lets a later run ask for the credential's state
 * without a new sign-in.
 */
#include "backend/siwa_manager.h"

#include <random>

#include "services/platform.h"
#include "services/preferences/preference_store.h"

namespace pellido::Quenda::Auth {
namespace {

// One constant for each of the 64 rounds, read by index, so a changed or moved entry alters the
// digests.
constexpr std::array<uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The count must stay within 1 to 31, because a shift by 32 is undefined; the callers use 2 to 25.
uint32_t RotateRight(uint32_t value, int bits) { return (value >> bits) | (value << (32 - bits)); }

// A GUID's text from the system's random source: the nonce must not be guessable.
std::string NewGuid() {
  std::random_device source;
  std::array<uint32_t, 4> words{source(), source(), source(), source()};
  // After the two masks the third group starts with 4 and the fourth with 8, 9, a or b.
  words[1] = (words[1] & 0xffff0fff) | 0x00004000;  // version 4
  words[2] = (words[2] & 0x3fffffff) | 0x80000000;  // the standard variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", words[0], words[1] >> 16, words[1] & 0xffff,
                     words[2] >> 16, words[2] & 0xffff, words[3]);
}

services::AppleIdClient* AppleId() { return services::Platform().appleId.get(); }

}  // namespace

std::string Sha256Hex(std::string_view text) {
  std::array<uint32_t, 8> hash = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // Padding fills whole 64-byte blocks: a 0x80 byte, zeros up to 56 modulo 64, then the bit
  // length, high byte first. Three bytes of text become 64 with a length of 24 bits; 56 bytes of
  // text leave no room for the length in their block and become 128.
  std::string message(text);
  const uint64_t bitLength = static_cast<uint64_t>(message.size()) * 8;
  message += static_cast<char>(0x80);
  while (message.size() % 64 != 56) message += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((bitLength >> shift) & 0xff);

  for (size_t block = 0; block < message.size(); block += 64) {
    std::array<uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) {
      // Big-endian. The cast to uint8_t keeps a byte such as 0x80 from sign-extending over the
      // bytes already shifted in.
      for (int b = 0; b < 4; ++b) w[i] = (w[i] << 8) | static_cast<uint8_t>(message[block + i * 4 + b]);
    }
    for (int i = 16; i < 64; ++i) {
      const uint32_t s0 = RotateRight(w[i - 15], 7) ^ RotateRight(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const uint32_t s1 = RotateRight(w[i - 2], 17) ^ RotateRight(w[i - 2], 19) ^ (w[i - 2] >> 10);
      // Unsigned sums wrap modulo 2^32, as the algorithm requires.
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = hash;
    for (int i = 0; i < 64; ++i) {
      const uint32_t t1 =
          h + (RotateRight(e, 6) ^ RotateRight(e, 11) ^ RotateRight(e, 25)) + ((e & f) ^ (~e & g)) + kRounds[i] + w[i];
      const uint32_t t2 = (RotateRight(a, 2) ^ RotateRight(a, 13) ^ RotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g, g = f, f = e, e = d + t1, d = c, c = b, b = a, a = t1 + t2;
    }
    const std::array<uint32_t, 8> round = {a, b, c, d, e, f, g, h};
    // The working values are added to the block's starting hash, so each block's result depends on
    // those before it.
    for (size_t i = 0; i < hash.size(); ++i) hash[i] += round[i];
  }
  std::string hex;
  for (uint32_t word : hash) hex += fmt::format("{:08x}", word);
  return hex;
}

void SIWAManager::OnStart() {
  // Ticking starts only with a client, so OnTick needs no null check.
  if (!AppleId()) return node().Destroy();
  SetTicking(true);
}

void SIWAManager::OnTick() { AppleId()->Update(); }

void SIWAManager::MakeNonceAndState() {
  RawNonce = NewGuid();
  nonce = Sha256Hex(RawNonce);
  state = Sha256Hex(NewGuid());
}

services::AppleIdClient::CredentialHandler SIWAManager::Accept(std::function<void(bool)> onComplete) {
  return IfAlive(*this, [this, onComplete](bool isSuccess, const services::AppleIdCredential& credential) {
    const auto answer = [&onComplete](bool accepted) {
      if (onComplete) onComplete(accepted);
    };
    if (!isSuccess) return answer(false);
    // A reply to an earlier request carries an older state, since each request overwrites it, and
    // is refused here before anything is stored.
    if (credential.state != state) {
      Log::Error("SIWA AuthState isn't matched!");
      return answer(false);
    }
    Token = credential.identityToken;
    services::PlayerPrefs().SetString(kStoredIdKey, credential.user);
    IsLoggedIn = true;
    answer(true);
  });
}

void SIWAManager::SignIn(std::function<void(bool)> onComplete) {
  MakeNonceAndState();
  AppleId()->LoginWithEmail(nonce, state, Accept(std::move(onComplete)));
}

void SIWAManager::QuickSignIn(std::function<void(bool)> onComplete) {
  MakeNonceAndState();
  AppleId()->QuickLogin(nonce, state, Accept(std::move(onComplete)));
}

bool SIWAManager::CheckCredentialState(std::function<void(bool)> onComplete) {
  const std::string user = services::PlayerPrefs().GetString(kStoredIdKey);
  // With no id the handler is never called; the false return is the whole answer.
  if (user.empty()) return false;
  AppleId()->GetCredentialState(user, IfAlive(*this, [this, onComplete](services::AppleIdCredentialState credential) {
                                  using services::AppleIdCredentialState;
                                  switch (credential) {
                                    case AppleIdCredentialState::Authorized:
                                      // Only the flags change here; Token stays as it was, for
                                      // this check brings no identity token.
                                      IsLoggedIn = IsAutoLoggedIn = true;
                                      if (onComplete) onComplete(true);
                                      return;
                                    // A transferred user needs a new credential, so the handler
                                    // waits for the quick sign-in's answer.
                                    case AppleIdCredentialState::Transferred: return QuickSignIn(onComplete);
                                    case AppleIdCredentialState::Revoked:
                                    case AppleIdCredentialState::NotFound:
                                      SignOut();
                                      if (onComplete) onComplete(false);
                                      return;
                                  }
                                }));
  return true;
}

void SIWAManager::SignOut() {
  IsLoggedIn = IsAutoLoggedIn = false;
  Token.clear();
  RawNonce.clear();
  nonce.clear();
  state.clear();
  services::PlayerPrefs().DeleteKey(kStoredIdKey);
}

}  // namespace pellido::Quenda::Auth
