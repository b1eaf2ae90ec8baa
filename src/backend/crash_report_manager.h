// Starts the crash reporter and hands it exceptions: handled ones on request, and every one that nothing caught.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class CrashReportManager : public SingletonPersistent<CrashReportManager> {
 public:
  bool IsInitialized = false;

  // These two do nothing until the reporter is ready.
  void LogException(const std::exception& e);
  void SetUserId(const std::string& id);

  [[noreturn]] void ForceThrowException();

 private:
  void OnCreated() override;
  void OnDependenciesChecked(const std::string& problem);
};

}  // namespace pellido
