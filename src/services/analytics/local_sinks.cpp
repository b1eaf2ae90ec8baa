/*
 * Turns each client call into one JSON record whose "event" names its kind, and appends it to that
 * client's own log. App analytics and the crash reporter drop what arrives while collection is
 * off; the other three record regardless. Answers that the interfaces promise for later are posted
 * to the main thread.
 */
#include "services/analytics/local_sinks.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "services/main_thread.h"

namespace services {

using Json = nlohmann::ordered_json;

// --- Game analytics

void LocalGameAnalytics::Initialize() {
  // A repeated call must not write a second "start".
  if (isInitialized_) return;
  isInitialized_ = true;
  log.Append({{"event", "start"}});
}

void LocalGameAnalytics::AddDesignEvent(const std::string& name) { log.Append({{"event", "design"}, {"id", name}}); }

void LocalGameAnalytics::AddDesignEvent(const std::string& name, float value) {
  log.Append({{"event", "design"}, {"id", name}, {"value", value}});
}

void LocalGameAnalytics::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                          const std::string& itemType, const std::string& itemId) {
  // Indexed by the enum's value, so the order must match ResourceFlow: Sink is 2 and gives "Sink".
  static constexpr const char* kFlows[] = {"Undefined", "Source", "Sink"};
  log.Append({{"event", "resource"},
              {"flow", kFlows[static_cast<int>(flow)]},
              {"currency", currency},
              {"amount", amount},
              {"itemType", itemType},
              {"itemId", itemId}});
}

// --- App analytics

void LocalAppAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!isCollecting_) return;
  Json values = Json::object();
  // The visit keeps each value's type, so a number stays a number in the JSON. A key given twice
  // keeps its last value.
  for (const auto& [key, value] : parameters) std::visit([&](const auto& each) { values[key] = each; }, value);
  log.Append({{"event", name}, {"parameters", values}});
}

// --- Attribution

void LocalAttribution::TrackEvent(const std::string& token) { log.Append({{"event", "track"}, {"token", token}}); }

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  log.Append({{"event", "ad_revenue"},
              {"source", revenue.source},
              {"revenue", revenue.revenue},
              {"currency", revenue.currency},
              {"network", revenue.network},
              {"adUnit", revenue.adUnit},
              {"placement", revenue.placement}});
}

// --- Social

void LocalSocial::Initialize(std::function<void()> onInitialized) {
  PostToMainThread([this, onInitialized = std::move(onInitialized)] {
    // Set before the callback, which can then rely on IsInitialized. Right after the call itself
    // it is still false.
    isInitialized_ = true;
    log.Append({{"event", "initialized"}});
    if (onInitialized) onInitialized();
  });
}

void LocalSocial::ActivateApp() { log.Append({{"event", "activate_app"}}); }

void LocalSocial::LogCompletedTutorial() { log.Append({{"event", "completed_tutorial"}}); }

// --- Crash reports

LocalCrashReporter::LocalCrashReporter(std::filesystem::path file) : log(std::move(file)) {
  // What nothing caught reaches the app's boundary, which tells us.
  engine::App::Current().onException.Connect([this](const std::string& message) {
    if (reportsUncaught_ && isCollecting_) log.Append({{"event", "fatal"}, {"message", message}, {"user", userId_}});
  });
}

void LocalCrashReporter::CheckAndFixDependencies(std::function<void(CrashDependencyStatus)> handler) {
  PostToMainThread([handler = std::move(handler)] {
    if (handler) handler(CrashDependencyStatus::Available);
  });
}

void LocalCrashReporter::Log(const std::string& message) {
  // Each message counts as Info, so it passes at level Debug or Info and is dropped at Warning or
  // Error.
  if (isCollecting_ && level_ <= CrashLogLevel::Info) log.Append({{"event", "log"}, {"message", message}});
}

void LocalCrashReporter::RecordException(const std::string& type, const std::string& message) {
  // Unlike Log, this ignores the level: handled exceptions are kept whenever collection is on.
  if (isCollecting_) log.Append({{"event", "exception"}, {"type", type}, {"message", message}, {"user", userId_}});
}

}  // namespace services
