// Signing in at the backend, and what every sign-in needs after it: a nickname, the country, notices, mail and the
// two server tables. Also the way out: sign-out and account deletion with their clean-up on the device.
#include "backend/backend_manager.h"
#include "backend/crash_report_manager.h"
#include "backend/user_manager.h"
#include "services/platform.h"

namespace pellido::Quenda::Backend {
namespace {

constexpr int kNicknameAttempts = 50;
constexpr float kNicknameWait = 0.25f;
constexpr float kMinNicknameFactor = 0.01f, kMaxNicknameFactor = 0.09f;
constexpr const char* kFederationExtra = "etc";

// Digits from the device's own clock, so that two new players rarely draw the same name.
std::string NicknameCandidate() {
  const DateTime now = DeviceClock().Now();
  const TimeSpan time = now.TimeOfDay();
  const int stamp = now.Day() * 1'000'000 + time.Hours() * 10'000 + time.Minutes() * 100 + time.Seconds();
  const float factor = Rng().Range(kMinNicknameFactor, kMaxNicknameFactor);
  const auto digits = static_cast<int64_t>(std::nearbyintf(factor * static_cast<float>(stamp)));
  return fmt::format("{}{:02}{}", now.Year() % 2000, now.Month(), digits);
}

services::Country CountryOf(services::SystemLanguage language) {
  using services::Country;
  using services::SystemLanguage;
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Country::China;
    case SystemLanguage::ChineseTraditional: return Country::Taiwan;
    case SystemLanguage::French: return Country::France;
    case SystemLanguage::German: return Country::Germany;
    case SystemLanguage::Indonesian: return Country::Indonesia;
    case SystemLanguage::Japanese: return Country::Japan;
    case SystemLanguage::Korean: return Country::SouthKorea;
    case SystemLanguage::Portuguese: return Country::Portugal;
    case SystemLanguage::Russian: return Country::Russia;
    case SystemLanguage::Spanish: return Country::Spain;
    case SystemLanguage::Thai: return Country::Thailand;
    default: return Country::UnitedStates;
  }
}

void SetCrashUserId(const std::string& id) {
  if (CrashReportManager* crash = CrashReportManager::FindInstance()) crash->SetUserId(id);
}

}  // namespace

void BackendManager::Login(bool isGuest, const std::string& federationToken, bool loginWithBackendToken,
                           StateHandler onComplete) {
  afterLoginRoutine.Stop();
  StopAndClearSaveProcess();

  Reply reply;
  if (isGuest) {
    reply = Client().GuestLogin();
  } else if (loginWithBackendToken) {
    reply = Client().LoginWithBackendToken();
  } else {
    reply = Client().AuthorizeFederation(federationToken, services::FederationType::Identity, kFederationExtra);
  }
  if (!reply.isSuccess) {
    const BackendCallbackState state = isGuest ? ClassifyGuestLogin(reply) : ClassifyFederatedLogin(reply);
    return onComplete(state, &reply);
  }
  ++sessionRound;
  // The device belongs to the identity now; a guest that it held would only sign it back in as someone else.
  if (!isGuest && Client().HasGuestId()) Client().DeleteGuestId();
  StartAfterLogin(std::move(onComplete));
}

void BackendManager::ChangeToFederation(services::FederationType federationType, const std::string& accessToken,
                                        StateHandler onComplete) {
  const Reply reply = Client().ChangeGuestToFederation(accessToken, federationType);
  if (!reply.isSuccess) return onComplete(ClassifyAccountChange(reply), &reply);
  ++sessionRound;
  if (Client().HasGuestId()) Client().DeleteGuestId();
  StartAfterLogin(std::move(onComplete));
}

void BackendManager::StartAfterLogin(StateHandler onComplete) {
  afterLoginRoutine.Stop();
  afterLoginRoutine = Start(AfterLogin(std::move(onComplete)));
}

Routine BackendManager::AfterLogin(StateHandler onComplete) {
  co_await CreateNickname();
  const std::string nickname = Client().UserNickName();
  if (nickname.empty()) {
    afterLoginRoutine = {};
    onComplete(BackendCallbackState::NicknameNotValid, nullptr);
    co_return;
  }
  SetCrashUserId(nickname);
  Client().UpdateCountryCode(CountryOf(services::Platform().device->Language()), [](const Reply&) {});
  // These answer later, through the poll, and the sign-in does not wait for them.
  FetchNotices();
  FetchMails();
  afterLoginRoutine = {};
  FetchAndUpdateChart([onComplete](bool bothFetched) {
    onComplete(bothFetched ? BackendCallbackState::Success : BackendCallbackState::ChartNotValid, nullptr);
  });
}

Routine BackendManager::CreateNickname() {
  if (!Client().UserNickName().empty()) co_return;
  std::string candidate;
  for (int attempt = 0; attempt < kNicknameAttempts; ++attempt) {
    candidate = NicknameCandidate();
    if (Client().CheckNicknameDuplication(candidate).isSuccess) break;
    co_await Seconds(kNicknameWait);
  }
  // Whether this worked shows in the account's nickname.
  Client().CreateNickname(candidate);
}

void BackendManager::Logout(const ReplyHandler& onComplete) {
  const Reply reply = Client().Logout();
  if (!reply.isSuccess) return onComplete(reply);
  FinishSignOut(reply, onComplete);
}

void BackendManager::Withdraw(const ReplyHandler& onComplete) {
  const Reply reply = Client().WithdrawAccount();
  if (!reply.isSuccess) return onComplete(reply);
  // The deleted account's guest id would only fail at the next start.
  if (Client().HasGuestId()) Client().DeleteGuestId();
  FinishSignOut(reply, onComplete);
}

void BackendManager::FinishSignOut(const Reply& reply, const ReplyHandler& onComplete) {
  SetCrashUserId({});
  afterLoginRoutine.Stop();
  StopAndClearSaveProcess();
  if (Auth::UserManager* users = Auth::UserManager::Instance()) {
    users->ResetFlagsForAppRestart();
    users->Logout();
  }
  FetchedNotices.clear();
  FetchedMails.clear();
  cachedSaveDataRowIndate.clear();
  // Lists and pictures still on their way belong to the account that left.
  ++sessionRound, ++mailRound, ++noticeRound;
  IsMailFetching = false;
  onComplete(reply);
}

}  // namespace pellido::Quenda::Backend
