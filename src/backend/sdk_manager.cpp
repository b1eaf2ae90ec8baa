/*
 * Forwards the game's events to two analytics clients and wraps a rewarded advert in a cover and
 * attribution tracking. Design events reach both clients, while resource events go to game
 * analytics alone, filed by a table that the reason indexes. An advert's result handler keeps one
 * small shared state, because results can arrive more than once and after the request has
 * returned.
 */
#include "backend/sdk_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "backend/attribution_manager.h"
#include "backend/external_functions.h"
#include "backend/game_links.h"
#include "foundation/save/item.h"
#include "services/analytics/app_analytics_client.h"
#include "services/analytics/game_analytics_client.h"
#include "services/platform.h"

namespace pellido {
namespace {

// Which family each reason is filed under, in the order of eGAEventId.
constexpr std::array kEventTypes = {
    eGAEventType::Etc, eGAEventType::Etc,    eGAEventType::Etc,       eGAEventType::Ingame, eGAEventType::Etc,
    eGAEventType::Etc, eGAEventType::Ingame, eGAEventType::Equipment, eGAEventType::Growth, eGAEventType::Shop,
    eGAEventType::Etc, eGAEventType::Etc,    eGAEventType::Etc,       eGAEventType::Shop,   eGAEventType::Etc,
    eGAEventType::Etc, eGAEventType::Etc,    eGAEventType::Etc,       eGAEventType::Etc,    eGAEventType::Etc,
    eGAEventType::Etc, eGAEventType::Etc,    eGAEventType::Etc,       eGAEventType::Etc,
};

// The copy is the function's own, so the caller's text keeps its colons: "Floor:Start:3" becomes
// "Floor_Start_3" here only.
std::string AppEventName(std::string name) {
  std::ranges::replace(name, ':', '_');
  return name;
}

}  // namespace

// The reason's number is the index, so value 8 gives Growth. A new reason needs an entry at the
// same position; a value past the 24 entries makes at() throw.
eGAEventType EventTypeOf(eGAEventId reason) { return kEventTypes.at(static_cast<size_t>(reason)); }

void SDKManager::OnCreated() {
  SingletonPersistent::OnCreated();
  // The base call may queue this instance for destruction, and such an instance must not touch the
  // client.
  if (IsDestroyQueued()) return;
  services::Platform().appAnalytics->SetCollectionEnabled(true);
}

// No platform of ours asks for tracking consent, so the client starts at once.
void SDKManager::StartAnalytics() { services::Platform().gameAnalytics->Initialize(); }

void SDKManager::SendEvent(const std::string& evnt) {
  services::Platform().gameAnalytics->AddDesignEvent(evnt);
  services::Platform().appAnalytics->LogEvent(AppEventName(evnt), {});
}

void SDKManager::SendEvent(const std::string& evnt, float param) {
  services::Platform().gameAnalytics->AddDesignEvent(evnt, param);
  services::Platform().appAnalytics->LogEvent(AppEventName(evnt), {{"param", static_cast<double>(param)}});
}

void SDKManager::SendEvent(eItem item, int amount, eGAEventId evnt) {
  using services::ResourceFlow;
  // Direction and size are sent apart: -30 becomes a Sink of 30, and zero an Undefined flow of 0.
  const ResourceFlow flow = amount > 0   ? ResourceFlow::Source
                            : amount < 0 ? ResourceFlow::Sink
                                         : ResourceFlow::Undefined;
  services::Platform().gameAnalytics->AddResourceEvent(flow, NameOf(item), static_cast<float>(std::abs(amount)),
                                                       boost::describe::enum_to_string(EventTypeOf(evnt), "Etc"),
                                                       boost::describe::enum_to_string(evnt, "Debug"));
}

void SDKManager::ShowVideo(Action success, Action fail, Action ended) {
  using Quenda::SDK::RewardAdResult;
  Quenda::Backend::Game::OpenNetworkCover();
  // A reward that comes after the close still pays, but a showing pays once and ends once.
  struct Showing {
    bool isPaid = false, isEnded = false;
  };
  // Held by shared pointer, since the result handler outlives this call and each of its runs must
  // see the same flags.
  const auto showing = std::make_shared<Showing>();
  Quenda::SDK::ExternalFunctions::getInstance().ShowVideo([success, fail, ended, showing](RewardAdResult result) {
    Quenda::Backend::Game::CloseNetworkCover();
    if (result == RewardAdResult::FillRateError && fail) fail();
    // The exchange runs only for Complete, so an early close leaves isPaid false and a later
    // reward still pays; a second Complete finds it true and is skipped.
    if (result == RewardAdResult::Complete && !std::exchange(showing->isPaid, true)) {
      if (success) success();
      AttributionManager::getInstance().TrackEvent_IAAComplete();
    }
    if (ended && !std::exchange(showing->isEnded, true)) ended();
  });
  AttributionManager::getInstance().TrackEvent(AttributionManager::IAA_CLICK);
}

}  // namespace pellido
