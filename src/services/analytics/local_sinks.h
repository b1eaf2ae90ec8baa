// The analytics, attribution, social and crash clients of a machine that sends nothing away: each records what it is
// given in a JsonLines log of its own in the data folder ("analytics.jsonl", "attribution.jsonl" and so on).
#pragma once

#include <functional>

#include "services/analytics/app_analytics_client.h"
#include "services/analytics/attribution_client.h"
#include "services/analytics/crash_client.h"
#include "services/analytics/game_analytics_client.h"
#include "services/analytics/json_lines.h"
#include "services/analytics/social_client.h"

namespace services {

// Records events whether or not Initialize has run, in the order they come; the flag only guards
// the "start" record and answers IsInitialized.
class LocalGameAnalytics final : public GameAnalyticsClient {
 public:
  explicit LocalGameAnalytics(std::filesystem::path file) : log(std::move(file)) {}

  // Public, so that a holder of the concrete class can read back what was recorded.
  JsonLines log;

  void Initialize() override;
  bool IsInitialized() const override { return isInitialized_; }
  void AddDesignEvent(const std::string& name) override;
  void AddDesignEvent(const std::string& name, float value) override;
  void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId) override;

 private:
  bool isInitialized_ = false;
};

// Drops events until collection is switched on; dropped events are not kept for later.
class LocalAppAnalytics final : public AppAnalyticsClient {
 public:
  explicit LocalAppAnalytics(std::filesystem::path file) : log(std::move(file)) {}

  JsonLines log;

  void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
  void LogEvent(const std::string& name, const EventParameters& parameters) override;

 private:
  bool isCollecting_ = false;
};

// Has no start and no switch: each call becomes a record at once, with the token or revenue
// unchanged.
class LocalAttribution final : public AttributionClient {
 public:
  explicit LocalAttribution(std::filesystem::path file) : log(std::move(file)) {}

  JsonLines log;

  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
};

// Becomes initialized only when the posted answer runs, yet the other events are recorded before
// that too.
class LocalSocial final : public SocialClient {
 public:
  explicit LocalSocial(std::filesystem::path file) : log(std::move(file)) {}

  JsonLines log;

  bool IsInitialized() const override { return isInitialized_; }
  void Initialize(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  void LogCompletedTutorial() override;

 private:
  bool isInitialized_ = false;
};

// Three settings decide what is kept: collection gates everything, the level gates log lines
// alone, and the uncaught switch gates fatal records. Each can change at any time and affects
// later reports only.
class LocalCrashReporter final : public CrashClient {
 public:
  explicit LocalCrashReporter(std::filesystem::path file);

  JsonLines log;

  const std::string& userId() const { return userId_; }

  void CheckAndFixDependencies(std::function<void(CrashDependencyStatus)> handler) override;
  void SetReportUncaughtAsFatal(bool fatal) override { reportsUncaught_ = fatal; }
  void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
  void SetLogLevel(CrashLogLevel level) override { level_ = level; }
  void Log(const std::string& message) override;
  void RecordException(const std::string& type, const std::string& message) override;
  void SetUserId(const std::string& id) override { userId_ = id; }

 private:
  // Both start off, so a new reporter records nothing until collection is enabled, and no fatal
  // records until both are on.
  bool reportsUncaught_ = false, isCollecting_ = false;
  // At this default plain log lines are dropped even with collection on; SetLogLevel has to lower
  // it to Info or Debug first.
  CrashLogLevel level_ = CrashLogLevel::Warning;
  // Copied into each fatal and exception record as it is written; earlier records keep the id they
  // had.
  std::string userId_;
};

}  // namespace services
