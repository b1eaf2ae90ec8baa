// What a fresh service holds: the two server tables, a welcome mail, notices and a coupon, from assets/backend.
// Dates in the assets are days from the first start ("@days:-1"), so that a season and a campaign are live then.
#pragma once

#include <filesystem>

#include "engine/time/date_time.h"
#include "services/backend/backend_store.h"

namespace services {

// `localOffset` turns the server's UTC into local dates; `uploads` receives the notice pictures. Texts are in
// `language` ("English", "Korean", "Japanese" or "Traditional Chinese").
void SeedBackend(BackendStore& store, engine::DateTime utcNow, engine::TimeSpan localOffset,
                 const std::filesystem::path& uploads, const std::string& language);

}  // namespace services
