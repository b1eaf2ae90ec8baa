/*
 * Checks the SHA-256 helper and then the Apple sign-in manager, using a scripted client that
 * answers inside the call. A sign-in sends the hash of the raw nonce together with a state, and
 * the credential comes back with that state or another one. The client has to be on the platform
 * before the manager's first step, because a manager without one is gone after it.
 */
#include "backend/siwa_manager.h"
#include "services/preferences/preference_store.h"
#include "support/driver.h"
#include "support/fake_services.h"

namespace pellido {
namespace {

using Quenda::Auth::SIWAManager;

TEST(SiwaTest, DigestsMatchTheStandardVectors) {
  EXPECT_EQ(Quenda::Auth::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Quenda::Auth::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A thousand bytes span many 64-byte blocks, so this also covers the chaining between blocks;
  // the two inputs above fit in one.
  EXPECT_EQ(Quenda::Auth::Sha256Hex(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

// Answers each request with the state it was sent, or with another one.
class AppleId final : public services::AppleIdClient {
 public:
  bool echoesState = true;
  std::string sentNonce;
  void Update() override {}
  void LoginWithEmail(const std::string& nonce, const std::string& state, CredentialHandler handler) override {
    sentNonce = nonce;
    handler(true, {"apple-user", "identity-token", echoesState ? state : "forged"});
  }
  void QuickLogin(const std::string& nonce, const std::string& state, CredentialHandler handler) override {
    LoginWithEmail(nonce, state, std::move(handler));
  }
  void GetCredentialState(const std::string&, std::function<void(services::AppleIdCredentialState)> handler) override {
    handler(services::AppleIdCredentialState::Revoked);
  }
};

TEST(SiwaTest, ACredentialCountsOnlyWithTheStateThatWasSent) {
  Driver driver;
  fakes::InstallFakeServices();
  const auto apple = std::make_shared<AppleId>();
  services::Platform().appleId = apple;
  SIWAManager& siwa = *SIWAManager::Instance();
  driver.Step();
  std::optional<bool> answer;
  siwa.SignIn([&](bool accepted) { answer = accepted; });
  EXPECT_EQ(answer, true);
  EXPECT_EQ(apple->sentNonce, Quenda::Auth::Sha256Hex(siwa.RawNonce));
  EXPECT_EQ(services::PlayerPrefs().GetString(SIWAManager::kStoredIdKey), "apple-user");

  // The client still reports success here and only the state differs, so the refusal comes from
  // comparing states.
  apple->echoesState = false;
  driver.ExpectError("SIWA AuthState isn't matched!");
  siwa.QuickSignIn([&](bool accepted) { answer = accepted; });
  EXPECT_EQ(answer, false);

  EXPECT_TRUE(siwa.CheckCredentialState([&](bool accepted) { answer = accepted; }));
  EXPECT_FALSE(siwa.IsLoggedIn);
  EXPECT_FALSE(siwa.CheckCredentialState(nullptr));
}

TEST(SiwaTest, WithoutAnAppleIdClientTheManagerRemovesItself) {
  Driver driver;
  fakes::InstallFakeServices();
  // Held by handle because the object is gone after the step, and the handle then tests false.
  const Handle<SIWAManager> siwa = *SIWAManager::Instance();
  driver.Step();
  EXPECT_FALSE(siwa);
}

}  // namespace
}  // namespace pellido
