// The crash reporter: log lines, handled exceptions and the player they happened to.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

namespace services {

BOOST_DEFINE_ENUM_CLASS(CrashDependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                        UnavailablePermission, UnavailableUpdating, UnavailableOther)
enum class CrashLogLevel { Debug, Info, Warning, Error };

class CrashClient {
 public:
  virtual ~CrashClient() = default;

  // Answers later, off the game's step: the handler should only set flags.
  virtual void CheckAndFixDependencies(std::function<void(CrashDependencyStatus)> handler) = 0;
  // Exceptions that nothing caught are reported as crashes.
  virtual void SetReportUncaughtAsFatal(bool fatal) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetLogLevel(CrashLogLevel level) = 0;
  virtual void Log(const std::string& message) = 0;
  virtual void RecordException(const std::string& type, const std::string& message) = 0;
  // Empty clears it.
  virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace services
