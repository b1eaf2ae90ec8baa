/*
 * Turns game progress into events for the attribution service. A milestone is a name, and it
 * becomes the service's token through a lookup in the settings at the moment it is sent. Floors
 * are matched by name against a fixed table, and completed adverts are counted per day in the
 * preferences, so the count survives a restart.
 */
#include "backend/attribution_manager.h"

#include "backend/backend_manager.h"
#include "backend/game_links.h"
#include "services/analytics/attribution_client.h"
#include "services/platform.h"
#include "services/settings.h"

namespace pellido {
namespace {

constexpr const char* kAdvertCountKey = "IAA_COMPLETE_COUNT";
// The third completed advert of a day is a milestone of its own.
constexpr int kCountedAdverts = 2;

// Every floor up to 10, then every fifth up to 60.
constexpr std::array kFloorMilestones = {
    AttributionManager::FLOOR_COMPELETE_1,  AttributionManager::FLOOR_COMPELETE_2,
    AttributionManager::FLOOR_COMPELETE_3,  AttributionManager::FLOOR_COMPELETE_4,
    AttributionManager::FLOOR_COMPELETE_5,  AttributionManager::FLOOR_COMPELETE_6,
    AttributionManager::FLOOR_COMPELETE_7,  AttributionManager::FLOOR_COMPELETE_8,
    AttributionManager::FLOOR_COMPELETE_9,  AttributionManager::FLOOR_COMPELETE_10,
    AttributionManager::FLOOR_COMPELETE_15, AttributionManager::FLOOR_COMPELETE_20,
    AttributionManager::FLOOR_COMPELETE_25, AttributionManager::FLOOR_COMPELETE_30,
    AttributionManager::FLOOR_COMPELETE_35, AttributionManager::FLOOR_COMPELETE_40,
    AttributionManager::FLOOR_COMPELETE_45, AttributionManager::FLOOR_COMPELETE_50,
    AttributionManager::FLOOR_COMPELETE_55, AttributionManager::FLOOR_COMPELETE_60,
};

}  // namespace

Milestone::operator std::string() const {
  const auto& tokens = services::GetSettings().attributionTokens;
  const auto it = tokens.find(name);
  // A milestone without a token stops with an error that names it, so a gap in the settings is not
  // passed over in silence.
  if (it == tokens.end()) throw FatalError(fmt::format("The settings give no attribution token for {}", name));
  return it->second;
}

void AttributionManager::TrackEvent(const std::string& token) { services::Platform().attribution->TrackEvent(token); }

void AttributionManager::TrackEvent_Floor(int floor) {
  for (const Milestone& milestone : kFloorMilestones) {
    // The spelling has to match the milestones' names exactly. A floor outside the table, such as
    // 12, matches none and sends nothing.
    if (milestone.name == fmt::format("FLOOR_COMPELETE_{}", floor)) return TrackEvent(milestone);
  }
}

void AttributionManager::TrackEvent_IAAComplete() {
  TrackEvent(IAA_COMPLETE);
  const int today = Quenda::Backend::BackendManager::DateTimeNow().DayOfYear();
  int day = today, count = 0;
  const std::string stored = Quenda::Backend::Game::GetPreference(kAdvertCountKey, std::string());
  // The stored form is "day|count". Text that does not parse may have filled in the day alone, so
  // both values are reset.
  if (!stored.empty() && std::sscanf(stored.c_str(), "%d|%d", &day, &count) != 2) day = today, count = 0;
  // The year is not kept: the same day a year later counts as today.
  const bool isToday = day == today;
  // The count is the one before this advert. On day 41, "41|2" sends the event and stores "41|3",
  // so a fourth advert does not send it again. On day 42 the count restarts as "42|1".
  if (isToday && count == kCountedAdverts) TrackEvent(IAA_COUNT);
  Quenda::Backend::Game::SetPreference(kAdvertCountKey, fmt::format("{}|{}", today, isToday ? count + 1 : 1));
  Quenda::Backend::Game::SavePreferences();
}

}  // namespace pellido
