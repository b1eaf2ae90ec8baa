// The connection side of the backend wrapper: the status check, the game clock, the reply poll and the service-wide
// events that end a session.
#include "backend/backend_manager.h"

#include "backend/game_links.h"
#include "backend/save_load_helper.h"
#include "backend/service_time.h"
#include "backend/user_manager.h"
#include "foundation/startup/loading_manager.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido::Quenda::Backend {
namespace {

// Kept in the app's state and not in the manager, so the static clock functions read it without an
// instance.
struct ConnectionState {
  int timeGap = 0;  // device local time minus server time, in seconds
  bool handlersInstalled = false;
};

ConnectionState& Connection() { return AppState<ConnectionState>(); }

// A two-part text leaves build at 0, so "1.2" compares as 1.2.0.
struct Version {
  int major = 0, minor = 0, build = 0;
};

// "1.2" or "1.2.3". Anything else is a broken release, and throws.
Version ParseVersion(const std::string& text) {
  Version version;
  char dot1 = 0, dot2 = 0;
  std::istringstream in(text);
  // The classic locale has no digit grouping. A global locale that groups with dots could
  // otherwise read "1.2" as one number.
  in.imbue(std::locale::classic());
  in >> version.major >> dot1 >> version.minor;
  if (!in || dot1 != '.') throw std::invalid_argument("Not a version: '" + text + "'");
  // Failing to read another character is the normal end of "1.2". Once a third part has begun, it
  // must be a dot and a number, so "1.2." throws.
  if (in >> dot2) {
    if (dot2 != '.' || !(in >> version.build)) throw std::invalid_argument("Not a version: '" + text + "'");
  }
  in >> std::ws;
  // Only trailing blanks may follow the last number: "1.2.3 " passes and "1.2.3b" throws.
  if (!in.eof()) throw std::invalid_argument("Not a version: '" + text + "'");
  return version;
}

// The first differing part decides. Service 1.3.0 against app 1.2.9 needs an update, and service
// 1.2.5 against app 1.2.3 needs one only when forced. An app that is ahead of the service passes.
bool IsUpdateRequired(const Version& app, const Version& service, bool isForced) {
  if (service.major != app.major) return service.major > app.major;
  if (service.minor != app.minor) return service.minor > app.minor;
  return isForced && service.build > app.build;
}

// A missing member gives empty text, and a value that is not a string gives its JSON form, so 2
// and "2" compare alike.
std::string JsonText(const Json& json, const char* member) {
  const auto it = json.find(member);
  if (it == json.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

// Title and text hold translation keys, which go through Tr only when the dialog opens.
struct BackendManager::ServiceDialog {
  std::string title, text;
  bool signOutFirst = false;
};

services::BackendClient& BackendManager::Client() { return *services::Platform().backend; }

// With the device at 12:05:00 and a gap of 300, this gives 12:00:00. Before the first measurement
// the gap is 0, so it is plain device time.
DateTime BackendManager::DateTimeNow() { return DeviceClock().Now() - TimeSpan::FromSeconds(Connection().timeGap); }

int BackendManager::TimeGap() { return Connection().timeGap; }

bool BackendManager::IsInitialized() { return Client().IsInitialized(); }

// An account that has a row id but no nickname yet does not count as signed in.
bool BackendManager::IsBackendLoggedIn() {
  return IsInitialized() && !Client().UserInDate().empty() && !Client().UserNickName().empty();
}

const std::string& BackendManager::UserNickName() { return Client().UserNickName(); }
const std::string& BackendManager::UserInDate() { return Client().UserInDate(); }

bool BackendManager::IsNetworkReachable() { return Client().IsReachable(); }

// Runs start, clock and version in that order and stops at the first failure. The handler is
// called before this returns, and may be empty.
bool BackendManager::ValidateBackendStatus(const StateHandler& onComplete) {
  const auto fail = [&onComplete](BackendCallbackState state, const Reply* reply) {
    if (onComplete) onComplete(state, reply);
    return false;
  };
  // A client that is already running skips this step, so repeated checks measure only the clock
  // and the version again.
  if (!Client().IsInitialized()) {
    const Reply started = Client().Initialize();
    if (!started.isSuccess) return fail(ClassifyStart(started), &started);
    InstallServiceHandlers();
  }

  // Two optionals keep the outcomes apart: an exception clears the reply and ends as Unknown, a
  // refusal is classified, and a success without a usable time is Unknown too.
  std::optional<Reply> time;
  std::optional<DateTime> serverTime;
  try {
    time = Client().GetServerTime();
    if (time->isSuccess) serverTime = ParseServiceTime(JsonText(Json::parse(time->json), "utcTime"));
  } catch (const std::exception& error) {
    Log::Warning("[BackendManager] Server time unreadable: {}", error.what());
    time.reset();
  }
  if (!time) return fail(BackendCallbackState::Unknown, nullptr);
  if (!time->isSuccess) return fail(ClassifyCommon(*time), &*time);
  if (!serverTime) return fail(BackendCallbackState::Unknown, nullptr);
  // The server's time is moved into the device's zone first, or the zone offset would count as a
  // gap.
  const double gap = (DeviceClock().Now() - DeviceClock().ToLocal(*serverTime)).TotalSeconds();
  // Stored before it is judged, so DateTimeNow is corrected even when the check then fails.
  Connection().timeGap = static_cast<int>(std::nearbyint(gap));
  // Both directions count, and the limit itself passes: 900 seconds is accepted, 901 or -901 is
  // refused.
  if (std::abs(Connection().timeGap) > MAX_VALID_TIME_GAP)
    return fail(BackendCallbackState::DeviceTimeManipulated, &*time);

  const Reply latest = Client().GetLatestVersion();
  if (!latest.isSuccess) return fail(ClassifyCommon(latest), &latest);
  const Json json = Json::parse(latest.json);
  // Outside the try above: a version that cannot be read leaves this method as an exception and
  // does not reach the handler.
  const Version service = ParseVersion(JsonText(json, "version"));
  const Version app = ParseVersion(services::GetSettings().appVersion);
  if (IsUpdateRequired(app, service, JsonText(json, "type") == "2"))
    return fail(BackendCallbackState::AppVersionOutdated, &latest);
  return true;
}

void BackendManager::OnStart() { Start(Poll()); }

// Every asynchronous answer of the service arrives here, inside a physics step, so a frozen run hears none.
Routine BackendManager::Poll() {
  for (;;) {
    co_await PhysicsStep();
    // Caught inside the loop, so a throwing handler costs the rest of this step's polling and the
    // next step polls again.
    try {
      Client().PollReplies();
      Client().PollErrors();
    } catch (const std::exception& error) {
      Log::Error("[BackendManager] A reply handler failed: {}", error.what());
    }
  }
}

void BackendManager::InstallServiceHandlers() {
  // Exchange returns the old flag while setting it, so a second call connects nothing.
  if (std::exchange(Connection().handlersInstalled, true)) return;
  Client().onServiceEvent.Connect(*this, [this](services::ServiceEvent event) { OnServiceEvent(event); });
}

void BackendManager::OnServiceEvent(services::ServiceEvent event) {
  using services::ServiceEvent;
  ServiceDialog dialog;
  switch (event) {
    case ServiceEvent::OtherDeviceLogin: dialog = {"System/Device_Found", "System/Device_Found_Exp", true}; break;
    case ServiceEvent::DeviceBlocked: dialog = {"System/Blocked_Device", "System/Blocked_Device_Exp"}; break;
    case ServiceEvent::Maintenance: dialog = {"System/Server_Closed", "System/Quit_Restart"}; break;
    case ServiceEvent::TooManyRequests:
    case ServiceEvent::TooManyRequestsLocal: dialog = {"System/Many_Request", "System/Restart_Exp"}; break;
  }
  Log::Warning("[BackendManager] The service ended the session: {}", dialog.title);
  // Whatever the player did on this device is kept before the app closes.
  SaveLoadHelper::Save(false, false, nullptr);

  // Copied out because the button runs quit after this method has returned and the dialog is gone.
  const bool signOutFirst = dialog.signOutFirst;
  const Action quit = [signOutFirst] {
    if (signOutFirst) {
      if (Auth::UserManager* users = Auth::UserManager::Instance()) users->Logout();
    }
    App::Current().Quit();
  };
  // Only these two scenes can show the dialog. Elsewhere the save above still runs, but nothing
  // offers to quit.
  const int scene = Scenes().Active().index;
  if (scene == kStartupScene) {
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
      loading->OpenConfirmPanel(Tr(dialog.title), Tr(dialog.text), quit);
      loading->SetIgnoreOpenPanel(true);
    }
  } else if (scene == kMainScene) {
    if (Game::OpenConfirmSingle(Tr(dialog.title), Tr(dialog.text), quit)) Game::KeepConfirm();
  }
}

// Both routines are stopped here, so neither resumes on a manager that is being torn down.
void BackendManager::OnDestroySingleton() {
  afterLoginRoutine.Stop();
  saveWorker.Stop();
}

}  // namespace pellido::Quenda::Backend
