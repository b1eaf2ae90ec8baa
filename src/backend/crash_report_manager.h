// Starts the crash reporter and hands it exceptions: handled ones on request, and every one that nothing caught.
#pragma once

#include "foundation/singleton.h"

namespace pellido {

class CrashReportManager : public SingletonPersistent<CrashReportManager> {
 public:
  // Once the reporter has found what it needs to run.
  bool IsInitialized() const;

  // These two do nothing until the reporter is ready.
  void LogException(const std::exception& e);
  void SetUserId(const std::string& id);

  [[noreturn]] void ForceThrowException();

 private:
  struct Readiness;

  void OnCreated() override;
  void OnFirstRun() override;
  Routine ReportCheck();

  std::shared_ptr<Readiness> readiness_;
};

}  // namespace pellido
