/*
 * Switches the crash reporter on once its dependency check succeeds, and from then on forwards
 * exceptions and the player's id to it. The check leaves its answer in a shared record, which a
 * routine waits for to log the outcome and which the forwarding methods consult. What comes in
 * before that is dropped, not kept for later.
 */
#include "backend/crash_report_manager.h"

#include <atomic>
#include <boost/core/demangle.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "services/analytics/crash_client.h"
#include "services/platform.h"

namespace pellido {
namespace {

services::CrashClient& Crash() { return *services::Platform().crash; }

}  // namespace

// Filled by the check off the game's step; read on the main thread once `isChecked` is set.
struct CrashReportManager::Readiness {
  std::atomic<bool> isChecked = false;
  std::atomic<services::CrashDependencyStatus> status = services::CrashDependencyStatus::UnavailableOther;
};

void CrashReportManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // An instance about to be destroyed must not start the reporter again. Its readiness_ stays
  // null, which also keeps OnFirstRun and IsInitialized quiet.
  if (IsDestroyQueued()) return;
  Log::Info("[CrashReportManager] Starting the crash reporter");
  readiness_ = std::make_shared<Readiness>();
  // The callback holds its own share of the record, so it never touches the manager, which may be
  // gone by then.
  Crash().CheckAndFixDependencies([readiness = readiness_](services::CrashDependencyStatus status) {
    if (status == services::CrashDependencyStatus::Available) {
      Crash().SetReportUncaughtAsFatal(true);
      Crash().SetCollectionEnabled(true);
    }
    Crash().SetLogLevel(services::CrashLogLevel::Debug);
    // The status is stored before the flag. The other way round, a reader could see the check as
    // finished and still find the initial UnavailableOther.
    readiness->status = status;
    readiness->isChecked = true;
  });
  // What no boundary of the game could handle is a crash of its own.
  App::Current().onException.Connect(*this, [this](const std::string& message) {
    if (IsInitialized()) Crash().RecordException("Unhandled", message);
  });
}

void CrashReportManager::OnFirstRun() {
  if (readiness_) Start(ReportCheck());
}

Routine CrashReportManager::ReportCheck() {
  const std::shared_ptr<Readiness> readiness = readiness_;
  co_await Until([readiness] { return readiness->isChecked.load(); });
  const services::CrashDependencyStatus status = readiness->status;
  if (status == services::CrashDependencyStatus::Available) {
    Log::Info("[CrashReportManager] The crash reporter's dependencies are available");
  } else {
    Log::Error("[CrashReportManager] The crash reporter cannot run: {}",
               boost::describe::enum_to_string(status, "UnavailableOther"));
  }
}

bool CrashReportManager::IsInitialized() const {
  return readiness_ && readiness_->isChecked && readiness_->status == services::CrashDependencyStatus::Available;
}

void CrashReportManager::LogException(const std::exception& e) {
  if (!IsInitialized()) return;
  // typeid looks through the reference to the real type, so a std::runtime_error passed as
  // std::exception is recorded under its own name.
  Crash().RecordException(boost::core::demangle(typeid(e).name()), e.what());
}

void CrashReportManager::SetUserId(const std::string& id) {
  if (IsInitialized()) Crash().SetUserId(id);
}

void CrashReportManager::ForceThrowException() { throw std::runtime_error("test exception please ignore"); }

}  // namespace pellido
